// The record of what the renderer loads for the whole run (the renderer
// holds it, render/renderer.h): the menu's pictures and the texture
// identifiers and model every game draws with. render/render_resources.h
// loads it.
#pragma once

#include <cstdint>

#include "model/obj_box.h"
#include "render/menu_picture_set.h"

// The marker's sphere (the item, then the goal): its radius in world units,
// and GLUT's slices and stacks for it.
constexpr float MARKER_RADIUS = 0.1f;
constexpr int MARKER_SLICES = 10;

struct RenderResources {
    MenuPictureSet menu; // render/menu_pictures.h loads and shows them
    // Texture identifiers of the registry (-1 when the load failed).
    std::int32_t wallTexture = -1;
    std::int32_t floorTexture = -1;     // floor and ceiling
    std::int32_t parchmentTexture = -1; // map background
    std::int32_t brickTexture = -1;     // pillars
    std::int32_t heartTexture = -1;     // the HUD's lives
    std::int32_t bloodTexture = -1;     // the overlay of a touch
    std::int32_t monsterTexture = -1;   // the monster's skin
    // The monster's compiled model (0 while not loaded) and its normalised
    // box, which every game's monster takes its bounds from.
    unsigned int monsterList = 0;
    ObjBox monsterBox;
    // The marker's sphere (the item, then the goal), compiled like the
    // monster so that both draw with the same vertex layout; 0 while not
    // made.
    unsigned int markerList = 0;
    bool loaded = false; // loadGameResources has run (the game's pictures and model)
};
