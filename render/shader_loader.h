// Building the game's GLSL programs from source files under data/, or from
// source text the renderer holds itself.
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
// The same for source text already in memory, called name in messages.
unsigned int compileShaderText(unsigned int shader, const char* text, const char* name);
// Links a program from a fragment and a vertex source (either may be null);
// returns it with no program current, or 0 leaving nothing behind.
unsigned int createProgram(const char* fragmentPath, const char* vertexPath);
// Links a program from shaders compiled by the above (either may be 0) and
// deletes them; returns it, or 0 leaving nothing behind.
unsigned int linkProgram(unsigned int vertexShader, unsigned int fragmentShader);
