// The GLUT keyboard callbacks the game registers: they mark the key tables,
// then give a sleeping game one step, since keys are read only by a step.
#pragma once

void keyDownWaking(unsigned char key, int x, int y);
void keyUpWaking(unsigned char key, int x, int y);
// GLUT special-key callbacks: F11 switches full screen; every special key
// (the arrows walk) is marked in its table, and a sleeping game gets a step.
void specialDownWaking(int key, int x, int y);
void specialUpWaking(int key, int x, int y);
// GLUT motion callbacks (with or without a button held): the pointer's
// place for the menus, then mouse look; a shown menu wakes for its step.
void pointerMovedWaking(int x, int y);
// GLUT mouse callback: a click for the menus' next step.
void pointerButtonWaking(int button, int state, int x, int y);
