// What space does in a menu screen: the menu moves on to the next screen,
// play begins, or the game ends.
#include "game/menu.h"

bool confirmMenu(MenuState& menu)
{
    // Each test reads the screen as the tests before it left it.
    const int entered = menu.screen;
    if (entered == SCREEN_QUIT) {
        return true;
    }
    if (entered == SCREEN_PLAY) {
        menu.shown = false;
    }
    if (entered == SCREEN_HELP_PAGE) {
        menu.screen = SCREEN_PLAY;
    }
    if (menu.screen == SCREEN_WIN) {
        menu.screen = SCREEN_PLAY;
    }
    if (menu.screen == SCREEN_GAME_OVER) {
        menu.screen = SCREEN_PLAY;
    }
    if (menu.screen == SCREEN_HELP) {
        menu.screen = SCREEN_HELP_PAGE;
    }
    return false;
}
