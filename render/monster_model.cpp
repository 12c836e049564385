// The monster's model and skin, loaded once for the run
// (render/render_resources.h): drawn every frame at its cell facing its
// heading.
#include "render/monster_model.h"

#include <GL/glew.h>

#include "actors/monster.h"
#include "game/game.h"
#include "maze/world_point.h"
#include "render/gl_check.h"
#include "render/renderer.h"
#include "render/texture_registry.h"

void bindMonsterSkin(const Game& game, const Renderer& renderer)
{
    if (!game.monster) {
        return;
    }
    glDisable(GL_BLEND);
    // Binds the skin on unit 0 and leaves no program: the model is lit by
    // the fixed-function pipeline.
    bindTextureToSampler(renderer.phongProgram, "shadTexture", renderer.resources.monsterTexture, 0);
}

void drawMonster(const Game& game, const Renderer& renderer)
{
    if (!game.monster) {
        return;
    }
    const Monster& monster = *game.monster;
    const float degrees = monsterFacingDegrees(monster.heading);
    bindMonsterSkin(game, renderer);
    glPushMatrix();
    glTranslatef(worldCoordinate(monster.position.x), worldCoordinate(monster.position.y), 0.0f);
    glRotatef(degrees, 0.0f, 0.0f, 1.0f);
    glScalef(MONSTER_MODEL_SCALE, MONSTER_MODEL_SCALE, MONSTER_MODEL_SCALE);
    const unsigned int model = renderer.resources.monsterList;
    if (model != 0) { // GL refuses list 0 with an error
        glCallList(model);
    }
    glPopMatrix();
    checkGlErrors(__func__);
}
