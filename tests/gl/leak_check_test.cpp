// The sanitizer build's leak check at the end of a game, in a child process
// that ends as the game does: the GL driver's own records are not reported,
// and a leak of the game's own code still is.
#include "game_fixture.h"

#include <cstdlib>
#include <memory>

#include "game/globals.h"
#include "game/keyboard.h"
#include "shell/leak_check.h"

namespace {

class EndOfGameLeakCheck : public GameTest {
  protected:
    void SetUp() override
    {
#if !defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "a build without LeakSanitizer has no leak check";
#endif
        GameTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The child is the test program started again: it checks its leaks
        // with the suppressions of the driver, whatever this run's options.
        setenv("ASAN_OPTIONS", "detect_leaks=1", 1);
        setenv("LSAN_OPTIONS", "suppressions=" MIREVAULT_SOURCE_DIR "/tests/leak_suppressions.txt", 1);
    }

    // A game played a little, then the end the game takes: the check is
    // armed as start-up arms it, and exit runs it.
    void playThenEnd(bool loseTheKeyboard)
    {
        tap(' ');
        step();
        checkLeaksAtTheEnd();
        if (loseTheKeyboard) {
            // A leak of the game's own making: what initKeyboard made, lost.
            g_keyboard.release();
        }
        std::exit(0);
    }
};

} // namespace

TEST_F(EndOfGameLeakCheck, TheDriversRecordsAreNotLeaksAndTheGamesOwnLeakIsReported)
{
    EXPECT_EXIT(playThenEnd(false), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(playThenEnd(true), ::testing::ExitedWithCode(1),
                "LeakSanitizer: detected memory leaks.*initKeyboard");
}
