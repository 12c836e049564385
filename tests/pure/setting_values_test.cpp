// The settings panel's value texts, and the glyphs it writes them with.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/settings/setting_values.h"
#include "game/value_glyphs.h"

// Each row of the table is written out twice, once per language, because the two differ in
// punctuation as well as in words: French takes a decimal comma and a space before the percent
// sign, English a point and no space. The degree sign is set the same way in both.
TEST(SettingValues, EachRowShowsItsValueAsAPlayerReadsItInThePanelsLanguage)
{
    const struct {
        const char* name;
        Settings settings;
        SettingRow row;
        const char* french;
        const char* english;
    } cases[] = {
        {"default sensitivity", Settings{}, SettingRow::Sensitivity, "1,00", "1.00"},
        {"lowest sensitivity", Settings{0.25f, false, 50, 1.0f}, SettingRow::Sensitivity, "0,25", "0.25"},
        {"a cube-root step", Settings{1.2599211f, false, 50, 1.0f}, SettingRow::Sensitivity, "1,26", "1.26"},
        {"a step below 1", Settings{0.31498f, false, 50, 1.0f}, SettingRow::Sensitivity, "0,31", "0.31"},
        {"highest sensitivity", Settings{4.0f, false, 50, 1.0f}, SettingRow::Sensitivity, "4,00", "4.00"},
        {"look not inverted", Settings{}, SettingRow::InvertedLook, "non", "no"},
        {"look inverted", Settings{1.0f, true, 50, 1.0f}, SettingRow::InvertedLook, "oui", "yes"},
        {"default field of view", Settings{}, SettingRow::FieldOfView, "50\u00b0", "50\u00b0"},
        {"widest field of view", Settings{1.0f, false, 90, 1.0f}, SettingRow::FieldOfView, "90\u00b0",
         "90\u00b0"},
        {"default brightness", Settings{}, SettingRow::Brightness, "100 %", "100%"},
        {"darkest", Settings{1.0f, false, 50, 0.5f}, SettingRow::Brightness, "50 %", "50%"},
        {"a step up", Settings{1.0f, false, 50, 1.25f}, SettingRow::Brightness, "125 %", "125%"},
        {"brightest", Settings{1.0f, false, 50, 2.0f}, SettingRow::Brightness, "200 %", "200%"},
        {"default volume", Settings{}, SettingRow::Volume, "80 %", "80%"},
        {"silent", Settings{1.0f, false, 50, 1.0f, 0}, SettingRow::Volume, "0 %", "0%"},
        {"loudest", Settings{1.0f, false, 50, 1.0f, 100}, SettingRow::Volume, "100 %", "100%"},
        // What is shown is what is played: a value out of range shows its end.
        {"out of range", Settings{9.0f, false, 120, 0.0f}, SettingRow::FieldOfView, "90\u00b0", "90\u00b0"},
        {"out of range, brightness", Settings{9.0f, false, 120, 0.0f}, SettingRow::Brightness, "50 %", "50%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settingValueText(c.settings, c.row, Language::French), c.french) << c.name;
        EXPECT_EQ(settingValueText(c.settings, c.row, Language::English), c.english) << c.name;
    }
    // The pieces on their own.
    EXPECT_EQ(factorText(0.999f, Language::French), "1,00");
    // Factors are rounded to hundredths, not cut: 0.006 becomes 0.01 where cutting would give
    // 0.00, and 0.999 becomes 1.00.
    EXPECT_EQ(factorText(0.006f, Language::English), "0.01");
    EXPECT_EQ(percentText(0.8f, Language::French), "80 %");
    EXPECT_EQ(degreesText(40), "40\u00b0");
    EXPECT_EQ(yesNoText(true, Language::French), "oui");
    EXPECT_EQ(yesNoText(false, Language::English), "no");
}

TEST(ValueGlyphs, EveryValueTextIsInThePictureAndUnknownsAreSpaces)
{
    // Every character a value can take has its own cell (0 is the space).
    for (const char* text : {"0,25", "1,26", "4,00", "0.25", "4.00", "40\u00b0", "90\u00b0", "50 %", "200 %",
                             "0 %", "80 %", "80%", "non", "oui", "no", "yes"}) {
        for (int cell : valueGlyphCells(text)) {
            if (cell == 0) {
                continue;
            }
            EXPECT_GT(cell, 0) << text;
            EXPECT_LT(cell, valueGlyphCount()) << text;
        }
    }
    // Seven bytes but six characters: the degree sign takes two bytes in UTF-8, so cells counted
    // by byte would put the glyphs after it one place too far right.
    const std::vector<int> cells = valueGlyphCells("1,0\u00b0 %");
    ASSERT_EQ(cells.size(), 6u) << "one cell per character, the degree sign one of them";
    EXPECT_EQ(cells[0], 2); // " 0123...": '1' is the third glyph
    EXPECT_EQ(cells[4], 0); // the space
    EXPECT_NE(cells[3], 0); // the degree sign is in the picture
    EXPECT_EQ(valueGlyphCells("\u20ac")[0], 0) << "a glyph the picture lacks";
    // 0xC3 opens a two-byte character whose second byte is not there. It must give one space
    // without reading past the end of the string.
    EXPECT_EQ(valueGlyphCells(std::string("\xc3", 1)), std::vector<int>{0}) << "a cut character";
    // The literal is split because a hex escape takes in every hex digit that follows, so a 1
    // written straight after it would be swallowed. The stray byte becomes a space and the reading
    // goes on at the next byte, so the 1 still gets cell 2.
    EXPECT_EQ(valueGlyphCells(std::string("\xff"
                                          "1",
                                          2)),
              (std::vector<int>{0, 2}))
        << "a stray byte";
}

// tools/assets/menus.sh (run by tools/make-assets) draws the picture from its
// own copy of the list, and the picture has one cell per glyph.
TEST(ValueGlyphs, ThePictureAndTheGeneratorHoldTheSameGlyphs)
{
    std::ifstream script(MIREVAULT_SOURCE_DIR "/tools/assets/menus.sh");
    std::stringstream text;
    text << script.rdbuf();
    const std::string all = text.str();
    // The opening quote belongs to the key, so the glyph list starts right at at + key.size() and
    // runs up to the next double quote; the list itself therefore cannot hold one.
    const std::string key = "value_glyphs=\"";
    const std::size_t at = all.find(key);
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = all.find('"', at + key.size());
    EXPECT_EQ(all.substr(at + key.size(), end - at - key.size()), VALUE_GLYPHS);

    std::ifstream png(MIREVAULT_SOURCE_DIR "/data/valeurs.png", std::ios::binary);
    // The first 24 bytes of a PNG are enough: an 8-byte signature, the length and type of the IHDR
    // chunk, then the width at offset 16 and the height at 20.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    // A missing file, or one shorter than 24 bytes, leaves the stream failed, and the sizes below
    // would be worked out from zeros.
    ASSERT_TRUE(png.good());
    // PNG stores its numbers with the highest byte first, so the bytes 0, 0, 1, 44 stand for 256 +
    // 44 = 300.
    const long width = (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19];
    const long height = (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23];
    EXPECT_EQ(width, static_cast<long>(valueGlyphCount()) * VALUE_GLYPH_CELL_WIDTH);
    EXPECT_EQ(height, VALUE_GLYPH_CELL_HEIGHT);
}
