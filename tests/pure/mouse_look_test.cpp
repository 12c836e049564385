#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "game/pointer_look.h"
#include "game/settings/settings.h"
#include "game/step_game.h"
#include "math/angles.h"

namespace {

// The next game step, which turns the player by the motions recorded since
// the last one: the pointer callback itself turns nothing.
void nextStep()
{
    Commands commands;
    commands.look = takeLookTurns();
    stepGame(g_game, commands, 0);
}

// The direction is stored as given, without normalising, so callers pass vectors of unit length;
// the rest of the player keeps its defaults.
Player lookingAlong(const Vector3f& direction)
{
    Player player;
    player.direction = direction;
    return player;
}

float degrees(float radians)
{
    return radians * 180.0f / PI_F;
}

// Angle of the view above the ground plane.
float pitchDegrees(const Vector3f& d)
{
    // The horizontal length is never negative, so the result stays within -90 to 90 degrees, and
    // the vector's own length cancels out. For (0.35355, 0.35355, 0.86603) it is atan2(0.86603,
    // 0.5), which is 60 degrees.
    return degrees(std::atan2(d.z, std::hypot(d.x, d.y)));
}

void expectSame(const Vector3f& a, const Vector3f& b)
{
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

} // namespace

// Ten units of offset are one degree: cos 1 is 0.99985 and sin 1 is 0.017452. With x ahead and z
// up, y grows to the left, so a turn to the right makes y negative.
TEST(MouseLook, TenPixelsRightTurnsOneDegreeClockwise)
{
    Player player = lookingAlong(Vector3f(1, 0, 0));
    turnYaw(player, 10);
    EXPECT_NEAR(player.direction.x, 0.99985f, 1e-5f);
    EXPECT_NEAR(player.direction.y, -0.017452f, 1e-6f);
    EXPECT_EQ(player.direction.z, 0.0f);

    turnYaw(player, -10); // and back
    EXPECT_NEAR(player.direction.x, 1.0f, 1e-6f);
    EXPECT_NEAR(player.direction.y, 0.0f, 1e-6f);
}

TEST(MouseLook, YawKeepsTheTiltAndTheLength)
{
    Player player = lookingAlong(Vector3f(0.35355f, 0.35355f, 0.86603f));
    const float tilt = pitchDegrees(player.direction);
    // The turns add up on one player: 3.7 degrees right, 25 left, 0.3 right, at a tilt of 60
    // degrees. A turn about anything but the vertical axis would show up as a change in z.
    for (int offset : {37, -250, 3}) {
        turnYaw(player, offset);
        EXPECT_FLOAT_EQ(player.direction.z, 0.86603f);
        EXPECT_NEAR(pitchDegrees(player.direction), tilt, 1e-3f);
        EXPECT_NEAR(player.direction.length(), 1.0f, 1e-5f);
    }
}

TEST(MouseLook, PitchStepsAlongAndBetweenTheAxesLevelAndTilted)
{
    // Looking along a corridor or at the start of a game (along +x) the view
    // tilts like any other; only a step ending within about 2.9 degrees of
    // the vertical is refused. Directions are given by their heading and
    // tilt in degrees.
    struct Case {
        const char* name;
        float heading, tilt;
        int offset;
        bool taken;
        // Read for taken steps alone; a refused one is compared with the start vector itself.
        float tiltAfter;
    };
    // Ten units tilt by one degree and a negative offset tilts up, so -870 from level gives 87
    // degrees, where the cosine is 0.052. A step to 88 would give 0.035 and is refused as a whole:
    // the view stays at 0 instead of stopping at 87. Steps back from 87 must be taken, or the view
    // would stick there.
    const Case cases[] = {
        {"start direction, up", 0, 0, -10, true, 1},
        {"start direction, down", 0, 0, 100, true, -10},
        {"along -x, up", 180, 0, -100, true, 10},
        {"along +y, down", 90, 0, 300, true, -30},
        {"along -y, up", -90, 0, -10, true, 1},
        {"between the axes, up", 45, 0, -100, true, 10},
        {"along +x tilted up, further up", 0, 30, -100, true, 40},
        {"along -y tilted down, further down", -90, -45, 100, true, -55},
        {"off the axes tilted, up", -53.13f, 20, -500, true, 70},
        {"along +x, up to 87 degrees", 0, 0, -870, true, 87},
        {"along +x, up to 88 degrees", 0, 0, -880, false, 0},
        {"along +x at 86, one more degree", 0, 86, -10, true, 87},
        {"along +x at 87, one more degree", 0, 87, -10, false, 87},
        {"along +x at 87, back down", 0, 87, 10, true, 86},
        {"along +y at -87, further down", 90, -87, 10, false, -87},
        {"along +y at -87, back up", 90, -87, -10, true, -86},
        {"between the axes at 80, to the vertical", 45, 80, -100, false, 80},
        {"along -x at 85, to the vertical", 180, 85, -50, false, 85},
    };
    for (const Case& c : cases) {
        const float h = c.heading * 3.14159265f / 180.0f;
        const float t = c.tilt * 3.14159265f / 180.0f;
        const Vector3f start(std::cos(t) * std::cos(h), std::cos(t) * std::sin(h), std::sin(t));
        Player player = lookingAlong(start);
        turnPitch(player, c.offset);
        if (c.taken) {
            EXPECT_NEAR(pitchDegrees(player.direction), c.tiltAfter, 1e-3f) << c.name;
            // The heading is kept: the tilt is about the view's right axis.
            const float across = std::hypot(player.direction.x, player.direction.y);
            EXPECT_NEAR(player.direction.x / across, std::cos(h), 1e-5f) << c.name;
            EXPECT_NEAR(player.direction.y / across, std::sin(h), 1e-5f) << c.name;
            EXPECT_NEAR(player.direction.length(), 1.0f, 1e-5f) << c.name;
        } else {
            expectSame(player.direction, start);
        }
    }
}

TEST(MouseLook, PitchClimbsToWithinThreeDegreesOfTheVerticalThenStops)
{
    // One degree at a time: the horizontal part is cos(tilt), which stays
    // above 0.05 up to 87 degrees and falls below it at 88, whatever the
    // heading.
    for (const Vector3f& start :
         {Vector3f(1, 0, 0), Vector3f(0, -1, 0), Vector3f(0.7071068f, 0.7071068f, 0)}) {
        Player player = lookingAlong(start);
        // More steps than the 87 that can be taken, so the last 33 press against the limit.
        for (int i = 0; i < 120; ++i) {
            const Vector3f before = player.direction;
            turnPitch(player, -10);
            // An unchanged height marks a refused step, which must leave x and y alone too.
            if (player.direction.z == before.z) {
                expectSame(player.direction, before);
            }
        }
        EXPECT_NEAR(pitchDegrees(player.direction), 87.0f, 0.01f);
        turnPitch(player, 10); // a step back down is taken again
        EXPECT_NEAR(pitchDegrees(player.direction), 86.0f, 0.01f);
        for (int i = 0; i < 240; ++i) {
            turnPitch(player, 10);
        }
        EXPECT_NEAR(pitchDegrees(player.direction), -87.0f, 0.01f);
    }
}

TEST(MouseLook, PitchIsAboutTheRightAxisSoYawIsUnchanged)
{
    Player player = lookingAlong(Vector3f(0.6f, -0.8f, 0.0f));
    turnPitch(player, 150); // pointer down: view down
    EXPECT_NEAR(pitchDegrees(player.direction), -15.0f, 1e-3f);
    EXPECT_NEAR(std::atan2(player.direction.y, player.direction.x), std::atan2(-0.8f, 0.6f), 1e-5f);
}

TEST(MouseLook, CentreOfTheWindowTruncatesHalves)
{
    struct Case {
        int width, height, x, y;
    };
    for (const Case& c : {Case{800, 600, 400, 300}, Case{1024, 768, 512, 384}, Case{801, 601, 400, 300},
                          Case{1, 1, 0, 0}, Case{0, 0, 0, 0}}) {
        const WindowCentre centre = windowCentre(c.width, c.height);
        EXPECT_EQ(centre.x, c.x) << c.width;
        EXPECT_EQ(centre.y, c.y) << c.height;
    }
}

namespace {

std::vector<std::pair<int, int>> g_warps;

void recordWarp(int x, int y)
{
    g_warps.emplace_back(x, y);
}

} // namespace

TEST(MouseLook, PointerMotionTurnsOnlyInPlayAndWarpsOnlyOffCentre)
{
    struct Case {
        const char* name;
        int width, height;
        bool menu, shown, player;
        int x, y;
        bool turns, warps;
        int centreX, centreY;
    };
    const Case cases[] = {
        {"play, 10 right", 800, 600, true, false, true, 410, 300, true, true, 400, 300},
        {"play, at the centre", 800, 600, true, false, true, 400, 300, false, false, 0, 0},
        // Outside play the pointer is the player's: never pulled.
        {"menu shown", 800, 600, true, true, true, 430, 320, false, false, 0, 0},
        {"in a 1024 x 768 window", 1024, 768, true, false, true, 3, 5, true, true, 512, 384},
        {"at the centre of 1024 x 768", 1024, 768, true, false, true, 512, 384, false, false, 0, 0},
        {"no menu yet", 800, 600, false, false, true, 1, 1, false, false, 0, 0},
        {"no player yet", 800, 600, true, false, false, 1, 1, false, false, 0, 0},
        {"no window size yet", 0, 0, true, false, true, 0, 0, false, false, 0, 0},
        {"no window size, moved", 0, 0, false, false, false, 5, 7, false, false, 0, 0},
    };
    setPointerWarp(recordWarp);
    for (const Case& c : cases) {
        g_windowWidth = c.width;
        g_windowHeight = c.height;
        g_game.menu = c.menu ? std::make_unique<MenuState>() : nullptr;
        if (g_game.menu) {
            g_game.menu->shown = c.shown;
        }
        g_game.player = c.player ? std::make_unique<Player>() : nullptr;
        if (g_game.player) {
            g_game.player->direction = Vector3f(0.6f, 0.8f, 0.0f);
        }
        g_warps.clear();

        passiveMotion(c.x, c.y);
        nextStep();

        if (g_game.player) {
            const bool turned = g_game.player->direction.x != 0.6f || g_game.player->direction.y != 0.8f;
            EXPECT_EQ(turned, c.turns) << c.name;
        }
        ASSERT_EQ(g_warps.size(), c.warps ? 1u : 0u) << c.name;
        if (c.warps) {
            EXPECT_EQ(g_warps[0], std::make_pair(c.centreX, c.centreY)) << c.name;
        }
    }
    setPointerWarp(nullptr);
    g_game.player.reset();
    g_game.menu.reset();
    g_windowWidth = g_windowHeight = 0;
}

// After play begins or resumes, a resize, a move or a switch of full screen,
// the first event only says where the pointer is: it is pulled back, and the
// view does not turn; the next one turns as ever.
TEST(MouseLook, TheFirstEventAfterAResyncOnlySetsTheReference)
{
    g_windowWidth = 1280;
    g_windowHeight = 1024;
    g_game.menu = std::make_unique<MenuState>();
    g_game.menu->shown = false;
    g_game.player = std::make_unique<Player>();
    g_game.player->direction = Vector3f(0.6f, 0.8f, 0.0f);
    setPointerWarp(recordWarp);
    g_warps.clear();
    g_mouseLook.resync = true;
    // Where the old 800 x 600 window's centre lies in the full screen.
    passiveMotion(480, 380);
    nextStep();
    EXPECT_EQ(g_game.player->direction.x, 0.6f);
    EXPECT_EQ(g_game.player->direction.y, 0.8f);
    EXPECT_FALSE(g_mouseLook.resync);
    ASSERT_EQ(g_warps.size(), 1u);
    EXPECT_EQ(g_warps[0], std::make_pair(640, 512));
    passiveMotion(640, 512); // the warp's own event
    nextStep();
    EXPECT_EQ(g_game.player->direction.x, 0.6f);
    passiveMotion(650, 512);
    nextStep();
    EXPECT_NE(g_game.player->direction.x, 0.6f);
    // A resync armed while paused is still there when play resumes.
    g_game.paused = true;
    g_mouseLook.resync = true;
    const Vector3f before = g_game.player->direction;
    passiveMotion(100, 100);
    g_game.paused = false;
    passiveMotion(700, 700);
    nextStep();
    EXPECT_EQ(g_game.player->direction.x, before.x);
    EXPECT_EQ(g_game.player->direction.y, before.y);
    setPointerWarp(nullptr);
    g_game.player.reset();
    g_game.menu.reset();
    g_windowWidth = g_windowHeight = 0;
}

TEST(MouseLook, PointerMotionTurnsYawThenPitchBySignedOffsets)
{
    // The same event through the callback and through the two turns by hand.
    g_windowWidth = 800;
    g_windowHeight = 600;
    g_game.menu = std::make_unique<MenuState>();
    g_game.menu->shown = false;
    g_game.player = std::make_unique<Player>();
    g_game.player->direction = Vector3f(0.6f, 0.8f, 0.0f);
    setPointerWarp(recordWarp);
    passiveMotion(375, 340);
    nextStep();
    setPointerWarp(nullptr);

    Player byHand = lookingAlong(Vector3f(0.6f, 0.8f, 0.0f));
    turnYaw(byHand, -25);
    turnPitch(byHand, 40);
    expectSame(g_game.player->direction, byHand.direction);
    EXPECT_LT(g_game.player->direction.z, 0.0f); // the pointer went down: the view tilts down
    g_game.player.reset();
    g_game.menu.reset();
    g_windowWidth = g_windowHeight = 0;
}

TEST(CameraView, LooksFromTheEyeAlongTheDirection)
{
    Player player;
    player.position = Vector3f(1, 1, 0);
    player.direction = Vector3f(1, 0, 0);
    const CameraView v = cameraView(player);
    // The position is shifted by half a cell in x and y, 1 + 0.5, and the target lies one
    // direction vector beyond the eye.
    EXPECT_EQ(v.eyeX, 1.5);
    EXPECT_EQ(v.eyeY, 1.5);
    // 0.6f widened to double is not the double 0.6, so the expected value takes the same path.
    EXPECT_EQ(v.eyeZ, static_cast<double>(0.6f));
    EXPECT_EQ(v.centreX, 2.5);
    EXPECT_EQ(v.centreY, 1.5);
    EXPECT_EQ(v.centreZ, static_cast<double>(0.6f));
    EXPECT_EQ(v.upX, 0.0);
    EXPECT_EQ(v.upY, 0.0);
    EXPECT_EQ(v.upZ, 1.0);
}

TEST(CameraView, CentreIsRoundedToFloatBeforeTheHalfCell)
{
    Player player;
    player.position = Vector3f(2, 3, 0);
    player.direction = Vector3f(1e-8f, 0.5f, 0.8660254f);
    const CameraView v = cameraView(player);
    EXPECT_EQ(v.centreX, 2.5); // 2 + 1e-8 is 2 in single precision
    EXPECT_EQ(v.centreY, 4.0);
    EXPECT_EQ(v.centreZ, static_cast<double>(0.8660254f) + static_cast<double>(0.6f));
    EXPECT_EQ(v.eyeZ, static_cast<double>(0.6f)); // the eye height does not follow the direction
}

TEST(MouseLook, NoMotionHoweverLargeSwingsTheViewOverTheVertical)
{
    // At the highest sensitivity 299 pixels are 119.6 degrees: from level,
    // past straight up and down the far side.
    for (const Vector3f& start : {Vector3f(1, 0, 0), Vector3f(0, -1, 0), Vector3f(0.7071068f, 0.7071068f, 0),
                                  Vector3f(0.6f, 0.0f, 0.8f)}) {
        for (const int offset : {299, -299, 450, -900, 1799, -3000}) {
            Player player = lookingAlong(start);
            turnPitch(player, offset, SENSITIVITY_MAX);
            const Vector3f& d = player.direction;
            EXPECT_GT(d.x * start.x + d.y * start.y, 0.0f) << offset << " from " << start.x << " " << start.z;
            EXPECT_LT(std::fabs(pitchDegrees(d)), 87.2f) << offset;
            // A motion taken is undone by the motion back.
            if (d.z == start.z) {
                continue;
            }
            turnPitch(player, -offset, SENSITIVITY_MAX);
            EXPECT_NEAR(player.direction.x, start.x, 1e-4f) << offset;
            EXPECT_NEAR(player.direction.y, start.y, 1e-4f) << offset;
            EXPECT_NEAR(player.direction.z, start.z, 1e-4f) << offset;
        }
    }
}
