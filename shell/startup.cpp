// The start-up sequence shared by the game, its GL tests and its benchmark.
#include "shell/startup.h"

#include <memory>

#include "shell/game_step.h"
#include "game/globals.h"
#include "game/keyboard.h"
#include "render/light_material.h"
#include "math/random.h"
#include "shell/scheduler.h"
#include "game/menu.h"
#include "shell/window.h"
#include "render/shader_loader.h"
#include "render/texture_registry.h"

namespace {

// startUpForTitle has left the rest of start-up to finishStartUp.
bool g_rest = false;

void report(StartUpStepDone stepDone, const char* step)
{
    if (stepDone) {
        stepDone(step);
    }
}

} // namespace

void startUpForTitle(StartUpStepDone stepDone)
{
    setLightModel();
    initGlew();
    checkShaderSupport();
    report(stepDone, "light model, GLEW, shader check");

    initKeyboard();
    initTextures();
    // The only seeding: for the same player actions the games repeat from
    // run to run.
    seedRandom(0);
    createLightAndMaterials();
    report(stepDone, "keyboard, registry, light");

    g_menu = std::make_unique<MenuState>(makeTitleMenu());
    report(stepDone, "title picture");
    // The step GLUT's idle callback and the timers of the pace run.
    g_scheduler.step = idle;
    g_rest = true;
}

bool startUpFinished()
{
    return !g_rest;
}

void loadOtherPicturesOfStartUp()
{
    if (g_rest && g_menu) {
        loadOtherMenuPictures(*g_menu);
    }
}

void finishStartUp(StartUpStepDone stepDone)
{
    if (!g_rest) {
        return;
    }
    if (!g_menu->otherPicturesLoaded) {
        loadOtherMenuPictures(*g_menu);
        report(stepDone, "other menu pictures");
    }
    g_rest = false;
    g_phongProgram = createProgram("data/phong_ps.txt", "data/phong_vs.txt");
    g_bumpProgram = createProgram("data/bump_ps.txt", "data/bump_vs.txt");
    report(stepDone, "programs");
}

void startUpGame(StartUpStepDone stepDone)
{
    startUpForTitle(stepDone);
    finishStartUp(stepDone);
}

void createGameObjects(StartUpStepDone stepDone)
{
    initKeyboard();
    initTextures();
    // The only seeding: for the same player actions the games repeat from
    // run to run.
    seedRandom(0);
    createLightAndMaterials();
    report(stepDone, "keyboard, registry, light");

    g_menu = std::make_unique<MenuState>(makeMenu());
    report(stepDone, "menu pictures");
}
