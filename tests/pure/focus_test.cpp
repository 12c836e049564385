#include <gtest/gtest.h>

#include "game/focus_rule.h"

TEST(KeyboardFocus, ElsewhereUnlessTheGamesWindowOrThePointersHasTheKeys)
{
    const unsigned long game = 0x1200007;
    EXPECT_FALSE(focusIsElsewhere(game, game));
    // Without a window manager keys follow the pointer, which play keeps in
    // the middle of the game's window.
    EXPECT_FALSE(focusIsElsewhere(FOCUS_POINTER_ROOT, game));
    EXPECT_TRUE(focusIsElsewhere(0x1400002, game));
    EXPECT_TRUE(focusIsElsewhere(FOCUS_NONE, game));
}

TEST(KeyboardFocus, TheRootOrAWindowHoldingTheGamesCountsAsTheGames)
{
    const unsigned long game = 0x1200007, frame = 0x800012, root = 0x3b2;
    const std::vector<unsigned long> underAManager{frame, root};
    // A bare server after a focused window closed: the focus on the root,
    // keys to the window under the pointer.
    EXPECT_FALSE(focusIsElsewhere(root, game, {root}));
    EXPECT_FALSE(focusIsElsewhere(frame, game, underAManager));
    EXPECT_FALSE(focusIsElsewhere(root, game, underAManager));
    // Another client's window, or nowhere, is still elsewhere.
    EXPECT_TRUE(focusIsElsewhere(0x1400002, game, underAManager));
    EXPECT_TRUE(focusIsElsewhere(FOCUS_NONE, game, underAManager));
}
