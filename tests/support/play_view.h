// The fixed play view the frame benchmark and the tests of the play frame
// draw: the player at one end of the maze's longest straight corridor, the
// monster standing at the other end.
#pragma once

#include "actors/monster.h"
#include "actors/player.h"
#include "maze/maze_grid.h"

struct PlayView {
    int playerColumn = 1, playerRow = 1;
    int monsterColumn = 1, monsterRow = 1;
    float directionX = 1.0f, directionY = 0.0f; // along the corridor
};

// Scans the interior cells row by row and the four directions in the order
// +x, -x, +y, -y; the first longest run of open sides wins.
inline PlayView longestCorridorView(const MazeGrid& maze)
{
    struct Step {
        int dc, dr;
        std::uint8_t wall;
    };
    const Step steps[] = {{1, 0, WALL_POS_X}, {-1, 0, WALL_NEG_X}, {0, 1, WALL_POS_Y}, {0, -1, WALL_NEG_Y}};
    PlayView best;
    int bestRun = -1;
    for (int r = 1; r + 1 < static_cast<int>(maze.height); ++r) {
        for (int c = 1; c + 1 < static_cast<int>(maze.width); ++c) {
            for (const Step& s : steps) {
                int run = 0, cc = c, rr = r;
                while ((maze.cells[static_cast<size_t>(rr) * maze.width + cc] & s.wall) == 0) {
                    cc += s.dc;
                    rr += s.dr;
                    ++run;
                }
                if (run > bestRun) {
                    bestRun = run;
                    best = {c, r, cc, rr, static_cast<float>(s.dc), static_cast<float>(s.dr)};
                }
            }
        }
    }
    return best;
}

// Stands the player at the view's near end looking down the corridor, and
// the monster, when given, still at the far end facing the player.
inline void standInView(const PlayView& view, Player& player, Monster* monster = nullptr)
{
    player.position = Vector3f(static_cast<float>(view.playerColumn), static_cast<float>(view.playerRow), 0);
    player.direction = Vector3f(view.directionX, view.directionY, 0);
    if (monster != nullptr) {
        monster->position =
            Vector3f(static_cast<float>(view.monsterColumn), static_cast<float>(view.monsterRow), 0);
        monster->target = monster->position;
        monster->heading = Vector3f(-view.directionX, -view.directionY, 0);
    }
}
