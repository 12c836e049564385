// The settings file's text: short "name = value" lines, read back with every
// fault reported and never fatal, and written from the settings. No files
// opened here.
#pragma once

#include <string>
#include <vector>

#include "game/settings/settings.h"

// One line of a settings text that was not taken as written.
struct SettingsProblem {
    int line = 0;        // counted from 1
    std::string message; // French: what was wrong and what the game did instead
};

// What one "name = value" line did to the settings.
struct SettingApplied {
    bool used = false;   // the value was read (perhaps brought into range)
    std::string problem; // French, "" when the line was taken as written
};

struct SettingsReading {
    Settings settings; // the defaults, with each line that could be read applied
    std::vector<SettingsProblem> problems;
};

// Reads a settings text. Blank lines and lines starting with # are skipped,
// a later line for the same name wins. A line that cannot be read or names
// no setting is skipped, a value out of range is brought to its end, and
// each of these is a problem. A UTF-8 byte-order mark before the first line
// is no part of it.
SettingsReading readSettingsText(const std::string& text);
// The text of the settings, every setting on its own line, read back by
// readSettingsText as the same settings.
std::string settingsText(const Settings& settings);
// The text with only the settings that differ between before and after
// rewritten: each one's line that the reader takes gets the new value, or a
// new line is added at the end. Comments, blank lines, unknown names and
// lines that cannot be used stay as they are, byte for byte.
std::string changedSettingsText(const std::string& text, const Settings& before, const Settings& after);
// The one console line telling of a file's problems: the first, with the
// file and its line, and how many more there are; "" when there are none.
std::string settingsProblemLine(const std::string& path, const std::vector<SettingsProblem>& problems);
