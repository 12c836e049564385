// Drawing the maze's three lists through the phong program, each surface with
// its own texture on unit 0.
#include "render/maze_draw.h"

#include <GL/glew.h>

#include "game/game.h"
#include "maze/geometry.h"
#include "maze/maze_grid.h"
#include "maze/visibility.h"
#include "render/geometry_lists.h"
#include "render/gl_check.h"
#include "render/maze_lists.h"
#include "render/renderer.h"
#include "render/scene_target.h"
#include "render/texture_registry.h"

namespace {

// What follows the maze is drawn as after the pillars: their brick on unit 0
// and their last corner's texture coordinate and normal current. The monster
// has no texture coordinates of its own and takes its skin's tone from the
// current one; the floor's would darken it.
void leaveThePillarsState(const MazeGrid& maze, const RenderResources& pictures, bool shaders)
{
    if (shaders) {
        glBindTexture(GL_TEXTURE_2D, textureName(pictures.brickTexture));
    }
    const Quad pillarEnd = lastPillarQuad(maze);
    const QuadVertex& corner = pillarEnd.v[3];
    glTexCoord2f(corner.s, corner.t);
    glNormal3f(pillarEnd.normal.x, pillarEnd.normal.y, pillarEnd.normal.z);
}

} // namespace

void drawMaze(const Game& game, const Renderer& renderer)
{
    if (!game.maze) {
        return;
    }
    const MazeGrid& maze = *game.maze;
    const RenderResources& pictures = renderer.resources;
    const MazeDisplayLists& lists = renderer.mazeLists;
    const unsigned int program = renderer.phongProgram;
    // Without the GL 2.0 entry points there is no program to make current:
    // the lists draw through the fixed pipeline.
    const bool shaders = GLEW_VERSION_2_0 && glUseProgram != nullptr;
    glDisable(GL_BLEND);
    // Walls first, then the pillars, floor and ceiling last: what a surface
    // drawn earlier hides fails the depth test before it is shaded. The
    // floor and ceiling lie behind everything else; pillars drawn before the
    // walls would be shaded where walls then cover them, and pillars drawn
    // after the floor over the floor they cover.
    const struct {
        std::int32_t texture;
        unsigned int list;
    } surfaces[] = {{pictures.wallTexture, lists.wallList},
                    {pictures.brickTexture, lists.pillarList},
                    {pictures.floorTexture, lists.floorList}};
    for (const auto& surface : surfaces) {
        if (shaders) {
            bindTextureToSampler(program, "shadTexture", surface.texture, 0);
            glUseProgram(program);
        }
        glCallList(surface.list);
        if (shaders) {
            glUseProgram(0);
        }
    }
    leaveThePillarsState(maze, pictures, shaders);
    checkGlErrors(__func__);
}

void drawMazeSeenFrom(const Game& game, const Renderer& renderer, float eyeX, float eyeY)
{
    if (!game.maze) {
        return;
    }
    const MazeGrid& maze = *game.maze;
    const RenderResources& pictures = renderer.resources;
    const MazeDisplayLists& lists = renderer.mazeLists;
    const unsigned int program = renderer.phongProgram;
    const SeenParts seen = partsSeenFrom(maze, eyeX, eyeY);
    if (lists.partLists == 0 || seen.cells.empty()) {
        drawMaze(game, renderer);
        return;
    }
    const unsigned int floors = lists.partLists + lists.wallPartCount;
    const unsigned int pillars = floors + maze.width * maze.height;
    const bool shaders = GLEW_VERSION_2_0 && glUseProgram != nullptr;
    glDisable(GL_BLEND);
    // The surfaces in drawMaze's order, each with the state its whole list
    // puts in force, and within each the parts nearest first.
    // Each part is drawn in the box of the window its seen outline covers:
    // the scissor keeps the rasteriser from the rest of it, hidden behind
    // the walls the sight passed, and changes no pixel drawn.
    float projection[16], modelview[16];
    int viewport[4];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const struct {
        std::int32_t texture;
        unsigned int first;
        const std::vector<SeenPart>& parts;
        bool culled;
    } surfaces[] = {{pictures.wallTexture, lists.partLists, seen.walls, true},
                    {pictures.brickTexture, pillars, seen.pillarFaces, true},
                    {pictures.floorTexture, floors, seen.cells, false}};
    for (const auto& surface : surfaces) {
        if (shaders) {
            bindTextureToSampler(program, "shadTexture", surface.texture, 0);
            glUseProgram(program);
        }
        glColor3f(1, 1, 1);
        glEnable(GL_LIGHTING);
        glEnable(GL_TEXTURE_2D);
        if (surface.culled) {
            glEnable(GL_CULL_FACE);
        }
        for (const SeenPart& part : surface.parts) {
            PixelBox box;
            if (boxOnScreen(part.outline, projection, modelview, viewport, box)) {
                if (box.width <= 0 || box.height <= 0) {
                    continue;
                }
                // The scene's viewport covers the framebuffer it is drawn in.
                windowBoxInTarget(viewport[1] + viewport[3], box.y, box.height);
                glEnable(GL_SCISSOR_TEST);
                glScissor(box.x, box.y, box.width, box.height);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glCallList(surface.first + part.index);
        }
        glDisable(GL_SCISSOR_TEST);
        if (shaders) {
            glUseProgram(0);
        }
    }
    leaveThePillarsState(maze, pictures, shaders);
    checkGlErrors(__func__);
}
