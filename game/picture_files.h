// Which file holds each menu picture: one set per language and per size,
// and which size a window shows. No GL.
#pragma once

#include <string>

#include "language/language.h"

// The menu pictures, in the order of MenuState's screens (SCREEN_PLAY to
// SCREEN_GAME_OVER), then the two panels.
constexpr int PICTURE_PAUSE = 6;
constexpr int PICTURE_SETTINGS = 7;
constexpr int MENU_PICTURES = 8;

// The sizes each picture comes in: 1 for the 800 x 600 screen they are laid
// out in, 2 for twice that (1600 x 1200; the panels likewise).
constexpr int PICTURE_SCALES = 2;

// The picture's file, from the folder that holds data/: French at 800 x 600
// is data/<name>.png, another language's under data/<ll>/, and the
// 1600 x 1200 pictures end in @2x.png.
std::string picturePath(Language language, int scale, int picture);
// The size of picture a window shows: 2 once its fitted 4:3 area is larger
// than 800 x 600 (the larger picture is then shrunk smoothly until the area
// reaches 1600 x 1200), else 1, so that at 800 x 600 every picture shows
// pixel for pixel.
int pictureScale(int windowWidth, int windowHeight);
