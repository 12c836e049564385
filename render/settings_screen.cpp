// Drawing the settings panel.
#include "render/settings_screen.h"

#include <GL/glew.h>

#include <cstddef>
#include <vector>

#include "game/game.h"
#include "game/menu.h"
#include "game/settings/setting_values.h"
#include "game/settings/settings.h"
#include "game/settings_panel.h"
#include "game/value_glyphs.h"
#include "render/gl_check.h"
#include "render/menu_pictures.h"
#include "render/pause_screen.h"
#include "render/screen_quad.h"
#include "render/texture_registry.h"

namespace {

void fillRect(const ScreenRect& r)
{
    const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
    const float x1 = x0 + r.width, y1 = y0 + r.height;
    glBegin(GL_QUADS);
    glVertex2f(x0, y0);
    glVertex2f(x1, y0);
    glVertex2f(x1, y1);
    glVertex2f(x0, y1);
    glEnd();
}

void outlineRect(const ScreenRect& r)
{
    const float x0 = r.x + 0.5f, y0 = r.y + 0.5f;
    const float x1 = r.x + r.width - 0.5f, y1 = r.y + r.height - 0.5f;
    glBegin(GL_LINE_LOOP);
    glVertex2f(x0, y0);
    glVertex2f(x1, y0);
    glVertex2f(x1, y1);
    glVertex2f(x0, y1);
    glEnd();
}

// A value text in the values' glyph picture, one cell per character over
// the box, tinted by the current colour; the picture is bound.
void drawValueText(const std::vector<int>& cells, const ScreenRect& box)
{
    if (cells.empty()) {
        return;
    }
    const float count = static_cast<float>(valueGlyphCount());
    const float step = static_cast<float>(box.width) / static_cast<float>(cells.size());
    const float y0 = static_cast<float>(box.y), y1 = y0 + box.height;
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const float x0 = box.x + step * i, x1 = x0 + step;
        const float s0 = cells[i] / count, s1 = (cells[i] + 1) / count;
        // clang-format off
        glTexCoord2f(s0, 0); glVertex2f(x0, y0);
        glTexCoord2f(s1, 0); glVertex2f(x1, y0);
        glTexCoord2f(s1, 1); glVertex2f(x1, y1);
        glTexCoord2f(s0, 1); glVertex2f(x0, y1);
        // clang-format on
    }
    glEnd();
}

} // namespace

void drawSettingsPanel(const Game& game, MenuPictureSet& pictures, int windowWidth, int windowHeight,
                       float shade, SettingsPlace place)
{
    // Window pixels from the bottom left, over everything already drawn.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, windowWidth, 0, windowHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_TEXTURE_2D);
    if (shade > 0.0f) {
        glColor4f(0, 0, 0, shade);
        fillRect(ScreenRect{0, 0, windowWidth, windowHeight});
    }

    // The picture, upright: its top row (t = 1) at the top. Without it the
    // bars still show on the darkened frame.
    const ScreenRect panel = settingsPanelRect(windowWidth, windowHeight, place);
    const std::int32_t picture = menuPicture(pictures, PICTURE_SETTINGS, windowWidth, windowHeight);
    if (picture >= 0) {
        glEnable(GL_TEXTURE_2D);
        bindTexture(picture);
        glColor4f(1, 1, 1, 1);
        drawPanelQuad(panel);
    }
    glDisable(GL_TEXTURE_2D);

    // The chosen row: a warm light over its band.
    glColor4f(1.0f, 0.78f, 0.4f, 0.2f);
    fillRect(settingsRowRect(windowWidth, windowHeight, game.menu->settingsRow, place));

    // The values: gold bars, and a gold box round the answer of inverted
    // look and of the language.
    glColor4f(0.91f, 0.72f, 0.38f, 1.0f);
    for (int row = 0; row < SETTING_ROWS; ++row) {
        const SettingRow setting = static_cast<SettingRow>(row);
        if (settingEntry(setting).shown == SettingShown::Answers) {
            glLineWidth(2.0f);
            outlineRect(settingsAnswerRect(windowWidth, windowHeight, row,
                                           settingAnswer(game.settings, setting), place));
            glLineWidth(1.0f);
        } else {
            fillRect(settingsBarRect(windowWidth, windowHeight, row, settingFraction(game.settings, setting),
                                     place));
        }
    }
    // The values beside the bars, in the same gold and the panel's language;
    // inverted look's and the language's are their boxed answers.
    if (pictures.valueGlyphsTexture >= 0) {
        glEnable(GL_TEXTURE_2D);
        bindTexture(pictures.valueGlyphsTexture);
        for (int row = 0; row < SETTING_ROWS; ++row) {
            const SettingRow setting = static_cast<SettingRow>(row);
            if (settingEntry(setting).shown == SettingShown::Answers) {
                continue;
            }
            const std::vector<int> cells =
                valueGlyphCells(settingValueText(game.settings, setting, pictures.language));
            drawValueText(cells, settingsValueRect(windowWidth, windowHeight, row,
                                                   static_cast<int>(cells.size()), place));
        }
        glDisable(GL_TEXTURE_2D);
    }
    glColor4f(1, 1, 1, 1);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    checkGlErrors(__func__);
}
