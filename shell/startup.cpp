// The start-up sequence shared by the game, its GL tests and its benchmark.
#include "shell/startup.h"

#include <memory>

#include "game/game.h"
#include "game/globals.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "math/random.h"
#include "render/light_material.h"
#include "render/menu_pictures.h"
#include "render/renderer.h"
#include "render/shader_loader.h"
#include "render/texture_registry.h"
#include "shell/game_step.h"
#include "shell/scheduler.h"
#include "shell/window.h"

void startUpForTitle(StartUpStepDone stepDone)
{
    setLightModel();
    initGlew();
    checkShaderSupport();
    reportStartUpStep(stepDone, "light model, GLEW, shader check");

    initKeyboard();
    initTextures();
    // The only seeding: for the same player actions the games repeat from
    // run to run.
    seedRandom(g_game.random, 0);
    createLightAndMaterials(g_render.light, g_render.sceneMaterial, g_render.overlayMaterial);
    reportStartUpStep(stepDone, "keyboard, registry, light");

    g_game.menu = std::make_unique<MenuState>(makeTitleMenu(g_render.resources.menu));
    reportStartUpStep(stepDone, "title picture");
    // The step GLUT's idle callback and the timers of the pace run.
    g_shell.scheduler.step = idle;
    leaveRestOfStartUp();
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
    seedRandom(g_game.random, 0);
    createLightAndMaterials(g_render.light, g_render.sceneMaterial, g_render.overlayMaterial);
    reportStartUpStep(stepDone, "keyboard, registry, light");

    g_game.menu = std::make_unique<MenuState>(makeMenu(g_render.resources.menu));
    reportStartUpStep(stepDone, "menu pictures");
}
