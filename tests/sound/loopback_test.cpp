// The game's sound as OpenAL Soft mixes it, rendered into memory through a
// loopback device: no sound card, the real mixer, the real files of data/.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/rules/play_step.h"
#include "math/random.h"
#include "maze/carving.h"
#include "maze/collision.h"
#include "maze/maze_grid.h"
#include "shell/sound_device.h"
#include "sound/sound_mix.h"

namespace {
// This file's own generator, as each game has its own.
Random g_random;
} // namespace

namespace {

constexpr int RATE = 44100;
constexpr int STEP_FRAMES = RATE / 60; // one game step of sound
constexpr float STEP_SECONDS = 1.0f / 60.0f;

struct Energy {
    double left = 0.0, right = 0.0;
    double total() const { return left + right; }
};

class Loopback : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
        ASSERT_NE(device, nullptr);
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     RATE,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     0};
        ASSERT_TRUE(openSoundOn(sound, device, attributes));
        ASSERT_EQ(loadSounds(sound), "") << "every sound of data/ reads";
        for (unsigned int buffer : sound.buffers) {
            ASSERT_NE(buffer, 0u);
        }
    }
    void TearDown() override { closeSound(sound); }

    // Mixes frames of sound and sums each channel's squares.
    Energy render(int frames)
    {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        alcRenderSamplesSOFT(sound.device, out.data(), frames);
        Energy e;
        for (int i = 0; i < frames; ++i) {
            e.left += static_cast<double>(out[2 * i]) * out[2 * i];
            e.right += static_cast<double>(out[2 * i + 1]) * out[2 * i + 1];
        }
        return e;
    }

    // One sound step, then its share of sound.
    Energy step(const SoundInput& input)
    {
        applySoundFrame(sound, stepSound(pacing, input));
        return render(STEP_FRAMES);
    }

    // Steps of play with the input as it is: the monster's breath, a whole
    // loop of it and more.
    Energy hold(const SoundInput& input, float seconds)
    {
        Energy sum;
        for (float t = 0.0f; t < seconds; t += STEP_SECONDS) {
            const Energy e = step(input);
            sum.left += e.left;
            sum.right += e.right;
        }
        return sum;
    }

    SoundDevice sound;
    SoundPacing pacing;
};

// The player at (2, 2) looking along +x; the monster where it is put.
SoundInput inPlay(const Vector3f& monster)
{
    SoundInput input;
    input.inPlay = true;
    input.volume = 100;
    input.player = Vector3f(2.0f, 2.0f, 0.0f);
    input.look = Vector3f(1.0f, 0.0f, 0.0f);
    input.monster = monster;
    return input;
}

// Far enough that the monster is not heard.
const Vector3f FAR_AWAY(40.0f, 40.0f, 0.0f);
constexpr float BREATH_SECONDS = 3.0f;

} // namespace

TEST_F(Loopback, TheMonsterIsHeardOnItsSideAndLessFarAway)
{
    // Looking along +x, the player's right is -y.
    const Energy right = hold(inPlay(Vector3f(2.0f, 1.0f, 0.0f)), BREATH_SECONDS);
    const Energy left = hold(inPlay(Vector3f(2.0f, 3.0f, 0.0f)), BREATH_SECONDS);
    EXPECT_GT(right.right, 4.0 * right.left) << right.left << " " << right.right;
    EXPECT_GT(left.left, 4.0 * left.right) << left.left << " " << left.right;

    const Energy one = hold(inPlay(Vector3f(3.0f, 2.0f, 0.0f)), BREATH_SECONDS);
    const Energy three = hold(inPlay(Vector3f(5.0f, 2.0f, 0.0f)), BREATH_SECONDS);
    const Energy six = hold(inPlay(Vector3f(8.0f, 2.0f, 0.0f)), BREATH_SECONDS);
    EXPECT_GT(three.total(), 0.01 * one.total()) << "heard at three cells";
    EXPECT_GT(one.total(), 4.0 * three.total()) << "clearly louder at one";
    EXPECT_LT(six.total(), 0.01 * one.total()) << one.total() << " " << six.total();
    // Ahead, both ears alike.
    EXPECT_NEAR(one.left / one.total(), 0.5, 0.05);
}

TEST_F(Loopback, FootstepsSoundWhileWalkingAndNotStanding)
{
    SoundInput input = inPlay(FAR_AWAY);
    const Energy standing = hold(input, 2.0f);
    Energy walking;
    for (float t = 0.0f; t < 2.0f; t += STEP_SECONDS) {
        input.player.x += 2.0f * STEP_SECONDS;
        const Energy e = step(input);
        walking.left += e.left;
        walking.right += e.right;
    }
    EXPECT_EQ(standing.total(), 0.0);
    EXPECT_GT(walking.total(), 1.0) << "a few steps, clearly heard";
    EXPECT_NEAR(walking.left / walking.total(), 0.5, 0.05) << "one's own steps are in both ears";
}

TEST_F(Loopback, TheTouchIsHeardInTheStepOfTheTouch)
{
    // A step of play with the monster on the player: its events cue the
    // touch, and that very step's sound carries it.
    MazeGrid maze(7, 7);
    initBorder(maze);
    carveMaze(maze, g_random);
    buildCollisionGrid(maze);
    Player player;
    player.maze = &maze;
    player.position = Vector3f(2.0f, 2.0f, 0.0f);
    Monster monster;
    monster.position = Vector3f(2.2f, 2.0f, 0.0f);
    monster.target = monster.position;
    bool itemCarried = false, mapView = false;
    int itemX = 5, itemY = 5, goalX = 0, goalY = 0, gameTime = 0;
    PlayWorld world{maze,  player, monster, itemCarried, itemX,   itemY,
                    goalX, goalY,  mapView, gameTime,    g_random};

    // The monster's breath is left out (as from far away): only the touch
    // is listened for.
    SoundInput input = inPlay(FAR_AWAY);
    const Energy before = step(input);

    const PlayEvents events = stepPlay(world, PlayInput{}, 16);
    ASSERT_TRUE(events.touched);
    input.cues.touched = events.touched;
    const Energy touch = step(input);
    EXPECT_EQ(before.total(), 0.0);
    EXPECT_GT(touch.total(), 0.5) << "the blow is heard at once";
}

TEST_F(Loopback, ThePauseSilencesEverythingAndResumingBringsItBack)
{
    SoundInput input = inPlay(Vector3f(3.0f, 2.0f, 0.0f));
    const Energy playing = hold(input, 1.0f);
    input.cues.touched = true;
    step(input);
    input.cues = SoundCues();
    input.paused = true;
    const Energy paused = hold(input, 1.0f);
    input.paused = false;
    const Energy resumed = hold(input, 1.0f);
    EXPECT_GT(playing.total(), 1.0);
    EXPECT_EQ(paused.total(), 0.0) << "the breath and the touch both hold";
    EXPECT_GT(resumed.total(), 1.0);

    // The title menu has no world sound, but its ticks.
    input.inPlay = false;
    EXPECT_EQ(hold(input, 1.0f).total(), 0.0);
    input.cues.menuMoved = true;
    EXPECT_GT(step(input).total(), 0.0);
}

TEST_F(Loopback, VolumeZeroIsSilentAndHalfIsHalfTheAmplitude)
{
    // The same second of breath at each volume, from the start of its loop.
    auto breathAt = [this](int volume) {
        SoundInput input = inPlay(Vector3f(3.0f, 2.0f, 0.0f));
        input.volume = volume;
        input.inPlay = false;
        step(input); // stopped: rewound
        input.inPlay = true;
        return hold(input, 2.0f);
    };
    const Energy full = breathAt(100);
    const Energy half = breathAt(50);
    const Energy none = breathAt(0);
    EXPECT_EQ(none.total(), 0.0);
    ASSERT_GT(full.total(), 0.0);
    // Energy goes with the square of the amplitude.
    EXPECT_NEAR(std::sqrt(half.total() / full.total()), 0.5, 0.03);
}
