// The texture registry: DevIL decodes image files, the registry uploads them
// as GL textures, and the game refers to them only by the small identifiers
// handed out here.
#include "render/texture_registry.h"

#include <GL/glew.h>

#include <IL/il.h>
#include <IL/ilu.h>

#include <iostream>
#include <limits>
#include <memory>

#include "game/globals.h"
#include "language/messages.h"
#include "render/renderer.h"
#include "resources/file_bytes.h"

namespace {

// The GL texture name behind an identifier, or 0 when it was never issued
// (including every identifier asked for before the registry exists).
GLuint findTexture(std::int32_t id)
{
    if (!g_render.textures) {
        return 0;
    }
    const auto found = g_render.textures->textures.find(id);
    return found == g_render.textures->textures.end() ? 0 : found->second;
}

// Uploads DevIL's bound image as a new 2D texture, left bound: the whole
// picture, bottom row first, linear filtering, repeat wrapping and no
// mipmaps. The upload is the picture's own bytes: RGB or RGBA with 8 bits a
// channel, as the game's pictures are stored; any other layout (a palette,
// grey, 16 bits) is converted first. 0 on failure.
GLuint uploadBoundImage()
{
    const ILint format = ilGetInteger(IL_IMAGE_FORMAT);
    const bool direct =
        (format == IL_RGB || format == IL_RGBA) && ilGetInteger(IL_IMAGE_TYPE) == IL_UNSIGNED_BYTE;
    const bool alpha = format == IL_RGBA || format == IL_BGRA || format == IL_LUMINANCE_ALPHA ||
                       (format == IL_COLOUR_INDEX && ilGetInteger(IL_PALETTE_BPP) == 4);
    const bool converted = direct || ilConvertImage(alpha ? IL_RGBA : IL_RGB, IL_UNSIGNED_BYTE);
    // GL wants the bottom row first; image files mostly start at the top.
    const bool upright = ilGetInteger(IL_IMAGE_ORIGIN) == IL_ORIGIN_LOWER_LEFT || iluFlipImage();
    const GLint width = ilGetInteger(IL_IMAGE_WIDTH);
    const GLint height = ilGetInteger(IL_IMAGE_HEIGHT);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (!converted || !upright || width > largest || height > largest) {
        return 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum layout = ilGetInteger(IL_IMAGE_FORMAT) == IL_RGBA ? GL_RGBA : GL_RGB;
    glTexImage2D(GL_TEXTURE_2D, 0, layout == GL_RGBA ? 4 : 3, width, height, 0, layout, GL_UNSIGNED_BYTE,
                 ilGetData());
    return name;
}

// A GL texture from a picture file's bytes: DevIL finds the format from the
// bytes themselves and decodes them, the registry uploads. 0 on failure.
GLuint textureFromMemory(const std::string& bytes)
{
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    const ILuint size = static_cast<ILuint>(bytes.size());
    const ILenum type = ilDetermineTypeL(bytes.data(), size);
    GLuint name = 0;
    if (type != IL_TYPE_UNKNOWN && ilLoadL(type, bytes.data(), size)) {
        name = uploadBoundImage();
    }
    ilDeleteImages(1, &image);
    return name;
}

} // namespace

void initTextures()
{
    if (g_render.textures) {
        return;
    }
    auto registry = std::make_unique<TextureRegistry>();
    ilInit();
    iluInit();
    // The state the pictures are drawn and uploaded with: 2D texturing on,
    // rows packed tightly both ways.
    glEnable(GL_TEXTURE_2D);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    registry->lastId = 0;
    g_render.textures = std::move(registry);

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
    const bool read = g_render.textures && readWholeFile(path, bytes) && !bytes.empty() &&
                      bytes.size() <= std::numeric_limits<ILuint>::max();
    const GLuint name = read ? textureFromMemory(bytes) : 0;
    if (name == 0) {
        std::cout << tr("problème lors du chargement de la texture : ") << path << std::endl;
        return -1;
    }
    TextureRegistry& registry = *g_render.textures;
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
    g_render.textures->textures.erase(id);
}

void bindTexture(std::int32_t id)
{
    const GLuint name = findTexture(id);
    if (name == 0) {
        // Without a registry nothing can be remembered either: say it each time.
        if (!g_render.textures || g_render.textures->reported.insert(id).second) {
            std::cout << tr("Identifiant inexistant : ") << id << std::endl;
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
