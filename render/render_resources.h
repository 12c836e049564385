// What the renderer loads once for the whole run and draws every game with:
// the maze's pictures, the HUD's heart and blood, the monster's skin and its
// model. Loaded while the title is first shown (or when the first game is
// dealt, if the player is quicker), never again: a new game reads no file.
#pragma once

#include <cstdint>

#include "model/obj_box.h"

struct RenderResources {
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
    bool loaded = false; // loadGameResources has run
};

// Filled once by loadGameResources; lives for the run.
extern RenderResources g_renderResources;

// Loads the pictures and the model into the record, once (later calls do
// nothing), in the order every game loaded them: the maze's four pictures,
// the heart, the blood, the model (its bounds line), the skin. Needs the GL
// context and the texture registry.
void loadGameResources(RenderResources& resources = g_renderResources);
