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
#include "render/renderer.h"
#include "render/scene_target.h"
#include "render/settings_screen.h"

namespace {

constexpr float MARKER_HEIGHT = 0.5f;

void drawScene(const Game& game, Renderer& renderer, double aspect)
{
    applyCamera(game);
    glEnable(GL_LIGHTING);

    // The lamp is carried at the player's stored position, in world
    // coordinates since the view is already loaded.
    renderer.light.position = game.player->position;
    renderer.light.spotDirection = game.player->direction;
    applyLight(renderer.light, game.settings);

    glDisable(GL_COLOR_MATERIAL);
    applyMaterial(renderer.sceneMaterial);
    const CameraView camera = cameraView(*game.player);
    drawMazeSeenFrom(game, renderer, static_cast<float>(camera.eyeX), static_cast<float>(camera.eyeY));

    // The monster and the marker are only submitted when their bounding
    // spheres reach into the view; the state they leave is kept either way.
    // A monster standing on the player, the eye inside its model, is not
    // drawn either: the view would fill with the dark inside of its hide,
    // where the blood of the touch says enough.
    const ViewFrustum frustum = viewFrustum(camera, aspect, fieldOfViewDegrees(game.settings));
    const Vector3f eye(static_cast<float>(camera.eyeX), static_cast<float>(camera.eyeY),
                       static_cast<float>(camera.eyeZ));
    if (game.monster && !eyeInsideMonster(*game.monster, eye) &&
        sphereInView(frustum, monsterBoundsCentre(*game.monster), game.monster->boundsRadius)) {
        drawMonster(game, renderer);
    } else {
        bindMonsterSkin(game, renderer);
    }

    // The marker: the item until it is carried, then the goal at the end of
    // the guide line. It takes the state the drawing before it left.
    if (game.itemCarried && renderer.mazeLists.pathList != 0) {
        glCallList(renderer.mazeLists.pathList);
    }
    const int markerX = game.itemCarried ? game.goalCellX : game.itemCellX;
    const int markerY = game.itemCarried ? game.goalCellY : game.itemCellY;
    const Vector3f marker(worldCoordinate(static_cast<float>(markerX)),
                          worldCoordinate(static_cast<float>(markerY)), MARKER_HEIGHT);
    if (sphereInView(frustum, marker, MARKER_RADIUS)) {
        glPushMatrix();
        glTranslatef(marker.x, marker.y, marker.z);
        if (renderer.resources.markerList != 0) {
            glCallList(renderer.resources.markerList);
        } else {
            glutSolidSphere(MARKER_RADIUS, MARKER_SLICES, MARKER_SLICES);
        }
        glPopMatrix();
    }
    checkGlErrors(__func__);
}

// bloodDrawn: the scaled scene already has the blood of the last touch.
void drawOverlay(const Game& game, const FrameView& view, const Renderer& renderer, int width, int height,
                 bool bloodDrawn)
{
    applyMirroredWindowOverlay(width, height);

    applyMaterial(renderer.overlayMaterial);
    glDisable(GL_LIGHTING);
    if (game.mapView) {
        // The map is laid out for 800 x 600: the mirrored overlay over the
        // window's fitted 4:3 area scales it and keeps it centred.
        const ScreenRect area = applyFittedOverlay(width, height, true);
        drawMap(game, renderer, game.player->position, game.player->direction, game.monster->position,
                static_cast<float>(area.height) / static_cast<float>(DESIGN_HEIGHT));
    } else {
        drawHud(game, view, renderer.resources, !bloodDrawn);
    }
    glEnable(GL_LIGHTING);
    checkGlErrors(__func__);
}

// The blood of a touch is a soft picture over the whole window: in a scaled
// scene it is drawn into the scene and stretched with it, which spares a
// blended pass over every pixel of the window. The hearts stay sharp.
void drawBloodIntoScene(const Game& game, const FrameView& view, const Renderer& renderer, int width,
                        int height, int sceneWidth, int sceneHeight)
{
    applyMirroredWindowOverlay(width, height);
    glViewport(0, 0, sceneWidth, sceneHeight);
    applyMaterial(renderer.overlayMaterial);
    glDisable(GL_LIGHTING);
    drawBlood(game, view, renderer.resources);
    glEnable(GL_LIGHTING);
}

// While the scale follows the frames' cost, a window of a new size (full
// screen, a resize) starts from the first scale for its size and renderer.
void chooseFirstScale(Renderer& renderer, int width, int height)
{
    if (renderer.scale.fixed || (width == renderer.scaleWidth && height == renderer.scaleHeight)) {
        return;
    }
    renderer.scaleWidth = width;
    renderer.scaleHeight = height;
    restartScale(renderer.scale, firstScaleTenths(softwareRendererInUse(), width, height));
}

} // namespace

double drawFrame(const Game& game, const FrameView& view, Renderer& renderer, bool play)
{
    // A window shrunk to nothing still gets a valid projection.
    const int width = std::max(view.width, 1);
    const int height = std::max(view.height, 1);

    // The scene is drawn offscreen with its depth, at the window's size or,
    // when it does not fit the frame's budget, at a share of it, and then
    // brought to the window, which holds colour only. The overlay, the pause
    // panel and the menus are always drawn at the window's own size, in the
    // window.
    chooseFirstScale(renderer, width, height);
    const RenderScale& scale = renderer.scale;
    const bool shrunk = play && scale.tenths < FULL_SCALE_TENTHS;
    const int targetWidth = shrunk ? scaledSide(scale, width) : width;
    const int targetHeight = shrunk ? scaledSide(scale, height) : height;
    const bool offscreen = play && bindSceneTarget(renderer.sceneTarget, targetWidth, targetHeight);
    const bool scaled = offscreen && shrunk;
    const int sceneWidth = scaled ? targetWidth : view.width;
    const int sceneHeight = scaled ? targetHeight : view.height;

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The open map hides half the scene behind its opaque parchment: keep
    // the scene from shading what it hides. A scaled scene is cheap enough
    // without, and its stretched edge would show the mask around the map.
    if (play && game.mapView && !scaled) {
        // The fitted area is laid out in the window's rows.
        ScreenRect area = applyFittedOverlay(width, height, true);
        windowBoxInTarget(height, area.y, area.height);
        glViewport(area.x, area.y, area.width, area.height);
        maskUnderParchment();
    }
    // A scaled scene keeps the window's aspect on its smaller target.
    const double aspect = playAspect(view.width, view.height);
    applyPlayPerspective(sceneWidth, sceneHeight, aspect, game.settings);

    double sceneMs = 0.0;
    if (!play) {
        glDisable(GL_LIGHTING);
        drawMenu(game, view, renderer.resources.menu, renderer.pictureCopyFramebuffer);
        if (game.menu->settingsOpen) {
            drawSettingsPanel(game, renderer.resources.menu, width, height, TITLE_SHADE,
                              SettingsPlace::OverTitle);
        }
    } else {
        const double sceneStart = steadyMilliseconds();
        drawScene(game, renderer, aspect);
        // What the scene costs to draw, finished, for the render scale; a
        // fixed scale needs no figure and keeps the frame unbroken.
        if (!renderer.scale.fixed) {
            glFinish();
            sceneMs = steadyMilliseconds() - sceneStart;
        }
        const bool bloodInScene = scaled && !game.mapView;
        if (bloodInScene) {
            drawBloodIntoScene(game, view, renderer, width, height, sceneWidth, sceneHeight);
        }
        if (offscreen) {
            presentSceneTarget(renderer.sceneTarget, width, height);
        }
        drawOverlay(game, view, renderer, width, height, bloodInScene);
        if (game.paused) {
            drawPauseScreen(renderer.resources.menu, width, height);
            drawSettingsPanel(game, renderer.resources.menu, width, height, 0.0f, SettingsPlace::UnderPause);
        }
    }
    checkGlErrors(__func__);
    return sceneMs;
}

void drawUnseenPlayFrame(const Game& game, const FrameView& view, Renderer& renderer)
{
    if (!game.player || !game.maze || !game.monster) {
        return;
    }
    // Drawn in the back buffer and never swapped: the title's next frame
    // clears it. The scale's figures are not kept.
    drawFrame(game, view, renderer, true);
    glFinish();
}
