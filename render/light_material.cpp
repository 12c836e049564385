// The player's lamp and the two materials, sent to GL's fixed-function state;
// the maze's shaders read them back from there.
#include "render/light_material.h"

#include <GL/glew.h>

#include "game/settings/settings.h"

LightSource makeGameLight()
{
    LightSource light;
    light.index = 0;
    light.positional = 1;
    light.enabled = true;
    light.ambient = {0.1f, 0.1f, 0.1f, 0.1f};
    light.diffuse = {0.5f, 0.5f, 0.5f, 0.5f};
    light.specular = {1.0f, 1.0f, 1.0f, 1.0f};
    light.spotCutoff = 180;
    light.position = Vector3f(0.0f, 0.0f, 0.0f);
    light.spotDirection = Vector3f(0.0f, 1.0f, 0.0f);
    return light;
}

Material makeSceneMaterial()
{
    return Material{{1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.6f, 0.6f, 0.6f, 0.6f}, 128};
}

Material makeOverlayMaterial()
{
    return Material{{0.1f, 0.1f, 0.1f, 0.1f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.6f, 0.6f, 0.6f, 0.6f}, 0};
}

void applyLight(const LightSource& light, const Settings& settings)
{
    const GLenum id = GL_LIGHT0 + light.index;
    if (!light.enabled) {
        glDisable(id);
        return;
    }
    glEnable(id);

    const Vector3f& p = light.positional != 0 ? light.position : light.spotDirection;
    const GLfloat position[4] = {p.x, p.y, p.z,
                                 light.positional != 0 ? static_cast<GLfloat>(light.positional) : 0.0f};
    glLightfv(id, GL_POSITION, position);
    const GLint cutoff = light.spotCutoff;
    glLightiv(id, GL_SPOT_CUTOFF, &cutoff);
    const GLfloat direction[3] = {light.spotDirection.x, light.spotDirection.y, light.spotDirection.z};
    glLightfv(id, GL_SPOT_DIRECTION, direction);
    // The player's brightness scales the lamp and the global ambient alike
    // (the maze's shaders read the scaled colours back): an exposure, so
    // that twice the setting is twice the light on screen, up to white. At 1
    // they are sent as they are.
    const Rgba sceneAmbient = brightened(SCENE_AMBIENT, settings);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, sceneAmbient.data());
    const Rgba ambient = brightened(light.ambient, settings);
    const Rgba diffuse = brightened(light.diffuse, settings);
    const Rgba specular = brightened(light.specular, settings);
    glLightfv(id, GL_AMBIENT, ambient.data());
    glLightfv(id, GL_DIFFUSE, diffuse.data());
    glLightfv(id, GL_SPECULAR, specular.data());
}

void applyMaterial(const Material& material)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material.ambient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material.diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material.specular.data());
    const GLint shininess = material.shininess;
    glMaterialiv(GL_FRONT_AND_BACK, GL_SHININESS, &shininess);
}

void createLightAndMaterials(LightSource& light, Material& sceneMaterial, Material& overlayMaterial)
{
    light = makeGameLight();
    // The lamp dims with distance along the corridors; the attenuation is
    // set once, the rest of the lamp every frame.
    glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 2.0f);
    sceneMaterial = makeSceneMaterial();
    overlayMaterial = makeOverlayMaterial();
}
