// Switching the console and the pictures between the game's languages.
#include "shell/language_switch.h"

#include "game/game.h"
#include "game/globals.h"
#include "game/language_choice.h"
#include "game/menu.h"
#include "render/menu_pictures.h"

void followLanguage()
{
    const Language wanted = speakChosenLanguage();
    if (g_game.menu && g_game.menu->askedLanguage != wanted) {
        loadMenuPictures(*g_game.menu, wanted);
    }
}
