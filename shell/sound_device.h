// The thin OpenAL layer: the device and its context, a buffer per sound, the
// monster's breath source and a few voices for the short sounds, and the
// submission of each step's SoundFrame. OpenAL mixes in its own thread;
// nothing here waits on it.
#pragma once

#include <AL/alc.h>

#include <array>
#include <string>

#include "sound/sound_mix.h"

// Short sounds that can ring at once: footfalls of both walkers overlapping
// a touch, an item or a menu tick.
constexpr int SOUND_VOICES = 12;

struct SoundDevice {
    ALCdevice* device = nullptr; // owned; closed by closeSound
    ALCcontext* context = nullptr;
    std::array<unsigned int, SOUND_COUNT> buffers{}; // 0 where the file could not be read
    unsigned int breathSource = 0;
    std::array<unsigned int, SOUND_VOICES> voices{};
    std::array<bool, SOUND_VOICES> voiceWorld{}; // the voice plays a sound of the world
    int nextVoice = 0;                           // where the search for a free voice starts
    WorldSound world = WorldSound::Stopped;
};

// Opens the default output device and makes its context current; false, and
// the device left closed, when there is none.
bool openSound(SoundDevice& sound);
// Makes a context on a device already opened (a loopback device in the
// tests, with its render format in attributes, zero-ended) and takes it
// over; false, the device closed, when no context can be made.
bool openSoundOn(SoundDevice& sound, ALCdevice* device, const int* attributes);
// Decodes each sound file into its buffer; returns the console lines of
// the files that could not be read, one each, "" when all could.
std::string loadSounds(SoundDevice& sound);
// Submits one step's frame: the listener, the world's state (paused voices
// resume, stopped ones are rewound), the breath and the new sounds.
void applySoundFrame(SoundDevice& sound, const SoundFrame& frame);
// Releases the sources, buffers, context and device.
void closeSound(SoundDevice& sound);
