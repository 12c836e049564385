// The look for GL errors at the end of every draw function. Debug and test
// builds (MIREVAULT_GL_CHECKS) read GL's error flags there and hand each
// error to g_glErrorReport; the released game compiles the check away.
#pragma once

#ifdef MIREVAULT_GL_CHECKS
// Reports every GL error raised since the last check, naming where it was
// found (the draw function's name, from __func__).
void checkGlErrors(const char* where);
#else
inline void checkGlErrors(const char*) {}
#endif
