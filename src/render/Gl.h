#pragma once

// OpenGL 3.3 core entry points, linked straight from libGL (no loader library): Mesa and the
// desktop drivers export every core function we use.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
