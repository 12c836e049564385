// The menus' input table and the title entries' places on the picture.
#include "game/menu_input.h"

#include "game/key_layout.h"
#include "game/menu.h"
#include "game/screen_layout.h"

namespace {

// The entries' highlight bands on the 800 x 600 title picture, from the top
// left: the n-th entry's band spans these rows plus n times the step.
constexpr int ENTRY_LEFT = 230;
constexpr int ENTRY_RIGHT = 570;
constexpr int ENTRY_TOP = 314;
constexpr int ENTRY_BOTTOM = 376;
constexpr int ENTRY_STEP = 80;
constexpr int TITLE_ENTRIES = 3;

bool onTitle(int screen)
{
    return screen == SCREEN_PLAY || screen == SCREEN_HELP || screen == SCREEN_QUIT;
}

} // namespace

MenuOutcome menuOutcome(int screen, const MenuInput& input)
{
    MenuOutcome out;
    out.screen = screen;
    // Up then down, as the keys were always read: both in one step cancel
    // out on the title.
    if (screen != SCREEN_HELP_PAGE) {
        if (input.up) {
            out.screen = (out.screen + 2) % TITLE_ENTRIES;
        }
        if (input.down) {
            out.screen = (out.screen + 1) % TITLE_ENTRIES;
        }
    }
    if (onTitle(out.screen) && input.pointedEntry >= 0 && input.pointedEntry < TITLE_ENTRIES) {
        out.screen = input.pointedEntry;
    }
    if (input.clicked) {
        if (onTitle(out.screen)) {
            // A click off the entries does nothing on the title.
            if (input.clickedEntry >= 0 && input.clickedEntry < TITLE_ENTRIES) {
                out.screen = input.clickedEntry;
                out.confirm = true;
            }
        } else {
            out.confirm = true;
        }
    }
    if (input.confirm) {
        out.confirm = true;
    }
    out.selectionMoved = out.screen != screen && onTitle(out.screen);
    return out;
}

int titleEntryAt(int windowWidth, int windowHeight, int x, int y)
{
    const ScreenRect area = fitted4x3(windowWidth, windowHeight);
    if (area.width <= 0 || area.height <= 0) {
        return -1;
    }
    // The area's top edge, in rows from the window's top.
    const int areaTop = windowHeight - (area.y + area.height);
    const double designX = static_cast<double>(x - area.x) * DESIGN_WIDTH / area.width;
    const double designY = static_cast<double>(y - areaTop) * DESIGN_HEIGHT / area.height;
    if (designX < ENTRY_LEFT || designX >= ENTRY_RIGHT) {
        return -1;
    }
    for (int entry = 0; entry < TITLE_ENTRIES; ++entry) {
        const int top = ENTRY_TOP + entry * ENTRY_STEP;
        if (designY >= top && designY < ENTRY_BOTTOM + entry * ENTRY_STEP) {
            return entry;
        }
    }
    return -1;
}

MenuInput readMenuInput(const KeyboardState& keyboard, int windowWidth, int windowHeight)
{
    MenuInput input;
    input.up = actionPressed(keyboard, KeyAction::Up);
    input.down = actionPressed(keyboard, KeyAction::Down);
    input.confirm = actionPressed(keyboard, KeyAction::Confirm);
    const PointerInput& p = keyboard.pointer;
    if (p.moved) {
        input.pointedEntry = titleEntryAt(windowWidth, windowHeight, p.x, p.y);
    }
    if (p.clicked) {
        input.clicked = true;
        input.clickedEntry = titleEntryAt(windowWidth, windowHeight, p.clickX, p.clickY);
    }
    return input;
}
