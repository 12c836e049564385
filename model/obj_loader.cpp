// Compiling the normalised OBJ model into one display list.
#include "model/obj_loader.h"

#include <GL/glew.h>

#include <iostream>

#include "model/obj_parser.h"

namespace {

void submitCorners(const std::vector<ObjCorner>& corners)
{
    for (const ObjCorner& c : corners) {
        const GLfloat normal[3] = {c.normal.x, c.normal.y, c.normal.z};
        const GLfloat position[3] = {c.position.x, c.position.y, c.position.z};
        glNormal3fv(normal);
        glVertex3fv(position);
    }
}

} // namespace

unsigned int loadObj(const std::string& path, ObjBox* box)
{
    ObjModel model = parseObjFile(path);
    normalizeObj(model);
    std::cout << boundsLine(model) << std::endl;
    if (box != nullptr) {
        *box = {model.minX, model.maxX, model.minY, model.maxY, model.minZ, model.maxZ};
    }

    // Positions and normals only: colour, material and skin are the caller's.
    const GLuint name = glGenLists(1);
    glNewList(name, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    submitCorners(drawnCorners(model, model.triangles, 3));
    glEnd();
    glBegin(GL_QUADS);
    submitCorners(drawnCorners(model, model.quads, 4));
    glEnd();
    glEndList();
    return name;
}
