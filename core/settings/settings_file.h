// Where the player's settings are kept between runs, and the reading and
// writing of that file: read once at start-up, written whole to a temporary
// file beside it and renamed over it, so that a crash or a full disk never
// leaves half a file. No GL.
#pragma once

#include <string>

#include "core/settings/settings.h"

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
// Writes the settings to path, making its folders first; returns "" once the
// file is in place, otherwise the French console line of the failure (the
// old file, if any, is then untouched).
std::string saveSettingsFile(const Settings& settings, const std::string& path);

// The game's settings: g_settings is read from the file once at start-up and
// written back after every change; the console lines go to standard output.
void loadSettings();
// Puts changed settings into g_settings and into the file. Unchanged ones
// write nothing; after a failed write the settings live on in memory only,
// and no more writes are tried (the player is told once).
void keepSettings(const Settings& settings);
