// Decoding the game's sound files through libsndfile.
#include "shell/sound_clip.h"

#include "language/messages.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MAX_RATE = 192000;
constexpr int MAX_CHANNELS = 8;
constexpr float FULL_SCALE = 32767.0f;

std::string cannotRead(const std::string& path, const std::string& why)
{
    return formatted(tr("Son illisible, le jeu reste muet pour ce son : %s (%s)"), {path, why});
}

} // namespace

std::string readSoundClip(const std::string& path, SoundClip& clip)
{
    clip = SoundClip();
    // Non-blocking, so that a named pipe in place of a sound is a file that
    // cannot be read rather than a wait for ever.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return cannotRead(path, tr("fichier introuvable ou interdit"));
    }
    struct stat info {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        return cannotRead(path, tr("pas un fichier ordinaire"));
    }
    SF_INFO format{};
    // libsndfile closes the descriptor with the file from here on.
    SNDFILE* file = sf_open_fd(descriptor, SFM_READ, &format, SF_TRUE);
    if (file == nullptr) {
        return cannotRead(path, sf_strerror(nullptr));
    }
    if (format.samplerate <= 0 || format.samplerate > MAX_RATE || format.channels <= 0 ||
        format.channels > MAX_CHANNELS || format.frames <= 0 ||
        format.frames > static_cast<sf_count_t>(MAX_CLIP_SECONDS) * format.samplerate) {
        sf_close(file);
        return cannotRead(path, tr("format ou longueur hors de ce que le jeu joue"));
    }

    std::vector<float> frames(static_cast<std::size_t>(format.frames) *
                              static_cast<std::size_t>(format.channels));
    const sf_count_t read = sf_readf_float(file, frames.data(), format.frames);
    sf_close(file);
    if (read <= 0) {
        return cannotRead(path, tr("aucun échantillon lisible"));
    }
    clip.rate = format.samplerate;
    clip.samples.resize(static_cast<std::size_t>(read));
    for (sf_count_t i = 0; i < read; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < format.channels; ++c) {
            sum += frames[static_cast<std::size_t>(i * format.channels + c)];
        }
        float mono = sum / static_cast<float>(format.channels);
        // A broken decode may give NaN; it plays as silence, not as noise.
        mono = std::isfinite(mono) ? std::clamp(mono, -1.0f, 1.0f) : 0.0f;
        clip.samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(mono * FULL_SCALE));
    }
    return "";
}
