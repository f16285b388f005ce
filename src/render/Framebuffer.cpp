/*
 * Wraps an OpenGL framebuffer with a colour texture and a depth renderbuffer, and carries its
 * pixels out to memory and PNG files. A frame runs as Bind, drawing, EndFrame, then WaitForFrame,
 * which waits on the fence EndFrame left. ReadPixels works on whatever framebuffer is bound, so
 * the target must be bound first; its rows come out in the order WritePng expects.
 */
#include "render/Framebuffer.h"

#include <cstring>
#include <stdexcept>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace render {

Framebuffer::Framebuffer(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("an offscreen target needs a positive size");
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter wants mipmaps. This texture has a single level, so it would be
    // incomplete and sample as black without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    // Depth alone: nothing draws with a stencil, and a software renderer writing depth into a
    // buffer that has one must keep its stencil bits, a read and a merge for every pixel.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A constructor that throws never reaches the destructor, so the three GL objects have to be
    // deleted here.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_depth);
        glDeleteTextures(1, &_color);
        throw std::runtime_error("the driver cannot make an offscreen target of " + std::to_string(width) +
                                 "x" + std::to_string(height));
    }
}

Framebuffer::~Framebuffer() {
    if (_frameDrawn != nullptr) glDeleteSync(_frameDrawn);
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteTextures(1, &_color);
}

// Sets the viewport as well, since GL does not change it along with the framebuffer.
void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
}

void Framebuffer::EndFrame() {
    // Only the newest frame is tracked: a fence nobody waited for is replaced.
    if (_frameDrawn != nullptr) glDeleteSync(_frameDrawn);
    _frameDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void Framebuffer::WaitForFrame() {
    if (_frameDrawn == nullptr) return;
    constexpr GLuint64 kSecond = 1'000'000'000;
    // Flushes the fence itself on the first round; a driver that never signals it gives up after
    // a few seconds rather than hang the game.
    GLbitfield flags = GL_SYNC_FLUSH_COMMANDS_BIT;
    // Up to five waits of one second each. A failed wait also ends the loop, as asking again would
    // not help.
    for (int round = 0; round < 5; ++round) {
        const GLenum result = glClientWaitSync(_frameDrawn, flags, kSecond);
        if (result == GL_ALREADY_SIGNALED || result == GL_CONDITION_SATISFIED || result == GL_WAIT_FAILED)
            break;
        flags = 0;
    }
    // The fence goes even after a timeout, so a second call returns at once until EndFrame sets a
    // new one.
    glDeleteSync(_frameDrawn);
    _frameDrawn = nullptr;
}

std::vector<uint8_t> ReadPixels(int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // Packs rows without gaps, as the vector is sized for. With an alignment of 8 left over from
    // elsewhere, a picture 3 pixels wide would have its 12-byte rows padded to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run bottom-up; image files run top-down.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> line(row);
    // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* top = pixels.data() + y * row;
        uint8_t* bottom = pixels.data() + (height - 1 - y) * row;
        std::memcpy(line.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, line.data(), row);
    }
    return pixels;
}

void WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
    // The PNG writer gets a bare pointer and reads by width and height alone, so a short vector
    // would be read past its end.
    if (rgba.size() != static_cast<size_t>(width) * height * 4)
        throw std::runtime_error("a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                                 " needs " + std::to_string(width * height * 4) + " bytes");
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("cannot write the picture " + file.string());
}

}  // namespace render
