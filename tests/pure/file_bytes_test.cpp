#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "resources/file_bytes.h"

TEST(AssetFile, ARegularFileIsReadWholeAndNothingElseIsReadAtAll)
{
    char pattern[] = "/tmp/mirevault-bytes-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    std::string picture(200000, '\0');
    for (std::size_t i = 0; i < picture.size(); ++i) {
        picture[i] = static_cast<char>(i * 7);
    }
    std::ofstream(folder + "/picture.png", std::ios::binary) << picture;
    ASSERT_EQ(mkfifo((folder + "/pipe.png").c_str(), 0644), 0);
    ASSERT_EQ(mkdir((folder + "/folder.png").c_str(), 0755), 0);

    std::string bytes = "left over";
    EXPECT_TRUE(readWholeFile(folder + "/picture.png", bytes));
    EXPECT_EQ(bytes, picture);
    // A pipe no one writes to is refused at once; a folder or nothing at all
    // is refused too, and leaves no bytes behind.
    for (const char* name : {"/pipe.png", "/folder.png", "/missing.png"}) {
        bytes = "left over";
        EXPECT_FALSE(readWholeFile(folder + name, bytes)) << name;
        EXPECT_EQ(bytes, "") << name;
    }
    EXPECT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0);
}
