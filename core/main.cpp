// Mirevault's entry point: opens the window, wires the GLUT callbacks, builds
// the game-wide objects and hands over to GLUT's main loop.
#include <GL/glew.h>
#include <GL/glut.h>

#include "core/frame.h"
#include "core/globals.h"
#include "core/keyboard.h"
#include "core/rules.h"
#include "core/window.h"

int main(int argc, char** argv)
{
    openGameWindow(&argc, argv);

    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutIdleFunc(idle);
    glutKeyboardFunc(keyboardDown);
    glutKeyboardUpFunc(keyboardUp);
    // Xvfb and most X servers repeat a held key as release and press pairs;
    // a held key must stay one press and one release for the game step.
    glutIgnoreKeyRepeat(1);

    glutWarpPointer(WINDOW_WIDTH / 2, WINDOW_HEIGHT / 2);
    glutSetCursor(GLUT_CURSOR_NONE);

    setLightModel();
    initGlew();

    initKeyboard();

    glutMainLoop();
    return 0;
}
