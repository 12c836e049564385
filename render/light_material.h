// The lamp the player carries and the two materials of the scene and overlay,
// sent to GL's fixed-function state every play frame.
#pragma once

#include <array>

#include "math/vector3f.h"

struct Settings;

using Rgba = std::array<float, 4>;

// The light model's global ambient: a dim grey the whole scene gets, lamp or
// none.
constexpr Rgba SCENE_AMBIENT = {0.2f, 0.2f, 0.2f, 1.0f};

struct LightSource {
    int index = 0;      // added to GL_LIGHT0
    int positional = 0; // 1: at position; 0: directional along spotDirection; sent as w
    bool enabled = false;
    Rgba ambient{};
    Rgba diffuse{};
    Rgba specular{};
    int spotCutoff = 180; // degrees; 180 is no cone
    Vector3f position;    // world coordinates
    Vector3f spotDirection;
};

struct Material {
    Rgba ambient{};
    Rgba diffuse{};
    Rgba specular{};
    int shininess = 0;
};

// The lamp as start-up sets it: positional, white-ish, no spot cone.
LightSource makeGameLight();
Material makeSceneMaterial();
Material makeOverlayMaterial();
// Start-up's share: makes the renderer's lamp and its two materials
// (replacing any already made) and gives the lamp its linear attenuation.
void createLightAndMaterials(LightSource& light, Material& sceneMaterial, Material& overlayMaterial);

// Sends the lamp to GL, and the global ambient with it: the player's
// brightness is an exposure on the whole lit scene, so every light the scene
// gets is scaled by it (at 1 everything is sent as made). The view transform
// must already be loaded, so that position and direction are taken in world
// coordinates.
void applyLight(const LightSource& light, const Settings& settings);
void applyMaterial(const Material& material);
