#include <gtest/gtest.h>

#include "core/focus.h"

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
