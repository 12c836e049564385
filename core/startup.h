// Start-up once the window is open, in the game's fixed order: the light
// model, GLEW and the two programs, then the objects that live for the run.
#pragma once

// Told the name of each group of start-up steps as it ends; the start-up
// benchmark times them.
using StartUpStepDone = void (*)(const char* step);

// The light model, GLEW, the shader check and the two programs, then
// createGameObjects; last, idle becomes the scheduler's step. The window
// (and its context) must be open.
void startUpGame(StartUpStepDone stepDone = nullptr);
// The game-wide objects, in start-up's order: the keyboard tables, the
// texture registry, the generator seeded with 0, the lamp and the two
// materials, and the menu on its play entry with its pictures.
void createGameObjects(StartUpStepDone stepDone = nullptr);
