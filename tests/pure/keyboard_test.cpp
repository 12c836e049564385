/*
 * Drives the keyboard state through its event calls, keyboardDown, keyboardUp, specialDown and
 * specialUp, and reads it back with keyHeld, keyPressed and their special counterparts. All of
 * them share the tables behind g_keyboard. The calls made between two endFrame calls stand for one
 * game step, so where endFrame sits decides whether a key still counts as newly pressed. Some
 * cases compare the raw tables, to show that no other entry moved.
 */
#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/keyboard.h"

namespace {

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The keyboard must exist before it is dereferenced. As initKeyboard keeps tables that
        // already exist, the assignment is what clears keys left by an earlier test.
        initKeyboard();
        *g_keyboard = KeyboardState{};
    }
};

} // namespace

TEST_F(Keyboard, InitCreatesOnceAndKeepsTheTables)
{
    KeyboardState* first = g_keyboard.get();
    keyboardDown('x', 0, 0);
    initKeyboard();
    // The same pointer alone would not show that the tables were left uncleared; the key held
    // since before the second call does.
    EXPECT_EQ(g_keyboard.get(), first);
    EXPECT_TRUE(keyHeld('x'));
}

TEST_F(Keyboard, AHeldKeyIsPressedOnTheFirstStepOnly)
{
    keyboardDown('z', 10, 20);
    EXPECT_TRUE(keyPressed('z'));
    EXPECT_TRUE(keyHeld('z'));
    endFrame();
    for (int step = 0; step < 5; ++step) {
        EXPECT_FALSE(keyPressed('z'));
        EXPECT_TRUE(keyHeld('z'));
        endFrame();
    }
    keyboardUp('z', 0, 0);
    EXPECT_FALSE(keyHeld('z'));
    EXPECT_FALSE(keyPressed('z'));
}

TEST_F(Keyboard, KeyPressedAndReleasedBetweenTwoStepsReadsAsPressedOnceAndNeverHeld)
{
    keyboardDown(' ', 0, 0);
    // Both events fall before any endFrame, so the release has to end the hold without wiping out
    // the press.
    keyboardUp(' ', 0, 0);
    EXPECT_TRUE(keyPressed(' '));
    EXPECT_FALSE(keyHeld(' '));
    endFrame();
    EXPECT_FALSE(keyPressed(' '));
    EXPECT_FALSE(keyHeld(' '));
    endFrame();
    EXPECT_FALSE(keyPressed(' '));
}

TEST_F(Keyboard, AKeyReleasedAndPressedAgainBetweenTwoStepsIsANewPress)
{
    keyboardDown(27, 0, 0);
    endFrame();
    // The first press must be used up here, or the true result below could come from it instead of
    // the second one.
    ASSERT_FALSE(keyPressed(27));
    keyboardUp(27, 0, 0);
    keyboardDown(27, 0, 0);
    EXPECT_TRUE(keyPressed(27));
    EXPECT_TRUE(keyHeld(27));
    endFrame();
    EXPECT_FALSE(keyPressed(27));
    EXPECT_TRUE(keyHeld(27));
}

TEST_F(Keyboard, RepeatedDownWhileHeldChangesNothing)
{
    keyboardDown('d', 0, 0);
    endFrame();
    for (int step = 0; step < 5; ++step) {
        // An auto-repeat reports the held key as down again, once or more.
        keyboardDown('d', 0, 0);
        keyboardDown('d', 0, 0);
        EXPECT_TRUE(keyHeld('d'));
        EXPECT_FALSE(keyPressed('d'));
        endFrame();
    }
}

TEST_F(Keyboard, EveryCharacterCodeHasItsOwnEntry)
{
    keyboardDown(255, 0, 0);
    keyboardDown(0, 0, 0);
    EXPECT_TRUE(keyHeld(255));
    EXPECT_TRUE(keyHeld(0));
    EXPECT_FALSE(keyHeld('a'));
    // Pressing keeps the cases apart, while releasing a letter clears both.
    keyboardDown('s', 0, 0);
    EXPECT_FALSE(keyHeld('S'));
}

TEST_F(Keyboard, ReleasingALetterInEitherCaseReleasesBothCases)
{
    // 'q' pressed, then Shift, then the letter released: X reports 'Q' up.
    keyboardDown('q', 0, 0);
    keyboardUp('Q', 0, 0);
    EXPECT_FALSE(keyHeld('q'));
    EXPECT_FALSE(keyHeld('Q'));

    keyboardDown('Z', 0, 0);
    keyboardUp('z', 0, 0);
    EXPECT_FALSE(keyHeld('Z'));
}

TEST_F(Keyboard, ALetterReleasedWithCtrlDownArrivesAsItsControlCharacterAndIsReleased)
{
    // z held, Ctrl pressed, z released: X reports 'z' down and 0x1A up.
    struct Case {
        // The control character is the letter's low five bits: 'z' is 0x7a and 'Z' 0x5a, both
        // giving 0x1a, and 'D' is 0x44, giving 0x04.
        unsigned char down;
        unsigned char up;
    };
    for (const Case c :
         {Case{'z', 0x1a}, Case{'Z', 0x1a}, Case{'a', 0x01}, Case{'q', 0x11}, Case{'D', 0x04}}) {
        keyboardDown(c.down, 0, 0);
        // A bystander whose control character, 0x13, is in no case: it must stay held when the
        // other letter goes.
        keyboardDown('s', 0, 0);
        keyboardUp(c.up, 0, 0);
        EXPECT_FALSE(keyHeld(c.down)) << int(c.up);
        EXPECT_TRUE(keyHeld('s')) << int(c.up);
        keyboardUp('s', 0, 0);
    }
}

TEST_F(Keyboard, ReleasingAllKeysEndsEveryHeldKeyButNotAPressNotYetSeen)
{
    keyboardDown('z', 0, 0);
    specialDown(ARROW_LEFT);
    endFrame();
    keyboardDown(' ', 0, 0);
    releaseAllKeys();
    EXPECT_FALSE(keyHeld('z'));
    EXPECT_FALSE(specialHeld(ARROW_LEFT));
    EXPECT_FALSE(keyHeld(' '));
    EXPECT_TRUE(keyPressed(' ')); // the tap still acts once
    endFrame();
    EXPECT_FALSE(keyPressed('z'));
    // Once the step has ended, even the tap's entry is back to 0.
    EXPECT_EQ(g_keyboard->current, (std::array<std::uint8_t, 256>{}));
}

TEST_F(Keyboard, ReleasingANonLetterLeavesOtherKeysAlone)
{
    keyboardDown('1', 0, 0);
    keyboardDown('!', 0, 0);
    keyboardUp('1', 0, 0);
    EXPECT_FALSE(keyHeld('1'));
    EXPECT_TRUE(keyHeld('!'));
}

TEST_F(Keyboard, EscapeIsCharacter27AndTouchesNoOtherEntry)
{
    // Letters of both cases and the neighbours of 27 held around it.
    const unsigned char around[] = {'z', 'Q', ';', '{', 26, 28};
    // ';' (0x3b) and '{' (0x7b) have the same low five bits as 27 (0x1b), so treating 27 as a
    // control letter would disturb them.
    for (unsigned char key : around) {
        keyboardDown(key, 0, 0);
    }
    const std::array<std::uint8_t, 256> held = g_keyboard->current;
    keyboardDown(27, 0, 0);
    EXPECT_TRUE(keyPressed(27));
    for (int k = 0; k < 256; ++k) {
        EXPECT_EQ(g_keyboard->current[k], k == 27 ? 1 : held[k]) << "entry " << k;
    }
    endFrame();
    keyboardUp(27, 0, 0);
    EXPECT_EQ(g_keyboard->current, held);
}

TEST_F(Keyboard, SpecialKeysHaveTheirOwnTableAgedWithTheCharacters)
{
    // The up arrow is code 101, the letter 'e': neither touches the other.
    specialDown(ARROW_UP);
    EXPECT_TRUE(specialHeld(ARROW_UP));
    EXPECT_TRUE(specialPressed(ARROW_UP));
    EXPECT_FALSE(keyHeld(101));
    keyboardDown(102, 0, 0);
    EXPECT_FALSE(specialHeld(ARROW_RIGHT));

    // One endFrame ages both tables.
    endFrame();
    EXPECT_TRUE(specialHeld(ARROW_UP));
    EXPECT_FALSE(specialPressed(ARROW_UP));
    specialDown(ARROW_UP); // a repeat while held changes nothing
    EXPECT_FALSE(specialPressed(ARROW_UP));

    specialUp(ARROW_UP);
    EXPECT_FALSE(specialHeld(ARROW_UP));
    endFrame();
    specialDown(ARROW_UP);
    EXPECT_TRUE(specialPressed(ARROW_UP)); // pressed again after its release

    // A tap between two steps reads as pressed once, never as held.
    specialUp(ARROW_UP);
    endFrame();
    specialDown(ARROW_DOWN);
    specialUp(ARROW_DOWN);
    EXPECT_TRUE(specialPressed(ARROW_DOWN));
    EXPECT_FALSE(specialHeld(ARROW_DOWN));
    endFrame();
    EXPECT_FALSE(specialPressed(ARROW_DOWN));
}

TEST_F(Keyboard, SpecialCodesOutsideTheTableAreIgnored)
{
    // Cut down to eight bits these codes would land on real entries: -1 on 255, 256 on 0 and
    // 100000 on 160.
    for (int key : {-1, 256, 100000}) {
        specialDown(key);
        EXPECT_FALSE(specialHeld(key));
        EXPECT_FALSE(specialPressed(key));
        specialUp(key);
    }
    EXPECT_EQ(g_keyboard->specialCurrent, (std::array<std::uint8_t, 256>{}));
}
