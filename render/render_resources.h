// What the renderer loads for the whole run: the menu's pictures (the
// title's first, at start-up), and what every game draws with: the maze's
// pictures, the HUD's heart and blood, the monster's skin and its model,
// loaded with the first game dealt (ahead, while the title is shown), never
// again: a new game reads no file.
#pragma once

#include "render/render_resources_record.h"

// Loads the pictures and the model into the record, once (later calls do
// nothing), in the order every game loaded them: the maze's four pictures,
// the heart, the blood, the model (its bounds line), the skin, then the
// marker's sphere. Needs the GL context and the texture registry.
void loadGameResources(RenderResources& resources);
