// Reading and writing the settings file's "name = value" lines.
#include "core/settings/settings_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// The names in the file.
const char* const SENSITIVITY = "sensitivity";
const char* const INVERTED_LOOK = "inverted_look";
const char* const FIELD_OF_VIEW = "field_of_view";
const char* const BRIGHTNESS = "brightness";
const char* const VOLUME = "volume";

// A name quoted in a message stays short and printable, whatever the file
// holds.
constexpr std::size_t QUOTED_NAME_LENGTH = 40;

bool isBlank(char c)
{
    // '\r' counts as blank so that lines ending in CR LF read like those ending in LF. '\n' is
    // absent because std::getline has already removed it.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string trimmed(const std::string& s)
{
    std::size_t begin = 0;
    std::size_t end = s.size();
    // The begin < end test comes before the character is read, so an empty or all-blank string
    // stops here and gives "".
    while (begin < end && isBlank(s[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(s[end - 1])) {
        --end;
    }
    return s.substr(begin, end - begin);
}

std::string quoted(const std::string& name)
{
    std::string shown;
    for (char c : name.substr(0, QUOTED_NAME_LENGTH)) {
        shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    if (name.size() > QUOTED_NAME_LENGTH) {
        shown += "...";
    }
    return "« " + shown + " »";
}

// A whole finite number, in C notation; false for anything else.
bool readNumber(const std::string& value, double& number)
{
    if (value.empty()) {
        return false;
    }
    char* end = nullptr;
    number = std::strtod(value.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12abc" leaves end short of the
    // string's end and is refused. The finite test refuses "inf", "nan" and overflows such as
    // "1e999". number may have been overwritten even when the answer is false.
    return end == value.c_str() + value.size() && std::isfinite(number);
}

std::string formatNumber(double value)
{
    char text[32];
    // Nine significant digits are enough for a float to be read back as the same float, and %g
    // drops trailing zeros, so 1.0 is written "1".
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string valueUnreadable(const char* name)
{
    return std::string("valeur illisible pour ") + name + ", valeur par défaut gardée";
}

std::string valueClamped(const char* name, const std::string& to)
{
    return std::string("valeur hors limites pour ") + name + ", ramenée à " + to;
}

// Applies one "name = value" pair; returns the problem's message, or "".
std::string applySetting(Settings& settings, const std::string& name, const std::string& value)
{
    double number = 0.0;
    // Tested apart because its values are words, not numbers. The comparison is exact: "On" or
    // "true" is reported as unreadable and leaves the field as it was.
    if (name == INVERTED_LOOK) {
        if (value == "on" || value == "1") {
            settings.invertedLook = true;
        } else if (value == "off" || value == "0") {
            settings.invertedLook = false;
        } else {
            return valueUnreadable(INVERTED_LOOK);
        }
        return "";
    }
    if (name == SENSITIVITY) {
        if (!readNumber(value, number)) {
            return valueUnreadable(SENSITIVITY);
        }
        const float wanted = static_cast<float>(number);
        // The temporary Settings serves only to pass one value through clampedSettings; its other
        // fields are fillers and are dropped. Its values are positional, so they must follow the
        // order of the struct's fields.
        settings.sensitivity = clampedSettings(Settings{wanted, false, 50, 1.0f}).sensitivity;
        if (number < SENSITIVITY_MIN || number > SENSITIVITY_MAX) {
            return valueClamped(SENSITIVITY, formatNumber(settings.sensitivity));
        }
        return "";
    }
    if (name == FIELD_OF_VIEW) {
        if (!readNumber(value, number)) {
            return valueUnreadable(FIELD_OF_VIEW);
        }
        // The range is tested on the double before any conversion to a whole number: a value such
        // as 1e300 fits no long, and std::lround would have no defined result for it.
        if (number < FIELD_OF_VIEW_MIN || number > FIELD_OF_VIEW_MAX) {
            settings.fieldOfView = number < FIELD_OF_VIEW_MIN ? FIELD_OF_VIEW_MIN : FIELD_OF_VIEW_MAX;
            return valueClamped(FIELD_OF_VIEW, std::to_string(settings.fieldOfView));
        }
        settings.fieldOfView = static_cast<int>(std::lround(number));
        return "";
    }
    if (name == BRIGHTNESS) {
        if (!readNumber(value, number)) {
            return valueUnreadable(BRIGHTNESS);
        }
        // Same borrowed clamp as for the sensitivity, with the value in the fourth place.
        settings.brightness =
            clampedSettings(Settings{1.0f, false, 50, static_cast<float>(number)}).brightness;
        if (number < BRIGHTNESS_MIN || number > BRIGHTNESS_MAX) {
            return valueClamped(BRIGHTNESS, formatNumber(settings.brightness));
        }
        return "";
    }
    if (name == VOLUME) {
        if (!readNumber(value, number)) {
            return valueUnreadable(VOLUME);
        }
        // As for the field of view, the bounds are tested before rounding.
        if (number < VOLUME_MIN || number > VOLUME_MAX) {
            settings.volume = number < VOLUME_MIN ? VOLUME_MIN : VOLUME_MAX;
            return valueClamped(VOLUME, std::to_string(settings.volume));
        }
        settings.volume = static_cast<int>(std::lround(number));
        return "";
    }
    // An unknown name changes no field; quoted keeps the message short whatever the name holds.
    return "réglage inconnu " + quoted(name) + ", ignoré";
}

} // namespace

SettingsReading readSettingsText(const std::string& text)
{
    // Starts from the defaults, and each accepted line overwrites its own field, which is why a
    // later line for the same name wins.
    SettingsReading reading;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank lines and comments are skipped, so that the number matches the line
        // in the player's editor.
        ++number;
        const std::string content = trimmed(line);
        // '#' marks a comment only at the start of the trimmed line: in "volume = 50 # low" the
        // value is "50 # low", which is unreadable.
        if (content.empty() || content[0] == '#') {
            continue;
        }
        const std::size_t equals = content.find('=');
        // Without an '=' both parts stay empty and the line is reported below. Only the first '='
        // splits: "volume = 5 = 6" has the value "5 = 6", which readNumber refuses.
        const std::string name = equals == std::string::npos ? "" : trimmed(content.substr(0, equals));
        const std::string value = equals == std::string::npos ? "" : trimmed(content.substr(equals + 1));
        std::string message;
        if (name.empty() || value.empty()) {
            message = "ligne illisible, ignorée";
        } else {
            message = applySetting(reading.settings, name, value);
        }
        // A message does not mean the line was dropped: a value out of range has been applied at
        // its bound and is reported too.
        if (!message.empty()) {
            reading.problems.push_back(SettingsProblem{number, message});
        }
    }
    return reading;
}

std::string settingsText(const Settings& settings)
{
    const Settings s = clampedSettings(settings);
    std::string text = "# Réglages de Mirevault, réécrits par le jeu à chaque changement.\n";
    text += std::string(SENSITIVITY) + " = " + formatNumber(s.sensitivity) + "\n";
    // Must stay a word that applySetting accepts, or the file would not read back.
    text += std::string(INVERTED_LOOK) + " = " + (s.invertedLook ? "on" : "off") + "\n";
    text += std::string(FIELD_OF_VIEW) + " = " + std::to_string(s.fieldOfView) + "\n";
    text += std::string(BRIGHTNESS) + " = " + formatNumber(s.brightness) + "\n";
    text += std::string(VOLUME) + " = " + std::to_string(s.volume) + "\n";
    return text;
}

std::string settingsProblemLine(const std::string& path, const std::vector<SettingsProblem>& problems)
{
    if (problems.empty()) {
        return "";
    }
    // The first entry is the earliest faulty line, since readSettingsText adds problems in file
    // order.
    std::string line =
        "Réglages " + path + ", ligne " + std::to_string(problems[0].line) + " : " + problems[0].message;
    // French needs its own singular here: two problems leave "1 autre ligne", three leave "2
    // autres lignes".
    if (problems.size() == 2) {
        line += " (et 1 autre ligne fautive)";
    } else if (problems.size() > 2) {
        line += " (et " + std::to_string(problems.size() - 1) + " autres lignes fautives)";
    }
    return line;
}
