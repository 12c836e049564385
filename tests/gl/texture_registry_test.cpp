// The texture registry in a real context: identifiers, messages, and the GL
// state each bind leaves behind, read back from GL.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/globals.h"
#include "render/renderer.h"
#include "render/texture_registry.h"
#include "support/capture.h"
#include "support/gl_fixture.h"

namespace {

namespace fs = std::filesystem;

// Loads small images through the texture registry in a live GL context, then checks the
// identifiers, the console text and the GL state that the calls leave. The fixture writes the
// images to a temporary directory and resets the context after a test; small helpers read the
// state back. The registry sits in the global g_render.textures and outlives a test, so
// identifiers and counts are mostly compared with values just read, not with fixed numbers. Tests
// call initTextures before they use the registry, except the last, which sets the registry aside
// to see what the calls do without one.
struct Rgb {
    unsigned char r, g, b;
};

// Test images are written as binary PPM so that nothing but DevIL reads them.
void writePpm(const fs::path& path, int width, const std::vector<std::vector<Rgb>>& rowsTopFirst)
{
    // Binary mode keeps a pixel byte equal to a newline from being translated on platforms that do
    // so.
    std::ofstream out(path, std::ios::binary);
    // The header takes its width from the argument and its height from the number of rows, so
    // every row must hold exactly width pixels; nothing here checks it. The wide image below gives
    // "300 2".
    out << "P6\n" << width << ' ' << rowsTopFirst.size() << "\n255\n";
    for (const auto& row : rowsTopFirst) {
        for (const Rgb& p : row) {
            out.put(static_cast<char>(p.r)).put(static_cast<char>(p.g)).put(static_cast<char>(p.b));
        }
    }
}

GLint integer(GLenum what)
{
    // A query that GL rejects leaves this at 0, and its error stays queued for drainGlErrors to
    // find.
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
}

// Reads from whatever texture is bound on the active unit, so the caller selects the unit and
// binds first.
GLint textureParameter(GLenum what)
{
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, what, &value);
    return value;
}

// For a level that was never defined the width reads as 0, which is how a test can tell that there
// are no mipmaps.
GLint levelParameter(GLint level, GLenum what)
{
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, what, &value);
    return value;
}

// Compile errors are not looked at here: a shader that did not compile makes the link fail, and
// the link status is what a test can check.
GLuint compile(GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// A program that really samples "shadTexture", so the uniform is active.
GLuint samplingProgram()
{
    const GLuint vertex = compile(GL_VERTEX_SHADER, "#version 120\n"
                                                    "void main() {\n"
                                                    "    gl_TexCoord[0] = gl_MultiTexCoord0;\n"
                                                    "    gl_Position = ftransform();\n"
                                                    "}\n");
    const GLuint fragment = compile(
        GL_FRAGMENT_SHADER, "#version 120\n"
                            "uniform sampler2D shadTexture;\n"
                            "void main() { gl_FragColor = texture2D(shadTexture, gl_TexCoord[0].st); }\n");
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion, so the program keeps it until
    // glDeleteProgram; the caller has just the program to free.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

class TextureRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The context has to exist before any other GL call, those in TearDown included.
        ensureGlContext();
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/mirevault-textures-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        red = dir / "red.ppm";
        writePpm(red, 4, std::vector<std::vector<Rgb>>(4, std::vector<Rgb>(4, Rgb{255, 0, 0})));
    }
    void TearDown() override
    {
        // Leave the context as a fresh test expects it.
        glUseProgram(0);
        // Binding and enabling act on the active unit, so unit 0 is selected first. Only unit 0 is
        // reset here: a test that uses other units has to clean them itself.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
        // GL errors stay queued until read; one left here would be blamed on the next test.
        drainGlErrors();
        fs::remove_all(dir);
    }

    // Loads a file that must load, printing nothing.
    std::int32_t loadQuietly(const fs::path& path)
    {
        // The checks inside are not fatal, so a failed load still returns its identifier, and
        // callers that depend on it check it or look it up with at().
        std::int32_t id = 0;
        const CapturedOutput output = captureOutput([&] { id = loadTexture(path.string()); });
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(output.err, "");
        return id;
    }

    fs::path dir;
    fs::path red;
};

TEST_F(TextureRegistryTest, FailedLoadsPrintThePathAndUseUpNoIdentifier)
{
    initTextures();
    ASSERT_NE(g_render.textures, nullptr);
    const std::int32_t first = loadQuietly(red);
    // lastId is the identifier issued last, and the failing loads below must leave it alone.
    EXPECT_EQ(first, g_render.textures->lastId);

    const fs::path garbage = dir / "garbage.png";
    std::ofstream(garbage, std::ios::binary) << "not an image at all";
    // Three ways to fail: no such file, a file whose content is no image, and a path that is a
    // directory.
    const std::vector<std::string> failing = {(dir / "missing.png").string(), garbage.string(), dir.string()};
    for (const std::string& path : failing) {
        SCOPED_TRACE(path);
        std::int32_t id = 0;
        const CapturedOutput output = captureOutput([&] { id = loadTexture(path); });
        EXPECT_EQ(id, -1);
        // The two escapes are the UTF-8 bytes of "è". The second one ends at the "m", which is not
        // a hexadecimal digit.
        EXPECT_EQ(output.out, "probl\xc3\xa8me lors du chargement de la texture : " + path + "\n");
        EXPECT_EQ(g_render.textures->lastId, first);
        EXPECT_EQ(g_render.textures->textures.count(-1), 0u);
    }
    const std::int32_t next = loadQuietly(red);
    EXPECT_EQ(next, first + 1);
    // Identifiers count up from 1, so while none has been released the map has as many entries as
    // the last identifier: 2 after two loads. A release earlier in the same process would break
    // this equality.
    EXPECT_EQ(g_render.textures->textures.size(), static_cast<size_t>(next));
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(TextureRegistryTest, TheSameFileTwiceGivesTwoIdentifiersAndTwoTextures)
{
    initTextures();
    const std::int32_t a = loadQuietly(red);
    const std::int32_t b = loadQuietly(red);
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    // at() throws for an identifier that is not in the map, so a missing entry fails the test
    // instead of adding a name of 0.
    const GLuint nameA = g_render.textures->textures.at(a);
    const GLuint nameB = g_render.textures->textures.at(b);
    EXPECT_NE(nameA, nameB);
    EXPECT_TRUE(glIsTexture(nameA));
    EXPECT_TRUE(glIsTexture(nameB));
    EXPECT_TRUE(drainGlErrors().empty());
}

// The HUD scrolls its images in s and the maze tiles them, so the loader's
// repeat wrapping matters; images must keep their size and come out with
// the bottom row first, as GL expects.
TEST_F(TextureRegistryTest, ImagesKeepTheirSizeBottomRowFirstWithLinearRepeatAndNoMipmaps)
{
    initTextures();
    const int width = 300; // wider than ILUT's 256 default limit
    const Rgb top{255, 0, 0};
    const Rgb bottom{0, 0, 255};
    const fs::path path = dir / "wide.ppm";
    // Red is the upper row of the file and blue the lower, so a flipped upload shows in the
    // colours read back.
    writePpm(path, width, {std::vector<Rgb>(width, top), std::vector<Rgb>(width, bottom)});
    const std::int32_t id = loadQuietly(path);
    ASSERT_GT(id, 0);

    glActiveTexture(GL_TEXTURE0);
    bindTexture(id);
    EXPECT_EQ(levelParameter(0, GL_TEXTURE_WIDTH), width);
    EXPECT_EQ(levelParameter(0, GL_TEXTURE_HEIGHT), 2);
    // A width of 0 at level 1 means that only the base level was uploaded.
    EXPECT_EQ(levelParameter(1, GL_TEXTURE_WIDTH), 0);
    EXPECT_EQ(textureParameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(textureParameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(textureParameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
    EXPECT_EQ(textureParameter(GL_TEXTURE_WRAP_T), GL_REPEAT);

    // Three bytes a texel: 300 * 2 * 3 = 1800 bytes.
    std::vector<unsigned char> texels(static_cast<size_t>(width) * 2 * 3);
    // With alignment 1 the rows are packed without padding, as the index arithmetic below assumes.
    // At this width a row is 900 bytes, a multiple of 4, but another width could be padded. The
    // default of 4 is put back afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // The second row starts at byte 900. Bytes 0 to 2 are therefore the first texel of the bottom
    // row, and byte 899 is the blue of its last texel.
    const size_t secondRow = static_cast<size_t>(width) * 3;
    EXPECT_EQ(texels[0], bottom.r);
    EXPECT_EQ(texels[2], bottom.b);
    EXPECT_EQ(texels[secondRow + 0], top.r);
    EXPECT_EQ(texels[secondRow + 2], top.b);
    EXPECT_EQ(texels[secondRow - 1], bottom.b);
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(TextureRegistryTest, InitialisesTheLibraryOnceAndASecondCallChangesNothing)
{
    // The registry stays for the life of the process, so the first initialisation can be seen only
    // if no earlier test has caused it.
    if (g_render.textures) {
        GTEST_SKIP() << "needs a process in which no registry was made yet";
    }
    // ILUT's renderer set-up enables 2D texturing and packs uploads tightly;
    // seeing it again would mean the library was initialised twice.
    glDisable(GL_TEXTURE_2D);
    // Both settings start at the opposite of what the set-up leaves, so that its effect can be
    // seen.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    initTextures();
    ASSERT_NE(g_render.textures, nullptr);
    EXPECT_EQ(g_render.textures->lastId, 0);
    EXPECT_TRUE(g_render.textures->textures.empty());
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(integer(GL_UNPACK_ALIGNMENT), 1);

    const std::int32_t id = loadQuietly(red);
    const TextureRegistry* registry = g_render.textures.get();
    // A copy of the map, to compare with the registry's own after the second call.
    const auto textures = registry->textures;
    glDisable(GL_TEXTURE_2D);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    initTextures();
    EXPECT_EQ(g_render.textures.get(), registry);
    EXPECT_EQ(g_render.textures->lastId, id);
    EXPECT_EQ(g_render.textures->textures, textures);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(integer(GL_UNPACK_ALIGNMENT), 4);
    EXPECT_EQ(loadQuietly(red), id + 1);
    // TearDown does not touch the unpack alignment, so the default is put back here.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(TextureRegistryTest, BindTextureBindsOnTheActiveUnitAndReportsUnknownIdentifiers)
{
    initTextures();
    const std::int32_t a = loadQuietly(red);
    const std::int32_t b = loadQuietly(red);
    const GLuint nameA = g_render.textures->textures.at(a);
    const GLuint nameB = g_render.textures->textures.at(b);

    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    CapturedOutput output = captureOutput([&] { bindTexture(a); });
    EXPECT_EQ(output.out, "");
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(nameA));

    // The same on unit 1 with the other texture; going back to unit 0 afterwards shows that its
    // own binding was not disturbed.
    glActiveTexture(GL_TEXTURE1);
    glDisable(GL_TEXTURE_2D);
    bindTexture(b);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(nameB));
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(nameA));

    // Unknown: the message the first time only, texture 0 bound instead of
    // the earlier picture, and the enable state as it was.
    g_render.textures->reported.clear();
    // The order matters: the pass with texturing off comes first and uses up the one message for
    // each identifier, so the second pass must print nothing.
    for (const bool enabled : {false, true}) {
        // Nothing is loaded inside the loops, so lastId + 1000 is the same unissued identifier in
        // both passes.
        for (const std::int32_t unknown : {-1, 0, g_render.textures->lastId + 1000}) {
            SCOPED_TRACE(unknown);
            // Binding a known picture turns texturing on and gives a binding other than 0, so both
            // the reset to 0 and the untouched enable state can be seen.
            bindTexture(a);
            if (!enabled) {
                glDisable(GL_TEXTURE_2D);
            }
            output = captureOutput([&] { bindTexture(unknown); });
            EXPECT_EQ(output.out,
                      enabled ? "" : "Identifiant inexistant : " + std::to_string(unknown) + "\n");
            EXPECT_EQ(output.err, "");
            EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), enabled ? GL_TRUE : GL_FALSE);
            EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), 0);
        }
    }
    EXPECT_TRUE(drainGlErrors().empty());
}

// What an unknown identifier binds must look like no picture at all, to
// GLSL as to the fixed pipeline: one white texel that samples complete.
TEST_F(TextureRegistryTest, TextureZeroIsOnePlainWhiteTexel)
{
    initTextures();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(levelParameter(0, GL_TEXTURE_WIDTH), 1);
    EXPECT_EQ(levelParameter(0, GL_TEXTURE_HEIGHT), 1);
    // GL's default minifying filter needs mipmaps; with that filter a texture of one level would
    // be incomplete.
    EXPECT_NE(textureParameter(GL_TEXTURE_MIN_FILTER), GL_NEAREST_MIPMAP_LINEAR);
    // Starts at 0 so that a read-back that writes nothing fails the check for 255.
    unsigned char texel[4] = {0, 0, 0, 0};
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    for (const unsigned char c : texel) {
        EXPECT_EQ(c, 255);
    }
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(TextureRegistryTest, ReleasingDeletesTheTextureAndTheIdentifierIsNeverIssuedAgain)
{
    initTextures();
    const std::int32_t a = loadQuietly(red);
    const std::int32_t b = loadQuietly(red);
    const GLuint nameA = g_render.textures->textures.at(a);
    // Counted after the two loads, because the registry may still hold textures of earlier tests.
    const size_t entries = g_render.textures->textures.size();

    const CapturedOutput output = captureOutput([&] {
        releaseTexture(a);
        EXPECT_FALSE(glIsTexture(nameA));
        releaseTexture(a); // already gone: harmless
        releaseTexture(-1);
        // One past the last identifier has not been issued yet, so there is nothing to release.
        releaseTexture(g_render.textures->lastId + 1);
    });
    EXPECT_EQ(output.out, "");
    EXPECT_EQ(g_render.textures->textures.size(), entries - 1);
    EXPECT_EQ(g_render.textures->textures.count(a), 0u);
    EXPECT_TRUE(glIsTexture(g_render.textures->textures.at(b)));
    EXPECT_EQ(loadQuietly(red), b + 1);
    // Releasing the two newest shows that identifiers come from a counter, not from the size of
    // the map or its highest key. If a is 1 and b is 2, the load above gave 3; with 2 and 3
    // released the next is still 4.
    releaseTexture(b);
    releaseTexture(b + 1);
    EXPECT_EQ(loadQuietly(red), b + 2);
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(TextureRegistryTest, BindTextureToSamplerLeavesTheUnitBoundTheUniformSetAndNoProgram)
{
    initTextures();
    const std::int32_t id = loadQuietly(red);
    const GLuint name = g_render.textures->textures.at(id);
    const GLuint program = samplingProgram();
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    ASSERT_EQ(linked, GL_TRUE);
    const GLint location = glGetUniformLocation(program, "shadTexture");
    // At location -1 glUniform1i is silently ignored, and the sampler checks below would mean
    // nothing.
    ASSERT_NE(location, -1);

    // Unit 0 comes again at the end, to be bound once more after other units have been used.
    for (const GLint unit : {0, 1, 3, 0}) {
        SCOPED_TRACE(unit);
        // Start from a different program uniform, unit and binding.
        glUseProgram(program);
        // 7 is not among the units tried, so the sampler can equal the unit only if the call wrote
        // it. The program has to be current, as glUniform1i acts on the program in use.
        glUniform1i(location, 7);
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
        // Unit 2 is not in the list either, so the call itself must change the active unit.
        glActiveTexture(GL_TEXTURE2);

        const CapturedOutput output =
            captureOutput([&] { bindTextureToSampler(program, "shadTexture", id, unit); });
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(integer(GL_CURRENT_PROGRAM), 0);
        EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), static_cast<GLint>(GL_TEXTURE0 + unit));
        EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(name));
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
        GLint sampler = -1;
        // This query names its program, so it works although the call has left none in use.
        glGetUniformiv(program, location, &sampler);
        EXPECT_EQ(sampler, unit);
        EXPECT_TRUE(drainGlErrors().empty());
    }
    // Units 1 and 3 still hold the picture, and TearDown resets only unit 0.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glDeleteProgram(program);
}

// An unknown identifier puts texture 0 on the unit, silently, so that the
// last picture bound does not stand in for the missing one; without GL 2.0
// nothing changes at all.
TEST_F(TextureRegistryTest, BindTextureToSamplerBindsTextureZeroForAnUnknownIdentifier)
{
    initTextures();
    // The picture that must not stay bound for an unknown identifier. It is a separate load from
    // id, so the two have different GL names.
    const GLuint before = g_render.textures->textures.at(loadQuietly(red));
    const std::int32_t id = loadQuietly(red);
    const GLuint program = samplingProgram();
    const GLint location = glGetUniformLocation(program, "shadTexture");

    // Puts back the same starting point for each case: program in use, sampler at 5, unit 2 active
    // with the earlier picture bound and texturing off.
    auto setUp = [&] {
        glUseProgram(program);
        glUniform1i(location, 5);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, before);
        glDisable(GL_TEXTURE_2D);
    };
    auto sampler = [&] {
        GLint unit = -1;
        glGetUniformiv(program, location, &unit);
        return unit;
    };

    for (const std::int32_t unknown : {-1, g_render.textures->lastId + 1}) {
        SCOPED_TRACE(unknown);
        setUp();
        const CapturedOutput output =
            captureOutput([&] { bindTextureToSampler(program, "shadTexture", unknown, 2); });
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(output.err, "");
        EXPECT_EQ(integer(GL_CURRENT_PROGRAM), 0);
        EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), static_cast<GLint>(GL_TEXTURE2));
        EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), 0);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        // The sampler is pointed at the unit even though the identifier is unknown.
        EXPECT_EQ(sampler(), 2);
        EXPECT_TRUE(drainGlErrors().empty());
    }

    setUp();
    // GLEW keeps its version flags in writable globals, so clearing this one imitates an older GL.
    // It is restored right after the call, before anything else can depend on it.
    const GLboolean version20 = __GLEW_VERSION_2_0;
    __GLEW_VERSION_2_0 = GL_FALSE;
    // A valid identifier and a unit other than the active one: had the call done any of its work,
    // the checks below would show it.
    const CapturedOutput output = captureOutput([&] { bindTextureToSampler(program, "shadTexture", id, 0); });
    __GLEW_VERSION_2_0 = version20;
    EXPECT_EQ(output.out, "");
    EXPECT_EQ(integer(GL_CURRENT_PROGRAM), static_cast<GLint>(program));
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), static_cast<GLint>(GL_TEXTURE2));
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(before));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(sampler(), 5);
    EXPECT_TRUE(drainGlErrors().empty());

    // A program still in use would only be marked for deletion, so it is taken out of use first.
    glUseProgram(0);
    glDeleteProgram(program);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

// A program that failed to build is 0: the texture still goes on the unit,
// and GL raises no error for the missing uniform.
TEST_F(TextureRegistryTest, BindTextureToSamplerWithProgramZeroOnlyBindsTheTexture)
{
    initTextures();
    const std::int32_t id = loadQuietly(red);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    // Empties the queue so that an error found below can only come from the call.
    drainGlErrors();
    bindTextureToSampler(0, "shadTexture", id, 0);
    EXPECT_TRUE(drainGlErrors().empty());
    EXPECT_EQ(integer(GL_CURRENT_PROGRAM), 0);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), static_cast<GLint>(GL_TEXTURE0));
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(g_render.textures->textures.at(id)));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(TextureRegistryTest, CallsBeforeInitTexturesFailSafely)
{
    // Set any registry of an earlier test aside, and put it back after.
    std::unique_ptr<TextureRegistry> saved = std::move(g_render.textures);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);

    // Starts at 0, so the -1 checked below must come from loadTexture.
    std::int32_t id = 0;
    const CapturedOutput output = captureOutput([&] {
        id = loadTexture(red.string());
        bindTexture(1);
        bindTextureToSampler(0, "shadTexture", 1, 0);
        releaseTexture(1);
    });
    EXPECT_EQ(id, -1);
    // Only the load and the plain bind print, in the order of the calls; the sampler bind and the
    // release stay silent.
    EXPECT_EQ(output.out, "probl\xc3\xa8me lors du chargement de la texture : " + red.string() +
                              "\nIdentifiant inexistant : 1\n");
    EXPECT_EQ(g_render.textures, nullptr);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), 0);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(drainGlErrors().empty());
    // Gives the earlier registry back with its identifiers. The checks above are not fatal, so a
    // failed one does not keep this line from running.
    g_render.textures = std::move(saved);
}

} // namespace
