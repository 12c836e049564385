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

// A percentage rounded to a whole one, the sign after it: French puts a
// space before the sign, English none.
std::string wholePercentText(double percent, Language language)
{
    return std::to_string(std::lround(percent)) + (language == Language::English ? "%" : " %");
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
    return wholePercentText(static_cast<double>(share) * 100.0, language);
}

std::string yesNoText(bool yes, Language language)
{
    return YES_NO_ANSWERS[static_cast<int>(language)][yes ? 1 : 0];
}

std::string settingValueText(const Settings& settings, SettingRow row, Language language)
{
    const Settings s = clampedSettings(settings);
    const SettingEntry& entry = settingEntry(row);
    const double value = settingValue(s, row);
    switch (entry.shown) {
    case SettingShown::Factor:
        return factorText(static_cast<float>(value), language);
    case SettingShown::Answers:
        return entry.answerTexts[static_cast<int>(language)][settingAnswer(s, row)];
    case SettingShown::Degrees:
        return degreesText(static_cast<int>(value));
    case SettingShown::Percent:
        return wholePercentText(value * entry.percentPerUnit, language);
    }
    return "";
}
