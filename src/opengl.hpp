// The one place where the GL, GLU and GLUT headers are included, in the forms
// that each platform documents: Apple ships GLUT as a framework and marks the
// fixed-function API deprecated, and Windows' GL header needs <windows.h> first.
#pragma once

#if defined(__APPLE__)
#  ifndef GL_SILENCE_DEPRECATION
#    define GL_SILENCE_DEPRECATION
#  endif
#  include <GLUT/glut.h>
#else
#  if defined(_WIN32)
#    ifndef WIN32_LEAN_AND_MEAN
#      define WIN32_LEAN_AND_MEAN
#    endif
#    ifndef NOMINMAX
#      define NOMINMAX
#    endif
#    include <windows.h>
#  endif
#  include <GL/glut.h>
#endif
