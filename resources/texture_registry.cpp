// The texture registry: DevIL turns image files into GL textures, and the
// game refers to them only by the small identifiers handed out here.
#include "resources/texture_registry.h"

#include <GL/glew.h>

#include <IL/il.h>
#include <IL/ilu.h>
#include <IL/ilut.h>

#include <iostream>
#include <limits>
#include <memory>

#include "core/globals.h"
#include "resources/file_bytes.h"

namespace {

// The GL texture name behind an identifier, or 0 when it was never issued
// (including every identifier asked for before the registry exists).
GLuint findTexture(std::int32_t id)
{
    if (!g_textureRegistry) {
        return 0;
    }
    const auto found = g_textureRegistry->textures.find(id);
    return found == g_textureRegistry->textures.end() ? 0 : found->second;
}

// A GL texture from a picture file's bytes, as ilutGLLoadImage makes one from
// the file: DevIL finds the format from the bytes themselves. 0 on failure.
GLuint textureFromMemory(const std::string& bytes)
{
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    const ILuint size = static_cast<ILuint>(bytes.size());
    const ILenum type = ilDetermineTypeL(bytes.data(), size);
    GLuint name = 0;
    if (type != IL_TYPE_UNKNOWN && ilLoadL(type, bytes.data(), size)) {
        name = ilutGLBindTexImage();
    }
    ilDeleteImages(1, &image);
    return name;
}

} // namespace

void initTextures()
{
    if (g_textureRegistry) {
        return;
    }
    auto registry = std::make_unique<TextureRegistry>();
    ilInit();
    iluInit();
    // ILUT reads the context's limits here (maximum texture size, extensions),
    // so the window's context must already be current.
    ilutRenderer(ILUT_OPENGL);
    registry->lastId = 0;
    g_textureRegistry = std::move(registry);

    // GLSL samples an image-less texture 0 as black: give it one white texel,
    // so that a surface without its picture is merely plain.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, 0);
    const GLubyte white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

std::int32_t loadTexture(const std::string& path)
{
    // The file is opened once and read whole (see readWholeFile), and DevIL
    // decodes it from memory: it never opens the file by name itself.
    std::string bytes;
    const bool read = g_textureRegistry && readWholeFile(path, bytes) && !bytes.empty() &&
                      bytes.size() <= std::numeric_limits<ILuint>::max();
    const GLuint name = read ? textureFromMemory(bytes) : 0;
    if (name == 0) {
        std::cout << "problème lors du chargement de la texture : " << path << std::endl;
        return -1;
    }
    TextureRegistry& registry = *g_textureRegistry;
    ++registry.lastId;
    registry.textures[registry.lastId] = name;
    return registry.lastId;
}

bool textureLoaded(std::int32_t id)
{
    return findTexture(id) != 0;
}

void releaseTexture(std::int32_t id)
{
    const GLuint name = findTexture(id);
    if (name == 0) {
        return;
    }
    glDeleteTextures(1, &name);
    g_textureRegistry->textures.erase(id);
}

void bindTexture(std::int32_t id)
{
    const GLuint name = findTexture(id);
    if (name == 0) {
        // Without a registry nothing can be remembered either: say it each time.
        if (!g_textureRegistry || g_textureRegistry->reported.insert(id).second) {
            std::cout << "Identifiant inexistant : " << id << std::endl;
        }
        // The last picture bound must not stand in for the missing one.
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name);
}

unsigned int textureName(std::int32_t id)
{
    return findTexture(id);
}

void bindTextureToSampler(unsigned int program, const std::string& samplerName, std::int32_t id,
                          std::int32_t unit)
{
    // Without GL 2.0 there is no program to point at the texture, and the
    // entry points may be unusable stubs. An unknown identifier binds texture
    // 0, so that the last picture bound does not stand in for the missing one.
    if (!GLEW_VERSION_2_0) {
        return;
    }
    const GLuint name = findTexture(id);
    // A failed build leaves program 0, which has no uniforms to ask for; the
    // texture still goes on the unit for the fixed-function path.
    const bool hasProgram = program != 0;
    glUseProgram(program);
    const GLint location = hasProgram ? glGetUniformLocation(program, samplerName.c_str()) : -1;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (name != 0) {
        glEnable(GL_TEXTURE_2D);
    }
    glBindTexture(GL_TEXTURE_2D, name);
    if (hasProgram) {
        glUniform1i(location, unit);
    }
    glUseProgram(0);
}
