// The record of the texture registry: the GL textures behind the game's
// own integer identifiers (render/texture_registry.h makes and uses it; the
// renderer holds it, render/renderer.h).
#pragma once

#include <cstdint>
#include <map>
#include <set>

struct TextureRegistry {
    std::map<std::int32_t, unsigned int> textures; // identifier to GL texture name
    std::int32_t lastId = 0;                       // last identifier issued
    std::set<std::int32_t> reported;               // unknown identifiers already reported
};
