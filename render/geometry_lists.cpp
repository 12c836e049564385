// Compiling the maze's quads into display lists, with the state each list
// puts in force every time it is called.
#include "render/geometry_lists.h"

#include <GL/glew.h>

#include <vector>

#include "maze/geometry.h"
#include "render/gl_check.h"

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
    // The colour is set before the block, as the walls' and pillars' lists
    // set it, so that all three submit the same vertex layout (a normal, a
    // texture coordinate and a position) and draw with the same state.
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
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

unsigned int buildPartLists(const MazeGrid& maze, std::uint32_t& partCount, std::uint32_t& wallPartCount)
{
    const std::vector<Quad> walls = wallQuads(maze);
    const std::vector<Quad> floor = floorQuads(maze);
    const std::vector<Quad> ceiling = ceilingQuads(maze);
    const std::vector<Quad> pillars = pillarQuads(maze);
    const std::uint32_t cells = maze.width * maze.height;
    const std::uint32_t total = static_cast<std::uint32_t>(walls.size() + cells + pillars.size());
    const GLuint base = glGenLists(static_cast<GLsizei>(total));
    if (base == 0) {
        return 0;
    }
    partCount = total;
    wallPartCount = static_cast<std::uint32_t>(walls.size());
    auto compileFace = [](GLuint list, const Quad& face) {
        glNewList(list, GL_COMPILE);
        glBegin(GL_QUADS);
        submitQuad(face);
        glEnd();
        glEndList();
    };
    for (std::uint32_t i = 0; i < walls.size(); ++i) {
        compileFace(base + i, walls[i]);
    }
    // Floor and ceiling quads run over (width + 1) x (height + 1) squares.
    const std::uint32_t side = maze.width + 1;
    for (std::uint32_t cell = 0; cell < cells; ++cell) {
        const size_t square = (cell / maze.width) * side + cell % maze.width;
        glNewList(base + wallPartCount + cell, GL_COMPILE);
        glBegin(GL_QUADS);
        submitQuad(floor[square]);
        submitQuad(ceiling[square]);
        glEnd();
        glEndList();
    }
    for (std::uint32_t i = 0; i < pillars.size(); ++i) {
        compileFace(base + wallPartCount + cells + i, pillars[i]);
    }
    checkGlErrors(__func__);
    return base;
}
