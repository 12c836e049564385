// The settings panel on screen: drawn under the pause panel of a paused game
// and over the title menu when the player opens it there.
#pragma once

#include "game/settings_panel.h"

struct Game;
struct MenuPictureSet;

// How much the title menu is darkened under the settings panel: enough to
// show it waits, little enough that its entries stay readable.
constexpr float TITLE_SHADE = 0.3f;

// Draws the panel picture (of the menu's pictures) at its place with the
// game's chosen row lit, each bar filled to the game's setting with its
// value written beside it and inverted look's answer boxed, over everything
// drawn so far; darkens that first by shade (0 for none). Leaves depth testing and lighting on, as the frame
// expects.
void drawSettingsPanel(const Game& game, MenuPictureSet& pictures, int windowWidth, int windowHeight,
                       float shade, SettingsPlace place);
