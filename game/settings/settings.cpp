// The player's settings, their steps and what they mean to the game.
#include "game/settings/settings.h"

#include <algorithm>
#include <cmath>

namespace {

// Sensitivity steps: 2^(k/3) for k from -6 to 6.
constexpr int SENSITIVITY_STEPS_PER_DOUBLING = 3;
constexpr int SENSITIVITY_LOWEST_STEP = -6;
constexpr int SENSITIVITY_HIGHEST_STEP = 6;

int sensitivityStep(float sensitivity)
{
    const double k = std::round(SENSITIVITY_STEPS_PER_DOUBLING * std::log2(static_cast<double>(sensitivity)));
    return std::clamp(static_cast<int>(k), SENSITIVITY_LOWEST_STEP, SENSITIVITY_HIGHEST_STEP);
}

float sensitivityOfStep(int step)
{
    return static_cast<float>(std::exp2(static_cast<double>(step) / SENSITIVITY_STEPS_PER_DOUBLING));
}

// The language choices in the row's order: automatic, French, English.
constexpr int LANGUAGE_CHOICES = 3;

int languageIndex(LanguageChoice choice)
{
    const int index = static_cast<int>(choice);
    return index >= 0 && index < LANGUAGE_CHOICES ? index : 0;
}

float clampedOr(float value, float low, float high, float fallback)
{
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

} // namespace

Settings changedSetting(const Settings& settings, SettingRow row, int steps)
{
    Settings s = clampedSettings(settings);
    if (steps == 0) {
        return s;
    }
    switch (row) {
    case SettingRow::Sensitivity:
        // From a value between two steps (a hand-edited file), the first
        // step lands on the nearest one past it.
        {
            const int now = sensitivityStep(s.sensitivity);
            int next = now + steps;
            if (steps > 0 && sensitivityOfStep(now) > s.sensitivity) {
                next -= 1;
            } else if (steps < 0 && sensitivityOfStep(now) < s.sensitivity) {
                next += 1;
            }
            s.sensitivity =
                sensitivityOfStep(std::clamp(next, SENSITIVITY_LOWEST_STEP, SENSITIVITY_HIGHEST_STEP));
        }
        break;
    case SettingRow::InvertedLook:
        if (steps % 2 != 0) {
            s.invertedLook = !s.invertedLook;
        }
        break;
    case SettingRow::FieldOfView:
        s.fieldOfView =
            std::clamp(s.fieldOfView + steps * FIELD_OF_VIEW_STEP, FIELD_OF_VIEW_MIN, FIELD_OF_VIEW_MAX);
        break;
    case SettingRow::Brightness:
        s.brightness = std::clamp(s.brightness + static_cast<float>(steps) * BRIGHTNESS_STEP, BRIGHTNESS_MIN,
                                  BRIGHTNESS_MAX);
        break;
    case SettingRow::Volume:
        s.volume = std::clamp(s.volume + steps * VOLUME_STEP, VOLUME_MIN, VOLUME_MAX);
        break;
    case SettingRow::Language:
        s.language = static_cast<LanguageChoice>(
            std::clamp(languageIndex(s.language) + steps, 0, LANGUAGE_CHOICES - 1));
        break;
    }
    return s;
}

float settingFraction(const Settings& settings, SettingRow row)
{
    const Settings s = clampedSettings(settings);
    switch (row) {
    case SettingRow::Sensitivity:
        // Even steps along the bar: the scale is one of ratios.
        return static_cast<float>((std::log2(static_cast<double>(s.sensitivity)) + 2.0) / 4.0);
    case SettingRow::InvertedLook:
        return s.invertedLook ? 1.0f : 0.0f;
    case SettingRow::FieldOfView:
        return static_cast<float>(s.fieldOfView - FIELD_OF_VIEW_MIN) /
               static_cast<float>(FIELD_OF_VIEW_MAX - FIELD_OF_VIEW_MIN);
    case SettingRow::Brightness:
        return (s.brightness - BRIGHTNESS_MIN) / (BRIGHTNESS_MAX - BRIGHTNESS_MIN);
    case SettingRow::Volume:
        return static_cast<float>(s.volume - VOLUME_MIN) / static_cast<float>(VOLUME_MAX - VOLUME_MIN);
    case SettingRow::Language:
        return static_cast<float>(languageIndex(s.language)) / (LANGUAGE_CHOICES - 1);
    }
    return 0.0f;
}

int pitchOffset(int pointerOffset, const Settings& settings)
{
    return settings.invertedLook ? -pointerOffset : pointerOffset;
}

double fieldOfViewDegrees(const Settings& settings)
{
    return static_cast<double>(std::clamp(settings.fieldOfView, FIELD_OF_VIEW_MIN, FIELD_OF_VIEW_MAX));
}

std::array<float, 4> brightened(const std::array<float, 4>& colour, const Settings& settings)
{
    const float b = clampedOr(settings.brightness, BRIGHTNESS_MIN, BRIGHTNESS_MAX, 1.0f);
    return std::array<float, 4>{colour[0] * b, colour[1] * b, colour[2] * b, colour[3]};
}

Settings clampedSettings(const Settings& settings)
{
    const Settings defaults;
    Settings s = settings;
    s.sensitivity = clampedOr(s.sensitivity, SENSITIVITY_MIN, SENSITIVITY_MAX, defaults.sensitivity);
    s.fieldOfView = std::clamp(s.fieldOfView, FIELD_OF_VIEW_MIN, FIELD_OF_VIEW_MAX);
    s.brightness = clampedOr(s.brightness, BRIGHTNESS_MIN, BRIGHTNESS_MAX, defaults.brightness);
    s.volume = std::clamp(s.volume, VOLUME_MIN, VOLUME_MAX);
    s.language = static_cast<LanguageChoice>(languageIndex(s.language));
    return s;
}

bool operator==(const Settings& a, const Settings& b)
{
    return a.sensitivity == b.sensitivity && a.invertedLook == b.invertedLook &&
           a.fieldOfView == b.fieldOfView && a.brightness == b.brightness && a.volume == b.volume &&
           a.language == b.language;
}

bool operator!=(const Settings& a, const Settings& b)
{
    return !(a == b);
}
