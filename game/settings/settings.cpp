// The player's settings as SETTING_TABLE declares them: their steps, their
// ranges and what they mean to the game.
#include "game/settings/settings.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps, clamps, measures and compares settings by looking up their SETTING_TABLE entries, so an
// entry's kind decides the arithmetic. settingValue and setSettingValue carry values between the
// typed fields of Settings and the doubles the table is written in. changedSetting and
// settingFraction work on a copy that has been through clampedSettings, so their arithmetic can
// count on values within range. No state is kept here: setSettingValue writes into its argument,
// and the others return a value or a new Settings.
static_assert(
    [] {
        // settingEntry uses the row's number as an index, so an entry out of place would give one
        // setting the range and kind of another. The check runs while compiling.
        for (int row = 0; row < SETTING_ROWS; ++row) {
            if (static_cast<int>(SETTING_TABLE[row].row) != row) {
                return false;
            }
        }
        return true;
    }(),
    "SETTING_TABLE lists the settings in the rows' order");

// A Ratio setting's steps: value 2^(k / steps per doubling) is step k, and
// the ends are whole steps (2^(-6/3) = 0.25 to 2^(6/3) = 4 for sensitivity).
int stepOfEnd(const SettingEntry& entry, double end)
{
    // Rounded, not truncated: a logarithm that falls a hair short of a whole number would
    // otherwise lose a step.
    return static_cast<int>(std::lround(entry.step * std::log2(end)));
}

// The step nearest to value on the logarithmic scale: for sensitivity 0.3, 3 * log2(0.3) is about
// -5.2, so step -5. The value must be finite and above zero, or the logarithm has no whole number
// to give; changedSetting passes a clamped one.
int ratioStep(const SettingEntry& entry, float value)
{
    const double k = std::round(entry.step * std::log2(static_cast<double>(value)));
    return std::clamp(static_cast<int>(k), stepOfEnd(entry, entry.low), stepOfEnd(entry, entry.high));
}

float ratioOfStep(const SettingEntry& entry, int step)
{
    // The inverse of ratioStep: with 3 steps per doubling, step 0 is exactly 1, step 1 about 1.26
    // and step 3 exactly 2.
    return static_cast<float>(std::exp2(static_cast<double>(step) / entry.step));
}

float clampedOr(float value, float low, float high, float fallback)
{
    // NaN is tested first because its comparisons are all false, so std::clamp would hand it back
    // unchanged. Infinities need no such case and go to an end.
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

// A row's value as its type holds it.
float floatValue(const Settings& s, SettingRow row)
{
    return static_cast<float>(settingValue(s, row));
}

int intValue(const Settings& s, SettingRow row)
{
    return static_cast<int>(settingValue(s, row));
}

} // namespace

// Every field type here fits a double exactly, so a value read here and put back by
// setSettingValue is unchanged.
double settingValue(const Settings& s, SettingRow row)
{
    switch (row) {
    case SettingRow::Sensitivity:
        return static_cast<double>(s.sensitivity);
    case SettingRow::InvertedLook:
        return s.invertedLook ? 1.0 : 0.0;
    case SettingRow::FieldOfView:
        return s.fieldOfView;
    case SettingRow::Brightness:
        return static_cast<double>(s.brightness);
    case SettingRow::Volume:
        return s.volume;
    case SettingRow::Language:
        return static_cast<int>(s.language);
    }
    // Reached only when row holds a number that is none of the enumerators.
    return 0.0;
}

void setSettingValue(Settings& s, SettingRow row, double value)
{
    switch (row) {
    case SettingRow::Sensitivity:
        s.sensitivity = static_cast<float>(value);
        break;
    case SettingRow::InvertedLook:
        s.invertedLook = value != 0.0;
        break;
    case SettingRow::FieldOfView:
        s.fieldOfView = static_cast<int>(std::lround(value));
        break;
    case SettingRow::Brightness:
        s.brightness = static_cast<float>(value);
        break;
    case SettingRow::Volume:
        s.volume = static_cast<int>(std::lround(value));
        break;
    case SettingRow::Language:
        // The number is not checked against the answers here; clampedSettings replaces an index
        // outside them.
        s.language = static_cast<LanguageChoice>(static_cast<int>(std::lround(value)));
        break;
    }
}

Settings changedSetting(const Settings& settings, SettingRow row, int steps)
{
    // Even a call with no steps returns clamped settings, so the result can differ from the
    // argument.
    Settings s = clampedSettings(settings);
    if (steps == 0) {
        return s;
    }
    const SettingEntry& entry = settingEntry(row);
    switch (entry.kind) {
    case SettingKind::Ratio:
        // From a value between two steps (a hand-edited file), the first
        // step lands on the nearest one past it.
        {
            const float value = floatValue(s, row);
            const int now = ratioStep(entry, value);
            // Sensitivity 1.1 is nearest to step 0, which is 1.0. One step up goes to step 1,
            // about 1.26; one step down would aim at step -1, but 1.0 already lies below 1.1, so
            // the correction stops it at step 0.
            int next = now + steps;
            // The nearest step already lies above the value, so reaching it uses up one of the
            // steps: 1.2 rounds to step 1, and one step up gives 1.26 rather than 1.59. A value
            // exactly on a step fails both tests and moves the full count.
            if (steps > 0 && ratioOfStep(entry, now) > value) {
                next -= 1;
            } else if (steps < 0 && ratioOfStep(entry, now) < value) {
                next += 1;
            }
            setSettingValue(s, row,
                            ratioOfStep(entry, std::clamp(next, stepOfEnd(entry, entry.low),
                                                          stepOfEnd(entry, entry.high))));
        }
        break;
    case SettingKind::Switch:
        // An even number of flips ends where it began. Comparing with 0 rather than 1 also covers
        // negative counts, as -1 % 2 is -1.
        if (steps % 2 != 0) {
            setSettingValue(s, row, intValue(s, row) != 0 ? 0.0 : 1.0);
        }
        break;
    case SettingKind::Whole:
        // Counted from the value itself, not from a grid: a field of view of 52 goes up to 57, and
        // 88 stops at 90.
        setSettingValue(s, row,
                        std::clamp(intValue(s, row) + steps * static_cast<int>(entry.step),
                                   static_cast<int>(entry.low), static_cast<int>(entry.high)));
        break;
    case SettingKind::Stepped:
        setSettingValue(
            s, row,
            std::clamp(floatValue(s, row) + static_cast<float>(steps) * static_cast<float>(entry.step),
                       static_cast<float>(entry.low), static_cast<float>(entry.high)));
        break;
    case SettingKind::Choice:
        // Clamped, not wrapped: a step up from the last answer stays there.
        setSettingValue(s, row, std::clamp(intValue(s, row) + steps, 0, entry.answers - 1));
        break;
    }
    return s;
}

float settingFraction(const Settings& settings, SettingRow row)
{
    // Clamping keeps the result between 0 and 1, and keeps zero and negative numbers away from the
    // logarithm below.
    const Settings s = clampedSettings(settings);
    const SettingEntry& entry = settingEntry(row);
    switch (entry.kind) {
    case SettingKind::Ratio:
        // Even steps along the bar: the scale is one of ratios.
        return static_cast<float>((std::log2(settingValue(s, row)) - std::log2(entry.low)) /
                                  (std::log2(entry.high) - std::log2(entry.low)));
    case SettingKind::Switch:
        return intValue(s, row) != 0 ? 1.0f : 0.0f;
    case SettingKind::Whole:
        // Volume 80 in 0 to 100 gives 0.8. The subtraction is done in whole numbers and the
        // division in floats, which keeps the fraction.
        return static_cast<float>(intValue(s, row) - static_cast<int>(entry.low)) /
               static_cast<float>(static_cast<int>(entry.high) - static_cast<int>(entry.low));
    case SettingKind::Stepped:
        return (floatValue(s, row) - static_cast<float>(entry.low)) /
               (static_cast<float>(entry.high) - static_cast<float>(entry.low));
    case SettingKind::Choice:
        // The last index is answers - 1, so the last answer fills the bar; a Choice entry
        // therefore needs at least two answers to avoid dividing by zero.
        return static_cast<float>(intValue(s, row)) / static_cast<float>(entry.answers - 1);
    }
    return 0.0f;
}

int settingAnswer(const Settings& settings, SettingRow row)
{
    const SettingKind kind = settingEntry(row).kind;
    // Clamped so that the index can be used on the entry's answer arrays even when the language
    // held is none of the choices.
    return kind == SettingKind::Switch || kind == SettingKind::Choice
               ? intValue(clampedSettings(settings), row)
               : 0;
}

int pitchOffset(int pointerOffset, const Settings& settings)
{
    return settings.invertedLook ? -pointerOffset : pointerOffset;
}

double fieldOfViewDegrees(const Settings& settings)
{
    // Clamped again here because the caller's settings may not have been through clampedSettings.
    return static_cast<double>(std::clamp(settings.fieldOfView, FIELD_OF_VIEW_MIN, FIELD_OF_VIEW_MAX));
}

std::array<float, 4> brightened(const std::array<float, 4>& colour, const Settings& settings)
{
    // NaN falls back to the default brightness, which leaves the colour as it is. The product is
    // not limited to 1: at brightness 2, a channel of 0.8 becomes 1.6.
    const float b = clampedOr(settings.brightness, BRIGHTNESS_MIN, BRIGHTNESS_MAX, Settings{}.brightness);
    return std::array<float, 4>{colour[0] * b, colour[1] * b, colour[2] * b, colour[3]};
}

Settings clampedSettings(const Settings& settings)
{
    // Works on a copy, entry by entry; a new row of an existing kind is covered once settingValue
    // and setSettingValue know it.
    Settings s = settings;
    for (const SettingEntry& entry : SETTING_TABLE) {
        const SettingRow row = entry.row;
        switch (entry.kind) {
        case SettingKind::Ratio:
        case SettingKind::Stepped:
            setSettingValue(s, row,
                            clampedOr(floatValue(s, row), static_cast<float>(entry.low),
                                      static_cast<float>(entry.high), static_cast<float>(entry.initial)));
            break;
        case SettingKind::Whole:
            setSettingValue(
                s, row,
                std::clamp(intValue(s, row), static_cast<int>(entry.low), static_cast<int>(entry.high)));
            break;
        case SettingKind::Switch:
            // A bool holds nothing but its two answers, so there is nothing to bring into range.
            break;
        case SettingKind::Choice:
            // An unknown answer has no nearest neighbour that would mean anything, so it takes the
            // default instead of an end: index 7 becomes 0, not 2.
            if (intValue(s, row) < 0 || intValue(s, row) >= entry.answers) {
                setSettingValue(s, row, entry.initial);
            }
            break;
        }
    }
    return s;
}

// Exact comparison without clamping or tolerance. NaN equals nothing, so settings holding one
// differ even from themselves.
bool operator==(const Settings& a, const Settings& b)
{
    for (const SettingEntry& entry : SETTING_TABLE) {
        if (!(settingValue(a, entry.row) == settingValue(b, entry.row))) {
            return false;
        }
    }
    return true;
}

bool operator!=(const Settings& a, const Settings& b)
{
    return !(a == b);
}
