// Switching the console and the pictures between the game's languages.
#include "shell/language_switch.h"

#include "game/game.h"
#include "game/globals.h"
#include "game/language_choice.h"
#include "game/menu.h"
#include "render/menu_pictures.h"
#include "render/renderer.h"

void followLanguage()
{
    const Language wanted = speakChosenLanguage();
    // Once start-up has made the menu, its pictures follow the language.
    if (g_game.menu && g_render.resources.menu.askedLanguage != wanted) {
        loadMenuPictures(g_render.resources.menu, wanted);
    }
}
