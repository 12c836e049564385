// Building the game's GLSL programs from source files under data/.
#pragma once

#include <memory>

// 1 when every extension the game's shaders need is offered, else 0 after
// naming the first missing one.
int checkShaderSupport();
// The file's bytes plus a terminating NUL, or null after a message.
std::unique_ptr<char[]> readTextFile(const char* path);
// Compiles the source at path into the given shader object; returns it, or
// 0 with the object deleted.
unsigned int compileShader(unsigned int shader, const char* path);
// Links a program from a fragment and a vertex source (either may be null);
// returns it with no program current, or 0 leaving nothing behind.
unsigned int createProgram(const char* fragmentPath, const char* vertexPath);
