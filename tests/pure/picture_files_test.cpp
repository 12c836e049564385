// The menu pictures' files: one for every picture, language and size, each
// of the size its layout needs, and which size a window shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "game/picture_files.h"

namespace {

// Width and height from a PNG's header; false when it is no PNG.
bool pngSize(const std::string& path, std::uint32_t& width, std::uint32_t& height)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N' ||
        header[3] != 'G' || header[12] != 'I' || header[13] != 'H') {
        return false;
    }
    const auto word = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
               std::uint32_t(header[at + 2]) << 8 | std::uint32_t(header[at + 3]);
    };
    width = word(16);
    height = word(20);
    return true;
}

} // namespace

TEST(PictureFiles, EveryPictureIsThereInEveryLanguageAndSizeAtTheSizeOfItsLayout)
{
    EXPECT_EQ(picturePath(Language::French, 1, 0), "data/menuJeu.png");
    EXPECT_EQ(picturePath(Language::French, 2, PICTURE_SETTINGS), "data/menuReglages@2x.png");
    EXPECT_EQ(picturePath(Language::English, 1, 3), "data/en/menuAideAff.png");
    EXPECT_EQ(picturePath(Language::English, 2, PICTURE_PAUSE), "data/en/menuPause@2x.png");

    for (const Language language : {Language::French, Language::English}) {
        for (int scale = 1; scale <= PICTURE_SCALES; ++scale) {
            for (int picture = 0; picture < MENU_PICTURES; ++picture) {
                const std::string path = picturePath(language, scale, picture);
                SCOPED_TRACE(path);
                // The six screens are 800 x 600, the pause panel 400 x 240
                // and the settings panel 400 x 176, times the scale.
                const std::uint32_t width = picture >= PICTURE_PAUSE ? 400 : 800;
                const std::uint32_t height = picture == PICTURE_PAUSE      ? 240
                                             : picture == PICTURE_SETTINGS ? 176
                                                                           : 600;
                std::uint32_t w = 0, h = 0;
                ASSERT_TRUE(pngSize(std::string(MIREVAULT_SOURCE_DIR) + "/" + path, w, h));
                EXPECT_EQ(w, width * scale);
                EXPECT_EQ(h, height * scale);
            }
        }
    }
}

TEST(PictureFiles, TheLargerPicturesShowOnceTheFittedAreaPasses800x600)
{
    const struct {
        int width, height, scale;
    } cases[] = {
        {800, 600, 1}, {640, 480, 1},  {1000, 600, 1},  {800, 900, 1}, // the area stays 800 x 600 or less
        {801, 601, 2},                                                 // one pixel larger
        {804, 603, 2}, {1024, 768, 2}, {1600, 1200, 2}, {1920, 1080, 2}, {3840, 2160, 2}, {0, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pictureScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
    }
}
