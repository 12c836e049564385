// The player's settings: how fast the mouse turns the view, whether looking
// up and down is inverted, the field of view, the lamp's brightness, the
// sound's volume and the language the game speaks. Each is declared once,
// in SETTING_TABLE: its name in the file, its label on the panel, its
// default, range and step, and how the panel shows it; the file's reading
// and writing, the clamping, the panel's steps, bars and values all follow
// from that table. Here too: what each setting means to the view, the
// projection and the lamp. No GL, no files.
#pragma once

#include <array>

#include "actors/view_frustum.h"
#include "language/language.h"

// The settings panel's rows, top to bottom; the file lists them in this
// order too.
enum class SettingRow { Sensitivity, InvertedLook, FieldOfView, Brightness, Volume, Language };
constexpr int SETTING_ROWS = 6;

// How a setting's value is held and how one step changes it.
enum class SettingKind {
    Ratio,   // a float factor, stepped by factors of 2^(1 / step) through 1
    Switch,  // on or off, flipped by every step
    Whole,   // an int, stepped by step
    Stepped, // a float, stepped by step
    Choice,  // one of the answers, in their order, stepped one by one
};

// How the panel shows a value: a factor ("1,00"), a boxed answer, whole
// degrees ("50°") or a percentage ("80 %"), of the value times
// percentPerUnit.
enum class SettingShown { Factor, Answers, Degrees, Percent };

// The panel's words for inverted look's two answers, off then on, in French
// and in English (Language's order).
constexpr const char* YES_NO_FRENCH[] = {"non", "oui"};
constexpr const char* YES_NO_ENGLISH[] = {"no", "yes"};
constexpr const char* const* YES_NO_ANSWERS[] = {YES_NO_FRENCH, YES_NO_ENGLISH};
constexpr const char* SWITCH_FILE_WORDS[] = {"off", "on"};
// What the file also takes for them.
constexpr const char* SWITCH_FILE_ALIASES[] = {"0", "1"};
// The language's answers: as the file writes them, and as the panel's
// picture names them, each language in its own words whatever the panel's.
constexpr const char* LANGUAGE_FILE_WORDS[] = {"auto", "fr", "en"};
constexpr const char* LANGUAGE_ANSWERS[] = {"auto", "français", "English"};

struct SettingEntry {
    SettingRow row;
    const char* fileName; // "name = value" in the settings file
    const char* label;    // the row's label, in French as the panel's picture has it
    SettingKind kind;
    // The default, and the range the value is kept in. For Switch and
    // Choice, the answer's index: 0 (off, the first choice) to answers - 1.
    double initial, low, high;
    // Added at each step (Whole, Stepped), or steps per doubling (Ratio).
    double step;
    SettingShown shown;
    double percentPerUnit; // Percent: the percentage a value of 1 shows
    // Switch and Choice: how many answers, the file's word for each (and
    // another word it takes, or null), and the panel's, in French and in
    // English (Language's order).
    int answers;
    const char* const* fileWords;
    const char* const* fileAliases;
    const char* const* answerTexts[2];
};

// Every setting, in the rows' order. Every setting at its default is the
// game as it always played.
// clang-format off
inline constexpr SettingEntry SETTING_TABLE[SETTING_ROWS] = {
    // A factor on 0.1 degree per pointer pixel, by thirteen steps of the
    // cube root of 2 (about 26 %) from 0.25 to 4.
    {SettingRow::Sensitivity, "sensitivity", "Sensibilité de la souris", SettingKind::Ratio,
     1.0, 0.25, 4.0, 3, SettingShown::Factor, 0,
     0, nullptr, nullptr, {}},
    // The pointer moved up tilts the view down.
    {SettingRow::InvertedLook, "inverted_look", "Vue inversée", SettingKind::Switch,
     0, 0, 1, 1, SettingShown::Answers, 0,
     2, SWITCH_FILE_WORDS, SWITCH_FILE_ALIASES, {YES_NO_FRENCH, YES_NO_ENGLISH}},
    // Vertical, in degrees.
    {SettingRow::FieldOfView, "field_of_view", "Champ de vision", SettingKind::Whole,
     DEFAULT_FIELD_OF_VIEW, 40, 90, 5, SettingShown::Degrees, 0,
     0, nullptr, nullptr, {}},
    // A factor on the lamp's colours, shown as a share of the normal lamp.
    {SettingRow::Brightness, "brightness", "Luminosité", SettingKind::Stepped,
     1.0, 0.5, 2.0, 0.25, SettingShown::Percent, 100,
     0, nullptr, nullptr, {}},
    // Of every sound, in percent, 0 (silent) to 100.
    {SettingRow::Volume, "volume", "Volume", SettingKind::Whole,
     80, 0, 100, 10, SettingShown::Percent, 1,
     0, nullptr, nullptr, {}},
    // The locale's unless one is named, in LanguageChoice's order.
    {SettingRow::Language, "language", "Langue / Language", SettingKind::Choice,
     0, 0, 2, 1, SettingShown::Answers, 0,
     3, LANGUAGE_FILE_WORDS, nullptr, {LANGUAGE_ANSWERS, LANGUAGE_ANSWERS}},
};
// clang-format on

constexpr const SettingEntry& settingEntry(SettingRow row)
{
    return SETTING_TABLE[static_cast<int>(row)];
}

struct Settings {
    float sensitivity = static_cast<float>(settingEntry(SettingRow::Sensitivity).initial);
    bool invertedLook = settingEntry(SettingRow::InvertedLook).initial != 0;
    int fieldOfView = static_cast<int>(settingEntry(SettingRow::FieldOfView).initial);
    float brightness = static_cast<float>(settingEntry(SettingRow::Brightness).initial);
    int volume = static_cast<int>(settingEntry(SettingRow::Volume).initial);
    LanguageChoice language =
        static_cast<LanguageChoice>(static_cast<int>(settingEntry(SettingRow::Language).initial));
};

// The ranges by name, for the code that speaks of one setting.
constexpr float SENSITIVITY_MIN = static_cast<float>(settingEntry(SettingRow::Sensitivity).low);
constexpr float SENSITIVITY_MAX = static_cast<float>(settingEntry(SettingRow::Sensitivity).high);
constexpr int FIELD_OF_VIEW_MIN = static_cast<int>(settingEntry(SettingRow::FieldOfView).low);
constexpr int FIELD_OF_VIEW_MAX = static_cast<int>(settingEntry(SettingRow::FieldOfView).high);
constexpr float BRIGHTNESS_MIN = static_cast<float>(settingEntry(SettingRow::Brightness).low);
constexpr float BRIGHTNESS_MAX = static_cast<float>(settingEntry(SettingRow::Brightness).high);

// A row's value as a number: the value itself, or the index of its answer.
double settingValue(const Settings& settings, SettingRow row);
// Puts a number into a row's setting as its type holds it (a float, an int
// rounded to the nearest, an answer's index); no clamping.
void setSettingValue(Settings& settings, SettingRow row, double value);

// The setting of a row one step up (steps > 0) or down (< 0), stopping at its
// ends; inverted look flips at every step, and the language goes through
// automatic, French and English, stopping at either end. Sensitivity goes by factors of
// the cube root of 2 (about 26 %) through 1, so thirteen steps span 0.25 to 4.
Settings changedSetting(const Settings& settings, SettingRow row, int steps);
// Where a row's value stands between its ends, 0 to 1 (0 or 1 for inverted
// look, 0, 0.5 or 1 for the language): what the panel's bar shows.
float settingFraction(const Settings& settings, SettingRow row);
// The answer a Switch or Choice row stands at (0 to answers - 1), 0 for the
// others.
int settingAnswer(const Settings& settings, SettingRow row);

// The pitch offset as the view takes it: the pointer's, or its opposite when
// the look is inverted.
int pitchOffset(int pointerOffset, const Settings& settings);
// The vertical field of view of the play projection, in degrees.
double fieldOfViewDegrees(const Settings& settings);
// A lamp colour as the brightness makes it: red, green and blue scaled, alpha
// kept.
std::array<float, 4> brightened(const std::array<float, 4>& colour, const Settings& settings);

// Settings within their ranges: a value out of range is brought to its end,
// and a value that is no number (NaN), or no answer, takes its default.
Settings clampedSettings(const Settings& settings);
bool operator==(const Settings& a, const Settings& b);
bool operator!=(const Settings& a, const Settings& b);
