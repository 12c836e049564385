// What the first frames of play show a player: the lamp's brightness as set
// in the settings file, and the map's markers at the start of the first
// game (cell (1, 1), facing +x) and after a quarter turn.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "support/e2e_session.h"

namespace {

class FirstFrames : public ::testing::Test {
  protected:
    void TearDown() override { closeSession(session); }

    std::string shot(const std::string& name)
    {
        const std::string path = session.workDir + "/" + name + ".png";
        EXPECT_TRUE(screenshot(session, path));
        return path;
    }

    // The first play frame's mean light, 0 to 1, with the given brightness
    // in the player's settings file.
    double firstPlayLight(const std::string& brightness)
    {
        closeSession(session);
        session = GameSession{};
        EXPECT_TRUE(openSession(session));
        const std::string folder = session.workDir + "/config/mirevault";
        EXPECT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
        std::ofstream(folder + "/settings") << "brightness = " << brightness << "\n";
        EXPECT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
        pressKey(session, "space");
        double rgb[3] = {0, 0, 0};
        EXPECT_TRUE(meanColour(shot("play-" + brightness), 0, 0, 800, 600, rgb));
        EXPECT_EQ(gameStdout(session).find("Réglages"), std::string::npos) << gameStdout(session);
        return (rgb[0] + rgb[1] + rgb[2]) / 3.0;
    }

    GameSession session;
};

// The map's centre of cell (1, 1) in the 800 x 600 window: the maze spans
// 240 to 560 of the mirrored overlay, 320 / 7 per cell.
constexpr double CELL = 320.0 / 7.0;
const double START_X = 800.0 - (240.0 + 1.5 * CELL);
const double START_Y = 140.0 + 1.5 * CELL;

// What a small square of the map shows at a distance ahead of the start
// cell's centre, along the way faced (on screen: dx, dy a unit step ahead).
enum class Seen { Green, Parchment };

Seen seenAt(const std::string& shot, double dx, double dy, double ahead)
{
    double rgb[3] = {0, 0, 0};
    const int x = static_cast<int>(std::lround(START_X + dx * ahead)) - 1;
    const int y = static_cast<int>(std::lround(START_Y + dy * ahead)) - 1;
    EXPECT_TRUE(meanColour(shot, x, y, 3, 3, rgb));
    // The player's green against the parchment's light brown.
    return rgb[1] > rgb[0] + 0.2 ? Seen::Green : Seen::Parchment;
}

// The arrow along a way faced: its body just ahead of the centre, the notch
// behind, nothing past its tip or behind its barbs.
bool arrowFacing(const std::string& shot, double dx, double dy)
{
    return seenAt(shot, dx, dy, 6.0) == Seen::Green && seenAt(shot, dx, dy, -7.5) == Seen::Parchment &&
           seenAt(shot, dx, dy, 20.0) == Seen::Parchment && seenAt(shot, dx, dy, -16.0) == Seen::Parchment;
}

void expectArrowFacing(const std::string& shot, double dx, double dy, const char* way)
{
    EXPECT_EQ(seenAt(shot, dx, dy, 6.0), Seen::Green) << way << ": the arrow's body";
    EXPECT_EQ(seenAt(shot, dx, dy, -7.5), Seen::Parchment) << way << ": the notch behind";
    EXPECT_EQ(seenAt(shot, dx, dy, 20.0), Seen::Parchment) << way << ": past the tip";
    EXPECT_EQ(seenAt(shot, dx, dy, -16.0), Seen::Parchment) << way << ": behind the barbs";
}

} // namespace

TEST_F(FirstFrames, BrightnessHalvesAndDoublesTheFirstPlayFramesLight)
{
    const double half = firstPlayLight("0.5");
    const double normal = firstPlayLight("1");
    const double twice = firstPlayLight("2");
    EXPECT_GT(normal, 0.03) << "the first play frame is dark";
    EXPECT_LE(half, normal * 0.7) << half << " " << normal;
    EXPECT_GE(twice, normal * 1.6) << twice << " " << normal;
    std::printf("first play frame's mean light at 0.5, 1, 2: %.4f %.4f %.4f\n", half, normal, twice);
}

TEST_F(FirstFrames, TheMapsArrowPointsTheWayThePlayerFaces)
{
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    int windowX = 0, windowY = 0;
    std::istringstream(windowGeometry(session)) >> windowX >> windowY;
    const std::string centre = std::to_string(windowX + 400) + " " + std::to_string(windowY + 300);
    pressKey(session, "space"); // play
    pressKey(session, "space"); // the map
    // Facing +x, which the mirrored map shows to the left, once the map is
    // drawn (a slow machine may take a few frames).
    std::string start = shot("map-start");
    for (int waited = 0; waited < 5000 && !arrowFacing(start, -1.0, 0.0); waited += 100) {
        pause(100);
        start = shot("map-start");
    }
    expectArrowFacing(start, -1.0, 0.0, "+x");

    // A quarter turn to the right, the map still open: the first motion
    // only sets the reference, then three of 300 pixels turn 30 degrees
    // each. Each is taken once the game has pulled the pointer back to the
    // centre: a motion sent before that would find the pointer where the
    // last one left it and move nothing.
    const auto pulledBack = [&](const char* motion) {
        std::string at = pointerLocation(session);
        for (int waited = 0; waited < 5000 && at != centre; waited += 20) {
            pause(20);
            at = pointerLocation(session);
        }
        ASSERT_EQ(at, centre) << "the game did not pull the pointer back after " << motion;
    };
    movePointer(session, 401, 300);
    pulledBack("the first motion");
    for (int turn = 0; turn < 3; ++turn) {
        movePointer(session, 700, 300);
        pulledBack("a turn");
    }
    // Facing -y, up on the map, from the next frame drawn on.
    std::string turned = shot("map-turned");
    for (int waited = 0; waited < 5000 && !arrowFacing(turned, 0.0, -1.0); waited += 100) {
        pause(100);
        turned = shot("map-turned");
    }
    expectArrowFacing(turned, 0.0, -1.0, "-y");
}
