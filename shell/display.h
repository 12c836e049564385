// Showing one frame of the game: the display callback around the frame's
// drawing (render/frame.h).
#pragma once

// GLUT display callback: counts the frame, draws it, swaps, and hands the
// swap's timing to the pace of play and the render scale.
void display();
