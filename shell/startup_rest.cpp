// The rest of start-up, which startUpForTitle leaves for once the title is
// shown: the other menu pictures and the two programs, each once.
#include "shell/startup_rest.h"

#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "render/menu_pictures.h"
#include "render/shader_loader.h"

namespace {

// startUpForTitle has left the rest of start-up to finishStartUp.
bool g_rest = false;

} // namespace

void reportStartUpStep(StartUpStepDone stepDone, const char* step)
{
    if (stepDone) {
        stepDone(step);
    }
}

void leaveRestOfStartUp()
{
    g_rest = true;
}

bool startUpFinished()
{
    return !g_rest;
}

void loadOtherPicturesOfStartUp()
{
    if (g_rest && g_game.menu) {
        loadOtherMenuPictures(*g_game.menu);
    }
}

void finishStartUp(StartUpStepDone stepDone)
{
    if (!g_rest) {
        return;
    }
    if (!g_game.menu->otherPicturesLoaded) {
        loadOtherMenuPictures(*g_game.menu);
        reportStartUpStep(stepDone, "other menu pictures");
    }
    g_rest = false;
    g_phongProgram = createProgram("data/phong_ps.txt", "data/phong_vs.txt");
    g_bumpProgram = createProgram("data/bump_ps.txt", "data/bump_vs.txt");
    reportStartUpStep(stepDone, "programs");
}
