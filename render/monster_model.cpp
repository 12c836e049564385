// The monster's model and skin, loaded once for the run
// (render/render_resources.h): drawn every frame at its cell facing its
// heading.
#include "render/monster_model.h"

#include <GL/glew.h>

#include "actors/monster.h"
#include "game/game.h"
#include "game/globals.h"
#include "maze/world_point.h"
#include "render/gl_check.h"
#include "render/render_resources.h"
#include "render/texture_registry.h"

void bindMonsterSkin()
{
    if (!g_game.monster) {
        return;
    }
    glDisable(GL_BLEND);
    // Binds the skin on unit 0 and leaves no program: the model is lit by
    // the fixed-function pipeline.
    bindTextureToSampler(g_phongProgram, "shadTexture", g_renderResources.monsterTexture, 0);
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
    glScalef(MONSTER_MODEL_SCALE, MONSTER_MODEL_SCALE, MONSTER_MODEL_SCALE);
    const unsigned int model = g_renderResources.monsterList;
    if (model != 0) { // GL refuses list 0 with an error
        glCallList(model);
    }
    glPopMatrix();
    checkGlErrors(__func__);
}
