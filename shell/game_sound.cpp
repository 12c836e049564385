// The game's sound step on the globals, and the device's life.
#include "shell/game_sound.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "language/messages.h"
#include "shell/focus.h"
#include "shell/scheduler.h"
#include "shell/shell_state.h"
#include "shell/sound_device.h"
#include "sound/sound_mix.h"

namespace {

void closeSoundAtExit()
{
    closeGameSound();
}

// Opens the default device with the standard error stream sent away: the
// sound libraries underneath tell of every output they try and cannot open
// (no sound card, no sound server), where the game says it once itself.
bool openQuietly()
{
    std::cerr.flush();
    const int saved = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
    }
    const bool opened = openSound(g_shell.sound.device);
    if (saved >= 0 && nowhere >= 0) {
        dup2(saved, STDERR_FILENO);
    }
    if (nowhere >= 0) {
        close(nowhere);
    }
    if (saved >= 0) {
        close(saved);
    }
    return opened;
}

} // namespace

void startSound()
{
    if (!openQuietly()) {
        std::cout << tr("Aucune sortie son disponible : le jeu se joue sans son.") << std::endl;
        return;
    }
    const std::string problems = loadSounds(g_shell.sound.device);
    if (!problems.empty()) {
        std::cout << problems << std::flush;
    }
    // The device is closed before the process ends, so that OpenAL's mixer
    // stops cleanly and a recording of the output is complete.
    std::atexit(closeSoundAtExit);
    updateSound();
}

void updateSound()
{
    SoundInput input;
    input.cues = g_shell.sound.cues;
    g_shell.sound.cues = SoundCues();
    if (g_shell.sound.device.context == nullptr) {
        return;
    }
    input.inPlay = !g_game.menu->shown && g_game.player && g_game.monster;
    input.paused = g_game.paused;
    // A hidden window is silent; so is one that has lost the keys, which in
    // play pauses too.
    input.silent = g_shell.scheduler.windowHidden || (g_game.menu->shown && keyboardFocusLost());
    input.mapOpen = g_game.mapView;
    input.volume = g_game.settings.volume;
    if (g_game.player) {
        input.player = g_game.player->position;
        input.look = g_game.player->direction;
    }
    if (g_game.monster) {
        input.monster = g_game.monster->position;
    }
    applySoundFrame(g_shell.sound.device, stepSound(g_shell.sound.pacing, input));
}

void closeGameSound()
{
    closeSound(g_shell.sound.device);
}
