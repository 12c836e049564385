// The monster's model and skin: loaded when a game makes its monster, drawn
// every frame at its cell facing its heading, released before it is replaced.
#include "render/monster_model.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "actors/monster.h"
#include "game/game.h"
#include "game/globals.h"
#include "maze/world_point.h"
#include "render/gl_check.h"
#include "render/obj_loader.h"
#include "render/texture_registry.h"

namespace {

constexpr float MODEL_SCALE = 0.8f; // the one-unit model shrunk to leave room in a cell

} // namespace

Monster::Monster(const Vector3f& start) : position(start)
{
    // The model is loaded first: its bounds line is the first thing a new
    // monster prints.
    ObjBox box;
    displayList = loadObj("data/monster.obj", &box);
    // The model turns about the z axis through its origin: a sphere on that
    // axis, half way up, holds every corner of its box whatever the heading.
    const float reachX = std::max(std::fabs(box.minX), std::fabs(box.maxX));
    const float reachY = std::max(std::fabs(box.minY), std::fabs(box.maxY));
    const float halfZ = 0.5f * (box.maxZ - box.minZ);
    boundsHeight = MODEL_SCALE * (box.minZ + halfZ);
    boundsRadius = MODEL_SCALE * std::sqrt(reachX * reachX + reachY * reachY + halfZ * halfZ);
    drawnBox = {MODEL_SCALE * box.minX, MODEL_SCALE * box.maxX, MODEL_SCALE * box.minY,
                MODEL_SCALE * box.maxY, MODEL_SCALE * box.minZ, MODEL_SCALE * box.maxZ};
    heading = Vector3f(-1.0f, 0.0f, 0.0f);
    heading.normalize();
    target = Vector3f(10.0f, 2.0f, 0.0f); // replaced by the first route cell
    texture = loadTexture("data/cuir.jpg");
}

Vector3f monsterBoundsCentre(const Monster& monster)
{
    return Vector3f(worldCoordinate(monster.position.x), worldCoordinate(monster.position.y),
                    monster.boundsHeight);
}

void bindMonsterSkin()
{
    if (!g_game.monster) {
        return;
    }
    glDisable(GL_BLEND);
    // Binds the skin on unit 0 and leaves no program: the model is lit by
    // the fixed-function pipeline.
    bindTextureToSampler(g_phongProgram, "shadTexture", g_game.monster->texture, 0);
}

void drawMonster()
{
    if (!g_game.monster) {
        return;
    }
    const Monster& monster = *g_game.monster;
    const float degrees = monsterFacingDegrees(monster.heading);
    bindMonsterSkin();
    glPushMatrix();
    glTranslatef(worldCoordinate(monster.position.x), worldCoordinate(monster.position.y), 0.0f);
    glRotatef(degrees, 0.0f, 0.0f, 1.0f);
    glScalef(MODEL_SCALE, MODEL_SCALE, MODEL_SCALE);
    if (monster.displayList != 0) { // GL refuses list 0 with an error
        glCallList(monster.displayList);
    }
    glPopMatrix();
    checkGlErrors(__func__);
}

void releaseMonsterList(Monster& monster)
{
    if (monster.displayList != 0 && glIsList(monster.displayList)) {
        glDeleteLists(monster.displayList, 1);
    }
    monster.displayList = 0;
}
