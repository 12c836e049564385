// The game's sound as the shell drives it: the device opened at start-up,
// and a sound step after every game step and every change of the pause or
// of the window, from the state of the game and the cues its steps raised.
#pragma once

// Opens the default sound device and loads the sounds into g_shell.sound.device. Without
// a device the game says once that it plays without sound; a sound file
// that cannot be read is named on its own line and that sound is silent.
// Nothing here is fatal. The device is closed when the process ends.
void startSound();
// Moves the sound on to the game as it stands now: the listener on the
// player, the world heard, held or stopped, and a sound for each cue in
// g_shell.sound.cues, which it clears. Does nothing but clear them without a device.
void updateSound();
// Closes the device now (a wave recording is then complete), for a game
// that ends without the clean-up at exit; nothing without a device.
void closeGameSound();
