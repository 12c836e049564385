// A game world in the test window: the game-wide objects as start-up makes
// them, a driven clock and a scriptable random generator.
#pragma once

#include <map>

#include "support/gl_fixture.h"

#include <gtest/gtest.h>

// The driven clock, in msec.
extern int g_testNow;
// Draw number (counted from 1 since the fixture started) -> value to return
// instead of the generator's.
extern std::map<int, int> g_scriptedDraws;
extern int g_drawCount;

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // One idle step after moving the driven clock on by ms.
    void step(int ms = 20);
    // Holds a key for one step, then releases it and steps again.
    void tap(unsigned char key);
    // Opens every interior wall of the current maze, so that walking is free.
    void openMaze();
};
