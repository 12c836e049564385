// Start-up once the window is open: first what the title's first frame
// needs (the light model, GLEW, the shader check, the objects that live for
// the run and the title picture), then the rest (the other menu pictures and
// the phong program), which the game finishes once the title is shown. The
// game's own pictures and the monster's model come with the first game dealt
// (render/render_resources.h), ahead while the title is shown.
#pragma once

#include "shell/startup_rest.h"

// What the title's first frame needs: the light model, GLEW and the shader
// check; the keyboard tables, the texture registry, the generator seeded
// with 0, the lamp and the two materials; the menu on its play entry with
// its title picture only. Last, idle becomes the scheduler's step. The
// window (and its context) must be open.
void startUpForTitle(StartUpStepDone stepDone = nullptr);
// The whole start-up at once: startUpForTitle, then finishStartUp.
void startUpGame(StartUpStepDone stepDone = nullptr);
// The game-wide objects, in start-up's order: the keyboard tables, the
// texture registry, the generator seeded with 0, the lamp and the two
// materials, and the menu on its play entry with all its pictures.
void createGameObjects(StartUpStepDone stepDone = nullptr);
