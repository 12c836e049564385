// Images turned into GL textures behind the game's own integer identifiers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct TextureRegistry {
    std::map<std::int32_t, unsigned int> textures; // identifier to GL texture name
    std::int32_t lastId = 0;                       // last identifier issued
};

// Initialises DevIL and creates the registry, once; needs the GL context.
void initTextures();
// Loads an image into a new texture: a new identifier 1, 2, 3, ... or -1
// after printing the failure.
std::int32_t loadTexture(const std::string& path);
// Enables 2D texturing and binds the texture on the active unit; an unknown
// identifier is reported and binds nothing.
void bindTexture(std::int32_t id);
// Binds the texture on the given unit and points the program's sampler at
// it; leaves no program current. An unknown identifier does nothing.
void bindTextureToSampler(unsigned int program, const std::string& samplerName, std::int32_t id,
                          std::int32_t unit);

// Null until initTextures; lives until the process ends.
extern std::unique_ptr<TextureRegistry> g_textureRegistry;
