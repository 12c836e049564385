// Submitting the game's mix to OpenAL.
#include "shell/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "language/messages.h"
#include "shell/sound_clip.h"

namespace {

bool playing(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// A paused voice still holds a sound that is to resume, so it counts as taken; one that has ended
// or never played is free.
bool busy(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

void place(ALuint source, bool positional, const Vector3f& position)
{
    // A sound at the listener is relative to it, at its very place: the same
    // in both ears.
    alSourcei(source, AL_SOURCE_RELATIVE, positional ? AL_FALSE : AL_TRUE);
    if (positional) {
        alSource3f(source, AL_POSITION, position.x, position.y, position.z);
    } else {
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
}

// A free voice, or else the next one in turn, cut short.
int takeVoice(SoundDevice& sound)
{
    for (int k = 0; k < SOUND_VOICES; ++k) {
        // The search goes round from nextVoice: with 12 voices and nextVoice at 10 it tries 10,
        // 11, 0, 1 and on up to 9.
        const int v = (sound.nextVoice + k) % SOUND_VOICES;
        if (!busy(sound.voices[v])) {
            sound.nextVoice = (v + 1) % SOUND_VOICES;
            return v;
        }
    }
    const int v = sound.nextVoice;
    sound.nextVoice = (v + 1) % SOUND_VOICES;
    // OpenAL refuses a new buffer on a source that is playing or paused, so the voice must be
    // stopped before start gives it another sound.
    alSourceStop(sound.voices[v]);
    return v;
}

void start(SoundDevice& sound, const SoundStart& s)
{
    const ALuint buffer = sound.buffers[static_cast<int>(s.id)];
    // A sound that was not loaded is dropped before a voice is taken, so that it cannot cut short
    // one that is ringing.
    if (buffer == 0) {
        return;
    }
    const int v = takeVoice(sound);
    const ALuint voice = sound.voices[v];
    // Kept for setWorld, which passes over voices marked false: those ring on through a pause.
    sound.voiceWorld[v] = s.world;
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    place(voice, s.positional, s.position);
    alSourcef(voice, AL_GAIN, s.gain);
    alSourcef(voice, AL_PITCH, s.pitch);
    alSourcePlay(voice);
}

// The world's sounds follow the game: held by the pause, rewound and
// silenced when the game is left.
void setWorld(SoundDevice& sound, WorldSound world)
{
    // Only a change of state goes further. Playing a source that already plays starts it again
    // from the beginning, so running the loop on every step would make the sounds stutter.
    if (world == sound.world) {
        return;
    }
    sound.world = world;
    for (int v = 0; v < SOUND_VOICES; ++v) {
        const ALuint voice = sound.voices[v];
        if (!sound.voiceWorld[v]) {
            continue;
        }
        if (world == WorldSound::Paused && playing(voice)) {
            alSourcePause(voice);
        } else if (world == WorldSound::Stopped) {
            alSourceStop(voice);
        } else if (world == WorldSound::Running && busy(voice)) {
            alSourcePlay(voice);
        }
    }
}

// Called on every step, it asks the source for its state instead of remembering it. While paused,
// the breath keeps its place and gain; once the world runs again, playing it carries on from where
// it was held.
void setBreath(SoundDevice& sound, const SoundFrame& frame)
{
    const ALuint breath = sound.breathSource;
    if (breath == 0 || sound.buffers[static_cast<int>(SoundId::MonsterBreath)] == 0) {
        return;
    }
    if (frame.world == WorldSound::Stopped) {
        alSourceStop(breath);
        return;
    }
    if (frame.world == WorldSound::Paused) {
        if (playing(breath)) {
            alSourcePause(breath);
        }
        return;
    }
    alSource3f(breath, AL_POSITION, frame.breathPosition.x, frame.breathPosition.y, frame.breathPosition.z);
    alSourcef(breath, AL_GAIN, frame.breathGain);
    if (frame.breathOn && !playing(breath)) {
        alSourcePlay(breath);
    } else if (!frame.breathOn && busy(breath)) {
        // Tested with busy rather than playing, so that a breath held by a pause and no longer
        // wanted afterwards is stopped too, not left paused.
        alSourceStop(breath);
    }
}

} // namespace

bool openSound(SoundDevice& sound)
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return false;
    }
    return openSoundOn(sound, device, nullptr);
}

bool openSoundOn(SoundDevice& sound, ALCdevice* device, const int* attributes)
{
    // The record is overwritten, not released: whatever it held must have been closed by
    // closeSound before.
    sound = SoundDevice();
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return false;
    }
    sound.device = device;
    sound.context = context;
    // The game weighs distances itself (distanceGain); OpenAL only places
    // each sound left or right, ahead or behind.
    alDistanceModel(AL_NONE);
    alGenSources(1, &sound.breathSource);
    alSourcei(sound.breathSource, AL_LOOPING, AL_TRUE);
    alGenSources(SOUND_VOICES, sound.voices.data());
    // Silent until the first applySoundFrame sets the listener's gain.
    alListenerf(AL_GAIN, 0.0f);
    return alGetError() == AL_NO_ERROR;
}

// Needs the context current. A file that fails adds its line and leaves its buffer at 0, and the
// loading goes on with the next.
std::string loadSounds(SoundDevice& sound)
{
    std::string lines;
    for (int i = 0; i < SOUND_COUNT; ++i) {
        const char* path = soundFile(static_cast<SoundId>(i));
        SoundClip clip;
        const std::string problem = readSoundClip(path, clip);
        if (!problem.empty()) {
            lines += problem + "\n";
            continue;
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the clip may go at the end of the turn. The size is in
        // bytes: 1000 samples of 16 bits make 2000.
        alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * sizeof(clip.samples[0])), clip.rate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            lines += formatted(tr("Son illisible, le jeu reste muet pour ce son : %s (%s)"),
                               {path, tr("refusé par OpenAL")}) +
                     "\n";
            continue;
        }
        sound.buffers[i] = buffer;
    }
    if (sound.buffers[static_cast<int>(SoundId::MonsterBreath)] != 0) {
        alSourcei(sound.breathSource, AL_BUFFER,
                  static_cast<ALint>(sound.buffers[static_cast<int>(SoundId::MonsterBreath)]));
    }
    return lines;
}

void applySoundFrame(SoundDevice& sound, const SoundFrame& frame)
{
    if (sound.context == nullptr) {
        return;
    }
    alListenerf(AL_GAIN, frame.listenerGain);
    alListener3f(AL_POSITION, frame.listenerPosition.x, frame.listenerPosition.y, frame.listenerPosition.z);
    const ALfloat orientation[6] = {frame.listenerAt.x, frame.listenerAt.y, frame.listenerAt.z,
                                    frame.listenerUp.x, frame.listenerUp.y, frame.listenerUp.z};
    alListenerfv(AL_ORIENTATION, orientation);
    // The change of world comes before the new sounds: resuming after them would start again those
    // just begun.
    setWorld(sound, frame.world);
    setBreath(sound, frame);
    for (const SoundStart& s : frame.starts) {
        start(sound, s);
    }
    // A fault here is the game's own: it leaves OpenAL's error state clear
    // for the next step rather than letting it pile up.
    alGetError();
}

void closeSound(SoundDevice& sound)
{
    if (sound.context == nullptr) {
        return;
    }
    // The sources go before the buffers, since OpenAL will not delete a buffer still attached to a
    // source; likewise the context goes before its device.
    alSourceStopv(SOUND_VOICES, sound.voices.data());
    alSourceStop(sound.breathSource);
    alDeleteSources(SOUND_VOICES, sound.voices.data());
    alDeleteSources(1, &sound.breathSource);
    for (ALuint& buffer : sound.buffers) {
        if (buffer != 0) {
            alDeleteBuffers(1, &buffer);
        }
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(sound.context);
    alcCloseDevice(sound.device);
    // The null context left here makes a second call, or a later applySoundFrame, do nothing.
    sound = SoundDevice();
}
