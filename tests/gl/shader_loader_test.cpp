// The shader loader in a real context, in whichever configuration this
// executable was linked with: messages, results and the GL objects left.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "render/shader_loader.h"
#include "support/capture.h"
#include "support/gl_fixture.h"

namespace {

namespace fs = std::filesystem;

// The plain good pair differs on purpose in line endings: this stage uses \n, the fragment stage
// \r\n. A build that succeeds with both shows that either ending survives the trip through a file.
const char* const GOOD_VERTEX = "#version 120\n"
                                "void main() {\n"
                                "    gl_TexCoord[0] = gl_MultiTexCoord0;\n"
                                "    gl_Position = ftransform();\n"
                                "}\n";
const char* const GOOD_FRAGMENT =
    "#version 120\r\n"
    "uniform sampler2D shadTexture;\r\n"
    "void main() { gl_FragColor = texture2D(shadTexture, gl_TexCoord[0].st); }\r\n";
// The missing semicolon after ftransform() is what makes this stage fail to compile; the broken
// fragment below fails the same way.
const char* const BROKEN_VERTEX = "#version 120\nvoid main() { gl_Position = ftransform() }\n";
const char* const BROKEN_FRAGMENT = "#version 120\nvoid main() { gl_FragColor = vec4(1.0) }\n";
// Compiles, but a fragment stage without main cannot link.
const char* const MAINLESS_FRAGMENT = "#version 120\nvec4 shade() { return vec4(1.0); }\n";

// Shader and program objects share one name space; counting the live ones
// over the first names shows whether a build left anything behind.
int liveShaderObjects()
{
    // Names above 4096 are not seen, so the number only means something compared with an earlier
    // count in the same test. A shader flagged for deletion but still attached to a program counts
    // as live, so a program left behind shows up together with its stages.
    int live = 0;
    for (GLuint name = 1; name <= 4096; ++name) {
        if (glIsShader(name) || glIsProgram(name)) {
            ++live;
        }
    }
    return live;
}

// What the driver says about a source, asked directly, so the loader's
// message can be compared byte for byte.
std::string compileLog(GLenum type, const char* source)
{
    // The probe shader is deleted again before returning, so asking for a log does not disturb the
    // live counts.
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing NUL and is 0 when there is no log. At least one
    // character is kept so that the buffer is a valid empty string even then.
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    // Going through c_str() cuts the string at the first NUL. Returning log itself would keep the
    // counted terminator, and a comparison with the loader's message would fail by that one
    // character.
    return log.c_str();
}

std::string linkLog(const char* vertexSource, const char* fragmentSource)
{
    const GLuint program = glCreateProgram();
    // Only the first element names std::pair: the list's element type is deduced from it, and the
    // second brace pair converts to that type.
    for (auto [type, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Deleting an attached shader only flags it. It stays usable for the link below and
        // disappears when the program is deleted.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    glDeleteProgram(program);
    return log.c_str();
}

GLint programInteger(GLuint program, GLenum what)
{
    // Starts at 0 so that a query that fails and writes nothing reads as 0, not as garbage.
    GLint value = 0;
    glGetProgramiv(program, what, &value);
    return value;
}

class ShaderLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The context must exist before any test body makes a GL call.
        ensureGlContext();
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/mirevault-shaders-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        // Unbinding comes first: a program that is still current would only be flagged on deletion
        // and would stay live into the next test. Draining then keeps one test's GL errors out of
        // the next one's checks.
        glUseProgram(0);
        drainGlErrors();
        fs::remove_all(dir);
    }

    std::string write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = dir / name;
        // Binary mode stores the bytes untouched, \r\n included. The stream is a temporary, so it
        // is flushed and closed at the end of this statement, before the path is handed to a
        // reader.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path dir;
};

// Flipping GLEW's record of an extension makes the driver look as if it
// lacked it; glewIsSupported reads these records.
struct ExtensionFlag {
    const char* name;
    // Points at GLEW's own global, so a write through it changes what the whole process sees until
    // it is put back.
    GLboolean* flag;
};

// The order matters: the test that removes extensions expects the first missing one in this order
// to be named, so it has to match the order in which checkShaderSupport asks.
std::vector<ExtensionFlag> requiredExtensions()
{
    std::vector<ExtensionFlag> flags = {
        {"GL_ARB_shading_language_100", &__GLEW_ARB_shading_language_100},
        {"GL_ARB_shader_objects", &__GLEW_ARB_shader_objects},
        {"GL_ARB_vertex_shader", &__GLEW_ARB_vertex_shader},
        {"GL_ARB_fragment_shader", &__GLEW_ARB_fragment_shader},
    };
#ifdef WITH_GEOMETRY_PARAMETERS
    flags.push_back({"GL_EXT_geometry_shader4", &__GLEW_EXT_geometry_shader4});
#endif
    return flags;
}

TEST_F(ShaderLoaderTest, SupportCheckOnThisDriver)
{
    // With these four known to be present, the outcome below can depend only on the geometry
    // extension.
    for (const char* name : {"GL_ARB_shading_language_100", "GL_ARB_shader_objects", "GL_ARB_vertex_shader",
                             "GL_ARB_fragment_shader"}) {
        ASSERT_TRUE(glewIsSupported(name)) << name;
    }
    // -1 is neither answer, so a 0 or 1 seen later must come from the call.
    int result = -1;
    const CapturedOutput output = captureOutput([&] { result = checkShaderSupport(); });
#ifdef WITH_GEOMETRY_PARAMETERS
    if (!glewIsSupported("GL_EXT_geometry_shader4")) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(output.err, "extension GL_EXT_geometry_shader4 non supportee\n");
        return;
    }
#endif
    // Without the geometry option the extension is never asked for.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(output.err, "");
    EXPECT_EQ(output.out, "");
}

TEST_F(ShaderLoaderTest, SupportCheckNamesOnlyTheFirstMissingExtension)
{
    const std::vector<ExtensionFlag> flags = requiredExtensions();
    // The driver's real values are kept here, then every flag is forced on, so the test runs the
    // same on a driver that lacks one of them.
    std::vector<GLboolean> saved;
    for (const ExtensionFlag& f : flags) {
        saved.push_back(*f.flag);
        *f.flag = GL_TRUE;
    }
    // For missing = 2, the vertex and fragment shader flags (and the geometry one, if built in)
    // are cleared, and the only line expected is the one for GL_ARB_vertex_shader. The comparison
    // is exact, so a second line would fail it.
    for (size_t missing = 0; missing < flags.size(); ++missing) {
        SCOPED_TRACE(flags[missing].name);
        // Everything from this one on is gone; only this one may be named.
        for (size_t k = missing; k < flags.size(); ++k) {
            *flags[k].flag = GL_FALSE;
        }
        int result = -1;
        const CapturedOutput output = captureOutput([&] { result = checkShaderSupport(); });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(output.err, std::string("extension ") + flags[missing].name + " non supportee\n");
        // All flags are on again before the next round, which clears its own, shorter tail.
        for (size_t k = missing; k < flags.size(); ++k) {
            *flags[k].flag = GL_TRUE;
        }
    }
    // With every flag back on the check must pass silently, which shows that the refusals above
    // came from the cleared flags alone.
    int result = -1;
    const CapturedOutput output = captureOutput([&] { result = checkShaderSupport(); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(output.err, "");
    for (size_t k = 0; k < flags.size(); ++k) {
        *flags[k].flag = saved[k];
    }
}

TEST_F(ShaderLoaderTest, ReadTextFileKeepsTheExactBytes)
{
    // Mixes both line endings, a tab, a two-byte UTF-8 character and 0xff, which is never valid
    // UTF-8 and equals EOF when taken as a signed char. Newline translation, decoding or a
    // careless end test would each change the result.
    const std::string bytes = "line one\r\nline two\n\t\xc3\xa9\xff end without newline";
    const std::string path = write("text.txt", bytes);
    std::unique_ptr<char[]> text;
    const CapturedOutput output = captureOutput([&] { text = readTextFile(path.c_str()); });
    ASSERT_NE(text, nullptr);
    // An equal length shows the terminator sits right after the last byte, with nothing lost or
    // added.
    EXPECT_EQ(std::strlen(text.get()), bytes.size());
    EXPECT_EQ(std::string(text.get()), bytes);
    EXPECT_EQ(output.err, "");

    // An empty file is a success: it gives a buffer holding only the terminator, unlike the null
    // pointer that stands for failure.
    const std::string empty = write("empty.txt", "");
    text = readTextFile(empty.c_str());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text[0], '\0');
}

TEST_F(ShaderLoaderTest, ReadTextFileRefusesWhatItCannotRead)
{
    const std::string missing = (dir / "absent.txt").string();
    const std::string huge = (dir / "huge.txt").string();
    // One byte creates the file; resizing then raises its size to 64 MiB without writing the rest.
    std::ofstream(huge, std::ios::binary).put('x');
    fs::resize_file(huge, 64L * 1024 * 1024); // sparse: costs no disk
    // A directory must give the same message as an absent file. On Linux a directory can be opened
    // for reading and fail only at the read, so a successful open alone proves nothing.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {missing, "impossible d'ouvrir le fichier '" + missing + "'\n"},
        {dir.string(), "impossible d'ouvrir le fichier '" + dir.string() + "'\n"},
        {huge, "erreur d'allocation de memoire!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::unique_ptr<char[]> text;
        const CapturedOutput output = captureOutput([&] { text = readTextFile(c.path.c_str()); });
        EXPECT_EQ(text, nullptr);
        EXPECT_EQ(output.err, c.message);
    }
}

TEST_F(ShaderLoaderTest, FailedBuildsReportAndLeaveNoObjectBehind)
{
    const std::string goodVertex = write("good_vs.txt", GOOD_VERTEX);
    const std::string goodFragment = write("good_ps.txt", GOOD_FRAGMENT);
    const std::string brokenVertex = write("broken_vs.txt", BROKEN_VERTEX);
    const std::string brokenFragment = write("broken_ps.txt", BROKEN_FRAGMENT);
    const std::string mainless = write("mainless_ps.txt", MAINLESS_FRAGMENT);
    // This name is never written to the folder, so opening it must fail.
    const std::string missing = (dir / "bump_vs.txt").string();
    const std::string open = "impossible d'ouvrir le fichier '";
    const std::string compile = "impossible de compiler le shader '";

    // The fields follow createProgram's argument order, fragment before vertex. The path pointers
    // borrow from the strings above, which outlive the table. The expected driver logs are fetched
    // while the table is built, before any live count is taken.
    const struct {
        const char* what;
        const char* fragment;
        const char* vertex;
        std::string message;
    } cases[] = {
        {"no paths", nullptr, nullptr,
         "creation d'un program demande, mais aucuns noms de fichiers source envoye, arret.\n"},
        {"missing vertex", goodFragment.c_str(), missing.c_str(), open + missing + "'\n"},
        {"missing fragment", missing.c_str(), goodVertex.c_str(), open + missing + "'\n"},
        {"vertex is a directory", goodFragment.c_str(), dir.c_str(), open + dir.string() + "'\n"},
        {"vertex compile error", goodFragment.c_str(), brokenVertex.c_str(),
         compile + brokenVertex + "' :\n" + compileLog(GL_VERTEX_SHADER, BROKEN_VERTEX)},
        {"fragment compile error", brokenFragment.c_str(), goodVertex.c_str(),
         compile + brokenFragment + "' :\n" + compileLog(GL_FRAGMENT_SHADER, BROKEN_FRAGMENT)},
        {"fragment compile error alone", brokenFragment.c_str(), nullptr,
         compile + brokenFragment + "' :\n" + compileLog(GL_FRAGMENT_SHADER, BROKEN_FRAGMENT)},
        {"link error", mainless.c_str(), goodVertex.c_str(),
         "impossible de lier le program :\n" + linkLog(GOOD_VERTEX, MAINLESS_FRAGMENT)},
    };
    // Clears whatever the log probes raised, so the error checks in the loop speak of
    // createProgram alone.
    drainGlErrors();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int liveBefore = liveShaderObjects();
        // Starts at a nonzero value so that the 0 expected below has to be the returned result.
        unsigned int program = 1;
        const CapturedOutput output = captureOutput([&] { program = createProgram(c.fragment, c.vertex); });
        EXPECT_EQ(program, 0u);
        EXPECT_EQ(output.err, c.message);
        EXPECT_EQ(output.out, "");
        // Covers each stage of failure: for the link error, two compiled shaders and a program
        // have to be gone again.
        EXPECT_EQ(liveShaderObjects(), liveBefore);
        GLint current = -1;
        glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        EXPECT_EQ(current, 0);
        EXPECT_TRUE(drainGlErrors().empty());
    }
    // The driver must really have had something to say.
    EXPECT_NE(compileLog(GL_FRAGMENT_SHADER, BROKEN_FRAGMENT), "");
    // With empty driver logs the comparisons above would pass even if the loader never appended
    // the log.
    EXPECT_NE(linkLog(GOOD_VERTEX, MAINLESS_FRAGMENT), "");
}

TEST_F(ShaderLoaderTest, CompileShaderDeletesTheObjectItWasGivenOnFailure)
{
    const std::string broken = write("broken_ps.txt", BROKEN_FRAGMENT);
    const std::string good = write("good_ps.txt", GOOD_FRAGMENT);
    // On success the result is the very name passed in and the object lives on; on failure, an
    // unreadable file included, the result is 0 and the object is gone.
    const struct {
        std::string path;
        bool compiles;
    } cases[] = {{good, true}, {broken, false}, {(dir / "absent.txt").string(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const GLuint shader = glCreateShader(GL_FRAGMENT_SHADER);
        unsigned int result = 0;
        // The messages are captured only to keep them out of the test's output; their text is
        // checked in the failed builds test.
        captureOutput([&] { result = compileShader(shader, c.path.c_str()); });
        EXPECT_EQ(result, c.compiles ? shader : 0u);
        EXPECT_EQ(glIsShader(shader) == GL_TRUE, c.compiles);
        // After a success the shader still belongs to the caller. After a failure the name no
        // longer exists, and deleting it again would raise a GL error that the check below would
        // report.
        if (c.compiles) {
            glDeleteShader(shader);
        }
        EXPECT_TRUE(drainGlErrors().empty());
    }
}

TEST_F(ShaderLoaderTest, BuildsLinkWithShadersFlaggedForDeletionAndNoProgramCurrent)
{
    const std::string vertex = write("phong_vs.txt", GOOD_VERTEX);
    const std::string fragment = write("phong_ps.txt", GOOD_FRAGMENT);
    // A single stage is enough to link here, because fixed function stands in for the one left
    // out.
    const struct {
        const char* what;
        const char* fragment;
        const char* vertex;
        std::set<GLint> stages;
    } cases[] = {
        {"both stages", fragment.c_str(), vertex.c_str(), {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}},
        {"vertex only", nullptr, vertex.c_str(), {GL_VERTEX_SHADER}},
        {"fragment only", fragment.c_str(), nullptr, {GL_FRAGMENT_SHADER}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int liveBefore = liveShaderObjects();
        unsigned int program = 0;
        const CapturedOutput output = captureOutput([&] { program = createProgram(c.fragment, c.vertex); });
        ASSERT_NE(program, 0u);
        EXPECT_EQ(output.err, "");
        EXPECT_TRUE(glIsProgram(program));
        EXPECT_EQ(programInteger(program, GL_LINK_STATUS), GL_TRUE);
        GLint current = -1;
        glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        EXPECT_EQ(current, 0);

        // There is room for more shaders than the two at most expected, so an extra one would show
        // in the count.
        GLuint attached[4] = {};
        GLsizei count = 0;
        glGetAttachedShaders(program, 4, &count, attached);
        std::set<GLint> stages;
        for (GLsizei k = 0; k < count; ++k) {
            GLint type = 0;
            GLint deleting = GL_FALSE;
            glGetShaderiv(attached[k], GL_SHADER_TYPE, &type);
            glGetShaderiv(attached[k], GL_DELETE_STATUS, &deleting);
            stages.insert(type);
            // A flagged shader that is still attached remains queryable, which is why its type and
            // delete status can be read here.
            EXPECT_EQ(deleting, GL_TRUE);
        }
        // The set alone would hide two shaders of the same type, so the number attached is
        // compared as well.
        EXPECT_EQ(static_cast<size_t>(count), c.stages.size());
        EXPECT_EQ(stages, c.stages);
        // Flagged shaders go with their program.
        glDeleteProgram(program);
        // With both stages, three objects appeared and all three must go with the one
        // glDeleteProgram. A shader left unflagged would outlive its program and raise the count.
        EXPECT_EQ(liveShaderObjects(), liveBefore);
        EXPECT_TRUE(drainGlErrors().empty());
    }
}

// Without GLEW's GL 2.0 flag the entry points may be stubs: nothing is called.
TEST_F(ShaderLoaderTest, NoBuildWithoutTheGl20EntryPoints)
{
    const std::string vertex = write("phong_vs.txt", GOOD_VERTEX);
    const std::string fragment = write("phong_ps.txt", GOOD_FRAGMENT);
    const int liveBefore = liveShaderObjects();
    // This GLEW name stands for a writable global, so it can be cleared to imitate an old driver.
    const GLboolean version20 = __GLEW_VERSION_2_0;
    __GLEW_VERSION_2_0 = GL_FALSE;
    unsigned int program = 1;
    const CapturedOutput output =
        captureOutput([&] { program = createProgram(fragment.c_str(), vertex.c_str()); });
    // Restored straight after the call and before any expectation, so the rest of the process sees
    // the real value whatever the outcome.
    __GLEW_VERSION_2_0 = version20;
    EXPECT_EQ(program, 0u);
    // Only the presence of a message is required here, not its wording.
    EXPECT_NE(output.err, "");
    EXPECT_EQ(liveShaderObjects(), liveBefore);
    EXPECT_TRUE(drainGlErrors().empty());
}

} // namespace
