// The start-up sequence shared by the game, its GL tests and its benchmark.
#include "core/startup.h"

#include <memory>

#include "core/game_step.h"
#include "core/globals.h"
#include "core/keyboard.h"
#include "core/light_material.h"
#include "core/random.h"
#include "core/scheduler.h"
#include "core/screens/menu.h"
#include "core/window.h"
#include "resources/shader_loader.h"
#include "resources/texture_registry.h"

namespace {

void report(StartUpStepDone stepDone, const char* step)
{
    if (stepDone) {
        stepDone(step);
    }
}

} // namespace

void startUpGame(StartUpStepDone stepDone)
{
    setLightModel();
    initGlew();
    report(stepDone, "light model, GLEW");

    checkShaderSupport();
    g_phongProgram = createProgram("data/phong_ps.txt", "data/phong_vs.txt");
    g_bumpProgram = createProgram("data/bump_ps.txt", "data/bump_vs.txt");
    report(stepDone, "programs");

    createGameObjects(stepDone);
    // The step GLUT's idle callback and the timers of the pace run.
    g_scheduler.step = idle;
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
