#pragma once

#include <string>

#include <glm/mat4x4.hpp>

#include "render/Gl.h"

namespace render {

// A linked vertex + fragment program. Throws std::runtime_error with the driver's log when a stage
// does not compile or the program does not link.
class Shader {
public:
    Shader(const char* vertexSource, const char* fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }
    GLuint Program() const { return _program; }

private:
    GLuint _program = 0;
};

}  // namespace render
