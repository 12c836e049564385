// The game's pictures and the monster's model, loaded once for the run.
#include "render/render_resources.h"

#include <GL/glew.h>
#include <GL/glut.h>

#include "render/obj_loader.h"
#include "render/texture_registry.h"

void loadGameResources(RenderResources& r)
{
    if (r.loaded) {
        return;
    }
    r.loaded = true;
    // Identifiers follow this order when every load succeeds; -1 is kept as is.
    r.wallTexture = loadTexture("data/wall.png");
    r.floorTexture = loadTexture("data/sol.png");
    r.parchmentTexture = loadTexture("data/parchemin.png");
    r.brickTexture = loadTexture("data/brick.png");
    // The heart is loaded first, so it takes the lower identifier.
    r.heartTexture = loadTexture("data/coeur.png");
    r.bloodTexture = loadTexture("data/sang.png");
    // The model before the skin: its bounds line comes before any word about
    // the skin, as when every monster loaded its own.
    r.monsterList = loadObj("data/monster.obj", &r.monsterBox);
    r.monsterTexture = loadTexture("data/cuir.jpg");
    // GLUT builds the sphere from its own arrays on every call; compiled
    // once, its positions and normals are kept as the monster's are.
    r.markerList = glGenLists(1);
    glNewList(r.markerList, GL_COMPILE);
    glutSolidSphere(MARKER_RADIUS, MARKER_SLICES, MARKER_SLICES);
    glEndList();
}
