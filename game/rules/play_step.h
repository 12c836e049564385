// One step of play as plain data: what the keys mean going in, what happened
// coming out. The rules of the hunt and the errand live here; no GL, no GLUT,
// no key tables, and the process is never ended from here.
#pragma once

struct MazeGrid;
struct Player;
struct Monster;
struct Random;

// What the keys held and pressed in one step mean for play.
struct PlayInput {
    float forward = 0.0f;   // +1 ahead, -1 back, 0 standing
    float strafe = 0.0f;    // +1 right, -1 left, 0 none
    bool toggleMap = false; // space newly pressed
    bool pause = false;     // Escape newly pressed
    bool quit = false;      // p or P held
};

// What one step of play did, for the caller to act on.
struct PlayEvents {
    bool paused = false;       // stopped at once: nothing moved, no time counted
    bool quit = false;         // the player leaves: the step stopped after walking
    bool mapOpened = false;    // the map view was switched on: its list is stale
    bool touched = false;      // the monster touched the player: a life is gone
    bool itemPickedUp = false; // the item is carried and the goal chosen: the guide line is due
    bool won = false;          // the goal is reached
    bool lost = false;         // the last life is gone (a win in the same step wins)
};

// The state a step of play works on: the objects of the game being played
// and the errand, all owned elsewhere (in the game, the g_ globals).
struct PlayWorld {
    MazeGrid& maze;
    Player& player;
    Monster& monster;
    bool& itemCarried;
    int& itemCellX;
    int& itemCellY;
    int& goalCellX;
    int& goalCellY;
    bool& mapView;
    int& gameTime;  // msec of play: the sum of the capped steps
    Random& random; // the game's generator: the goal's cell is drawn from it
};

// The cell of a stored coordinate.
int cellOf(float v);

// Moves the game on by one step of milliseconds of real time (capped, so that
// a stall walks no more than one step's worth): the map toggle, the walk,
// the monster's hunt, the touch, the item and the goal.
PlayEvents stepPlay(PlayWorld& world, const PlayInput& input, int milliseconds);

// Points the monster at the cell after its own on the route from the
// player's cell to the monster's; without one it keeps its target.
void retargetMonster(PlayWorld& world, int playerColumn, int playerRow, int monsterColumn, int monsterRow);
// Picks an interior cell, column first, again and again until it is not the
// given one: the item and the goal never lie under the player.
void pickCellOtherThan(Random& random, int column, int row, int& pickedColumn, int& pickedRow);
// The goal of a carried item: a cell other than the player's.
void pickGoalCell(PlayWorld& world);
