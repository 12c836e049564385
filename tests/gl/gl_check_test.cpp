// The GL-error check at the end of the draw functions, as the debug and test
// builds compile it: each error goes to the installed report with the name
// of the function that found it, or to standard error, and the game goes on.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <string>
#include <vector>

#include "game/globals.h"
#include "render/screen_quad.h"
#include "support/capture.h"
#include "support/gl_fixture.h"

namespace {

struct Reported {
    unsigned int error;
    std::string where;
};
std::vector<Reported> g_reported;

void recordGlError(unsigned int error, const char* where)
{
    g_reported.push_back({error, where});
}

class GlCheck : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ensureGlContext();
        drainGlErrors();
        g_reported.clear();
    }
    // The test window's own report again: a GL error fails the tests.
    void TearDown() override { ensureGlContext(); }
};

} // namespace

TEST_F(GlCheck, ADrawFunctionReportsTheErrorWithItsNameAndClearsIt)
{
    g_glErrorReport = recordGlError;
    drawPictureQuad(10, 10);
    EXPECT_TRUE(g_reported.empty());

    glEnable(0x1234);         // not a capability: GL_INVALID_ENUM
    glMatrixMode(GL_TEXTURE); // valid calls between leave the flag set
    glMatrixMode(GL_MODELVIEW);
    drawPictureQuad(10, 10);
    ASSERT_EQ(g_reported.size(), 1u);
    EXPECT_EQ(g_reported[0].error, static_cast<unsigned int>(GL_INVALID_ENUM));
    EXPECT_EQ(g_reported[0].where, "drawPictureQuad");
    EXPECT_TRUE(drainGlErrors().empty());

    // Reported once: the next draw finds nothing.
    drawPictureQuad(10, 10);
    EXPECT_EQ(g_reported.size(), 1u);
}

TEST_F(GlCheck, WithoutAReportTheErrorIsPrintedAndTheGameGoesOn)
{
    g_glErrorReport = nullptr;
    const CapturedOutput output = captureOutput([] {
        glEnable(0x1234);
        drawPictureQuad(10, 10);
    });
    EXPECT_EQ(output.out, "");
    EXPECT_EQ(output.err, "erreur GL 0x0500 après drawPictureQuad\n");
    EXPECT_TRUE(drainGlErrors().empty());
}
