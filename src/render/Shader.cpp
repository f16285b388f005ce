/*
 * Builds an OpenGL program from two source strings. The constructor compiles both stages through
 * Compile, which first adapts the source to the platform, then links them and drops the stage
 * objects. A failure at any step frees what was made so far and throws, so a constructed Shader
 * holds a linked program until its destructor deletes it.
 */
#include "render/Shader.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace render {

namespace {

// The shaders are written for OpenGL 3.3 core; WebGL 2 takes the same code as OpenGL ES 3.0, which
// wants its own version line and a default float precision.
std::string ForThisPlatform(const char* source) {
#ifdef __EMSCRIPTEN__
    constexpr const char* kDesktopVersion = "#version 330 core";
    if (std::strncmp(source, kDesktopVersion, std::strlen(kDesktopVersion)) == 0) {
        const char* stage = source + std::strlen(kDesktopVersion);
        // The version line has to come first in the source, so the precision lines go between it
        // and the rest. A source with another first line passes through unchanged.
        return std::string("#version 300 es\nprecision highp float;\nprecision highp int;") + stage;
    }
#endif
    return source;
}

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // The string must stay alive while the pointer into it is in use, so it has a name here.
    const std::string text = ForThisPlatform(source);
    const char* code = text.c_str();
    glShaderSource(shader, 1, &code, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

Shader::Shader(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    // The destructor doesn't run for a constructor that throws, so the vertex stage has to be
    // freed here.
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // Deleting an attached shader just marks it; GL frees it once the program that holds it is
    // gone.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        glDeleteProgram(_program);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

}  // namespace render
