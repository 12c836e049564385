// Drawing one frame: a menu picture or the lit maze with its overlay, in the
// back buffer; shell/display shows it.
#pragma once

#include "render/frame_view.h"

struct Game;
struct Renderer;

// The frame's drawing of the game, from the clear to the last overlay, in
// the back buffer of the window the view describes, with the renderer's
// state; play draws the scene, else the menu. Returns what the scene took
// to draw, finished, when the scale follows it (else 0).
double drawFrame(const Game& game, const FrameView& view, Renderer& renderer, bool play);
// One play frame of the game given, drawn in the back buffer and never
// shown: the driver builds what play draws with before play begins. Nothing
// without a game.
void drawUnseenPlayFrame(const Game& game, const FrameView& view, Renderer& renderer);
