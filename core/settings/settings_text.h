// The settings file's text: short "name = value" lines, read back with every
// fault reported and never fatal, and written from the settings. No files
// opened here.
#pragma once

#include <string>
#include <vector>

#include "core/settings/settings.h"

// One line of a settings text that was not taken as written.
struct SettingsProblem {
    int line = 0;        // counted from 1
    std::string message; // French: what was wrong and what the game did instead
};

struct SettingsReading {
    Settings settings; // the defaults, with each line that could be read applied
    std::vector<SettingsProblem> problems;
};

// Reads a settings text. Blank lines and lines starting with # are skipped,
// a later line for the same name wins. A line that cannot be read or names
// no setting is skipped, a value out of range is brought to its end, and
// each of these is a problem.
SettingsReading readSettingsText(const std::string& text);
// The text of the settings, every setting on its own line, read back by
// readSettingsText as the same settings.
std::string settingsText(const Settings& settings);
// The one console line telling of a file's problems: the first, with the
// file and its line, and how many more there are; "" when there are none.
std::string settingsProblemLine(const std::string& path, const std::vector<SettingsProblem>& problems);
