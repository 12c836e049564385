// The player's language from the locale and the settings, and the console's
// catalogue read from the build's compiled English one.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/settings/settings.h"
#include "game/settings/settings_text.h"
#include "language/language.h"
#include "language/messages.h"

namespace {

// The catalogues come from the build tree, so they have to be built before these tests run.
const std::string BUILD_LOCALE = std::string(MIREVAULT_BINARY_DIR) + "/locale";

// Gives the whole file as bytes. A file that cannot be opened gives an empty string, which
// readMessageCatalogue refuses, so a missing catalogue shows up as a failed assertion.
std::string slurp(const std::string& path)
{
    // Binary mode keeps the bytes as they are; a catalogue finds its texts by byte offsets, which
    // newline translation would shift.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test leaves the console speaking French, as the game starts.
class Messages : public ::testing::Test {
  protected:
    // The spoken language outlives a test, and other tests compare French messages. TearDown also
    // runs after a failed ASSERT, and French needs no folder.
    void TearDown() override { speakLanguage(Language::French, {}); }
};

} // namespace

TEST(Language, TheLocaleAsGettextReadsItAndTheSettingsRowOverIt)
{
    struct Case {
        const char* name;
        // A null pointer stands for an unset variable. The first non-empty one of LC_ALL,
        // LC_MESSAGES and LANG gives the locale; LANGUAGE is then a list in order of preference,
        // consulted unless that locale is missing or plain C. With "de:it:en_US" over de_DE, de
        // and it are passed over and en_US gives English.
        LocaleEnvironment environment; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        Language expected;
    };
    const Case cases[] = {
        {"en_GB", {nullptr, nullptr, nullptr, "en_GB.UTF-8"}, Language::English},
        {"en_US", {nullptr, nullptr, nullptr, "en_US.UTF-8"}, Language::English},
        {"fr_FR", {nullptr, nullptr, nullptr, "fr_FR.UTF-8"}, Language::French},
        {"fr_CA", {nullptr, nullptr, nullptr, "fr_CA.UTF-8"}, Language::French},
        {"de_DE: a language the game does not have",
         {nullptr, nullptr, nullptr, "de_DE.UTF-8"},
         Language::French},
        {"C", {nullptr, nullptr, nullptr, "C"}, Language::French},
        {"POSIX", {nullptr, nullptr, nullptr, "POSIX"}, Language::French},
        {"an unknown locale", {nullptr, nullptr, nullptr, "xx_YY.ISO-8859-15"}, Language::French},
        {"nothing set", {nullptr, nullptr, nullptr, nullptr}, Language::French},
        {"empty values count as unset", {"", "", "", ""}, Language::French},
        {"English with a modifier", {nullptr, nullptr, nullptr, "en_IE@euro"}, Language::English},
        {"LANGUAGE=en:fr over a French locale",
         {"en:fr", nullptr, nullptr, "fr_FR.UTF-8"},
         Language::English},
        {"LANGUAGE=fr:en over an English locale",
         {"fr:en", nullptr, nullptr, "en_GB.UTF-8"},
         Language::French},
        {"LANGUAGE passes over languages the game lacks",
         {"de:it:en_US", nullptr, nullptr, "de_DE.UTF-8"},
         Language::English},
        {"LANGUAGE is ignored in the C locale", {"en:fr", nullptr, nullptr, "C"}, Language::French},
        {"LANGUAGE is ignored when no locale is set", {"en", nullptr, nullptr, nullptr}, Language::French},
        {"LANGUAGE counts in C.UTF-8", {"en", nullptr, nullptr, "C.UTF-8"}, Language::English},
        {"LC_ALL over LANG", {nullptr, "fr_FR.UTF-8", nullptr, "en_GB.UTF-8"}, Language::French},
        {"LC_ALL=C over LANG", {nullptr, "C", nullptr, "en_GB.UTF-8"}, Language::French},
        {"LC_MESSAGES over LANG", {nullptr, nullptr, "en_US.UTF-8", "fr_FR.UTF-8"}, Language::English},
        {"LC_ALL over LC_MESSAGES", {nullptr, "en_GB.UTF-8", "fr_FR.UTF-8", nullptr}, Language::English},
    };
    for (const Case& c : cases) {
        const Language locale = localeLanguage(c.environment);
        EXPECT_EQ(locale, c.expected) << c.name;
        // The settings row: automatic follows the locale, the others win.
        EXPECT_EQ(chosenLanguage(LanguageChoice::Automatic, locale), c.expected) << c.name;
        EXPECT_EQ(chosenLanguage(LanguageChoice::French, locale), Language::French) << c.name;
        EXPECT_EQ(chosenLanguage(LanguageChoice::English, locale), Language::English) << c.name;
    }
    EXPECT_STREQ(languageCode(Language::French), "fr");
    EXPECT_STREQ(languageCode(Language::English), "en");
}

TEST(Language, TheSettingsRowGoesThroughItsThreeAnswersAndIsKeptInTheFile)
{
    Settings s;
    EXPECT_EQ(s.language, LanguageChoice::Automatic);
    // The fraction is the answer's place in the row: 0, 1 or 2 out of 2, so French stands at 0.5.
    EXPECT_EQ(settingFraction(s, SettingRow::Language), 0.0f);
    s = changedSetting(s, SettingRow::Language, 1);
    EXPECT_EQ(s.language, LanguageChoice::French);
    EXPECT_EQ(settingFraction(s, SettingRow::Language), 0.5f);
    s = changedSetting(s, SettingRow::Language, 1);
    EXPECT_EQ(s.language, LanguageChoice::English);
    EXPECT_EQ(changedSetting(s, SettingRow::Language, 1).language, LanguageChoice::English)
        << "stops at the end";
    // Steps past either end stop there: five back from the third answer still lands on the first.
    EXPECT_EQ(changedSetting(s, SettingRow::Language, -5).language, LanguageChoice::Automatic);
    EXPECT_EQ(changedSetting(s, SettingRow::Brightness, 1).language, LanguageChoice::English)
        << "another row leaves it";
    // Language is the one field changed so far, so this shows that comparing settings takes it
    // into account, which the round trip through the text below relies on.
    EXPECT_NE(s, Settings{});

    struct Line {
        const char* text;
        LanguageChoice expected;
        // True when the line must be reported once and the default kept. Codes are matched
        // exactly, so "EN" is as unreadable as "de".
        bool problem;
    };
    const Line lines[] = {
        {"language = en\n", LanguageChoice::English, false},
        {"language = fr\n", LanguageChoice::French, false},
        {"language = auto\n", LanguageChoice::Automatic, false},
        {"language = de\n", LanguageChoice::Automatic, true},
        {"language = EN\n", LanguageChoice::Automatic, true},
    };
    for (const Line& line : lines) {
        const SettingsReading reading = readSettingsText(line.text);
        EXPECT_EQ(reading.settings.language, line.expected) << line.text;
        EXPECT_EQ(reading.problems.size(), line.problem ? 1u : 0u) << line.text;
    }
    // The message is expected in French, so this holds only while the console speaks French.
    EXPECT_EQ(readSettingsText("language = de\n").problems[0].message,
              "valeur illisible pour language, valeur par défaut gardée");
    EXPECT_NE(settingsText(s).find("language = en\n"), std::string::npos) << settingsText(s);
    // Writing the settings and reading them back must give equal settings, the language included.
    EXPECT_EQ(readSettingsText(settingsText(s)).settings, s);
    // A choice out of the enumeration (a stray cast) is brought back.
    Settings stray;
    stray.language = static_cast<LanguageChoice>(7);
    EXPECT_EQ(clampedSettings(stray).language, LanguageChoice::Automatic);
}

TEST_F(Messages, TheEnglishCatalogueIsReadAndSpoken)
{
    MessageCatalogue catalogue;
    const std::string bytes = slurp(BUILD_LOCALE + "/en/LC_MESSAGES/mirevault.mo");
    // An assertion that stops the test, as at() below throws when the text is missing.
    ASSERT_TRUE(readMessageCatalogue(bytes, catalogue));
    EXPECT_EQ(catalogue.texts.at("ligne illisible, ignorée"), "unreadable line, ignored");
    EXPECT_EQ(catalogue.texts.count(""), 0u) << "the header is no text of the game";

    // The first folder that has the catalogue serves; French needs none.
    ASSERT_TRUE(speakLanguage(Language::English, {"/nonexistent", BUILD_LOCALE}));
    EXPECT_EQ(spokenLanguage(), Language::English);
    EXPECT_STREQ(tr("ligne illisible, ignorée"), "unreadable line, ignored");
    // A text the catalogue lacks comes back unchanged, so a missing translation shows the French.
    EXPECT_STREQ(tr("un texte sans traduction"), "un texte sans traduction");
    // Problem messages follow the language spoken when the text is read; the same reader gave
    // French ones above.
    EXPECT_EQ(readSettingsText("brightness = 9\n").problems[0].message,
              "value out of range for brightness, brought to 2");
    EXPECT_EQ(readSettingsText("colour = red\n").problems[0].message, "unknown setting “colour”, ignored");

    ASSERT_TRUE(speakLanguage(Language::French, {BUILD_LOCALE}));
    EXPECT_STREQ(tr("ligne illisible, ignorée"), "ligne illisible, ignorée");
    EXPECT_EQ(readSettingsText("colour = red\n").problems[0].message, "réglage inconnu « colour », ignoré");

    // No catalogue anywhere: French, and the caller is told.
    EXPECT_FALSE(speakLanguage(Language::English, {"/nonexistent"}));
    EXPECT_EQ(spokenLanguage(), Language::French);
    EXPECT_FALSE(speakLanguage(Language::English, {}));
}

TEST_F(Messages, BrokenCataloguesAreRefusedWhole)
{
    const std::string good = slurp(BUILD_LOCALE + "/en/LC_MESSAGES/mirevault.mo");
    // A catalogue's header is seven 32-bit words, 28 bytes; the edits and cuts below need at least
    // that much to work on.
    ASSERT_GT(good.size(), 28u);
    MessageCatalogue catalogue;
    // The same catalogue written big-endian reads the same.
    ASSERT_TRUE(readMessageCatalogue(slurp(BUILD_LOCALE + "/en-big-endian.mo"), catalogue));
    EXPECT_EQ(catalogue.texts.at("ligne illisible, ignorée"), "unreadable line, ignored");

    std::string wrongMagic = good;
    // The first four bytes are the magic number, which also tells the byte order.
    wrongMagic[0] = 'X';
    std::string offsetPastTheEnd = good;
    // Bytes 12 to 15 hold the offset of the originals' table. In a little-endian file these two
    // are its low half, so the offset becomes at least 65535.
    offsetPastTheEnd[12] = '\xff'; // the originals' table far outside the file
    offsetPastTheEnd[13] = '\xff';
    // Twenty bytes stop inside the header, while half the file loses the later part of its
    // contents.
    const std::string cases[] = {
        "", "abc", wrongMagic, good.substr(0, 20), good.substr(0, good.size() / 2), offsetPastTheEnd};
    for (const std::string& bytes : cases) {
        // Planted before every reading, so that an empty catalogue afterwards proves the refusal
        // cleared it rather than left it alone.
        catalogue.texts["x"] = "y";
        EXPECT_FALSE(readMessageCatalogue(bytes, catalogue)) << bytes.size();
        EXPECT_TRUE(catalogue.texts.empty());
    }
}

TEST(MessageText, FormattedPutsEachValueInItsPlace)
{
    EXPECT_EQ(formatted("Réglages %s, ligne %s : %s", {"/a", "3", "b"}), "Réglages /a, ligne 3 : b");
    // A value is put in as it is, never read for more places.
    EXPECT_EQ(formatted("%s et %s", {"%s", "x"}), "%s et x");
    // With too few values the remaining place stays as written; a value with no place is dropped,
    // and a lone percent sign is ordinary text.
    EXPECT_EQ(formatted("%s et %s", {"seul"}), "seul et %s");
    EXPECT_EQ(formatted("100 %", {"x"}), "100 %");
    EXPECT_EQ(formatted("", {"x"}), "");
}
