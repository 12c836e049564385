// The monster's model and skin: loaded when a game makes its monster, drawn
// every frame at its cell facing its heading, released before it is replaced.
#include <GL/glew.h>

#include "actors/monster.h"
#include "core/globals.h"
#include "model/obj_loader.h"
#include "resources/texture_registry.h"

namespace {

constexpr float MODEL_SCALE = 0.8f; // the one-unit model shrunk to leave room in a cell

} // namespace

Monster::Monster(const Vector3f& start) : position(start)
{
    // The model is loaded first: its bounds line is the first thing a new
    // monster prints.
    displayList = loadObj("data/monster.obj");
    heading = Vector3f(-1.0f, 0.0f, 0.0f);
    heading.normalize();
    target = Vector3f(10.0f, 2.0f, 0.0f); // replaced by the first route cell
    texture = loadTexture("data/cuir.jpg");
}

void drawMonster()
{
    if (!g_monster) {
        return;
    }
    const Monster& monster = *g_monster;
    const float degrees = monsterFacingDegrees(monster.heading);
    glDisable(GL_BLEND);
    // Binds the skin on unit 0 and leaves no program: the model is lit by
    // the fixed-function pipeline.
    bindTextureToSampler(g_phongProgram, "shadTexture", monster.texture, 0);
    glPushMatrix();
    glTranslatef(monster.position.x + 0.5f, monster.position.y + 0.5f, 0.0f);
    glRotatef(degrees, 0.0f, 0.0f, 1.0f);
    glScalef(MODEL_SCALE, MODEL_SCALE, MODEL_SCALE);
    if (monster.displayList != 0) { // GL refuses list 0 with an error
        glCallList(monster.displayList);
    }
    glPopMatrix();
}

void releaseMonsterList(Monster& monster)
{
    if (monster.displayList != 0 && glIsList(monster.displayList)) {
        glDeleteLists(monster.displayList, 1);
    }
    monster.displayList = 0;
}
