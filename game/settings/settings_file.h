// Where the player's settings are kept between runs, and the reading and
// writing of that file: read once at start-up; at each change read again and
// only the changed settings' lines rewritten, into a temporary file beside it
// renamed over it, so that a crash or a full disk never leaves half a file,
// and whatever else the player or another game wrote there stays. No GL.
#pragma once

#include <string>

#include "game/settings/settings.h"

// $XDG_CONFIG_HOME/mirevault/settings, or ~/.config/mirevault/settings when
// that is unset, empty or not an absolute path; "" when there is no home
// either. Either argument may be null.
std::string settingsPath(const char* xdgConfigHome, const char* home);

struct SettingsLoad {
    Settings settings;   // the defaults where the file had nothing usable
    std::string message; // the one French console line about the file, or ""
};

// Reads the file at path: no file (or no path) gives the defaults without a
// word; a file that cannot be read, or lines that are wrong, give the
// defaults for what they miss and one line saying so.
SettingsLoad loadSettingsFile(const std::string& path);
// Writes the settings that differ between before and after to path (to the
// file at its end when it is a symbolic link), making its folders first: the
// file as it is now is read again and only those settings' lines change; a
// new file gets every setting. Returns "" once the file is in place (or
// nothing needed writing), otherwise the French console line of the failure;
// the old file is then untouched. A file that cannot be read is never
// replaced.
std::string saveSettingsChanges(const Settings& before, const Settings& after, const std::string& path);
// The same, for every setting that differs from what the file holds now.
std::string saveSettingsFile(const Settings& settings, const std::string& path);

// Where the game keeps the player's settings for the run, and whether a
// write has failed, which stops further tries.
struct SettingsKeeping {
    std::string path;        // "" when there is no home to keep them in
    bool unwritable = false; // a write failed this run: no more are tried
};

// The settings in force, read from the file once at start-up, after the
// temporary files of writers that died are cleared away, and written back
// after every change; the console lines go to standard output. Chooses the
// file from the environment.
void loadSettings(SettingsKeeping& keeping, Settings& inForce);
// Puts changed settings in force and into the file. Unchanged ones write
// nothing; after a failed write the settings live on in memory only, and no
// more writes are tried (the player is told once).
void keepSettings(SettingsKeeping& keeping, Settings& inForce, const Settings& settings);
// The file's half of keepSettings, for settings already in force: writes
// what changed from before to after.
void saveKeptSettings(SettingsKeeping& keeping, const Settings& before, const Settings& after);
