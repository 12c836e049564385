// Compiling the normalised OBJ model into one display list.
#include "render/obj_loader.h"

#include <GL/glew.h>

#include <iostream>
#include <vector>

#include "language/messages.h"
#include "model/obj_parser.h"
#include "render/gl_check.h"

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

    const std::vector<ObjCorner> triangles = drawnCorners(model, model.triangles, 3);
    const std::vector<ObjCorner> quads = drawnCorners(model, model.quads, 4);
    // A cut or broken file can leave vertices but no face: an invisible
    // model that still hunts deserves a word of its own.
    if (triangles.empty() && quads.empty()) {
        std::cout << tr("aucune face dessinable dans le modèle : ") << path << std::endl;
    }

    // Positions and normals only: colour, material and skin are the caller's.
    const GLuint name = glGenLists(1);
    glNewList(name, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    submitCorners(triangles);
    glEnd();
    glBegin(GL_QUADS);
    submitCorners(quads);
    glEnd();
    glEndList();
    checkGlErrors(__func__);
    return name;
}
