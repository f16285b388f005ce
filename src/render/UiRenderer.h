#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "render/CameraView.h"
#include "render/Gl.h"
#include "render/TextLayoutCache.h"
#include "render/UiPictures.h"

namespace engine {
class Canvas;
class Engine;
struct UiElement;
}  // namespace engine

namespace render {

class Shader;

// Draws the canvases: world-space labels over the world, turned to face the camera and kept out of
// the way (engine::PlaceWorldLabels), then the
// screen-space UI on top, in the canvases' draw order. Images are sprites from the atlas or rounded
// panels, texts are rich text in DejaVu Sans, raw images show a camera's render target.
class UiRenderer {
public:
    // Finds a render target's texture by name (0: none).
    using TextureLookup = std::function<GLuint(const std::string& name)>;

    explicit UiRenderer(UiPictures pictures);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(engine::Engine& engine, const CameraView& camera, int width, int height,
              const TextureLookup& renderTargets);

    const Font& GetFont() const { return *_font; }
    const SpriteAtlas& Sprites() const { return *_sprites; }

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec4 rect;    // position in the shape from its centre, and its half size (rounded panels)
        glm::vec4 params;  // mode, corner radius, text threshold, text outline
    };
    // Maps a point of an element's rectangle (0…1 each way) into the space being drawn.
    struct Frame {
        std::array<glm::vec3, 4> corners;  // bottom left, top left, top right, bottom right
        glm::vec2 size;                    // canvas units
        glm::vec3 At(glm::vec2 unit) const;
    };

    // Draws the canvas's elements (its draw list); a world-space canvas with `lift` (its offset out
    // of the way) added to its position, drawn at labelMetresPerUnit (0: its own scale).
    void DrawCanvas(engine::Canvas& canvas, const std::vector<engine::UiElement>& elements, bool worldSpace,
                    const CameraView& camera, const TextureLookup& renderTargets,
                    glm::vec3 lift = glm::vec3(0.0f), float labelMetresPerUnit = 0.0f);
    void DrawElement(const engine::UiElement& element, const Frame& frame,
                     const TextureLookup& renderTargets);
    void Quad(const Frame& frame, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
              glm::vec4 color, glm::vec4 params);
    void UseTexture(GLuint texture);
    void SetScissor(bool enabled, glm::ivec4 box);
    // Draws the quads gathered so far with the program of their mode.
    void Flush();
    void SetMatrix(const glm::mat4& matrix);

    static constexpr int kModeCount = 3;  // rounded panels, text, pictures
    std::array<std::unique_ptr<Shader>, kModeCount> _shaders;
    std::array<GLint, kModeCount> _matrixUniforms{-1, -1, -1};
    std::array<bool, kModeCount> _matrixSet{};  // the program has _matrix
    int _batchMode = 0;                         // of the quads in _vertices
    int _usedMode = -1;                         // whose program is bound, -1: another one
    std::unique_ptr<Font> _font;
    std::unique_ptr<SpriteAtlas> _sprites;
    std::unique_ptr<TextLayoutCache> _texts;
    GLuint _vao = 0, _vbo = 0;
    GLuint _fontTexture = 0, _spriteTexture = 0, _whiteTexture = 0;
    GLuint _boundTexture = 0;
    bool _scissor = false;
    glm::ivec4 _scissorBox{0};
    std::vector<Vertex> _vertices;
    glm::mat4 _matrix{1.0f};
    int _screenWidth = 0;   // pixels, of the frame being drawn
    float _opacity = 1.0f;  // of the canvas being drawn: a world label fading out of the way
};

}  // namespace render
