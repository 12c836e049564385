// Compiling the maze's quads into display lists, with the state each list
// puts in force every time it is called.
#include "maze/geometry_lists.h"

#include <GL/glew.h>

#include <vector>

#include "maze/geometry.h"
#include "resources/gl_check.h"

namespace {

// The normal, then each corner's texture coordinate and position.
void submitQuad(const Quad& q)
{
    glNormal3f(q.normal.x, q.normal.y, q.normal.z);
    for (const QuadVertex& v : q.v) {
        glTexCoord2f(v.s, v.t);
        glVertex3f(v.x, v.y, v.z);
    }
}

// Walls and pillars: white, lit, textured and one-sided, so that a face
// shows only from the side its normal looks to.
GLuint compileOneSidedQuads(const std::vector<Quad>& quads)
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glColor3f(1, 1, 1);
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glBegin(GL_QUADS);
    for (const Quad& q : quads) {
        submitQuad(q);
    }
    glEnd();
    glEndList();
    checkGlErrors(__func__);
    return list;
}

} // namespace

unsigned int buildWallList(const MazeGrid& maze)
{
    return compileOneSidedQuads(wallQuads(maze));
}

unsigned int buildFloorList(const MazeGrid& maze)
{
    const std::vector<Quad> floor = floorQuads(maze);
    const std::vector<Quad> ceiling = ceilingQuads(maze);
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    // Lit and textured; culling is left as the walls' list set it.
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    // Colour and normal are set once for the whole block, inside it.
    glColor3f(1, 1, 1);
    glNormal3f(0, 0, 1);
    for (const Quad& q : floor) {
        for (const QuadVertex& v : q.v) {
            glTexCoord2f(v.s, v.t);
            glVertex3f(v.x, v.y, v.z);
        }
    }
    glNormal3f(0, 0, -1);
    for (const Quad& q : ceiling) {
        for (const QuadVertex& v : q.v) {
            glTexCoord2f(v.s, v.t);
            glVertex3f(v.x, v.y, v.z);
        }
    }
    glEnd();
    glEndList();
    checkGlErrors(__func__);
    return list;
}

unsigned int buildPillarList(const MazeGrid& maze)
{
    return compileOneSidedQuads(pillarQuads(maze));
}
