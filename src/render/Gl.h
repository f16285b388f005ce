#pragma once

#ifdef __EMSCRIPTEN__
// The web build: WebGL 2, which is OpenGL ES 3.0 (emscripten's headers and bindings).
#include <GLES3/gl3.h>
#else
// OpenGL 3.3 core entry points, linked straight from libGL (no loader library): Mesa and the
// desktop drivers export every core function we use.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif
