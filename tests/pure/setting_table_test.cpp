// The table that declares every setting once: its entries must agree with
// themselves, with the panel's picture and with the settings record.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/settings/setting_values.h"
#include "game/settings/settings.h"
#include "game/settings/settings_text.h"

namespace {

// Whether value lies a whole number of steps from the entry's low end (to a
// float's precision: the settings hold floats).
bool onStep(const SettingEntry& entry, double value)
{
    double steps = 0.0;
    if (entry.kind == SettingKind::Ratio) {
        // A Ratio entry has entry.step steps to each doubling, so the count is a logarithm and low
        // must be above 0. With low 1 and step 2, the value 2 lies 2 * log2(2) = 2 steps up and
        // 1.414 lies one.
        steps = entry.step * std::log2(value / entry.low);
    } else {
        steps = (value - entry.low) / entry.step;
    }
    // Measured to the nearest whole number on either side, so 2.999999 steps passes as well as
    // 3.000001.
    return std::fabs(steps - std::round(steps)) < 1e-5;
}

// The quoted words of a bash array assignment "name=(...)" in the script.
std::vector<std::string> scriptWords(const std::string& script, const std::string& name)
{
    const std::size_t at = script.find(name + "=(");
    // A missing array gives an empty list, which the callers' size checks turn into a failure.
    if (at == std::string::npos) {
        return {};
    }
    // The list ends at the first closing bracket, so a word in the array must not contain one.
    const std::size_t end = script.find(')', at);
    // Kept in a named variable because the regex iterators point into it for as long as the loop
    // runs.
    const std::string list = script.substr(at, end - at);
    std::vector<std::string> words;
    const std::regex quoted("\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), quoted); it != std::sregex_iterator();
         ++it) {
        words.push_back((*it)[1]);
    }
    return words;
}

} // namespace

TEST(SettingTable, EveryDefaultLiesInItsRangeOnAStep)
{
    for (const SettingEntry& entry : SETTING_TABLE) {
        SCOPED_TRACE(entry.fileName);
        EXPECT_LT(entry.low, entry.high);
        EXPECT_GT(entry.step, 0.0);
        EXPECT_GE(entry.initial, entry.low);
        EXPECT_LE(entry.initial, entry.high);
        EXPECT_TRUE(onStep(entry, entry.initial)) << "the panel could never step back to the default";
        EXPECT_TRUE(onStep(entry, entry.high)) << "the top end is out of the steps' reach";
        // The record's defaults are the table's.
        EXPECT_EQ(settingValue(Settings{}, entry.row), entry.initial);
        // Clamping must leave the defaults untouched, or a fresh record would change on its first
        // pass through it.
        EXPECT_EQ(clampedSettings(Settings{}), Settings{});
        if (entry.kind == SettingKind::Switch || entry.kind == SettingKind::Choice) {
            EXPECT_EQ(entry.low, 0.0);
            // Answers are numbered from 0, so a row with two of them runs from 0 to 1.
            EXPECT_EQ(entry.high, entry.answers - 1.0);
            EXPECT_EQ(entry.step, 1.0);
        }
        if (entry.kind == SettingKind::Whole) {
            EXPECT_EQ(entry.step, std::round(entry.step)) << "a whole setting steps by whole numbers";
        }
    }
    EXPECT_EQ(Settings{}.fieldOfView, DEFAULT_FIELD_OF_VIEW) << "the view's default is the setting's";
}

// Walking a row from its bottom to its top by the panel's steps passes every
// step once and shows each as its own text, read back from the file the same.
TEST(SettingTable, EachRowWalksItsRangeStepByStep)
{
    for (const SettingEntry& entry : SETTING_TABLE) {
        SCOPED_TRACE(entry.fileName);
        // More steps down than any row has, as the walk below allows fewer than 100, so every row
        // must land on its low end.
        Settings s = changedSetting(Settings{}, entry.row, -1000);
        EXPECT_EQ(settingValue(s, entry.row), entry.low);
        std::set<std::string> french, english;
        int steps = 0;
        for (;;) {
            EXPECT_TRUE(onStep(entry, settingValue(s, entry.row))) << settingValue(s, entry.row);
            french.insert(settingValueText(s, entry.row, Language::French));
            english.insert(settingValueText(s, entry.row, Language::English));
            const SettingsReading back = readSettingsText(settingsText(s));
            EXPECT_TRUE(back.problems.empty());
            // The comparison covers the whole record, so the text has to carry each value closely
            // enough to give the same one back.
            EXPECT_EQ(back.settings, s);
            const Settings next = changedSetting(s, entry.row, 1);
            // At the top a further step normally changes nothing, which ends the walk. A Switch is
            // stopped by its value instead, so the walk does not depend on what one more step does
            // to it.
            if (next == s ||
                (entry.kind == SettingKind::Switch && settingValue(s, entry.row) == entry.high)) {
                break;
            }
            s = next;
            ++steps;
            // Ends the test if a row never reaches a stop, instead of looping for ever.
            ASSERT_LT(steps, 100);
        }
        EXPECT_EQ(settingValue(s, entry.row), entry.high);
        // The starting value counts too: a row walked in 4 steps must have shown 5 different
        // texts.
        EXPECT_EQ(french.size(), static_cast<std::size_t>(steps) + 1)
            << "two steps look the same on the panel";
        EXPECT_EQ(english.size(), static_cast<std::size_t>(steps) + 1)
            << "two steps look the same in English";
    }
}

TEST(SettingTable, NamesLabelsAndAnswersAreOnePerSetting)
{
    std::set<std::string> names, labels;
    for (const SettingEntry& entry : SETTING_TABLE) {
        SCOPED_TRACE(entry.fileName);
        EXPECT_TRUE(names.insert(entry.fileName).second) << "two settings share a file name";
        EXPECT_TRUE(labels.insert(entry.label).second) << "two rows share a label";
        EXPECT_EQ(std::regex_match(entry.fileName, std::regex("[a-z_]+")), true)
            << "a name the file can hold";
        const bool answered = entry.kind == SettingKind::Switch || entry.kind == SettingKind::Choice;
        EXPECT_EQ(answered, entry.shown == SettingShown::Answers) << "an answer row shows its answers";
        if (answered) {
            // Checked with ASSERT because the loop below builds strings from these words, which a
            // null pointer does not allow.
            ASSERT_NE(entry.fileWords, nullptr);
            ASSERT_NE(entry.answerTexts[0], nullptr);
            ASSERT_NE(entry.answerTexts[1], nullptr);
            // Words and aliases go into one set, so an alias may repeat neither another answer's
            // word nor its own.
            std::set<std::string> words;
            for (int k = 0; k < entry.answers; ++k) {
                EXPECT_TRUE(words.insert(entry.fileWords[k]).second) << entry.fileWords[k];
                if (entry.fileAliases != nullptr) {
                    EXPECT_TRUE(words.insert(entry.fileAliases[k]).second) << entry.fileAliases[k];
                }
            }
        }
    }
}

// tools/assets/menus.sh draws the settings panel's picture with a label per
// row and the answers' words, in French and through po/pictures/en.po in
// English: the game's rows must be the picture's.
TEST(SettingTable, ThePanelsPictureHasTheTablesRowsLabelsAndAnswers)
{
    std::ifstream file(MIREVAULT_SOURCE_DIR "/tools/assets/menus.sh");
    std::stringstream text;
    text << file.rdbuf();
    const std::string script = text.str();
    const std::vector<std::string> labels = scriptWords(script, "local labels");
    // Stops the test before the loop reads past the end of a short list. A script that could not
    // be opened gives empty text and fails here too.
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(SETTING_ROWS));
    for (int row = 0; row < SETTING_ROWS; ++row) {
        // Compared position by position: the picture's labels must come in the table's order, not
        // just be the same set.
        EXPECT_EQ(labels[row], SETTING_TABLE[row].label);
    }
    const std::vector<std::string> yesNo = scriptWords(script, "local yes_no");
    const std::vector<std::string> languages = scriptWords(script, "local languages");
    const SettingEntry& inverted = settingEntry(SettingRow::InvertedLook);
    const SettingEntry& language = settingEntry(SettingRow::Language);
    ASSERT_EQ(yesNo.size(), static_cast<std::size_t>(inverted.answers));
    ASSERT_EQ(languages.size(), static_cast<std::size_t>(language.answers));
    std::ifstream po(MIREVAULT_SOURCE_DIR "/po/pictures/en.po");
    std::stringstream poText;
    poText << po.rdbuf();
    // Looks up a translation by the exact text of a msgid line followed directly by its msgstr,
    // then takes what stands before the next quote. It therefore serves entries on one line
    // without quotes inside. A missing entry gives a text that matches no answer and names the
    // catalogue in the failure.
    const auto english = [catalogue = poText.str()](const std::string& french) {
        const std::string key = "msgid \"" + french + "\"\nmsgstr \"";
        const std::size_t at = catalogue.find(key);
        return at == std::string::npos
                   ? std::string("(not in po/pictures/en.po)")
                   : catalogue.substr(at + key.size(),
                                      catalogue.find('"', at + key.size()) - at - key.size());
    };
    for (int k = 0; k < inverted.answers; ++k) {
        // answerTexts is indexed by language first, then by answer, and the picture's script holds
        // the French words.
        EXPECT_EQ(yesNo[k], inverted.answerTexts[static_cast<int>(Language::French)][k]);
        EXPECT_EQ(english(yesNo[k]), inverted.answerTexts[static_cast<int>(Language::English)][k]);
    }
    for (int k = 0; k < language.answers; ++k) {
        EXPECT_EQ(languages[k], language.answerTexts[static_cast<int>(Language::French)][k]);
        EXPECT_EQ(english(languages[k]), language.answerTexts[static_cast<int>(Language::English)][k]);
    }
}
