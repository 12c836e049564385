// The menu pictures: which one is shown and the quad that shows it.
#include "render/menu_pictures.h"

#include <GL/glew.h>

#include <sys/stat.h>

#include <iostream>

#include "game/game.h"
#include "game/language_choice.h"
#include "game/screen_layout.h"
#include "language/messages.h"
#include "render/gl_check.h"
#include "render/picture_copy.h"
#include "render/projections.h"
#include "render/screen_quad.h"
#include "render/texture_registry.h"

namespace {

// The 800 x 600 picture's identifier, by picture number.
std::int32_t& smallPicture(MenuPictureSet& menu, int picture)
{
    std::int32_t* const pictures[MENU_PICTURES] = {
        &menu.playTexture, &menu.helpTexture,     &menu.quitTexture,  &menu.helpPageTexture,
        &menu.winTexture,  &menu.gameOverTexture, &menu.pauseTexture, &menu.settingsTexture};
    return *pictures[picture];
}

// True when every picture of the language is there, at both sizes.
bool picturesThere(Language language)
{
    for (int scale = 1; scale <= PICTURE_SCALES; ++scale) {
        for (int picture = 0; picture < MENU_PICTURES; ++picture) {
            struct stat info {};
            if (stat(picturePath(language, scale, picture).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

MenuState makeMenu(MenuPictureSet& pictures)
{
    MenuState menu = makeTitleMenu(pictures);
    loadOtherMenuPictures(pictures);
    return menu;
}

MenuState makeTitleMenu(MenuPictureSet& pictures)
{
    // The pictures of an earlier menu go: the title's is loaded first.
    for (int picture = 0; picture < MENU_PICTURES; ++picture) {
        releaseTexture(smallPicture(pictures, picture));
        releaseTexture(pictures.sharp[picture]);
    }
    releaseTexture(pictures.valueGlyphsTexture);
    pictures = MenuPictureSet{};
    loadMenuPictures(pictures, wantedLanguage());
    MenuState menu;
    menu.shown = true;
    menu.screen = SCREEN_PLAY;
    return menu;
}

void loadOtherMenuPictures(MenuPictureSet& menu)
{
    if (menu.otherPicturesLoaded) {
        return;
    }
    menu.otherPicturesLoaded = true;
    for (int picture = 1; picture < MENU_PICTURES; ++picture) {
        std::int32_t& small = smallPicture(menu, picture);
        releaseTexture(small);
        small = loadTexture(picturePath(menu.language, 1, picture));
    }
    // The values' glyphs are the same in every language and at every size.
    if (menu.valueGlyphsTexture < 0) {
        menu.valueGlyphsTexture = loadTexture("data/valeurs.png");
    }
}

void loadMenuPictures(MenuPictureSet& menu, Language language)
{
    menu.askedLanguage = language;
    if (language != Language::French && !picturesThere(language)) {
        std::cout
            << formatted(
                   tr("images du menu introuvables pour la langue « %s », images en français à la place"),
                   {languageCode(language)})
            << std::endl;
        language = Language::French;
    }
    for (int picture = 0; picture < MENU_PICTURES; ++picture) {
        // Before the title is shown only its own picture is loaded
        // (loadOtherMenuPictures brings the rest).
        std::int32_t& small = smallPicture(menu, picture);
        releaseTexture(small);
        small =
            picture == 0 || menu.otherPicturesLoaded ? loadTexture(picturePath(language, 1, picture)) : -1;
        releaseTexture(menu.sharp[picture]);
        menu.sharp[picture] = -1;
        menu.sharpTried[picture] = false;
    }
    menu.language = language;
}

std::int32_t menuPicture(MenuPictureSet& menu, int picture, int windowWidth, int windowHeight)
{
    if (picture < 0 || picture >= MENU_PICTURES) {
        return -1;
    }
    if (pictureScale(windowWidth, windowHeight) > 1) {
        // Loaded when first shown, one at a time: a game that stays at
        // 800 x 600 never pays for them, and going full screen costs one
        // picture's load in that frame, not all of them.
        if (!menu.sharpTried[picture]) {
            menu.sharpTried[picture] = true;
            menu.sharp[picture] = loadTexture(picturePath(menu.language, 2, picture));
        }
        if (textureLoaded(menu.sharp[picture])) {
            return menu.sharp[picture];
        }
    }
    return smallPicture(menu, picture);
}

void drawMenu(const Game& game, const FrameView& view, MenuPictureSet& menu, unsigned int& copyFramebuffer)
{
    const MenuState& state = *game.menu;

    // The pictures are made for 800 x 600: they are scaled to the largest 4:3
    // area of the window, and the frame's clear leaves the bars black.
    applyFittedOverlay(view.width, view.height, false);

    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_CULL_FACE);

    std::int32_t picture = -1;
    if (state.screen >= 0 && state.screen <= SCREEN_GAME_OVER) {
        picture = menuPicture(menu, state.screen, view.width, view.height);
        bindTexture(picture);
    }

    glNormal3f(0, 0, 1);
    glColor3f(1, 1, 1);
    // The picture is all the frame holds: no depth to test or keep, which
    // spares the rasteriser a depth buffer's worth of work every frame and
    // the first frame a more complex shader to build.
    glDisable(GL_DEPTH_TEST);
    // A picture of the window's own size is copied in: the same pixels,
    // and the title's first frame builds no shader for them.
    if (!textureLoaded(picture) ||
        !copyPictureToWindow(copyFramebuffer, textureName(picture), view.width, view.height)) {
        drawScreenQuad();
    }
    glEnable(GL_DEPTH_TEST);
    checkGlErrors(__func__);
}

bool loadNextSharpPicture(MenuPictureSet& menu)
{
    if (!menu.loadSharpAhead) {
        return false;
    }
    for (int picture = 0; picture < MENU_PICTURES; ++picture) {
        if (!menu.sharpTried[picture]) {
            menuPicture(menu, picture, 2 * DESIGN_WIDTH, 2 * DESIGN_HEIGHT);
            return true;
        }
    }
    return false;
}
