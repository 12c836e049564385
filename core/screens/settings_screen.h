// The settings panel on screen: drawn under the pause panel of a paused game
// and over the title menu when the player opens it there.
#pragma once

// Draws the panel picture with the chosen row lit, each bar filled to its
// setting and inverted look's answer boxed, over everything drawn so far;
// with shade, darkens that first as the pause does. Leaves depth testing and
// lighting on, as the frame expects.
void drawSettingsPanel(int windowWidth, int windowHeight, bool shade);
