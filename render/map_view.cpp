// The top-down map: a parchment with the discovered walls, compiled when the
// map is opened, and the two markers drawn over it every frame.
#include "render/map_view.h"

#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "game/game.h"
#include "maze/map_markers.h"
#include "maze/map_segments.h"
#include "render/gl_check.h"
#include "render/maze_lists.h"
#include "render/monster_model.h"
#include "render/renderer.h"
#include "render/texture_registry.h"

namespace {

// How far in front of the overlay's eye the depth mask lies, in overlay units.
constexpr float MAP_MASK_DISTANCE = 10.0f;

void vertex(MapPoint p)
{
    glVertex2f(p.x, p.y);
}

// The player's arrowhead in its colour over a dark rim, so that it reads on
// the parchment and over the walls' lines.
void drawPlayerArrow(const PlayerArrow& a, float rimWidth)
{
    glColor4f(0.05f, 0.05f, 0.05f, 1);
    glLineWidth(rimWidth);
    glBegin(GL_LINE_LOOP);
    vertex(a.tip);
    vertex(a.left);
    vertex(a.notch);
    vertex(a.right);
    glEnd();
    glColor4f(0.12f, 0.85f, 0.2f, 1);
    glBegin(GL_TRIANGLES);
    vertex(a.tip);
    vertex(a.left);
    vertex(a.notch);
    vertex(a.tip);
    vertex(a.notch);
    vertex(a.right);
    glEnd();
}

void drawMonsterCross(const MonsterCross& c, float lineWidth)
{
    glColor4f(0.85f, 0.05f, 0.05f, 1);
    glLineWidth(lineWidth);
    glBegin(GL_LINES);
    vertex(c.a0);
    vertex(c.a1);
    vertex(c.b0);
    vertex(c.b1);
    glEnd();
}

} // namespace

unsigned int buildMapList(const MazeGrid& maze)
{
    const std::vector<MapSegment> segments = mapSegments(maze);
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);

    // The parchment: 512 x 512 units of the fitted area around its centre,
    // blended over the scene.
    glColor3f(1, 1, 1);
    glNormal3f(0, 0, 1);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    // clang-format off
    glTexCoord2f(0, 1); glVertex3f(MAP_PARCHMENT_RIGHT, MAP_PARCHMENT_TOP,    -1);
    glTexCoord2f(0, 0); glVertex3f(MAP_PARCHMENT_RIGHT, MAP_PARCHMENT_BOTTOM, -1);
    glTexCoord2f(1, 0); glVertex3f(MAP_PARCHMENT_LEFT,  MAP_PARCHMENT_BOTTOM, -1);
    glTexCoord2f(1, 1); glVertex3f(MAP_PARCHMENT_LEFT,  MAP_PARCHMENT_TOP,    -1);
    // clang-format on
    glEnd();

    // The walls in black, in maze units scaled so the maze is 320 units of
    // the fitted area wide and centred in it. The matrix stays pushed: drawMap puts the crosses in it and
    // pops it. drawMap sets the walls' line width, which follows the window's size.
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glColor4f(0, 0, 0, 1);
    glPushMatrix();
    const float w = static_cast<float>(maze.width), h = static_cast<float>(maze.height);
    const float k = MAP_SIZE / w;
    glTranslatef(MAP_CENTRE_X - w * k * 0.5f, MAP_CENTRE_Y - h * k * 0.5f, 0);
    glScalef(k, k, k);
    glBegin(GL_LINES);
    for (const MapSegment& s : segments) {
        glVertex2f(s.x0, s.y0);
        glVertex2f(s.x1, s.y1);
    }
    glEnd();
    glEndList();
    checkGlErrors(__func__);
    return list;
}

unsigned int rebuildMapList(const Game& game, MazeDisplayLists& lists)
{
    if (!game.maze) {
        return 0;
    }
    if (lists.mapList != 0 && glIsList(lists.mapList)) {
        glDeleteLists(lists.mapList, 1);
    }
    lists.mapList = buildMapList(*game.maze);
    return lists.mapList;
}

void maskUnderParchment()
{
    // Depth only, a little behind the overlay (ortho depth 0.2 against its
    // 0.02) and in front of anything the scene can put in view at the
    // player's distance from the walls, with the parchment's own corners and
    // winding so that the two cover the same pixels.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glBegin(GL_QUADS);
    glVertex3f(MAP_PARCHMENT_RIGHT, MAP_PARCHMENT_TOP, -MAP_MASK_DISTANCE);
    glVertex3f(MAP_PARCHMENT_RIGHT, MAP_PARCHMENT_BOTTOM, -MAP_MASK_DISTANCE);
    glVertex3f(MAP_PARCHMENT_LEFT, MAP_PARCHMENT_BOTTOM, -MAP_MASK_DISTANCE);
    glVertex3f(MAP_PARCHMENT_LEFT, MAP_PARCHMENT_TOP, -MAP_MASK_DISTANCE);
    glEnd();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    checkGlErrors(__func__);
}

void drawMap(const Game& game, const Renderer& renderer, Vector3f playerPosition, Vector3f playerDirection,
             Vector3f monsterPosition, float lineScale)
{
    // Without a list there is no pushed matrix to pop: draw nothing at all.
    const unsigned int mapList = renderer.mazeLists.mapList;
    if (!game.maze || mapList == 0 || !glIsList(mapList)) {
        return;
    }
    bindTexture(renderer.resources.parchmentTexture);
    glColor4f(1, 1, 1, 1);
    // A window too small for a whole pixel still gets valid, one-pixel lines.
    glLineWidth(std::max(MAP_WALL_LINE_WIDTH * lineScale, 1.0f));
    glCallList(mapList); // leaves the maze-unit matrix pushed

    // The markers lie on the walls' lines, at their depth: drawn in order,
    // without the depth test, the player's arrow last. The monster comes to
    // stand on the player; the arrow over its cross still shows the way
    // faced, and the cross's arms still stick out past the arrow's edges.
    glDisable(GL_DEPTH_TEST);
    const float markerWidth = std::max(MAP_MARKER_LINE_WIDTH * lineScale, 1.0f);
    drawMonsterCross(monsterCross(monsterPosition), markerWidth);
    drawPlayerArrow(playerArrow(playerPosition, playerDirection), std::max(markerWidth * 0.5f, 1.0f));
    glEnable(GL_DEPTH_TEST);
    glLineWidth(1);
    glPopMatrix();
    checkGlErrors(__func__);
}
