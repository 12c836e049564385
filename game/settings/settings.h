// The player's settings: how fast the mouse turns the view, whether looking
// up and down is inverted, the field of view, the lamp's brightness and the
// sound's volume and the language the game speaks; the
// steps the settings panel changes them by, and what each one means to the
// view, the projection and the lamp. No GL, no files.
#pragma once

#include <array>

#include "language/language.h"

// Every setting at its default is the game as it always played.
struct Settings {
    float sensitivity = 1.0f;                            // factor on 0.1 degree per pixel, 0.25 to 4
    bool invertedLook = false;                           // pointer up tilts the view down
    int fieldOfView = 50;                                // vertical, in degrees, 40 to 90
    float brightness = 1.0f;                             // factor on the lamp's colours, 0.5 to 2
    int volume = 80;                                     // of every sound, in percent, 0 (silent) to 100
    LanguageChoice language = LanguageChoice::Automatic; // the locale's unless one is named
};

constexpr float SENSITIVITY_MIN = 0.25f;
constexpr float SENSITIVITY_MAX = 4.0f;
constexpr int FIELD_OF_VIEW_MIN = 40;
constexpr int FIELD_OF_VIEW_MAX = 90;
constexpr int FIELD_OF_VIEW_STEP = 5;
constexpr float BRIGHTNESS_MIN = 0.5f;
constexpr float BRIGHTNESS_MAX = 2.0f;
constexpr float BRIGHTNESS_STEP = 0.25f;
constexpr int VOLUME_MIN = 0;
constexpr int VOLUME_MAX = 100;
constexpr int VOLUME_STEP = 10;

// The settings panel's rows, top to bottom.
enum class SettingRow { Sensitivity, InvertedLook, FieldOfView, Brightness, Volume, Language };
constexpr int SETTING_ROWS = 6;

// The setting of a row one step up (steps > 0) or down (< 0), stopping at its
// ends; inverted look flips at every step, and the language goes through
// automatic, French and English, stopping at either end. Sensitivity goes by factors of
// the cube root of 2 (about 26 %) through 1, so thirteen steps span 0.25 to 4.
Settings changedSetting(const Settings& settings, SettingRow row, int steps);
// Where a row's value stands between its ends, 0 to 1 (0 or 1 for inverted
// look, 0, 0.5 or 1 for the language): what the panel's bar shows.
float settingFraction(const Settings& settings, SettingRow row);

// The pitch offset as the view takes it: the pointer's, or its opposite when
// the look is inverted.
int pitchOffset(int pointerOffset, const Settings& settings);
// The vertical field of view of the play projection, in degrees.
double fieldOfViewDegrees(const Settings& settings);
// A lamp colour as the brightness makes it: red, green and blue scaled, alpha
// kept.
std::array<float, 4> brightened(const std::array<float, 4>& colour, const Settings& settings);

// Settings within their ranges: a value out of range is brought to its end,
// and a value that is no number (NaN), or no language choice, takes its
// default.
Settings clampedSettings(const Settings& settings);
bool operator==(const Settings& a, const Settings& b);
bool operator!=(const Settings& a, const Settings& b);
