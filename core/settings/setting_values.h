// What the settings panel writes beside each setting: its value as a player
// reads it ("1,00", "50°", "100 %", "non"). Pure functions of the value
// alone, one per kind of value, in the game's language (French), so that
// another language is one more parameter.
#pragma once

#include <string>

#include "core/settings/settings.h"

// A factor with two decimals and a decimal comma: 1.0 is "1,00", 0.315
// "0,31" (rounded to the nearest hundredth).
std::string factorText(float factor);
// Whole degrees: 50 is "50°".
std::string degreesText(int degrees);
// A share of the normal, in whole percent with a space before the sign:
// 1.0 is "100 %", 0.5 "50 %".
std::string percentText(float share);
// "oui" or "non".
std::string yesNoText(bool yes);
// The value of one row of the panel: sensitivity as a factor, inverted look
// as yes or no, the field of view in degrees, brightness in percent of the
// normal lamp and the volume in percent.
std::string settingValueText(const Settings& settings, SettingRow row);
