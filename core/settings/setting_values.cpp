// The settings panel's value texts.
#include "core/settings/setting_values.h"

#include <cmath>
#include <string>

namespace {

// A number of hundredths as "units,hundredths"; no locale is asked, so the
// text is the same on every machine.
std::string hundredths(long value)
{
    // The sign is kept apart because integer division would lose it: -5 has 0 units, yet must read
    // "-0,05".
    const bool negative = value < 0;
    const long magnitude = negative ? -value : value;
    std::string cents = std::to_string(magnitude % 100);
    // Pads a lone digit: 105 leaves 5 as its remainder, which must read "1,05" and not "1,5".
    if (cents.size() < 2) {
        cents.insert(0, "0");
    }
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + "," + cents;
}

} // namespace

std::string factorText(float factor)
{
    // std::lround takes halves away from zero, and the product is formed in double, so 1.0 gives
    // 100 and then "1,00".
    return hundredths(std::lround(static_cast<double>(factor) * 100.0));
}

std::string degreesText(int degrees)
{
    return std::to_string(degrees) + "\u00b0";
}

std::string percentText(float share)
{
    return std::to_string(std::lround(static_cast<double>(share) * 100.0)) + " %";
}

std::string yesNoText(bool yes)
{
    return yes ? "oui" : "non";
}

std::string settingValueText(const Settings& settings, SettingRow row)
{
    const Settings s = clampedSettings(settings);
    switch (row) {
    case SettingRow::Sensitivity:
        return factorText(s.sensitivity);
    case SettingRow::InvertedLook:
        return yesNoText(s.invertedLook);
    case SettingRow::FieldOfView:
        return degreesText(s.fieldOfView);
    case SettingRow::Brightness:
        return percentText(s.brightness);
    case SettingRow::Volume:
        // Volume is held in whole percent while percentText expects a share: 50 becomes 0.5 here
        // and "50 %" there.
        return percentText(static_cast<float>(s.volume) / 100.0f);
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
    // Reached when the row or the language matches none of the cases above, so the caller still
    // gets a string.
    return "";
}
