// The rest of start-up, which startUpForTitle leaves for once the title is
// shown: the other menu pictures and the phong program, each once.
#include "shell/startup_rest.h"

#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "render/menu_pictures.h"
#include "render/renderer.h"
#include "render/shader_loader.h"
#include "shell/shell_state.h"

void reportStartUpStep(StartUpStepDone stepDone, const char* step)
{
    if (stepDone) {
        stepDone(step);
    }
}

void leaveRestOfStartUp()
{
    g_shell.startUpRest = true;
}

bool startUpFinished()
{
    return !g_shell.startUpRest;
}

void loadOtherPicturesOfStartUp()
{
    if (g_shell.startUpRest && g_game.menu) {
        loadOtherMenuPictures(g_render.resources.menu);
    }
}

void finishStartUp(StartUpStepDone stepDone)
{
    if (!g_shell.startUpRest) {
        return;
    }
    if (!g_render.resources.menu.otherPicturesLoaded) {
        loadOtherMenuPictures(g_render.resources.menu);
        reportStartUpStep(stepDone, "other menu pictures");
    }
    g_shell.startUpRest = false;
    g_render.phongProgram = createProgram("data/phong_ps.txt", "data/phong_vs.txt");
    reportStartUpStep(stepDone, "programs");
}
