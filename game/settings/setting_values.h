// What the settings panel writes beside each setting: its value as a player
// reads it in the panel's language ("1,00", "50°", "100 %", "non" in French;
// "1.00", "50°", "100%", "no" in English). Pure functions of the value and
// the language, one per kind of value.
#pragma once

#include <string>

#include "game/settings/settings.h"
#include "language/language.h"

// A factor with two decimals, rounded to the nearest hundredth: with a
// decimal comma in French (1.0 is "1,00", 0.315 "0,31"), a point in English
// ("1.00", "0.31").
std::string factorText(float factor, Language language);
// Whole degrees, in either language: 50 is "50°".
std::string degreesText(int degrees);
// A share of the normal in whole percent: French puts a space before the
// sign (1.0 is "100 %"), English none ("100%").
std::string percentText(float share, Language language);
// "oui" or "non"; "yes" or "no".
std::string yesNoText(bool yes, Language language);
// The value of one row of the panel, as its SETTING_TABLE entry shows it:
// sensitivity as a factor, inverted look as yes or no, the field of view in
// degrees, brightness in percent of the normal lamp, the volume in percent
// and the language by its name.
std::string settingValueText(const Settings& settings, SettingRow row, Language language);
