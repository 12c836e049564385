// The menu pictures' files and sizes.
#include "game/picture_files.h"

#include "game/screen_layout.h"

namespace {

// Builds a picture's path from language, name and scale, and chooses that scale from the fitted
// area.
const char* const NAMES[MENU_PICTURES] = {"menuJeu", "menuAide",     "menuQuitter", "menuAideAff",
                                          "menuWin", "menuGameOver", "menuPause",   "menuReglages"};

} // namespace

std::string picturePath(Language language, int scale, int picture)
{
    std::string path = "data/";
    if (language != Language::French) {
        path += std::string(languageCode(language)) + "/";
    }
    // An index outside the table adds no name instead of reading past its end.
    path += picture >= 0 && picture < MENU_PICTURES ? NAMES[picture] : "";
    return path + (scale > 1 ? "@" + std::to_string(scale) + "x.png" : ".png");
}

int pictureScale(int windowWidth, int windowHeight)
{
    const ScreenRect area = fitted4x3(windowWidth, windowHeight);
    // A 1000 x 600 window fits 800 x 600 and stays at 1.
    return area.width > DESIGN_WIDTH || area.height > DESIGN_HEIGHT ? 2 : 1;
}
