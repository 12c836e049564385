// The renderer's state for the whole run, in one record: what it loaded (the
// pictures and the monster's model), the lists of the maze in play, the
// texture registry, the lamp and the two materials, the maze's program, the
// scale the scene is drawn at, the offscreen target of the play scene and
// the framebuffer a menu picture is copied in through.
// The game's one renderer is g_render (game/globals.h); the frame's drawing
// takes it as a parameter.
#pragma once

#include <memory>

#include "game/render_scale.h"
#include "render/light_material.h"
#include "render/maze_lists.h"
#include "render/render_resources_record.h"
#include "render/scene_target.h"
#include "render/texture_registry_record.h"

// The scale a renderer starts with: the whole window, fixed.
inline RenderScale fixedFullScale()
{
    RenderScale scale;
    scale.fixed = true;
    return scale;
}

struct Renderer {
    // Filled once by loadGameResources (the menu's pictures by
    // render/menu_pictures.h).
    RenderResources resources;
    // The lists of the maze in play (g_game.maze); all 0 until a maze is
    // dealt.
    MazeDisplayLists mazeLists;
    // Made by initTextures (render/texture_registry), which start-up calls;
    // null until then.
    std::unique_ptr<TextureRegistry> textures;
    // Made by createLightAndMaterials; the lamp is moved to the player every
    // play frame.
    LightSource light;
    Material sceneMaterial;
    Material overlayMaterial;
    // The maze's phong program, built by the rest of start-up; 0 until then
    // or when the program failed to build.
    unsigned int phongProgram = 0;
    // The scale the 3D scene is drawn at (game/render_scale.h): fixed at the
    // whole window, so that tests and benchmarks draw full frames, until main
    // lets it follow what the frames cost.
    RenderScale scale = fixedFullScale();
    // The window size the scale was last chosen for: a new size (full
    // screen, a resize) starts again from the first scale for it.
    int scaleWidth = 0, scaleHeight = 0;
    // The offscreen target the play scene is drawn into, kept for the run.
    SceneTarget sceneTarget;
    // The framebuffer a menu picture of the window's own size is read
    // through to be copied in (render/picture_copy.h); 0 until the first
    // copy, then kept for the run.
    unsigned int pictureCopyFramebuffer = 0;
};
