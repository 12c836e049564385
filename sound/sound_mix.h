// What the game sounds like, decided as plain data: which sounds there are,
// where each plays and how loud, when footsteps fall, and whether the world
// is heard, paused or stopped. The OpenAL layer (shell/sound_device) only
// submits what this decides. No OpenAL, no files.
#pragma once

#include <vector>

#include "math/vector3f.h"

// The game's sounds, one file each.
enum class SoundId {
    MonsterBreath, // looped at the monster while it hunts
    MonsterStep,   // a footfall of the monster, at its feet
    PlayerStep,    // a footstep of the player's own
    Touch,         // the monster's blow
    Item,          // the item picked up
    Win,
    GameOver,
    MenuMove,    // the selection moves in a menu
    MenuConfirm, // an entry is confirmed
};
constexpr int SOUND_COUNT = 9;

// The file of a sound under the game's working folder ("data/step.wav").
const char* soundFile(SoundId id);
// A sound's own loudness in the mix, 0 to 1, before distance and volume.
float soundGain(SoundId id);

// Where the world's sounds stand.
enum class WorldSound {
    Running, // a game is played: its sounds play
    Paused,  // a game waits under the pause (or a hidden window): its sounds hold where they are
    Stopped, // no game is shown (title, help, win, game over): no world sound at all
};

// What happened since the last sound step that makes a sound: set by the
// game's steps as they act, read and cleared by the sound step.
struct SoundCues {
    bool touched = false;      // the monster touched the player
    bool itemPickedUp = false; // the item is carried
    bool won = false;
    bool lost = false;
    bool menuMoved = false;     // a menu's selection moved
    bool menuConfirmed = false; // a menu's entry was confirmed
};

// The state of the game as the sound step sees it.
struct SoundInput {
    bool inPlay = false;  // a game is shown, not a menu picture
    bool paused = false;  // the game waits under the pause panel
    bool silent = false;  // the window is hidden or another window has the keys
    bool mapOpen = false; // the map is shown: the player cannot walk
    int volume = 80;      // the player's volume setting, in percent
    // Stored (cell-centred) positions, z 0, as the actors keep them.
    Vector3f player;
    Vector3f look{1.0f, 0.0f, 0.0f}; // the player's look direction
    Vector3f monster;
    SoundCues cues;
};

// A sound to start now. Positional sounds play at a point of the world;
// the others at the listener, the same in both ears.
struct SoundStart {
    SoundId id = SoundId::MenuMove;
    bool world = false;      // held by the pause and stopped with the game
    bool positional = false; // at position, else at the listener
    Vector3f position;       // world point (stored coordinates, z up)
    float gain = 1.0f;       // the sound's gain, distance included; volume apart
    float pitch = 1.0f;
};

// Everything the OpenAL layer sets for one step.
struct SoundFrame {
    float listenerGain = 0.0f; // the volume, 0 when silent
    WorldSound world = WorldSound::Stopped;
    // The listener: the player's eye, looking along the look direction, z up.
    Vector3f listenerPosition;
    Vector3f listenerAt{1.0f, 0.0f, 0.0f};
    Vector3f listenerUp{0.0f, 0.0f, 1.0f};
    // The monster's breath: on only while the world runs.
    bool breathOn = false;
    Vector3f breathPosition;
    float breathGain = 0.0f;
    std::vector<SoundStart> starts;
};

// What the sound remembers from step to step: how far each walker has gone
// since its last footfall, and where it stood.
struct SoundPacing {
    bool placed = false; // the positions below are of the game being played
    Vector3f player;
    Vector3f monster;
    float playerWalked = 0.0f; // cells since the last footstep
    float monsterWalked = 0.0f;
    int playerSteps = 0; // footsteps so far, to tell the left foot from the right
    int monsterSteps = 0;
};

// The player's and the monster's strides, in cells: the player walks two
// cells a second (about three steps a second), the monster one and a half
// on heavier, longer strides.
constexpr float PLAYER_STRIDE = 0.65f;
constexpr float MONSTER_STRIDE = 0.75f;
// From a standstill the first footfall comes after this share of a stride.
constexpr float FIRST_STEP_SHARE = 0.4f;
// Heights of the sounds above the floor, in cells: the eye, the monster's
// mouth, the feet.
constexpr float EAR_HEIGHT = 0.6f;
constexpr float MOUTH_HEIGHT = 0.9f;

// How loud a sound of the world is at a distance in cells, 0 to 1: full
// within half a cell, then falling as one over the distance, and fading to
// nothing between three and four cells, so that the monster is heard about
// three cells away and clearly louder close by.
float distanceGain(float distance);
// The listener's gain for a volume in percent (0 to 100): the amplitude
// follows the volume, so that 50 % halves it and 0 silences the game.
float volumeGain(int volumePercent);

// The frame of one step, and the pacing moved on: the listener on the
// player, the breath at the monster, the footfalls due since the last step
// and a sound for each cue (the caller clears the cues it gave).
SoundFrame stepSound(SoundPacing& pacing, const SoundInput& input);
