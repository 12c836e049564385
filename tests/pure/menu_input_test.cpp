// The menus' input table: what the keys, the pointer and a click do on each
// screen, and where the title entries lie in windows of any size.
#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "game/menu_input.h"

namespace {

// Sets the three key fields and leaves the pointer and click fields at their defaults, so a row
// tests keys alone.
MenuInput keys(bool up, bool down, bool confirm)
{
    MenuInput in;
    in.up = up;
    in.down = down;
    in.confirm = confirm;
    return in;
}

// An entry of -1 stands for a pointer that moved but lies on no entry.
MenuInput pointedAt(int entry)
{
    MenuInput in;
    in.pointedEntry = entry;
    return in;
}

// The click and its entry are separate fields because a click on no entry (-1) still counts on
// some screens: it leaves the help page and the game over screen.
MenuInput clickOn(int entry)
{
    MenuInput in;
    in.clicked = true;
    in.clickedEntry = entry;
    return in;
}

} // namespace

// The title entries form a ring of play, help and quit, while the win and game over screens send
// up and down to fixed entries of it. The pointer selects only on the title entries; elsewhere it
// is ignored, and a click there confirms wherever it lands.
TEST(MenuInput, TheTableOfScreensAndInputs)
{
    const struct Case {
        const char* name;
        int screen;
        MenuInput input;
        // The screen expected once any move is made. A confirm applies to this one, not to the
        // starting screen: down and confirm together from play give help, confirmed.
        int after;
        // moved is true in just those rows where after differs from screen, so pointing at the
        // entry already lit does not count as a move.
        bool confirm, moved;
    } cases[] = {
        {"nothing", SCREEN_PLAY, MenuInput{}, SCREEN_PLAY, false, false},
        {"down from play", SCREEN_PLAY, keys(false, true, false), SCREEN_HELP, false, true},
        {"up from play wraps to quit", SCREEN_PLAY, keys(true, false, false), SCREEN_QUIT, false, true},
        {"down from quit wraps to play", SCREEN_QUIT, keys(false, true, false), SCREEN_PLAY, false, true},
        {"up and down cancel", SCREEN_HELP, keys(true, true, false), SCREEN_HELP, false, false},
        {"confirm play", SCREEN_PLAY, keys(false, false, true), SCREEN_PLAY, true, false},
        {"down then confirm, one step", SCREEN_PLAY, keys(false, true, true), SCREEN_HELP, true, true},
        {"help page ignores up", SCREEN_HELP_PAGE, keys(true, false, false), SCREEN_HELP_PAGE, false, false},
        {"help page ignores down", SCREEN_HELP_PAGE, keys(false, true, false), SCREEN_HELP_PAGE, false,
         false},
        {"help page leaves on confirm", SCREEN_HELP_PAGE, keys(false, false, true), SCREEN_HELP_PAGE, true,
         false},
        {"win, up to play", SCREEN_WIN, keys(true, false, false), SCREEN_PLAY, false, true},
        {"win, down to quit", SCREEN_WIN, keys(false, true, false), SCREEN_QUIT, false, true},
        {"game over, up to help", SCREEN_GAME_OVER, keys(true, false, false), SCREEN_HELP, false, true},
        {"game over, down to play", SCREEN_GAME_OVER, keys(false, true, false), SCREEN_PLAY, false, true},
        {"pointer onto help", SCREEN_PLAY, pointedAt(SCREEN_HELP), SCREEN_HELP, false, true},
        {"pointer onto the entry lit", SCREEN_QUIT, pointedAt(SCREEN_QUIT), SCREEN_QUIT, false, false},
        {"pointer off the entries", SCREEN_HELP, pointedAt(-1), SCREEN_HELP, false, false},
        {"pointer on the help page", SCREEN_HELP_PAGE, pointedAt(SCREEN_PLAY), SCREEN_HELP_PAGE, false,
         false},
        {"pointer on the win screen", SCREEN_WIN, pointedAt(SCREEN_QUIT), SCREEN_WIN, false, false},
        {"click on help", SCREEN_PLAY, clickOn(SCREEN_HELP), SCREEN_HELP, true, true},
        {"click on quit", SCREEN_HELP, clickOn(SCREEN_QUIT), SCREEN_QUIT, true, true},
        {"click off the entries", SCREEN_PLAY, clickOn(-1), SCREEN_PLAY, false, false},
        {"click leaves the help page", SCREEN_HELP_PAGE, clickOn(-1), SCREEN_HELP_PAGE, true, false},
        {"click leaves the win screen", SCREEN_WIN, clickOn(SCREEN_QUIT), SCREEN_WIN, true, false},
        {"click leaves game over", SCREEN_GAME_OVER, clickOn(-1), SCREEN_GAME_OVER, true, false},
    };
    for (const Case& c : cases) {
        // The starting screen is passed in from the row, so no row begins where the last one
        // ended.
        const MenuOutcome out = menuOutcome(c.screen, c.input);
        EXPECT_EQ(out.screen, c.after) << c.name;
        EXPECT_EQ(out.confirm, c.confirm) << c.name;
        EXPECT_EQ(out.selectionMoved, c.moved) << c.name;
    }
}

// Positions are window pixels with y growing downwards. The picture keeps a 4:3 shape centred in
// the window, so a position has to be shifted and scaled before it is matched to an entry. At 800
// x 600 the probes at 229 and 231 enclose the left edge of the band.
TEST(MenuInput, TheEntriesLieWhereTheTitlePictureShowsThem)
{
    const struct {
        const char* name;
        int width, height, x, y, entry;
    } cases[] = {
        {"Jouer", 800, 600, 400, 345, SCREEN_PLAY},
        {"Aide", 800, 600, 400, 425, SCREEN_HELP},
        {"Quitter", 800, 600, 400, 505, SCREEN_QUIT},
        {"Aide, left end of its band", 800, 600, 231, 425, SCREEN_HELP},
        {"left of the band", 800, 600, 229, 425, -1},
        {"right of the band", 800, 600, 571, 425, -1},
        {"between Jouer and Aide", 800, 600, 400, 385, -1},
        {"the title", 800, 600, 400, 120, -1},
        {"where the window opens, its centre", 800, 600, 400, 300, -1},
        // Full screen 1280 x 1024: the 4:3 area is 1280 x 960, 32 rows down.
        {"Aide in full screen", 1280, 1024, 640, 32 + 425 * 960 / 600, SCREEN_HELP},
        {"above the area in full screen", 1280, 1024, 640, 10, -1},
        // A wide window: the area is 1200 x 900 from x = 200.
        {"Quitter, wide", 1600, 900, 200 + 600, 505 * 900 / 600, SCREEN_QUIT},
        {"in the bar beside the area", 1600, 900, 100, 425 * 900 / 600, -1},
        {"no window", 0, 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        // For 1280 x 1024 the probe is y = 32 + 680 = 712. For 1600 x 900 the bars are (1600 -
        // 1200) / 2 = 200 wide, so x = 100 misses although its y is level with Aide. The 0 x 0
        // window has no scale at all and must still answer -1.
        EXPECT_EQ(titleEntryAt(c.width, c.height, c.x, c.y), c.entry) << c.name;
    }
}

// Feeds events to the shared keyboard state and reads them back as menu input. Each endFrame
// closes one step, and presses, motions and clicks must show in the step they arrive in and not in
// the next.
TEST(MenuInput, KeysAndThePointerAsTheStepReadsThem)
{
    // Has to come first, as the next line writes through g_keyboard.
    initKeyboard();
    *g_keyboard = KeyboardState{};
    // The fixed 800 x 600 size makes the positions below match the title entries' table: y = 425
    // is Aide and 505 is Quitter.
    const auto read = [] { return readMenuInput(*g_keyboard, 800, 600); };

    // The arrows and the letters move; space, Return (and the keypad's
    // Enter, reported as Return) confirm.
    const struct {
        const char* name;
        unsigned char key;
        // -1 marks an ordinary key; any other value is sent through the special key calls, and key
        // is then unused.
        int special;
        bool up, down, confirm;
    } keyCases[] = {
        {"z", 'z', -1, true, false, false},
        {"W", 'W', -1, true, false, false},
        {"s", 's', -1, false, true, false},
        {"up arrow", 0, ARROW_UP, true, false, false},
        {"down arrow", 0, ARROW_DOWN, false, true, false},
        {"space", ' ', -1, false, false, true},
        {"Return", '\r', -1, false, false, true},
        {"q does nothing", 'q', -1, false, false, false},
    };
    for (const auto& c : keyCases) {
        if (c.special >= 0) {
            specialDown(c.special);
        } else {
            keyboardDown(c.key, 0, 0);
        }
        const MenuInput in = read();
        EXPECT_EQ(in.up, c.up) << c.name;
        EXPECT_EQ(in.down, c.down) << c.name;
        EXPECT_EQ(in.confirm, c.confirm) << c.name;
        // The key is still down after this, so the next read tells a new press from a held key.
        endFrame();
        EXPECT_FALSE(read().up || read().down || read().confirm) << c.name << " held is no new press";
        if (c.special >= 0) {
            specialUp(c.special);
        } else {
            keyboardUp(c.key, 0, 0);
        }
        // Closes the step holding the release, so the next row starts with no key down.
        endFrame();
    }

    // The first position reported is where the pointer rests: no motion,
    // even over an entry.
    pointerAt(400, 425);
    EXPECT_EQ(read().pointedEntry, -1);
    endFrame();
    pointerAt(400, 426);
    // One pixel of movement is enough to count as motion.
    EXPECT_EQ(read().pointedEntry, SCREEN_HELP);
    endFrame();
    EXPECT_EQ(read().pointedEntry, -1) << "a motion is read by one step";
    pointerAt(400, 426);
    EXPECT_EQ(read().pointedEntry, -1) << "the same place again is no motion";
    endFrame();

    // Only the left button's press clicks.
    pointerButton(2, 0, 400, 505);
    // Button 2 is pressed here, and below button 0 is released (state 1). No endFrame comes
    // between them and the real press, so neither may leave a trace in that step.
    EXPECT_FALSE(read().clicked);
    pointerButton(0, 1, 400, 505);
    EXPECT_FALSE(read().clicked);
    pointerButton(0, 0, 400, 505);
    EXPECT_TRUE(read().clicked);
    // Reading again in the same step still finds the click, as only endFrame clears it. The entry
    // follows the position given with the press, not the last motion at y = 426, which was on
    // Aide.
    EXPECT_EQ(read().clickedEntry, SCREEN_QUIT);
    endFrame();
    EXPECT_FALSE(read().clicked);
    // Drops the shared state, so it does not carry over into later tests; initKeyboard is needed
    // before the next use.
    g_keyboard.reset();
}
