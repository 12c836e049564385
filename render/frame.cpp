// One frame of the game drawn in the back buffer: clear, projection, then
// the menu picture or the lit scene and its overlay (darkened under the pause
// panel while paused). The display callback that shows it is shell/display.
#include "render/frame.h"

#include <GL/glew.h>
#include <GL/glut.h>

#include <algorithm>
#include <cstdio>

#include "actors/monster.h"
#include "actors/player.h"
#include "actors/view_frustum.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "game/render_scale.h"
#include "game/screen_layout.h"
#include "game/steady_clock.h"
#include "maze/maze_grid.h"
#include "maze/world_point.h"
#include "render/camera.h"
#include "render/gl_check.h"
#include "render/hud.h"
#include "render/light_material.h"
#include "render/map_view.h"
#include "render/maze_draw.h"
#include "render/maze_lists.h"
#include "render/menu_pictures.h"
#include "render/monster_model.h"
#include "render/pause_screen.h"
#include "render/projections.h"
#include "render/scene_target.h"
#include "render/settings_screen.h"

namespace {

constexpr float MARKER_RADIUS = 0.1f;
constexpr float MARKER_HEIGHT = 0.5f;

void drawScene(double aspect)
{
    applyCamera();
    glEnable(GL_LIGHTING);

    // The lamp is carried at the player's stored position, in world
    // coordinates since the view is already loaded.
    g_light->position = g_game.player->position;
    g_light->spotDirection = g_game.player->direction;
    applyLight();

    glDisable(GL_COLOR_MATERIAL);
    applyMaterial(g_sceneMaterial.get());
    const CameraView camera = cameraView(*g_game.player);
    drawMazeSeenFrom(static_cast<float>(camera.eyeX), static_cast<float>(camera.eyeY));

    // The monster and the marker are only submitted when their bounding
    // spheres reach into the view; the state they leave is kept either way.
    // A monster standing on the player, the eye inside its model, is not
    // drawn either: the view would fill with the dark inside of its hide,
    // where the blood of the touch says enough.
    const ViewFrustum frustum = viewFrustum(camera, aspect, fieldOfViewDegrees(g_game.settings));
    const Vector3f eye(static_cast<float>(camera.eyeX), static_cast<float>(camera.eyeY),
                       static_cast<float>(camera.eyeZ));
    if (g_game.monster && !eyeInsideMonster(*g_game.monster, eye) &&
        sphereInView(frustum, monsterBoundsCentre(*g_game.monster), g_game.monster->boundsRadius)) {
        drawMonster();
    } else {
        bindMonsterSkin();
    }

    // The marker: the item until it is carried, then the goal at the end of
    // the guide line. It takes the state the drawing before it left.
    if (g_game.itemCarried && g_mazeLists.pathList != 0) {
        glCallList(g_mazeLists.pathList);
    }
    const int markerX = g_game.itemCarried ? g_game.goalCellX : g_game.itemCellX;
    const int markerY = g_game.itemCarried ? g_game.goalCellY : g_game.itemCellY;
    const Vector3f marker(worldCoordinate(static_cast<float>(markerX)),
                          worldCoordinate(static_cast<float>(markerY)), MARKER_HEIGHT);
    if (sphereInView(frustum, marker, MARKER_RADIUS)) {
        glPushMatrix();
        glTranslatef(marker.x, marker.y, marker.z);
        glutSolidSphere(MARKER_RADIUS, 10, 10);
        glPopMatrix();
    }
    checkGlErrors(__func__);
}

// bloodDrawn: the scaled scene already has the blood of the last touch.
void drawOverlay(int width, int height, bool bloodDrawn)
{
    applyMirroredWindowOverlay(width, height);

    applyMaterial(g_overlayMaterial.get());
    glDisable(GL_LIGHTING);
    if (g_game.mapView) {
        // The map is laid out for 800 x 600: the mirrored overlay over the
        // window's fitted 4:3 area scales it and keeps it centred.
        const ScreenRect area = applyFittedOverlay(width, height, true);
        drawMap(g_game.player->position, g_game.player->direction, g_game.monster->position,
                static_cast<float>(area.height) / static_cast<float>(DESIGN_HEIGHT));
    } else {
        drawHud(!bloodDrawn);
    }
    glEnable(GL_LIGHTING);
    checkGlErrors(__func__);
}

// The blood of a touch is a soft picture over the whole window: in a scaled
// scene it is drawn into the scene and stretched with it, which spares a
// blended pass over every pixel of the window. The hearts stay sharp.
void drawBloodIntoScene(int width, int height, int sceneWidth, int sceneHeight)
{
    applyMirroredWindowOverlay(width, height);
    glViewport(0, 0, sceneWidth, sceneHeight);
    applyMaterial(g_overlayMaterial.get());
    glDisable(GL_LIGHTING);
    drawBlood();
    glEnable(GL_LIGHTING);
}

// The window size the render scale was last chosen for: a new size (full
// screen, a resize) starts again from the first scale for it.
int g_scaleWidth = 0, g_scaleHeight = 0;

// While the scale follows the frames' cost, a window of a new size starts
// from the first scale for its size and renderer.
void chooseFirstScale(int width, int height)
{
    if (g_renderScale.fixed || (width == g_scaleWidth && height == g_scaleHeight)) {
        return;
    }
    g_scaleWidth = width;
    g_scaleHeight = height;
    restartScale(g_renderScale, firstScaleTenths(softwareRendererInUse(), width, height));
}

} // namespace

double drawFrame(bool play)
{
    // A window shrunk to nothing still gets a valid projection.
    const int width = std::max(g_windowWidth, 1);
    const int height = std::max(g_windowHeight, 1);

    // A scene that does not fit the frame's budget is drawn offscreen at a
    // share of the window's size and stretched over it; the overlay, the
    // pause panel and the menus are always drawn at the window's own size.
    chooseFirstScale(width, height);
    const bool scaled = play && g_renderScale.tenths < FULL_SCALE_TENTHS &&
                        bindSceneTarget(scaledSide(g_renderScale, width), scaledSide(g_renderScale, height));
    const int sceneWidth = scaled ? scaledSide(g_renderScale, width) : g_windowWidth;
    const int sceneHeight = scaled ? scaledSide(g_renderScale, height) : g_windowHeight;

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The open map hides half the scene behind its opaque parchment: keep
    // the scene from shading what it hides. A scaled scene is cheap enough
    // without, and its stretched edge would show the mask around the map.
    if (play && g_game.mapView && !scaled) {
        applyFittedOverlay(width, height, true);
        maskUnderParchment();
    }
    // A scaled scene keeps the window's aspect on its smaller target.
    const double aspect = playAspect(g_windowWidth, g_windowHeight);
    applyPlayPerspective(sceneWidth, sceneHeight, aspect);

    double sceneMs = 0.0;
    if (!play) {
        glDisable(GL_LIGHTING);
        drawMenu();
        if (g_game.menu->settingsOpen) {
            drawSettingsPanel(width, height, TITLE_SHADE, SettingsPlace::OverTitle);
        }
    } else {
        const double sceneStart = steadyMilliseconds();
        drawScene(aspect);
        // What the scene costs to draw, finished, for the render scale; a
        // fixed scale needs no figure and keeps the frame unbroken.
        if (!g_renderScale.fixed) {
            glFinish();
            sceneMs = steadyMilliseconds() - sceneStart;
        }
        const bool bloodInScene = scaled && !g_game.mapView;
        if (bloodInScene) {
            drawBloodIntoScene(width, height, sceneWidth, sceneHeight);
        }
        if (scaled) {
            stretchSceneTarget(width, height);
        }
        drawOverlay(width, height, bloodInScene);
        if (g_game.paused) {
            drawPauseScreen(width, height);
            drawSettingsPanel(width, height, 0.0f, SettingsPlace::UnderPause);
        }
    }
    checkGlErrors(__func__);
    return sceneMs;
}

void drawUnseenPlayFrame()
{
    if (!g_game.player || !g_game.maze || !g_game.monster) {
        return;
    }
    // Drawn in the back buffer and never swapped: the title's next frame
    // clears it. The scale's figures are not kept.
    drawFrame(true);
    glFinish();
}
