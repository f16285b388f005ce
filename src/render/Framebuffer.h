#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "render/Gl.h"

namespace render {

// An offscreen colour + depth target: screenshots, and the picture a raw image shows.
class Framebuffer {
public:
    // Throws std::runtime_error when the driver cannot make a complete target of that size.
    Framebuffer(int width, int height);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    GLuint Texture() const { return _color; }
    GLuint Id() const { return _framebuffer; }
    void Bind() const;
    // Marks the end of a frame drawn into this target; WaitForFrame blocks until the driver has
    // finished it. Without the wait a driver may queue frame after frame (and their memory) for as
    // long as the game draws offscreen, since nothing is ever shown.
    void EndFrame();
    void WaitForFrame();

private:
    int _width, _height;
    GLuint _framebuffer = 0, _color = 0, _depth = 0;
    GLsync _frameDrawn = nullptr;
};

// The RGBA pixels of the bound framebuffer, top row first.
std::vector<uint8_t> ReadPixels(int width, int height);

// Writes top-row-first RGBA pixels as a PNG. Throws std::runtime_error naming the file when it
// cannot be written.
void WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace render
