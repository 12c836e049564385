// libFuzzer target: any bytes as the player's settings file. Nothing may
// crash; whatever is read lies within every setting's range, every problem
// names a line of the text, and the settings written from it read back the
// same without a problem; a change rewritten into it reads back as made.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/settings/settings.h"
#include "game/settings/settings_text.h"

namespace {

void check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SettingsReading reading = readSettingsText(text);
    const Settings& s = reading.settings;
    check(s.sensitivity >= SENSITIVITY_MIN && s.sensitivity <= SENSITIVITY_MAX);
    check(s.fieldOfView >= FIELD_OF_VIEW_MIN && s.fieldOfView <= FIELD_OF_VIEW_MAX);
    check(s.brightness >= BRIGHTNESS_MIN && s.brightness <= BRIGHTNESS_MAX);
    int lastLine = 0;
    for (const SettingsProblem& p : reading.problems) {
        check(p.line > lastLine && static_cast<std::size_t>(p.line) <= size);
        check(!p.message.empty());
        lastLine = p.line;
    }
    check(settingsProblemLine("settings", reading.problems).empty() == reading.problems.empty());

    const SettingsReading again = readSettingsText(settingsText(s));
    check(again.problems.empty());
    check(again.settings == s);
    // A change rewritten into the text reads back as the change, and the
    // settings it did not touch as they were.
    for (int row = 0; row < SETTING_ROWS; ++row) {
        const Settings changed = changedSetting(s, static_cast<SettingRow>(row), 1);
        check(readSettingsText(changedSettingsText(text, s, changed)).settings == changed);
    }
    for (int row = 0; row < SETTING_ROWS; ++row) {
        const float f = settingFraction(s, static_cast<SettingRow>(row));
        check(f >= 0.0f && f <= 1.0f);
    }
    return 0;
}
