// Images turned into GL textures behind the game's own integer identifiers.
#pragma once

#include <cstdint>
#include <string>

#include "render/texture_registry_record.h"

// Initialises DevIL and creates the registry, once; needs the GL context.
// Texture 0, what an unknown identifier binds, is made plain white so that
// a broken picture shows as an untextured surface on every path.
void initTextures();
// Loads an image into a new texture: a new identifier 1, 2, 3, ... or -1
// after printing the failure.
std::int32_t loadTexture(const std::string& path);
// True when the identifier stands for a texture: false for -1 and for every
// identifier never issued or released.
bool textureLoaded(std::int32_t id);
// Deletes the texture behind an identifier and forgets the identifier, which
// is never issued again; an unknown one (-1 included) is ignored.
void releaseTexture(std::int32_t id);
// Enables 2D texturing and binds the texture on the active unit. An unknown
// identifier binds texture 0 instead; it is reported the first time only, so
// that a broken picture does not flood the console once per frame.
void bindTexture(std::int32_t id);
// The GL texture name behind an identifier, or 0 for an unknown one.
unsigned int textureName(std::int32_t id);
// Binds the texture on the given unit and points the program's sampler at
// it; leaves no program current. An unknown identifier binds texture 0 there
// instead, silently.
void bindTextureToSampler(unsigned int program, const std::string& samplerName, std::int32_t id,
                          std::int32_t unit);
