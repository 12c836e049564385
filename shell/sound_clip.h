// A sound file decoded into memory by libsndfile: mono 16-bit samples and
// their rate, ready for an OpenAL buffer. Files are opened once, without
// blocking, and only regular files of a sound's size are read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SoundClip {
    std::vector<std::int16_t> samples; // mono: a file's channels are mixed down
    int rate = 0;                      // samples a second
};

// A sound file is a few seconds of game sound; anything longer is not one.
constexpr int MAX_CLIP_SECONDS = 30;

// Reads the file at path into clip; returns "" when it did, otherwise the
// one French console line naming the file and what was wrong (the clip is
// then empty).
std::string readSoundClip(const std::string& path, SoundClip& clip);
