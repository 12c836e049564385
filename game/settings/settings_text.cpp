// Reading and writing the settings file's "name = value" lines.
#include "game/settings/settings_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "language/messages.h"

namespace {

// A name quoted in a message stays short and printable, whatever the file
// holds.
constexpr std::size_t QUOTED_NAME_LENGTH = 40;

// Some editors begin a UTF-8 file with this byte-order mark.
const std::string BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// '\n' is missing because linesOf has already cut on it; '\r' is here so that a line ending in
// "\r\n" trims to the same content as one ending in "\n".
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
    // On an empty string strtod converts nothing and leaves end at the start, which is also the
    // string's end, so the test below would accept it as 0.
    if (value.empty()) {
        return false;
    }
    char* end = nullptr;
    number = std::strtod(value.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12abc" leaves end short of the full
    // size and is refused. It also accepts "inf" and "nan", and turns "1e999" into infinity;
    // isfinite refuses those.
    return end == value.c_str() + value.size() && std::isfinite(number);
}

// The shortest text that the reader above turns back into the very same
// float: 1.1 is written "1.1", not "1.10000002".
std::string formatNumber(float value)
{
    char text[32];
    // Nine significant digits are enough to bring any finite float back exactly, so the loop ends
    // on a good text at the latest there. For 1.1f, one digit gives "1", which differs, and two
    // give "1.1", which matches.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<float>(std::strtod(text, nullptr)) == value) {
            break;
        }
    }
    return text;
}

// With used false, changedSettingsText passes over the line and leaves it as the player wrote it.
SettingApplied unreadable(const char* name)
{
    return SettingApplied{false, formatted(tr("valeur illisible pour %s, valeur par défaut gardée"), {name})};
}

// A value brought into range still counts as used: the line did set something, so it is the one
// changedSettingsText may rewrite.
SettingApplied clampedOrTaken(bool outOfRange, const char* name, const std::string& to)
{
    if (!outOfRange) {
        return SettingApplied{true, ""};
    }
    return SettingApplied{true, formatted(tr("valeur hors limites pour %s, ramenée à %s"), {name, to})};
}

// The number a number setting's file value reads as, brought into its
// range: a float as the setting holds it, a whole number rounded.
SettingApplied applyNumber(Settings& settings, const SettingEntry& entry, const std::string& value)
{
    double number = 0.0;
    if (!readNumber(value, number)) {
        return unreadable(entry.fileName);
    }
    const bool outOfRange = number < entry.low || number > entry.high;
    if (entry.kind == SettingKind::Whole) {
        setSettingValue(settings, entry.row,
                        outOfRange ? (number < entry.low ? entry.low : entry.high) : number);
        // The message quotes the value read back from the settings, not the file's, so it names
        // what is now in force.
        return clampedOrTaken(outOfRange, entry.fileName,
                              std::to_string(static_cast<int>(settingValue(settings, entry.row))));
    }
    setSettingValue(settings, entry.row, static_cast<float>(std::clamp(number, entry.low, entry.high)));
    return clampedOrTaken(outOfRange, entry.fileName,
                          formatNumber(static_cast<float>(settingValue(settings, entry.row))));
}

// An answer's file value: one of its words, or the other word it takes.
SettingApplied applyAnswer(Settings& settings, const SettingEntry& entry, const std::string& value)
{
    // The index of the matching word is what the setting stores. Matching is exact, case included,
    // and an entry without other words has a null fileAliases, hence the test before indexing it.
    for (int k = 0; k < entry.answers; ++k) {
        if (value == entry.fileWords[k] || (entry.fileAliases != nullptr && value == entry.fileAliases[k])) {
            setSettingValue(settings, entry.row, k);
            return SettingApplied{true, ""};
        }
    }
    return unreadable(entry.fileName);
}

SettingApplied applySetting(Settings& settings, const SettingEntry& entry, const std::string& value)
{
    return entry.kind == SettingKind::Switch || entry.kind == SettingKind::Choice
               ? applyAnswer(settings, entry, value)
               : applyNumber(settings, entry, value);
}

// A setting's value as the file writes it: the shortest float text that
// reads back the same, a whole number, or the answer's word.
std::string settingFileText(const Settings& settings, const SettingEntry& entry)
{
    const Settings s = clampedSettings(settings);
    switch (entry.kind) {
    case SettingKind::Ratio:
    case SettingKind::Stepped:
        return formatNumber(static_cast<float>(settingValue(s, entry.row)));
    case SettingKind::Whole:
        return std::to_string(static_cast<int>(settingValue(s, entry.row)));
    case SettingKind::Switch:
    case SettingKind::Choice:
        return entry.fileWords[settingAnswer(s, entry.row)];
    }
    // Reached only by a kind that is none of those above. Without a default label, a compiler that
    // checks enum switches can point out a kind added later.
    return "";
}

const SettingEntry* entryNamed(const std::string& name)
{
    for (const SettingEntry& entry : SETTING_TABLE) {
        if (name == entry.fileName) {
            return &entry;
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

// Cuts at the first '=', so "a = b = c" gives the name "a" and the value "b = c". A '#' counts
// only at the start of the line; after a value it is part of that value. A missing name or value
// leaves isSetting false.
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
    // A final '\n' adds no empty line: "a\nb\n" and "a\nb" both give two lines, so a caller that
    // must keep the difference has to look at the text itself. A '\r' stays at the end of its
    // line.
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

// Left in place, the mark would stick to the first line's name and make it unknown, or hide the
// '#' of a comment. A text shorter than the mark simply compares unequal.
std::string withoutByteOrderMark(const std::string& text)
{
    return text.compare(0, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0 ? text.substr(BYTE_ORDER_MARK.size())
                                                                         : text;
}

} // namespace

SettingsReading readSettingsText(const std::string& text)
{
    SettingsReading reading;
    const std::vector<std::string> lines = linesOf(withoutByteOrderMark(text));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string content = trimmed(lines[i]);
        // cutLine also answers isSetting false for blank lines and comments, so without this test
        // each of them would be reported as unreadable.
        if (content.empty() || content[0] == '#') {
            continue;
        }
        const SettingLine line = cutLine(lines[i]);
        std::string message;
        if (!line.isSetting) {
            message = tr("ligne illisible, ignorée");
        } else if (const SettingEntry* entry = entryNamed(line.name)) {
            // Changes reading.settings in place, in file order, which is how a later line wins. A
            // value that cannot be read returns before anything is set.
            message = applySetting(reading.settings, *entry, line.value).problem;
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
    // The leading '#' makes readSettingsText skip this line.
    std::string text = "# Réglages de Mirevault, réécrits par le jeu à chaque changement.\n";
    for (const SettingEntry& entry : SETTING_TABLE) {
        text += std::string(entry.fileName) + " = " + settingFileText(s, entry) + "\n";
    }
    return text;
}

// Settings are compared by the text the file would hold, so a difference that does not show in
// that text rewrites nothing. Changed lines are replaced at their own index, and new ones are
// gathered apart to follow all the old ones.
std::string changedSettingsText(const std::string& text, const Settings& before, const Settings& after)
{
    const bool marked = text.compare(0, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0;
    std::vector<std::string> lines = linesOf(marked ? text.substr(BYTE_ORDER_MARK.size()) : text);
    const Settings was = clampedSettings(before);
    const Settings now = clampedSettings(after);
    std::vector<std::string> appended;
    for (const SettingEntry& entry : SETTING_TABLE) {
        const std::string value = settingFileText(now, entry);
        if (value == settingFileText(was, entry)) {
            continue;
        }
        // The line the reader takes: the last one of this name it can use.
        std::size_t taken = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SettingLine line = cutLine(lines[i]);
            // A throwaway copy: only the verdict of applySetting matters here. Given "x = 5", "x =
            // 7" and "x = abc" for a number setting, the second line is taken, since the third is
            // not used by the reader either.
            Settings scratch;
            if (line.isSetting && line.name == entry.fileName &&
                applySetting(scratch, entry, line.value).used) {
                taken = i;
            }
        }
        const std::string written = std::string(entry.fileName) + " = " + value;
        // The index is still one past the end when no usable line has this name.
        if (taken == lines.size()) {
            appended.push_back(written);
        } else {
            // linesOf left the '\r' on the line, and the new text replaces the whole line, so it
            // has to be put back.
            const bool crlf = !lines[taken].empty() && lines[taken].back() == '\r';
            lines[taken] = written + (crlf ? "\r" : "");
        }
    }
    std::string result = marked ? BYTE_ORDER_MARK : "";
    for (const std::string& line : lines) {
        // The last line gets its '\n' too, so that an appended one does not run on from it: "a =
        // 1" with "b = 2" appended gives "a = 1\nb = 2\n".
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

// Names problems[0] as the first, which holds because readSettingsText adds them in line order.
std::string settingsProblemLine(const std::string& path, const std::vector<SettingsProblem>& problems)
{
    if (problems.empty()) {
        return "";
    }
    std::string line = formatted(tr("Réglages %s, ligne %s : %s"),
                                 {path, std::to_string(problems[0].line), problems[0].message});
    // Two problems leave one other, which needs the singular wording; three give "2 autres lignes
    // fautives".
    if (problems.size() == 2) {
        line += tr(" (et 1 autre ligne fautive)");
    } else if (problems.size() > 2) {
        line += formatted(tr(" (et %s autres lignes fautives)"), {std::to_string(problems.size() - 1)});
    }
    return line;
}
