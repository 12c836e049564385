// Mirevault's entry point: opens the window, wires the GLUT callbacks, builds
// the game-wide objects and hands over to GLUT's main loop.
#include <GL/glew.h>
#include <GL/glut.h>
// After GLUT's own header: freeglut's window position callback.
#include <GL/freeglut_ext.h>

#include "actors/player.h"
#include "game/frame_pacing.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "game/picture_files.h"
#include "game/pointer_look.h"
#include "game/render_scale.h"
#include "game/settings/settings_file.h"
#include "render/renderer.h"
#include "shell/display.h"
#include "shell/focus.h"
#include "shell/game_step.h"
#include "shell/key_callbacks.h"
#include "shell/language_switch.h"
#include "shell/leak_check.h"
#include "shell/pause.h"
#include "shell/pointer_hold.h"
#include "shell/scheduler.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "shell/swap_interval.h"
#include "shell/usage.h"
#include "shell/warm_up.h"
#include "shell/window.h"
#include "shell/window_loss.h"

int main(int argc, char** argv)
{
    // The player's language, before any word is said.
    startLanguage();
    if (helpAsked(argc, argv)) {
        printUsage();
        return 0;
    }
    // Before glutInit, which already asks the server about a window manager.
    answerWindowErrors();
    openGameWindow(&argc, argv);
    checkLeaksAtTheEnd();

    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutPositionFunc(windowMoved);
    glutIdleFunc(idle);
    glutKeyboardFunc(keyDownWaking);
    glutKeyboardUpFunc(keyUpWaking);
    // A hidden or covered window pauses play and puts the game to sleep.
    glutWindowStatusFunc(windowStatus);
    // F11 switches full screen; the arrows walk as z, s, q and d do.
    glutSpecialFunc(specialDownWaking);
    glutSpecialUpFunc(specialUpWaking);
    // X servers repeat a held key as release and press pairs; a held key
    // must stay one press and one release for the game step (arrows too).
    glutIgnoreKeyRepeat(1);

    // The pointer: the player's in the menus (they point and click), held
    // at the window centre for mouse look in play.
    setPointerWarp(glutWarpPointer);
    glutPassiveMotionFunc(pointerMovedWaking);
    glutMotionFunc(pointerMovedWaking);
    glutMouseFunc(pointerButtonWaking);
    pointerToPlayer();

    // The title's first frame needs little: the rest of start-up, the first
    // game and its first frame's drawing state follow once it is shown.
    startUpForTitle();
    armWarmUp();
    // On a screen whose full screen shows the larger pictures, they load in
    // the title's spare time.
    g_render.resources.menu.loadSharpAhead =
        pictureScale(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT)) > 1;
    // The player's settings, kept from the last run.
    loadSettings(g_shell.settingsFile, g_game.settings);
    // Sound, at the player's volume, once the title is on the screen;
    // without a device the game goes on silent.
    openSoundOnceTitleShown();
    // The settings may name another language than the locale's.
    followLanguage();
    // The title menu is a still picture: it waits for the player.
    paceMenus();
    // Play follows the display's rate: through the swap where the driver
    // holds it to the display, else by sleeping between steps; and the
    // scene's scale follows what the frames cost.
    g_shell.scheduler.pacer = makeFramePacer(displayRefreshHz());
    g_shell.scheduler.pacer.swapControlled = requestSwapInterval();
    g_render.scale.fixed = false;
    pacePlay();
    // Another window taking the keys pauses play.
    watchKeyboardFocus();
    // In play the pointer cannot leave the window.
    holdPointerInPlay();

    glutMainLoop();
    return 0;
}
