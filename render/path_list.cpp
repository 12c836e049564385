// Compiling a route into the maze's guide-line display list.
#include "render/path_list.h"

#include <GL/glew.h>

#include "path/path_line.h"
#include "render/gl_check.h"
#include "render/maze_lists.h"

unsigned int buildPathList(MazeDisplayLists& lists, const MazeGrid& maze, const Path* path)
{
    // One guide line per maze: a new pickup replaces the old line.
    unsigned int& pathList = lists.pathList;
    if (pathList != 0 && glIsList(pathList)) {
        glDeleteLists(pathList, 1);
    }
    const std::vector<Vector3f> vertices = pathLineVertices(path, maze.width);

    const GLuint name = glGenLists(1);
    pathList = name;
    glNewList(name, GL_COMPILE);
    // Flat yellow, unlit and untextured, thick enough to read from afar; the
    // line width goes back to 1 for whoever draws lines next.
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    glColor3f(1, 1, 0);
    glLineWidth(5);
    glBegin(GL_LINES);
    for (const Vector3f& v : vertices) {
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
    glLineWidth(1);
    glEndList();
    checkGlErrors(__func__);
    return name;
}
