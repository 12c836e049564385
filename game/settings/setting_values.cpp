// The settings panel's value texts.
#include "game/settings/setting_values.h"

#include <cmath>
#include <string>

namespace {

// A number of hundredths as units, the language's decimal sign and
// hundredths; no locale is asked, so the text is the same on every machine.
std::string hundredths(long value, Language language)
{
    const bool negative = value < 0;
    const long magnitude = negative ? -value : value;
    std::string cents = std::to_string(magnitude % 100);
    if (cents.size() < 2) {
        cents.insert(0, "0");
    }
    return (negative ? "-" : "") + std::to_string(magnitude / 100) +
           (language == Language::English ? "." : ",") + cents;
}

} // namespace

std::string factorText(float factor, Language language)
{
    return hundredths(std::lround(static_cast<double>(factor) * 100.0), language);
}

std::string degreesText(int degrees)
{
    return std::to_string(degrees) + "\u00b0";
}

std::string percentText(float share, Language language)
{
    return std::to_string(std::lround(static_cast<double>(share) * 100.0)) +
           (language == Language::English ? "%" : " %");
}

std::string yesNoText(bool yes, Language language)
{
    if (language == Language::English) {
        return yes ? "yes" : "no";
    }
    return yes ? "oui" : "non";
}

std::string settingValueText(const Settings& settings, SettingRow row, Language language)
{
    const Settings s = clampedSettings(settings);
    switch (row) {
    case SettingRow::Sensitivity:
        return factorText(s.sensitivity, language);
    case SettingRow::InvertedLook:
        return yesNoText(s.invertedLook, language);
    case SettingRow::FieldOfView:
        return degreesText(s.fieldOfView);
    case SettingRow::Brightness:
        return percentText(s.brightness, language);
    case SettingRow::Volume:
        return percentText(static_cast<float>(s.volume) / 100.0f, language);
    case SettingRow::Language:
        // As the panel's picture names the three answers.
        switch (s.language) {
        case LanguageChoice::Automatic:
            return "auto";
        case LanguageChoice::French:
            return "français";
        case LanguageChoice::English:
            return "English";
        }
        break;
    }
    return "";
}
