// Reading and writing the settings file's "name = value" lines.
#include "game/settings/settings_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "language/messages.h"

namespace {

// A name quoted in a message stays short and printable, whatever the file
// holds.
constexpr std::size_t QUOTED_NAME_LENGTH = 40;

// Some editors begin a UTF-8 file with this byte-order mark.
const std::string BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string trimmed(const std::string& s)
{
    std::size_t begin = 0;
    std::size_t end = s.size();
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
    return shown;
}

// A whole finite number, in C notation; false for anything else.
bool readNumber(const std::string& value, double& number)
{
    if (value.empty()) {
        return false;
    }
    char* end = nullptr;
    number = std::strtod(value.c_str(), &end);
    return end == value.c_str() + value.size() && std::isfinite(number);
}

// The shortest text that the reader above turns back into the very same
// float: 1.1 is written "1.1", not "1.10000002".
std::string formatNumber(float value)
{
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<float>(std::strtod(text, nullptr)) == value) {
            break;
        }
    }
    return text;
}

SettingApplied unreadable(const char* name)
{
    return SettingApplied{false, formatted(tr("valeur illisible pour %s, valeur par défaut gardée"), {name})};
}

SettingApplied clampedOrTaken(bool outOfRange, const char* name, const std::string& to)
{
    if (!outOfRange) {
        return SettingApplied{true, ""};
    }
    return SettingApplied{true, formatted(tr("valeur hors limites pour %s, ramenée à %s"), {name, to})};
}

SettingApplied applySensitivity(Settings& settings, const std::string& value)
{
    double number = 0.0;
    if (!readNumber(value, number)) {
        return unreadable("sensitivity");
    }
    Settings wanted;
    wanted.sensitivity = static_cast<float>(number);
    settings.sensitivity = clampedSettings(wanted).sensitivity;
    return clampedOrTaken(number < SENSITIVITY_MIN || number > SENSITIVITY_MAX, "sensitivity",
                          formatNumber(settings.sensitivity));
}

SettingApplied applyInvertedLook(Settings& settings, const std::string& value)
{
    if (value == "on" || value == "1") {
        settings.invertedLook = true;
    } else if (value == "off" || value == "0") {
        settings.invertedLook = false;
    } else {
        return unreadable("inverted_look");
    }
    return SettingApplied{true, ""};
}

SettingApplied applyFieldOfView(Settings& settings, const std::string& value)
{
    double number = 0.0;
    if (!readNumber(value, number)) {
        return unreadable("field_of_view");
    }
    const bool outOfRange = number < FIELD_OF_VIEW_MIN || number > FIELD_OF_VIEW_MAX;
    if (outOfRange) {
        settings.fieldOfView = number < FIELD_OF_VIEW_MIN ? FIELD_OF_VIEW_MIN : FIELD_OF_VIEW_MAX;
    } else {
        settings.fieldOfView = static_cast<int>(std::lround(number));
    }
    return clampedOrTaken(outOfRange, "field_of_view", std::to_string(settings.fieldOfView));
}

SettingApplied applyBrightness(Settings& settings, const std::string& value)
{
    double number = 0.0;
    if (!readNumber(value, number)) {
        return unreadable("brightness");
    }
    Settings wanted;
    wanted.brightness = static_cast<float>(number);
    settings.brightness = clampedSettings(wanted).brightness;
    return clampedOrTaken(number < BRIGHTNESS_MIN || number > BRIGHTNESS_MAX, "brightness",
                          formatNumber(settings.brightness));
}

SettingApplied applyVolume(Settings& settings, const std::string& value)
{
    double number = 0.0;
    if (!readNumber(value, number)) {
        return unreadable("volume");
    }
    const bool outOfRange = number < VOLUME_MIN || number > VOLUME_MAX;
    if (outOfRange) {
        settings.volume = number < VOLUME_MIN ? VOLUME_MIN : VOLUME_MAX;
    } else {
        settings.volume = static_cast<int>(std::lround(number));
    }
    return clampedOrTaken(outOfRange, "volume", std::to_string(settings.volume));
}

// The language choices as the file writes them, in the row's order.
const char* const LANGUAGE_VALUES[] = {"auto", "fr", "en"};

SettingApplied applyLanguage(Settings& settings, const std::string& value)
{
    for (int k = 0; k < 3; ++k) {
        if (value == LANGUAGE_VALUES[k]) {
            settings.language = static_cast<LanguageChoice>(k);
            return SettingApplied{true, ""};
        }
    }
    return unreadable("language");
}

std::string languageText(const Settings& s)
{
    return LANGUAGE_VALUES[static_cast<int>(clampedSettings(s).language)];
}

std::string sensitivityText(const Settings& s)
{
    return formatNumber(s.sensitivity);
}

std::string invertedLookText(const Settings& s)
{
    return s.invertedLook ? "on" : "off";
}

std::string fieldOfViewText(const Settings& s)
{
    return std::to_string(s.fieldOfView);
}

std::string brightnessText(const Settings& s)
{
    return formatNumber(s.brightness);
}

std::string volumeText(const Settings& s)
{
    return std::to_string(s.volume);
}

// The file's settings, in the order a new file lists them.
const SettingKey SETTING_KEYS[] = {
    {"sensitivity", sensitivityText, applySensitivity},
    {"inverted_look", invertedLookText, applyInvertedLook},
    {"field_of_view", fieldOfViewText, applyFieldOfView},
    {"brightness", brightnessText, applyBrightness},
    {"volume", volumeText, applyVolume},
    {"language", languageText, applyLanguage},
};

const SettingKey* keyNamed(const std::string& name)
{
    for (const SettingKey& key : SETTING_KEYS) {
        if (name == key.name) {
            return &key;
        }
    }
    return nullptr;
}

// One line of a settings text cut into its parts.
struct SettingLine {
    bool isSetting = false; // a "name = value" line, whatever the name
    std::string name;
    std::string value;
};

SettingLine cutLine(const std::string& line)
{
    SettingLine cut;
    const std::string content = trimmed(line);
    if (content.empty() || content[0] == '#') {
        return cut;
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string::npos) {
        return cut;
    }
    cut.name = trimmed(content.substr(0, equals));
    cut.value = trimmed(content.substr(equals + 1));
    cut.isSetting = !cut.name.empty() && !cut.value.empty();
    return cut;
}

// The text's lines, each without its end of line.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) {
            lines.push_back(text.substr(begin));
            break;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

std::string withoutByteOrderMark(const std::string& text)
{
    return text.compare(0, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0 ? text.substr(BYTE_ORDER_MARK.size())
                                                                         : text;
}

} // namespace

const std::vector<SettingKey>& settingKeys()
{
    static const std::vector<SettingKey> keys(std::begin(SETTING_KEYS), std::end(SETTING_KEYS));
    return keys;
}

SettingsReading readSettingsText(const std::string& text)
{
    SettingsReading reading;
    const std::vector<std::string> lines = linesOf(withoutByteOrderMark(text));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string content = trimmed(lines[i]);
        if (content.empty() || content[0] == '#') {
            continue;
        }
        const SettingLine line = cutLine(lines[i]);
        std::string message;
        if (!line.isSetting) {
            message = tr("ligne illisible, ignorée");
        } else if (const SettingKey* key = keyNamed(line.name)) {
            message = key->apply(reading.settings, line.value).problem;
        } else {
            message = formatted(tr("réglage inconnu « %s », ignoré"), {quoted(line.name)});
        }
        if (!message.empty()) {
            reading.problems.push_back(SettingsProblem{static_cast<int>(i) + 1, message});
        }
    }
    return reading;
}

std::string settingsText(const Settings& settings)
{
    const Settings s = clampedSettings(settings);
    std::string text = "# Réglages de Mirevault, réécrits par le jeu à chaque changement.\n";
    for (const SettingKey& key : SETTING_KEYS) {
        text += std::string(key.name) + " = " + key.text(s) + "\n";
    }
    return text;
}

std::string changedSettingsText(const std::string& text, const Settings& before, const Settings& after)
{
    const bool marked = text.compare(0, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0;
    std::vector<std::string> lines = linesOf(marked ? text.substr(BYTE_ORDER_MARK.size()) : text);
    const Settings was = clampedSettings(before);
    const Settings now = clampedSettings(after);
    std::vector<std::string> appended;
    for (const SettingKey& key : SETTING_KEYS) {
        const std::string value = key.text(now);
        if (value == key.text(was)) {
            continue;
        }
        // The line the reader takes: the last one of this name it can use.
        std::size_t taken = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SettingLine line = cutLine(lines[i]);
            Settings scratch;
            if (line.isSetting && line.name == key.name && key.apply(scratch, line.value).used) {
                taken = i;
            }
        }
        const std::string written = std::string(key.name) + " = " + value;
        if (taken == lines.size()) {
            appended.push_back(written);
        } else {
            const bool crlf = !lines[taken].empty() && lines[taken].back() == '\r';
            lines[taken] = written + (crlf ? "\r" : "");
        }
    }
    std::string result = marked ? BYTE_ORDER_MARK : "";
    for (const std::string& line : lines) {
        result += line + "\n";
    }
    // A last line without its end of line keeps it that way.
    if (!text.empty() && text.back() != '\n' && appended.empty()) {
        result.pop_back();
    }
    for (const std::string& line : appended) {
        result += line + "\n";
    }
    return result;
}

std::string settingsProblemLine(const std::string& path, const std::vector<SettingsProblem>& problems)
{
    if (problems.empty()) {
        return "";
    }
    std::string line = formatted(tr("Réglages %s, ligne %s : %s"),
                                 {path, std::to_string(problems[0].line), problems[0].message});
    if (problems.size() == 2) {
        line += tr(" (et 1 autre ligne fautive)");
    } else if (problems.size() > 2) {
        line += formatted(tr(" (et %s autres lignes fautives)"), {std::to_string(problems.size() - 1)});
    }
    return line;
}
