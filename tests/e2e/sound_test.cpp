// The game's sound as a player meets it: a game played through OpenAL Soft's
// wave writer is heard and its pause is silent; a machine without any sound
// output plays the game all the same, with one line saying so.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "support/e2e_session.h"

namespace {

const std::string DATA = MIREVAULT_SOURCE_DIR "/data/";
const std::string NO_SOUND_LINE = "Aucune sortie son disponible : le jeu se joue sans son.\n";

// A recording as the wave writer leaves it: interleaved frames, -1 to 1.
struct Recording {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::size_t frames() const
    {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};

std::uint32_t little(const std::vector<unsigned char>& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

// Reads a WAV of 16-bit or float samples. The data chunk runs to the end of
// the file whatever its header says: a writer still running has not told
// its length yet.
bool readRecording(const std::string& path, Recording& r)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        return false;
    }
    int format = 0, bits = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id(reinterpret_cast<const char*>(b.data() + at), 4);
        const std::size_t size = little(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && body + 16 <= b.size()) {
            format = static_cast<int>(little(b, body, 2));
            r.channels = static_cast<int>(little(b, body + 2, 2));
            r.rate = static_cast<int>(little(b, body + 4, 4));
            bits = static_cast<int>(little(b, body + 14, 2));
            if (format == 0xfffe && size >= 26) {
                format = static_cast<int>(little(b, body + 24, 2)); // the extensible format's sub-format
            }
        } else if (id == "data") {
            const int bytes = bits / 8;
            if (r.channels <= 0 || r.rate <= 0 || (bits != 16 && bits != 32)) {
                return false;
            }
            for (std::size_t p = body; p + static_cast<std::size_t>(bytes) <= b.size();
                 p += static_cast<std::size_t>(bytes)) {
                if (format == 3 && bits == 32) {
                    const std::uint32_t raw = little(b, p, 4);
                    float f = 0.0f;
                    std::memcpy(&f, &raw, sizeof f);
                    r.samples.push_back(f);
                } else if (format == 1 && bits == 16) {
                    r.samples.push_back(static_cast<std::int16_t>(little(b, p, 2)) / 32768.0f);
                } else {
                    return false;
                }
            }
            return true;
        }
        at = body + size + (size % 2);
    }
    return false;
}

struct Span {
    double left = 0.0, right = 0.0; // mean square of each channel
    float peak = 0.0f;
};

// The frames from first to last (clamped to the recording).
Span measure(const Recording& r, std::size_t first, std::size_t last)
{
    Span s;
    last = std::min(last, r.frames());
    if (first >= last || r.channels < 2) {
        return s;
    }
    for (std::size_t f = first; f < last; ++f) {
        const float left = r.samples[f * static_cast<std::size_t>(r.channels)];
        const float right = r.samples[f * static_cast<std::size_t>(r.channels) + 1];
        s.left += static_cast<double>(left) * left;
        s.right += static_cast<double>(right) * right;
        s.peak = std::max({s.peak, std::fabs(left), std::fabs(right)});
    }
    s.left /= static_cast<double>(last - first);
    s.right /= static_cast<double>(last - first);
    return s;
}

// The first frame of sound after the silence at the start, or the end.
std::size_t firstSound(const Recording& r)
{
    for (std::size_t f = 0; f < r.frames(); ++f) {
        for (int c = 0; c < r.channels; ++c) {
            if (std::fabs(r.samples[f * static_cast<std::size_t>(r.channels) + static_cast<std::size_t>(c)]) >
                1e-3f) {
                return f;
            }
        }
    }
    return r.frames();
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double decibels(double meanSquare)
{
    return 10.0 * std::log10(std::max(meanSquare, 1e-20));
}

class Sound : public ::testing::Test {
  protected:
    void TearDown() override { closeSession(session); }
    GameSession session;
};

} // namespace

TEST_F(Sound, AGamePlayedIsHeardAndItsPauseIsSilent)
{
    session.sound = SoundOutput::WaveFile;
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    // The title menu is silent until space confirms Jouer: the tick of that
    // confirmation is the recording's first sound, and the clock of the
    // game's actions below starts with it.
    pause(500);
    pressKey(session, "space");
    const auto confirmed = std::chrono::steady_clock::now();
    // Walk: ahead, then back, so that a wall met on the way still leaves
    // steps to hear; the monster hunts all the while.
    holdKey(session, "z");
    pause(1500);
    releaseKey(session, "z");
    holdKey(session, "s");
    pause(1500);
    releaseKey(session, "s");
    pressKey(session, "Escape");
    const double pausedAt = secondsSince(confirmed);
    pause(2500);
    const double pauseLeftAt = secondsSince(confirmed);
    // Back to the title menu and out, so that the writer finishes its file.
    pressKey(session, "p");
    pressKey(session, "s");
    pressKey(session, "s");
    pressKey(session, "space");
    ASSERT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0);
    EXPECT_EQ(gameStdout(session).find("sans son"), std::string::npos) << gameStdout(session);

    Recording r;
    ASSERT_TRUE(readRecording(soundRecordingPath(session), r)) << "no readable recording";
    ASSERT_EQ(r.channels, 2);
    const std::size_t start = firstSound(r);
    ASSERT_LT(start, r.frames()) << "nothing was heard at all";
    const auto frameAt = [&](double seconds) {
        return start + static_cast<std::size_t>(std::max(0.0, seconds) * r.rate);
    };
    // Margins of a few tenths of a second for the keys' way to the game.
    const Span play = measure(r, frameAt(0.4), frameAt(pausedAt - 0.3));
    const Span paused = measure(r, frameAt(pausedAt + 0.4), frameAt(pauseLeftAt - 0.3));
    std::cout << "recording " << r.rate << " Hz; play: left " << decibels(play.left) << " dB, right "
              << decibels(play.right) << " dB, peak " << play.peak << "; pause: left "
              << decibels(paused.left) << " dB, right " << decibels(paused.right) << " dB, peak "
              << paused.peak << std::endl;
    RecordProperty("play_left_db", std::to_string(decibels(play.left)));
    RecordProperty("play_right_db", std::to_string(decibels(play.right)));

    // Audible: well above -60 dBFS in each ear, and never clipped.
    EXPECT_GT(play.left, 1e-6);
    EXPECT_GT(play.right, 1e-6);
    EXPECT_LT(play.peak, 1.0f);
    EXPECT_LT(paused.peak, 1e-4f) << "the pause is silent";
}

TEST_F(Sound, WithoutAnySoundOutputTheGameSaysSoOnceAndPlays)
{
    session.sound = SoundOutput::Nowhere;
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    pressKey(session, "s");
    pressKey(session, "z");
    pressKey(session, "space");
    holdKey(session, "z");
    pause(600);
    releaseKey(session, "z");
    const std::string shot = session.workDir + "/play.png";
    ASSERT_TRUE(screenshot(session, shot));
    EXPECT_GT(imageDifference(shot, DATA + "menuJeu.png"), 0.1) << "the game is played";
    ASSERT_FALSE(waitForExit(session, 200)) << "the game died: " << session.exitStatus;

    const std::string out = gameStdout(session);
    const std::size_t at = out.find(NO_SOUND_LINE);
    EXPECT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.find(NO_SOUND_LINE, at + 1), std::string::npos) << "said once\n" << out;
    EXPECT_EQ(gameStderr(session).find("AL lib"), std::string::npos) << gameStderr(session);

    pressKey(session, "p");
    ASSERT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0);
}
