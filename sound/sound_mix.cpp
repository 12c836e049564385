// The game's mix: sounds, distances, footfalls and the world's state.
#include "sound/sound_mix.h"

#include <algorithm>

namespace {

struct SoundEntry {
    const char* file;
    float gain;
};

// In SoundId's order. The gains balance the files, each made to peak near
// -3 dBFS: the monster above everything, the player's own steps soft.
const SoundEntry SOUNDS[SOUND_COUNT] = {
    {"data/monster_breath.wav", 1.0f}, {"data/monster_step.wav", 0.8f}, {"data/step.wav", 0.3f},
    {"data/touch.wav", 0.9f},          {"data/item.wav", 0.7f},         {"data/win.wav", 0.7f},
    {"data/game_over.wav", 0.8f},      {"data/menu_move.wav", 0.6f},    {"data/menu_confirm.wav", 0.6f},
};

constexpr float FULL_WITHIN = 0.5f;
constexpr float FADE_FROM = 3.0f;
constexpr float FADE_TO = 4.0f;
// A walker moved further than this in one step was put somewhere, not
// walked there (a new game): no footfall.
constexpr float LONGEST_WALK = 1.0f;
// Alternate feet differ a little in pitch and weight, as real steps do.
constexpr float OTHER_FOOT_PITCH = 0.92f;
constexpr float OTHER_FOOT_GAIN = 0.85f;

float groundDistance(const Vector3f& a, const Vector3f& b)
{
    return Vector3f(a.x - b.x, a.y - b.y, 0.0f).length();
}

// Moves one walker's pacing on by its walk of this step; true when a
// footfall is due.
bool footfallDue(float& walked, float distance, float stride)
{
    if (distance <= 0.0f || distance > LONGEST_WALK) {
        // Standing: the next walk's first footfall comes soon after it starts.
        walked = stride * (1.0f - FIRST_STEP_SHARE);
        return false;
    }
    walked += distance;
    if (walked < stride) {
        return false;
    }
    walked = std::min(walked - stride, stride);
    return true;
}

SoundStart footfall(SoundId id, int& steps, bool positional, const Vector3f& position, float gain)
{
    const bool otherFoot = steps % 2 == 1;
    ++steps;
    SoundStart start;
    start.id = id;
    start.world = true;
    start.positional = positional;
    start.position = position;
    start.gain = gain * (otherFoot ? OTHER_FOOT_GAIN : 1.0f);
    start.pitch = otherFoot ? OTHER_FOOT_PITCH : 1.0f;
    return start;
}

SoundStart atListener(SoundId id, bool world)
{
    SoundStart start;
    start.id = id;
    start.world = world;
    start.gain = soundGain(id);
    return start;
}

} // namespace

const char* soundFile(SoundId id)
{
    return SOUNDS[static_cast<int>(id)].file;
}

float soundGain(SoundId id)
{
    return SOUNDS[static_cast<int>(id)].gain;
}

float distanceGain(float distance)
{
    if (!(distance > FULL_WITHIN)) {
        return 1.0f;
    }
    const float fade = std::clamp((FADE_TO - distance) / (FADE_TO - FADE_FROM), 0.0f, 1.0f);
    return FULL_WITHIN / distance * fade;
}

float volumeGain(int volumePercent)
{
    return static_cast<float>(std::clamp(volumePercent, 0, 100)) / 100.0f;
}

SoundFrame stepSound(SoundPacing& pacing, const SoundInput& input)
{
    SoundFrame frame;
    frame.listenerGain = input.silent ? 0.0f : volumeGain(input.volume);
    if (!input.inPlay) {
        frame.world = WorldSound::Stopped;
    } else if (input.paused || input.silent) {
        frame.world = WorldSound::Paused;
    } else {
        frame.world = WorldSound::Running;
    }

    frame.listenerPosition = Vector3f(input.player.x, input.player.y, EAR_HEIGHT);
    Vector3f at(input.look.x, input.look.y, input.look.z);
    at.normalize();
    if (at.length() == 0.0f) {
        at = Vector3f(1.0f, 0.0f, 0.0f);
    }
    frame.listenerAt = at;
    // Up is the world's up, bent back square to the look when it tilts.
    Vector3f up = Vector3f(0.0f, 0.0f, 1.0f) - at * at.z;
    up.normalize();
    frame.listenerUp = up.length() == 0.0f ? Vector3f(1.0f, 0.0f, 0.0f) : up;

    const SoundCues cues = input.cues;
    // The menus tick wherever a menu is shown, but the pause is silent.
    if (!input.paused) {
        if (cues.menuMoved) {
            frame.starts.push_back(atListener(SoundId::MenuMove, false));
        }
        if (cues.menuConfirmed) {
            frame.starts.push_back(atListener(SoundId::MenuConfirm, false));
        }
    }
    // The end of a game is heard over its screen, after the world stops.
    if (cues.won) {
        frame.starts.push_back(atListener(SoundId::Win, false));
    } else if (cues.lost) {
        frame.starts.push_back(atListener(SoundId::GameOver, false));
    }

    if (frame.world != WorldSound::Running) {
        // Out of play the walkers are forgotten: the next game starts anew.
        pacing.placed = pacing.placed && input.inPlay;
        return frame;
    }

    const float monsterDistance = groundDistance(input.monster, input.player);
    frame.breathOn = true;
    frame.breathPosition = Vector3f(input.monster.x, input.monster.y, MOUTH_HEIGHT);
    frame.breathGain = soundGain(SoundId::MonsterBreath) * distanceGain(monsterDistance);

    if (!pacing.placed) {
        pacing = SoundPacing();
        pacing.placed = true;
        pacing.player = input.player;
        pacing.monster = input.monster;
    }
    const float playerWalk = input.mapOpen ? 0.0f : groundDistance(input.player, pacing.player);
    if (footfallDue(pacing.playerWalked, playerWalk, PLAYER_STRIDE)) {
        frame.starts.push_back(footfall(SoundId::PlayerStep, pacing.playerSteps, false, Vector3f(),
                                        soundGain(SoundId::PlayerStep)));
    }
    if (footfallDue(pacing.monsterWalked, groundDistance(input.monster, pacing.monster), MONSTER_STRIDE)) {
        const float gain = soundGain(SoundId::MonsterStep) * distanceGain(monsterDistance);
        if (gain > 0.0f) {
            frame.starts.push_back(footfall(SoundId::MonsterStep, pacing.monsterSteps, true,
                                            Vector3f(input.monster.x, input.monster.y, 0.0f), gain));
        }
    }
    pacing.player = input.player;
    pacing.monster = input.monster;

    if (cues.touched) {
        frame.starts.push_back(atListener(SoundId::Touch, true));
    }
    if (cues.itemPickedUp) {
        frame.starts.push_back(atListener(SoundId::Item, true));
    }
    return frame;
}
