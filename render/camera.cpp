// The GL side of the first-person view: the view loaded every frame.
#include "render/camera.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include "actors/player.h"
#include "game/game.h"

void applyCamera(const Game& game)
{
    if (!game.player) {
        return;
    }
    const CameraView v = cameraView(*game.player);
    gluLookAt(v.eyeX, v.eyeY, v.eyeZ, v.centreX, v.centreY, v.centreZ, v.upX, v.upY, v.upZ);
}
