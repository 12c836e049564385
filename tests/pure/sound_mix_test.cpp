// The game's mix as plain data: distances, volume, footfalls, the world's
// state and the sounds each cue starts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sound/sound_mix.h"

namespace {

// Time never reaches stepSound: the tests turn each step into a change of position, so at 2 cells
// a second the player moves 2 / 60, about 0.033 cells, between calls.
constexpr float STEP_SECONDS = 1.0f / 60.0f;
constexpr float PLAYER_SPEED = 2.0f; // cells a second
constexpr float MONSTER_SPEED = 1.5f;

// Counts duplicates too, so a sound started twice in one frame gives 2 where find would show just
// the first.
int count(const SoundFrame& frame, SoundId id)
{
    int n = 0;
    for (const SoundStart& s : frame.starts) {
        n += s.id == id ? 1 : 0;
    }
    return n;
}

// The pointer leads into frame.starts, so the frame must be a named variable that outlives its
// use. Null means that the sound did not start in this frame.
const SoundStart* find(const SoundFrame& frame, SoundId id)
{
    for (const SoundStart& s : frame.starts) {
        if (s.id == id) {
            return &s;
        }
    }
    return nullptr;
}

// A game in play: the player at (2, 2) looking along +x, the monster two
// cells ahead.
SoundInput inPlay()
{
    // Fields not set here keep the defaults of SoundInput; a test changes its own copy for the
    // case it needs.
    SoundInput input;
    input.inPlay = true;
    input.player = Vector3f(2.0f, 2.0f, 0.0f);
    input.monster = Vector3f(4.0f, 2.0f, 0.0f);
    return input;
}

// Steps the sound through seconds of play in which the player walks along
// +x at playerSpeed and the monster along +y at monsterSpeed, counting the
// starts of id.
int walk(SoundPacing& pacing, SoundInput input, float seconds, float playerSpeed, float monsterSpeed,
         SoundId id)
{
    // input is a copy while pacing is a reference: the caller's positions stay where they were,
    // but the pacing carries on into the next call.
    int n = 0;
    // Adding 1/60 in floats rounds, so three seconds make about 180 steps, perhaps one more or
    // less. Tests that count strides allow for this.
    for (float t = 0.0f; t < seconds; t += STEP_SECONDS) {
        input.player.x += playerSpeed * STEP_SECONDS;
        input.monster.y += monsterSpeed * STEP_SECONDS;
        n += count(stepSound(pacing, input), id);
    }
    return n;
}

} // namespace

TEST(SoundMix, TheMonsterIsHeardAboutThreeCellsAwayAndClearlyLouderClose)
{
    EXPECT_EQ(distanceGain(0.0f), 1.0f);
    EXPECT_EQ(distanceGain(0.5f), 1.0f);
    EXPECT_GT(distanceGain(1.0f), 2.5f * distanceGain(3.0f)) << "clearly louder at one cell than at three";
    EXPECT_GT(distanceGain(3.0f), 0.1f) << "still heard at three cells";
    EXPECT_EQ(distanceGain(4.0f), 0.0f);
    EXPECT_EQ(distanceGain(6.0f), 0.0f) << "a monster across the maze is not heard";
    // Starts above the full gain of 1, so the first comparison holds whatever distanceGain gives
    // at zero.
    float previous = 2.0f;
    // Samples every twentieth of a cell and runs past 4, so the fade, its end and the silence
    // beyond are all covered.
    for (float d = 0.0f; d < 5.0f; d += 0.05f) {
        const float g = distanceGain(d);
        EXPECT_LE(g, previous) << "never louder further away, at " << d;
        EXPECT_GE(g, 0.0f);
        previous = g;
    }
    // NaN equals nothing, itself included, so this fails if the NaN passes through; an unknown
    // distance has to count as close by.
    EXPECT_EQ(distanceGain(std::nanf("")), 1.0f) << "no distance is no reason for noise or NaN";
}

TEST(SoundMix, TheVolumeScalesTheAmplitudeAndZeroSilences)
{
    const struct {
        int volume;
        // The volume is a percentage and the gain its hundredth, so 80 gives 0.8. Values outside 0
        // to 100 are held to the ends: -20 gives 0 and 150 gives 1.
        float gain;
    } cases[] = {{0, 0.0f}, {10, 0.1f}, {50, 0.5f}, {80, 0.8f}, {100, 1.0f}, {-20, 0.0f}, {150, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(volumeGain(c.volume), c.gain) << c.volume;
        SoundPacing pacing;
        SoundInput input = inPlay();
        input.volume = c.volume;
        EXPECT_FLOAT_EQ(stepSound(pacing, input).listenerGain, c.gain) << c.volume;
    }
}

TEST(SoundMix, TheWorldRunsInPlayHoldsInThePauseAndStopsInTheMenus)
{
    // A silent window in play holds the world although paused is false, and takes the listener's
    // gain to zero. A plain pause holds the world but leaves that gain up, so the two rows differ
    // in heard.
    const struct {
        const char* name;
        bool inPlay, paused, silent;
        WorldSound world;
        bool breath;
        bool heard;
    } cases[] = {
        {"play", true, false, false, WorldSound::Running, true, true},
        {"pause", true, true, false, WorldSound::Paused, false, true},
        {"hidden window in play", true, false, true, WorldSound::Paused, false, false},
        {"title menu", false, false, false, WorldSound::Stopped, false, true},
        {"hidden title menu", false, false, true, WorldSound::Stopped, false, false},
    };
    for (const auto& c : cases) {
        SoundPacing pacing;
        SoundInput input = inPlay();
        input.inPlay = c.inPlay;
        input.paused = c.paused;
        input.silent = c.silent;
        const SoundFrame frame = stepSound(pacing, input);
        EXPECT_EQ(frame.world, c.world) << c.name;
        EXPECT_EQ(frame.breathOn, c.breath) << c.name;
        EXPECT_EQ(frame.listenerGain > 0.0f, c.heard) << c.name;
    }
}

TEST(SoundMix, TheListenerIsThePlayersEyeAndTheBreathTheMonstersMouth)
{
    SoundPacing pacing;
    SoundInput input = inPlay();
    // Its length is about 2.83, so the listener's direction must come out scaled to (0, 0.707,
    // 0.707). The up vector square to it that still points upwards is (0, -0.707, 0.707).
    input.look = Vector3f(0.0f, 2.0f, 2.0f); // up and along +y, not unit
    const SoundFrame frame = stepSound(pacing, input);
    EXPECT_FLOAT_EQ(frame.listenerPosition.x, 2.0f);
    EXPECT_FLOAT_EQ(frame.listenerPosition.z, EAR_HEIGHT);
    EXPECT_NEAR(frame.listenerAt.length(), 1.0f, 1e-6f);
    EXPECT_NEAR(frame.listenerAt.y, frame.listenerAt.z, 1e-6f);
    EXPECT_NEAR(dot(frame.listenerAt, frame.listenerUp), 0.0f, 1e-6f) << "up square to the look";
    EXPECT_GT(frame.listenerUp.z, 0.0f);
    EXPECT_FLOAT_EQ(frame.breathPosition.x, 4.0f);
    EXPECT_FLOAT_EQ(frame.breathPosition.z, MOUTH_HEIGHT);
    // The monster is 4 - 2 = 2 cells away. The fall with distance is already in breathGain,
    // multiplied into the sound's own gain.
    EXPECT_FLOAT_EQ(frame.breathGain, soundGain(SoundId::MonsterBreath) * distanceGain(2.0f));
}

TEST(SoundMix, FootstepsFollowTheWalkAndNoneFallStandingOrWithTheMapOpen)
{
    SoundInput far = inPlay();
    far.monster = Vector3f(50.0f, 50.0f, 0.0f);
    {
        SoundPacing pacing;
        // Three seconds at two cells a second: six cells, a step every stride.
        const int steps = walk(pacing, far, 3.0f, PLAYER_SPEED, 0.0f, SoundId::PlayerStep);
        // The cast rounds down. One step either way is allowed because the first step comes before
        // a full stride and the float clock may give one step more or less.
        const int strides = static_cast<int>(3.0f * PLAYER_SPEED / PLAYER_STRIDE);
        EXPECT_GE(steps, strides - 1);
        EXPECT_LE(steps, strides + 1);
    }
    {
        SoundPacing pacing;
        EXPECT_EQ(walk(pacing, far, 3.0f, 0.0f, 0.0f, SoundId::PlayerStep), 0) << "standing";
    }
    {
        SoundPacing pacing;
        // The position still moves at full speed here, so the silence has to come from mapOpen and
        // not from standing still.
        SoundInput map = far;
        map.mapOpen = true;
        EXPECT_EQ(walk(pacing, map, 3.0f, PLAYER_SPEED, 0.0f, SoundId::PlayerStep), 0) << "map open";
    }
    {
        // From a standstill the first step comes early in the walk.
        SoundPacing pacing;
        // Moves nothing for a second to bring the pacing to a standstill; the count is of no
        // interest.
        walk(pacing, far, 1.0f, 0.0f, 0.0f, SoundId::PlayerStep);
        const float first = FIRST_STEP_SHARE * PLAYER_STRIDE / PLAYER_SPEED;
        EXPECT_EQ(walk(pacing, far, first - 2 * STEP_SECONDS, PLAYER_SPEED, 0.0f, SoundId::PlayerStep), 0);
        EXPECT_EQ(walk(pacing, far, 3 * STEP_SECONDS, PLAYER_SPEED, 0.0f, SoundId::PlayerStep), 1);
    }
    {
        // A new game puts the player far away in one step: no footstep, and
        // the feet alternate in pitch.
        SoundPacing pacing;
        // Gives the pacing a position to measure from; without it the move below would be the
        // first position seen and not a jump.
        stepSound(pacing, far);
        SoundInput moved = far;
        // From (2, 2) to (5, 5) is about 4.2 cells in one call, against 0.033 for a walking step.
        moved.player = Vector3f(5.0f, 5.0f, 0.0f);
        EXPECT_EQ(count(stepSound(pacing, moved), SoundId::PlayerStep), 0);
        SoundFrame first, second;
        // The limit of 200 steps, some 6.7 cells, ends the loop if footsteps fail to come.
        for (int k = 0; k < 200 && second.starts.empty(); ++k) {
            moved.player.x += PLAYER_SPEED * STEP_SECONDS;
            const SoundFrame frame = stepSound(pacing, moved);
            // The first footstep's frame fills first and the next one fills second. With no cues
            // set and the monster far off, the footstep is taken to be starts[0].
            if (count(frame, SoundId::PlayerStep) == 1) {
                (first.starts.empty() ? first : second) = frame;
            }
        }
        // second is filled after first, so this one check covers both before starts[0] is read; it
        // must stop the test, as indexing an empty list is undefined.
        ASSERT_FALSE(second.starts.empty());
        EXPECT_NE(first.starts[0].pitch, second.starts[0].pitch);
        EXPECT_FALSE(first.starts[0].positional) << "one's own steps are at the ears";
        EXPECT_TRUE(first.starts[0].world);
    }
}

TEST(SoundMix, TheMonstersFootfallsAreAtItsFeetWhileItWalksNearEnough)
{
    SoundInput input = inPlay();
    // Three cells in two seconds take it from y = 0.5 to 3.5, so it stays within 1.5 cells of the
    // player at y = 2 and in hearing throughout.
    input.monster = Vector3f(2.0f, 0.5f, 0.0f); // walking along +y, past the player
    SoundPacing pacing;
    SoundFrame heard;
    int steps = 0;
    for (float t = 0.0f; t < 2.0f; t += STEP_SECONDS) {
        input.monster.y += MONSTER_SPEED * STEP_SECONDS;
        const SoundFrame frame = stepSound(pacing, input);
        if (const SoundStart* s = find(frame, SoundId::MonsterStep)) {
            ++steps;
            EXPECT_TRUE(s->positional);
            // The footfall lies where the monster stands in this same step, after the move above,
            // not where it was before.
            EXPECT_FLOAT_EQ(s->position.y, input.monster.y);
            EXPECT_FLOAT_EQ(s->position.z, 0.0f);
            EXPECT_LE(s->gain, soundGain(SoundId::MonsterStep));
        }
    }
    const int strides = static_cast<int>(2.0f * MONSTER_SPEED / MONSTER_STRIDE);
    EXPECT_GE(steps, strides - 1);
    EXPECT_LE(steps, strides + 1);

    SoundPacing still;
    EXPECT_EQ(walk(still, inPlay(), 2.0f, 0.0f, 0.0f, SoundId::MonsterStep), 0) << "turning on the spot";
    SoundInput far = inPlay();
    // Six cells from the player and walking away, past the four at which distanceGain reaches
    // zero. A footfall there must not be started at all, rather than started with no gain.
    far.monster = Vector3f(2.0f, 8.0f, 0.0f);
    SoundPacing distant;
    EXPECT_EQ(walk(distant, far, 2.0f, 0.0f, MONSTER_SPEED, SoundId::MonsterStep), 0) << "too far to hear";
}

TEST(SoundMix, EachCueStartsItsSoundWhereTheGameIs)
{
    const struct {
        const char* name;
        bool inPlay, paused;
        // The cues are filled by position: touch, item, win, game over, menu move, menu confirm. A
        // field added or moved in SoundCues shifts the meaning of these rows.
        SoundCues cues;
        SoundId id;
        bool started;
        // True for the sounds of play, false for those of the menus and end screens. It is not
        // compared in rows where nothing starts.
        bool world;
    } cases[] = {
        {"touch in play", true, false, SoundCues{true, false, false, false, false, false}, SoundId::Touch,
         true, true},
        {"touch paused", true, true, SoundCues{true, false, false, false, false, false}, SoundId::Touch,
         false, true},
        {"item", true, false, SoundCues{false, true, false, false, false, false}, SoundId::Item, true, true},
        {"win over its screen", false, false, SoundCues{false, false, true, false, false, false},
         SoundId::Win, true, false},
        {"game over", false, false, SoundCues{false, false, false, true, false, false}, SoundId::GameOver,
         true, false},
        {"menu move", false, false, SoundCues{false, false, false, false, true, false}, SoundId::MenuMove,
         true, false},
        {"menu confirm", false, false, SoundCues{false, false, false, false, false, true},
         SoundId::MenuConfirm, true, false},
        {"the pause is silent", true, true, SoundCues{false, false, false, false, true, true},
         SoundId::MenuMove, false, false},
        {"no cue", true, false, SoundCues{}, SoundId::Touch, false, true},
    };
    for (const auto& c : cases) {
        SoundPacing pacing;
        SoundInput input = inPlay();
        input.inPlay = c.inPlay;
        input.paused = c.paused;
        input.cues = c.cues;
        const SoundFrame frame = stepSound(pacing, input);
        const SoundStart* s = find(frame, c.id);
        // Stops the whole test at the first wrong row, so later rows are not reported.
        ASSERT_EQ(s != nullptr, c.started) << c.name;
        if (s != nullptr) {
            EXPECT_EQ(s->world, c.world) << c.name;
            EXPECT_FALSE(s->positional) << c.name;
            // The monster stands two cells off in each row, yet the gain is the sound's own:
            // distance does not weaken a cue.
            EXPECT_FLOAT_EQ(s->gain, soundGain(c.id)) << c.name;
        }
    }
}

TEST(SoundMix, EverySoundHasItsFileAndAGain)
{
    // Relies on the ids running from 0 to SOUND_COUNT - 1 without gaps, since each number is cast
    // to a SoundId.
    for (int i = 0; i < SOUND_COUNT; ++i) {
        const SoundId id = static_cast<SoundId>(i);
        // rfind with position 0 can match at the start alone, so a result of 0 means that the path
        // begins with data/.
        EXPECT_EQ(std::string(soundFile(id)).rfind("data/", 0), 0u) << i;
        EXPECT_GT(soundGain(id), 0.0f) << i;
        EXPECT_LE(soundGain(id), 1.0f) << i;
        // Comparing with the lower ids takes each pair once. EXPECT_STRNE compares the text, so
        // two ids naming the same file fail even if their pointers differ.
        for (int j = 0; j < i; ++j) {
            EXPECT_STRNE(soundFile(id), soundFile(static_cast<SoundId>(j)));
        }
    }
}
