// The game step: menu navigation or play, then the keys are aged and a
// redraw is asked for.
#include "core/rules.h"

#include <GL/glut.h>

#include "core/keyboard.h"

void idle()
{
    endFrame();
    glutPostRedisplay();
}
