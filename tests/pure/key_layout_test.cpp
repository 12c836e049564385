// The key layout: one table of which keys do what, read by play, the menus,
// the settings panel and the pause.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/key_layout.h"
#include "game/keyboard.h"
#include "game/settings_panel.h"

namespace {

// Pairs each screen's bit in KeyBinding::screens with a name for failure messages.
// NoKeyDoesTwoThingsOnOneScreen checks only the screens listed here, so a new screen bit needs a
// row too.
const struct {
    unsigned bit;
    const char* name;
} SCREENS[] = {
    {KEYS_IN_PLAY, "play"},
    {KEYS_IN_MENUS, "menus"},
    {KEYS_IN_SETTINGS, "settings over the title"},
    {KEYS_IN_PAUSE, "pause"},
};

// The prefix keeps the two code ranges apart: character 101 and special 101 are different keys and
// must not collide in a map. When a special key is given, the character is ignored.
std::string keyName(int character, int special)
{
    return special != NO_SPECIAL_KEY ? "special " + std::to_string(special)
                                     : "character " + std::to_string(character);
}

} // namespace

TEST(KeyLayout, OneEntryPerActionInTheActionsOrder)
{
    const std::vector<KeyBinding>& bindings = keyBindings();
    // The count relies on FullScreen being the last action; a binding for an action placed after
    // it makes this fail.
    ASSERT_EQ(bindings.size(), static_cast<std::size_t>(KeyAction::FullScreen) + 1);
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(bindings[i].action), i);
        // Comparing addresses shows that the lookup returns the table's own entry and not a copy
        // or another entry that happens to be equal.
        EXPECT_EQ(&keyBinding(bindings[i].action), &bindings[i]);
        EXPECT_TRUE(!bindings[i].characters.empty() || bindings[i].special != NO_SPECIAL_KEY)
            << "action " << i << " has no key";
        EXPECT_NE(bindings[i].screens, 0u) << "action " << i << " is read nowhere";
    }
}

// One key doing two things on one screen would do both at once, or only the
// one its reader asks first.
TEST(KeyLayout, NoKeyDoesTwoThingsOnOneScreen)
{
    for (const auto& screen : SCREENS) {
        std::map<std::string, int> actionOfKey;
        for (const KeyBinding& b : keyBindings()) {
            // Two actions may share a key as long as no screen reads both, so each screen is
            // checked with a map of its own.
            if ((b.screens & screen.bit) == 0) {
                continue;
            }
            std::vector<std::string> keys;
            for (const char c : b.characters) {
                // Plain char may be signed; the cast keeps codes above 127 from turning negative.
                keys.push_back(keyName(static_cast<unsigned char>(c), NO_SPECIAL_KEY));
            }
            if (b.special != NO_SPECIAL_KEY) {
                keys.push_back(keyName(0, b.special));
            }
            for (const std::string& key : keys) {
                // emplace leaves an existing entry alone, so on a clash the iterator still points
                // at the first action and the message can name both. A character listed twice in
                // one binding fails here as well.
                const auto [at, fresh] = actionOfKey.emplace(key, static_cast<int>(b.action));
                EXPECT_TRUE(fresh) << screen.name << ": " << key << " does actions " << at->second << " and "
                                   << static_cast<int>(b.action);
            }
        }
    }
}

// Shift or Caps Lock changes the character GLUT reports: a letter that did
// nothing in upper case would stop working for no reason the player sees.
TEST(KeyLayout, EveryLetterWorksInBothCases)
{
    for (const KeyBinding& b : keyBindings()) {
        for (const char c : b.characters) {
            if (c >= 'a' && c <= 'z') {
                // For 'z' this looks for 'z' - 'a' + 'A', which is 'Z'. Digits, space and other
                // characters match neither branch and need no partner.
                EXPECT_NE(b.characters.find(static_cast<char>(c - 'a' + 'A')), std::string::npos) << c;
            } else if (c >= 'A' && c <= 'Z') {
                EXPECT_NE(b.characters.find(static_cast<char>(c - 'A' + 'a')), std::string::npos) << c;
            }
        }
    }
}

// Takes every key of every action through one press on a fresh KeyboardState: untouched, just
// down, still down, then tapped. Held follows the current state alone, while pressed needs a
// change since the previous step or a recorded tap.
TEST(KeyLayout, EachOfAnActionsKeysIsReadHeldAndPressed)
{
    for (const KeyBinding& b : keyBindings()) {
        std::vector<std::pair<int, int>> keys; // character or -1, special or NO_SPECIAL_KEY
        for (const char c : b.characters) {
            keys.emplace_back(static_cast<unsigned char>(c), NO_SPECIAL_KEY);
        }
        if (b.special != NO_SPECIAL_KEY) {
            keys.emplace_back(-1, b.special);
        }
        for (const auto& [character, special] : keys) {
            const std::string name = keyName(character, special);
            KeyboardState k;
            // These must be references: the writes below have to land in k, in the special or the
            // character table, whichever the key belongs to.
            auto& current = special != NO_SPECIAL_KEY ? k.specialCurrent : k.current;
            auto& previous = special != NO_SPECIAL_KEY ? k.specialPrevious : k.previous;
            auto& tapped = special != NO_SPECIAL_KEY ? k.specialTapped : k.tapped;
            const int code = special != NO_SPECIAL_KEY ? special : character;
            EXPECT_FALSE(actionHeld(k, b.action) || actionPressed(k, b.action)) << name;
            current[code] = 1;
            EXPECT_TRUE(actionHeld(k, b.action)) << name;
            EXPECT_TRUE(actionPressed(k, b.action)) << name << " just went down";
            previous[code] = 1;
            EXPECT_TRUE(actionHeld(k, b.action)) << name;
            EXPECT_FALSE(actionPressed(k, b.action)) << name << " held since the previous step";
            current[code] = 0;
            previous[code] = 0;
            // A key that goes down and up between two steps is never seen in current, so only the
            // tapped table can report the press.
            tapped[code] = 1;
            EXPECT_FALSE(actionHeld(k, b.action)) << name << " already up";
            EXPECT_TRUE(actionPressed(k, b.action)) << name << " tapped between two steps";
        }
    }
    // A key of no action, and the special table's codes as characters (the
    // up arrow's code is 'e'), do nothing.
    KeyboardState k;
    // All three entries stay set together, so the single loop below proves that none of them
    // triggers any action.
    k.current['x'] = 1;
    k.current[ARROW_UP] = 1;
    k.specialCurrent[' '] = 1;
    for (const KeyBinding& b : keyBindings()) {
        EXPECT_FALSE(actionHeld(k, b.action) || actionPressed(k, b.action)) << static_cast<int>(b.action);
    }
    EXPECT_TRUE(specialKeyDoes(KEY_F11, KeyAction::FullScreen));
    EXPECT_FALSE(specialKeyDoes(ARROW_UP, KeyAction::FullScreen));
    // A binding without a special key stores NO_SPECIAL_KEY, so a bare comparison could match "no
    // key" with "no key"; the lookup must refuse that value.
    EXPECT_FALSE(specialKeyDoes(NO_SPECIAL_KEY, KeyAction::Map));
}

// Each row is read twice, first as a new press and then as the same key still down. All four
// directions are compared, so a key that also moved the panel another way would fail.
TEST(KeyLayout, TheSettingsPanelReadsTheWalkingKeysOncePerPress)
{
    const struct {
        const char* name;
        int character, special;
        bool up, down, left, right;
    } cases[] = {
        {"z", 'z', NO_SPECIAL_KEY, true, false, false, false},
        {"W", 'W', NO_SPECIAL_KEY, true, false, false, false},
        {"down arrow", -1, ARROW_DOWN, false, true, false, false},
        {"a", 'a', NO_SPECIAL_KEY, false, false, true, false},
        {"Q", 'Q', NO_SPECIAL_KEY, false, false, true, false},
        {"right arrow", -1, ARROW_RIGHT, false, false, false, true},
        {"d", 'd', NO_SPECIAL_KEY, false, false, false, true},
        {"p does nothing here", 'p', NO_SPECIAL_KEY, false, false, false, false},
    };
    for (const auto& c : cases) {
        KeyboardState k;
        // The special key is tested first because rows that have one carry -1 as their character,
        // which must never be used as an index.
        if (c.special != NO_SPECIAL_KEY) {
            k.specialCurrent[c.special] = 1;
        } else {
            k.current[c.character] = 1;
        }
        SettingsPanelKeys keys = readSettingsPanelKeys(k);
        EXPECT_EQ(keys.up, c.up) << c.name;
        EXPECT_EQ(keys.down, c.down) << c.name;
        EXPECT_EQ(keys.left, c.left) << c.name;
        EXPECT_EQ(keys.right, c.right) << c.name;
        // Copying current into previous imitates a step passing with the key still down, which
        // must not move the panel again.
        k.previous = k.current;
        k.specialPrevious = k.specialCurrent;
        keys = readSettingsPanelKeys(k);
        EXPECT_FALSE(keys.up || keys.down || keys.left || keys.right) << c.name << " held is no new press";
    }
}
