// GLUT's display callback: the frame-rate count, the frame drawn
// (render/frame), the swap, and what the swap's timing tells the pace of play
// and the render scale.
#include "shell/display.h"

#include <GL/glut.h>

#include "game/frame_pacing.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "game/render_scale.h"
#include "render/frame.h"
#include "render/renderer.h"
#include "shell/clock.h"
#include "shell/scheduler.h"
#include "shell/startup_rest.h"
#include "shell/warm_up.h"

void display()
{
    const double start = steadyMilliseconds();
    // The title counts the frames actually drawn: a still screen drawn
    // once shows a rate near 0.
    const bool awake = !gameAsleep();
    countFrame();
    const bool play = !g_game.menu->shown;
    // A menu screen other than the title's picture, or the settings over
    // it, needs the pictures start-up loads once the title is shown.
    if (!play && (g_game.menu->screen != SCREEN_PLAY || g_game.menu->settingsOpen)) {
        loadOtherPicturesOfStartUp();
    }
    const double sceneMs = drawFrame(g_game, FrameView{g_windowWidth, g_windowHeight}, g_render, play);

    const double beforeSwap = steadyMilliseconds();
    glutSwapBuffers();
    const double end = steadyMilliseconds();
    if (!play) {
        noteTitleShown();
    }
    if (play && awake && !g_game.paused) {
        noteSwap(g_shell.scheduler.pacer, end);
        // A swap that does not wait for the display is work of the frame;
        // one that may wait for it is not.
        const bool swapMayWait = g_shell.scheduler.pacer.swapControlled && !g_shell.scheduler.pacer.sleeping;
        const double frameMs = (swapMayWait ? beforeSwap : end) - start;
        noteFrameCost(g_render.scale, {static_cast<float>(sceneMs), static_cast<float>(frameMs)},
                      frameBudgetMs(g_shell.scheduler.pacer.periodMs));
    }
}
