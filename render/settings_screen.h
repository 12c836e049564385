// The settings panel on screen: drawn under the pause panel of a paused game
// and over the title menu when the player opens it there.
#pragma once

#include "game/settings_panel.h"

// How much the title menu is darkened under the settings panel: enough to
// show it waits, little enough that its entries stay readable.
constexpr float TITLE_SHADE = 0.3f;

// Draws the panel picture at its place with the chosen row lit, each bar
// filled to its setting with its value written beside it and inverted
// look's answer boxed, over everything drawn so far; darkens that first by
// shade (0 for none). Leaves depth testing and lighting on, as the frame
// expects.
void drawSettingsPanel(int windowWidth, int windowHeight, float shade, SettingsPlace place);
