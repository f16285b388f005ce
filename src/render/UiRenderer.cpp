#include "render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldLabels.h"
#include "render/Font.h"
#include "render/RichText.h"
#include "render/Shader.h"
#include "render/SpriteAtlas.h"
#include "render/TextLayout.h"

namespace render {

namespace {

constexpr float kModePanel = 0.0f, kModeText = 1.0f, kModeTexture = 2.0f;

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aRect;
layout(location = 4) in vec4 aParams;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec4 vRect;
out vec4 vParams;
void main() {
    vUv = aUv;
    vColor = aColor;
    vRect = aRect;
    vParams = aParams;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// One program per mode, the mode fixed when it is compiled: a software renderer runs every branch
// a pixel might take, so a shared program would shade each panel pixel with two texture reads and
// each letter with the panel's rounded corners too.
const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vRect;
in vec4 vParams;
uniform sampler2D uFont;
uniform sampler2D uImage;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
#if MODE == 0
    vec2 q = abs(vRect.xy) - vRect.zw + vParams.y;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vParams.y;
    float aa = max(fwidth(d), 1e-4);
    color.a *= clamp(0.5 - d / aa, 0.0, 1.0);
#elif MODE == 1
    float dist = texture(uFont, vUv).r;
    float w = max(fwidth(dist) * 0.7, 0.01);
    float fill = smoothstep(vParams.z - w, vParams.z + w, dist);
    if (vParams.w > 0.0) {
        // A dark rim keeps light text readable on any floor or panel.
        float rim = smoothstep(vParams.w - w, vParams.w + w, dist);
        color = vec4(mix(vec3(0.12, 0.14, 0.24), color.rgb, fill), color.a * max(fill, rim * 0.85));
    } else {
        color.a *= fill;
    }
#else
    color *= texture(uImage, vUv);
#endif
    if (color.a <= 0.003) discard;
    fragColor = color;
}
)";

std::string FragmentShaderFor(int mode) {
    return "#version 330 core\n#define MODE " + std::to_string(mode) + kFragmentShader;
}

// Left bound, so that the caller may add levels.
GLuint MakeTexture(GLenum internal, GLenum format, int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// The pressed button this element belongs to (itself or an ancestor), or nullptr.
const engine::Button* PressedButton(engine::GameObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        if (const auto* button = object->GetComponent<engine::Button>(); button && button->IsPressed())
            return button;
    }
    return nullptr;
}

}  // namespace

glm::vec3 UiRenderer::Frame::At(glm::vec2 unit) const {
    return corners[0] + (corners[3] - corners[0]) * unit.x + (corners[1] - corners[0]) * unit.y;
}

UiRenderer::UiRenderer(UiPictures pictures)
    : _font(std::move(pictures.font)),
      _sprites(std::move(pictures.sprites)),
      _texts(std::make_unique<TextLayoutCache>(*_font)) {
    for (int mode = 0; mode < kModeCount; ++mode) {
        _shaders[mode] = std::make_unique<Shader>(kVertexShader, FragmentShaderFor(mode).c_str());
        _matrixUniforms[mode] = _shaders[mode]->Uniform("uMatrix");
        _shaders[mode]->Use();
        glUniform1i(_shaders[mode]->Uniform("uFont"), 0);
        glUniform1i(_shaders[mode]->Uniform("uImage"), 1);
    }
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, rect)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, params)));
    glBindVertexArray(0);

    _fontTexture =
        MakeTexture(GL_R8, GL_RED, _font->AtlasWidth(), _font->AtlasHeight(), _font->Atlas().data());
    _spriteTexture =
        MakeTexture(GL_RGBA8, GL_RGBA, SpriteAtlas::kSize, SpriteAtlas::kSize, _sprites->Pixels().data());
    int level = 1;
    for (const std::vector<uint8_t>& mipmap : _sprites->Mipmaps()) {
        const int size = SpriteAtlas::kSize >> level;
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     mipmap.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    const uint8_t white[4] = {255, 255, 255, 255};
    _whiteTexture = MakeTexture(GL_RGBA8, GL_RGBA, 1, 1, white);
}

UiRenderer::~UiRenderer() {
    glDeleteTextures(1, &_fontTexture);
    glDeleteTextures(1, &_spriteTexture);
    glDeleteTextures(1, &_whiteTexture);
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void UiRenderer::Draw(engine::Engine& engine, const CameraView& camera, int width, int height,
                      const TextureLookup& renderTargets) {
    engine::EventSystem& events = engine.GetEventSystem();
    const std::vector<engine::Canvas*> canvases = events.Canvases();
    _screenWidth = width;
    if (canvases.empty()) return;

    _usedMode = -1;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _fontTexture);
    glActiveTexture(GL_TEXTURE1);
    _boundTexture = 0;
    UseTexture(_whiteTexture);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Labels in the world first, where they keep out of the way, the farthest first so nearer
    // ones cover them.
    std::vector<engine::WorldLabel> world = engine::PlaceWorldLabels(events);
    std::erase_if(world, [](const engine::WorldLabel& label) { return label.Opacity <= 0.0f; });
    std::stable_sort(world.begin(), world.end(),
                     [&](const engine::WorldLabel& a, const engine::WorldLabel& b) {
                         return glm::distance(a.LabelCanvas->GetTransform().Position(), camera.position) >
                                glm::distance(b.LabelCanvas->GetTransform().Position(), camera.position);
                     });
    SetMatrix(camera.projection * camera.view);
    for (const engine::WorldLabel& label : world) {
        _opacity = label.Opacity;
        DrawCanvas(*label.LabelCanvas, label.Elements, true, camera, renderTargets, label.Offset,
                   label.MetresPerUnit);
    }
    _opacity = 1.0f;
    Flush();

    SetMatrix(
        glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1000.0f, 1000.0f));
    for (engine::Canvas* canvas : canvases) {
        if (canvas->Mode == engine::RenderMode::ScreenSpace)
            DrawCanvas(*canvas, canvas->DrawList(), false, camera, renderTargets);
    }
    Flush();
    _texts->EndFrame();
    SetScissor(false, {});
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glDepthMask(GL_TRUE);
}

void UiRenderer::DrawCanvas(engine::Canvas& canvas, const std::vector<engine::UiElement>& elements,
                            bool worldSpace, const CameraView& camera, const TextureLookup& renderTargets,
                            glm::vec3 lift, float labelMetresPerUnit) {
    const engine::Transform& root = canvas.GetTransform();
    const glm::mat4 toCanvas = root.WorldToLocalMatrix();
    const glm::vec3 anchor = root.Position() + lift;
    const float metresPerUnit = labelMetresPerUnit > 0.0f ? labelMetresPerUnit : root.LossyScale().x;

    for (const engine::UiElement& element : elements) {
        Frame frame{element.WorldCorners, element.Rectangle->Size()};
        if (worldSpace) {
            // Turned to face the camera about the canvas's own position, so labels read upright.
            for (glm::vec3& corner : frame.corners) {
                const glm::vec3 local = glm::vec3(toCanvas * glm::vec4(corner, 1.0f));
                corner = anchor + (camera.right * local.x + camera.up * local.y) * metresPerUnit;
            }
            SetScissor(false, {});
        } else {
            if (element.Clipped) {
                const engine::Rect& clip = element.Clip;
                const glm::ivec4 box{
                    static_cast<int>(std::floor(clip.Min.x)), static_cast<int>(std::floor(clip.Min.y)),
                    static_cast<int>(std::ceil(clip.Size.x)), static_cast<int>(std::ceil(clip.Size.y))};
                if (box.z <= 0 || box.w <= 0) continue;
                SetScissor(true, box);
            } else {
                SetScissor(false, {});
            }
        }
        DrawElement(element, frame, renderTargets);
    }
}

void UiRenderer::DrawElement(const engine::UiElement& element, const Frame& frame,
                             const TextureLookup& renderTargets) {
    const glm::vec2 size = frame.size;
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const bool pressed = PressedButton(element.Object) != nullptr;
    auto tint = [&](glm::vec4 color) {
        // The button's own animation squeezes it; the shade shows the press even without one.
        if (pressed) color = glm::vec4(glm::vec3(color) * 0.88f, color.a);
        return color;
    };

    if (const engine::Image* image = element.AsImage) {
        if (element.Masking) {
            // A mask's own picture is drawn unless it asks not to be.
            const auto* mask = element.Object->GetComponent<engine::Mask>();
            if (mask != nullptr && !mask->ShowMaskGraphic) return;
        }
        const float fill = std::clamp(image->FillAmount, 0.0f, 1.0f);
        // Invisible images only catch touches (the joystick's area covers the screen): nothing to shade.
        if (fill <= 0.0f || image->Color.a <= 0.0f) return;
        const glm::vec4 color = tint(image->Color);
        if (FoldSpriteName(image->Sprite) == "circle") {
            // Drawn as a shape, a circle stays crisp at any size.
            const float width = size.x * fill;
            Quad(frame, {0.0f, 0.0f}, {width, size.y}, {0, 0}, {1, 1}, color,
                 {kModePanel, std::min(width, size.y) * 0.5f, 0.0f, 0.0f});
        } else if (const SpriteRegion* region = _sprites->Find(image->Sprite)) {
            UseTexture(_spriteTexture);
            const glm::vec2 uvMax{region->uvMin.x + (region->uvMax.x - region->uvMin.x) * fill,
                                  region->uvMax.y};
            Quad(frame, {0.0f, 0.0f}, {size.x * fill, size.y}, region->uvMin, uvMax, color,
                 {kModeTexture, 0.0f, 0.0f, 0.0f});
        } else {
            // A rounded panel; thin bars become pills, and a panel as wide as the screen keeps
            // square corners.
            const float width = size.x * fill;
            const bool fullWidth = element.ScreenRect.Size.x >= static_cast<float>(_screenWidth) - 1.0f;
            const float radius = fullWidth ? 0.0f : std::min({width * 0.5f, size.y * 0.5f, 24.0f});
            Quad(frame, {0.0f, 0.0f}, {width, size.y}, {0, 0}, {1, 1}, color,
                 {kModePanel, radius, 0.0f, 0.0f});
        }
        return;
    }
    if (const engine::RawImage* raw = element.AsRawImage) {
        const GLuint texture = raw->Texture.empty() || !renderTargets ? 0 : renderTargets(raw->Texture);
        if (raw->Color.a <= 0.0f) return;
        UseTexture(texture != 0 ? texture : _whiteTexture);
        Quad(frame, {0.0f, 0.0f}, size, {0, 0}, {1, 1}, raw->Color, {kModeTexture, 0.0f, 0.0f, 0.0f});
        return;
    }
    if (const engine::Text* text = element.AsText) {
        if (text->GetText().empty() || text->Color.a <= 0.0f) return;
        const TextLayoutResult& layout = _texts->Layout(*text, size);
        // The distance field spans kPadding pixels at the bake size; a thicker threshold is bold.
        for (const TextQuad& quad : layout.quads) {
            if (!quad.sprite.empty()) {
                if (const SpriteRegion* region = _sprites->Find(quad.sprite)) {
                    UseTexture(_spriteTexture);
                    Quad(frame, quad.min, quad.max, region->uvMin, region->uvMax,
                         glm::vec4(1.0f, 1.0f, 1.0f, quad.color.a), {kModeTexture, 0.0f, 0.0f, 0.0f});
                }
                continue;
            }
            const glm::vec4 color = tint(quad.color);
            const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
            const float threshold = quad.bold ? 0.42f : 0.5f;
            const float outline = luminance > 0.75f ? threshold - 0.16f : 0.0f;
            Quad(frame, quad.min, quad.max, quad.uvMin, quad.uvMax, color,
                 {kModeText, 0.0f, threshold, outline});
        }
    }
}

void UiRenderer::Quad(const Frame& frame, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                      glm::vec4 color, glm::vec4 params) {
    const glm::vec2 half = (max - min) * 0.5f;
    const glm::vec2 corners[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    const glm::vec2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}};
    const glm::vec2 local[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
    const int mode = std::clamp(static_cast<int>(params.x + 0.5f), 0, kModeCount - 1);
    if (mode != _batchMode) {
        Flush();
        _batchMode = mode;
    }
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = {frame.At(corners[i] / frame.size), uvs[i],
                       glm::vec4(glm::vec3(color), color.a * _opacity), glm::vec4(local[i], half), params};
    }
    for (int index : {0, 1, 2, 0, 2, 3}) _vertices.push_back(vertices[index]);
}

void UiRenderer::UseTexture(GLuint texture) {
    if (texture == _boundTexture) return;
    Flush();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture);
    _boundTexture = texture;
}

void UiRenderer::SetScissor(bool enabled, glm::ivec4 box) {
    if (enabled == _scissor && (!enabled || box == _scissorBox)) return;
    Flush();
    _scissor = enabled;
    _scissorBox = box;
    if (enabled) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.z, box.w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void UiRenderer::SetMatrix(const glm::mat4& matrix) {
    Flush();  // what was gathered is drawn with the matrix it was gathered for
    _matrix = matrix;
    _matrixSet.fill(false);
}

void UiRenderer::Flush() {
    if (_vertices.empty()) return;
    if (_usedMode != _batchMode) {
        _shaders[_batchMode]->Use();
        _usedMode = _batchMode;
    }
    if (!_matrixSet[_batchMode]) {
        glUniformMatrix4fv(_matrixUniforms[_batchMode], 1, GL_FALSE, glm::value_ptr(_matrix));
        _matrixSet[_batchMode] = true;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    _vertices.clear();
}

}  // namespace render
