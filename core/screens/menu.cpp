// The menu pictures: which one is shown, what space does on each, and the
// quad that shows it.
#include "core/screens/menu.h"

#include <GL/glew.h>

#include <cstdlib>

#include "core/globals.h"
#include "core/screens/projections.h"
#include "core/screens/screen_quad.h"
#include "resources/gl_check.h"
#include "resources/texture_registry.h"

MenuState makeMenu()
{
    MenuState menu = makeTitleMenu();
    loadOtherMenuPictures(menu);
    return menu;
}

MenuState makeTitleMenu()
{
    MenuState menu;
    menu.shown = true;
    menu.screen = SCREEN_PLAY;
    menu.playTexture = loadTexture("data/menuJeu.png");
    return menu;
}

void loadOtherMenuPictures(MenuState& menu)
{
    if (menu.otherPicturesLoaded) {
        return;
    }
    menu.otherPicturesLoaded = true;
    menu.helpTexture = loadTexture("data/menuAide.png");
    menu.quitTexture = loadTexture("data/menuQuitter.png");
    menu.helpPageTexture = loadTexture("data/menuAideAff.png");
    menu.winTexture = loadTexture("data/menuWin.png");
    menu.gameOverTexture = loadTexture("data/menuGameOver.png");
    menu.pauseTexture = loadTexture("data/menuPause.png");
    menu.settingsTexture = loadTexture("data/menuReglages.png");
    menu.valueGlyphsTexture = loadTexture("data/valeurs.png");
}

void menuAction()
{
    MenuState& menu = *g_menu;
    // Each test reads the screen as the tests before it left it.
    const int entered = menu.screen;
    if (entered == SCREEN_QUIT) {
        std::exit(0);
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
}

void drawMenu()
{
    const MenuState& menu = *g_menu;

    // The pictures are made for 800 x 600: they are scaled to the largest 4:3
    // area of the window, and the frame's clear leaves the bars black.
    applyFittedOverlay(g_windowWidth, g_windowHeight, false);

    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_CULL_FACE);

    const std::int32_t pictures[] = {menu.playTexture,     menu.helpTexture, menu.quitTexture,
                                     menu.helpPageTexture, menu.winTexture,  menu.gameOverTexture};
    if (menu.screen >= 0 && menu.screen <= SCREEN_GAME_OVER) {
        bindTexture(pictures[menu.screen]);
    }

    glNormal3f(0, 0, 1);
    glColor3f(1, 1, 1);
    // The picture is all the frame holds: no depth to test or keep, which
    // spares the rasteriser a depth buffer's worth of work every frame and
    // the first frame a more complex shader to build.
    glDisable(GL_DEPTH_TEST);
    drawScreenQuad();
    glEnable(GL_DEPTH_TEST);
    checkGlErrors(__func__);
}
