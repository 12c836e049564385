// The head-up display: the hearts of the lives left and the fading blood of
// the last touch.
#pragma once

#include "render/frame_view.h"

struct Game;
struct RenderResources;

// Draws the game's player's hearts and, while the player is spared after a
// touch, the blood fading on the game clock, in the overlay projection. It changes
// nothing of the game: the play step ends the protection.
// withBlood false leaves the blood out: a scene drawn at a lower scale has
// it already (drawBlood), stretched with the scene. The view is the window's.
void drawHud(const Game& game, const FrameView& view, const RenderResources& pictures, bool withBlood = true);
// The blood of the last touch alone, fading as drawHud fades it, over the
// whole window in the overlay projection; nothing once the protection after
// the touch has ended.
void drawBlood(const Game& game, const FrameView& view, const RenderResources& pictures);
