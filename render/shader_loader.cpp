// Builds the game's GLSL programs from their source files. Compiled twice:
// with WITH_GEOMETRY_PARAMETERS the driver must also offer
// GL_EXT_geometry_shader4 and every program gets its three geometry
// parameters before linking.
#include "render/shader_loader.h"

#include <GL/glew.h>

#include <cstdio>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "language/messages.h"

namespace {

// Source files are a few kilobytes; anything past this is not a shader.
constexpr long MAX_SOURCE_BYTES = 16L * 1024 * 1024;

// The loader needs the GL 2.0 entry points; GLEW's version flag says whether
// the driver really provides them (a pointer alone can be a stub).
bool shaderEntryPointsPresent()
{
    if (GLEW_VERSION_2_0 && glCreateShader && glShaderSource && glCompileShader && glGetShaderiv &&
        glCreateProgram && glAttachShader && glLinkProgram && glGetProgramiv && glDeleteShader) {
        return true;
    }
    std::fputs(tr("fonctions GLSL d'OpenGL 2.0 absentes du pilote, aucun shader construit\n"), stderr);
    return false;
}

#ifdef WITH_GEOMETRY_PARAMETERS
void setGeometryParameters(GLuint program)
{
    // Only a driver that offers the extension has the entry point to call.
    if (!GLEW_EXT_geometry_shader4 || !glProgramParameteriEXT) {
        return;
    }
    glProgramParameteriEXT(program, GL_GEOMETRY_INPUT_TYPE_EXT, GL_POINTS);
    glProgramParameteriEXT(program, GL_GEOMETRY_OUTPUT_TYPE_EXT, GL_POINTS);
    glProgramParameteriEXT(program, GL_GEOMETRY_VERTICES_OUT_EXT, 1);
}
#endif

// Compiles the text into the shader object, with the entry points known to
// be there; the shader, or 0 with it deleted after a message naming it.
GLuint compileText(GLuint shader, const GLchar* text, const char* name)
{
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) {
        return shader;
    }
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    std::unique_ptr<char[]> log(
        new (std::nothrow) char[static_cast<size_t>(logLength > 0 ? logLength : 0) + 1]());
    if (!log) {
        std::fputs(tr("impossible d'allouer de la memoire!\n"), stderr);
        glDeleteShader(shader);
        return 0;
    }
    glGetShaderInfoLog(shader, logLength, nullptr, log.get());
    std::fprintf(stderr, tr("impossible de compiler le shader '%s' :\n%s"), name, log.get());
    glDeleteShader(shader);
    return 0;
}

} // namespace

int checkShaderSupport()
{
    static const char* const required[] = {
        "GL_ARB_shading_language_100", "GL_ARB_shader_objects",
        "GL_ARB_vertex_shader",        "GL_ARB_fragment_shader",
#ifdef WITH_GEOMETRY_PARAMETERS
        "GL_EXT_geometry_shader4",
#endif
    };
    for (const char* extension : required) {
        if (!glewIsSupported(extension)) {
            std::fprintf(stderr, tr("extension %s non supportee\n"), extension);
            return 0;
        }
    }
    return 1;
}

std::unique_ptr<char[]> readTextFile(const char* path)
{
    // Opened without waiting: a named pipe in the source's place would
    // otherwise hold the game until some program writes to it. Only a
    // regular file is read; a pipe, a directory or a device is not a source.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info;
    if (descriptor < 0 || fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (descriptor >= 0) {
            close(descriptor);
        }
        std::fprintf(stderr, tr("impossible d'ouvrir le fichier '%s'\n"), path);
        return nullptr;
    }
    FILE* file = fdopen(descriptor, "rb");
    if (!file) {
        close(descriptor);
        std::fprintf(stderr, tr("impossible d'ouvrir le fichier '%s'\n"), path);
        return nullptr;
    }
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        length = std::ftell(file);
    }
    if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        std::fprintf(stderr, tr("impossible d'ouvrir le fichier '%s'\n"), path);
        return nullptr;
    }
    std::unique_ptr<char[]> text;
    if (length <= MAX_SOURCE_BYTES) {
        text.reset(new (std::nothrow) char[length + 1]);
    }
    if (!text) {
        std::fclose(file);
        std::fputs(tr("erreur d'allocation de memoire!\n"), stderr);
        return nullptr;
    }
    // A file that shrinks while it is read ends the text where it ended.
    const size_t read = std::fread(text.get(), 1, static_cast<size_t>(length), file);
    text[read] = '\0';
    std::fclose(file);
    return text;
}

unsigned int compileShader(unsigned int shader, const char* path)
{
    if (!shaderEntryPointsPresent()) {
        return 0;
    }
    std::unique_ptr<char[]> source = readTextFile(path);
    if (!source) {
        glDeleteShader(shader);
        return 0;
    }
    return compileText(shader, source.get(), path);
}

unsigned int compileShaderText(unsigned int shader, const char* text, const char* name)
{
    if (!shaderEntryPointsPresent()) {
        return 0;
    }
    return compileText(shader, text, name);
}

unsigned int createProgram(const char* fragmentPath, const char* vertexPath)
{
    if (!fragmentPath && !vertexPath) {
        std::fputs(tr("creation d'un program demande, mais aucuns noms de fichiers source envoye, arret.\n"),
                   stderr);
        return 0;
    }
    if (!shaderEntryPointsPresent()) {
        return 0;
    }

    GLuint vertexShader = 0;
    if (vertexPath) {
        vertexShader = glCreateShader(GL_VERTEX_SHADER);
        if (vertexShader == 0) {
            std::fputs(tr("impossible de creer le shader\n"), stderr);
            return 0;
        }
        if (compileShader(vertexShader, vertexPath) == 0) {
            return 0;
        }
    }

    GLuint fragmentShader = 0;
    if (fragmentPath) {
        fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
        bool built = fragmentShader != 0;
        if (!built) {
            std::fputs(tr("impossible de creer le shader\n"), stderr);
        } else {
            built = compileShader(fragmentShader, fragmentPath) != 0;
        }
        if (!built) {
            // Nothing of a failed build may stay behind.
            if (vertexShader != 0 && glIsShader(vertexShader)) {
                glDeleteShader(vertexShader);
            }
            return 0;
        }
    }

    return linkProgram(vertexShader, fragmentShader);
}

unsigned int linkProgram(unsigned int vertexShader, unsigned int fragmentShader)
{
    const GLuint program = glCreateProgram();
    if (vertexShader != 0) {
        glAttachShader(program, vertexShader);
    }
    if (fragmentShader != 0) {
        glAttachShader(program, fragmentShader);
    }
#ifdef WITH_GEOMETRY_PARAMETERS
    setGeometryParameters(program);
#endif
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) {
        // Flagged for deletion: they live on while attached to the program.
        glDeleteShader(vertexShader);
        glDeleteShader(fragmentShader);
        return program;
    }

    GLint logLength = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
    std::unique_ptr<char[]> log(
        new (std::nothrow) char[static_cast<size_t>(logLength > 0 ? logLength : 0) + 1]());
    if (!log) {
        glDeleteProgram(program);
        glDeleteShader(vertexShader);
        glDeleteShader(fragmentShader);
        std::fputs(tr("impossible d'allouer de la memoire!\n"), stderr);
        return 0;
    }
    glGetProgramInfoLog(program, logLength, nullptr, log.get());
    std::fprintf(stderr, tr("impossible de lier le program :\n%s"), log.get());
    glDeleteProgram(program);
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    return 0;
}
