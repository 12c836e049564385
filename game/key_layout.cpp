// The key layout's table.
#include "game/key_layout.h"

#include "game/key_codes.h"

namespace {

// z q s d is the AZERTY layout; w and a do the same on a QWERTY keyboard,
// and the arrows where the letters lie elsewhere.
const std::vector<KeyBinding> KEY_BINDINGS = {
    {KeyAction::Up, "zZwW", ARROW_UP, KEYS_EVERYWHERE},
    {KeyAction::Down, "sS", ARROW_DOWN, KEYS_EVERYWHERE},
    {KeyAction::Left, "qQaA", ARROW_LEFT, KEYS_IN_PLAY | KEYS_IN_SETTINGS | KEYS_IN_PAUSE},
    {KeyAction::Right, "dD", ARROW_RIGHT, KEYS_IN_PLAY | KEYS_IN_SETTINGS | KEYS_IN_PAUSE},
    {KeyAction::Map, {KEY_SPACE}, NO_SPECIAL_KEY, KEYS_IN_PLAY},
    {KeyAction::Pause, {KEY_ESCAPE}, NO_SPECIAL_KEY, KEYS_IN_PLAY},
    {KeyAction::Quit, "pP", NO_SPECIAL_KEY, KEYS_IN_PLAY},
    {KeyAction::Confirm, {KEY_SPACE, KEY_RETURN}, NO_SPECIAL_KEY, KEYS_IN_MENUS},
    {KeyAction::OpenSettings, "rR", NO_SPECIAL_KEY, KEYS_IN_MENUS},
    {KeyAction::CloseSettings,
     {KEY_ESCAPE, KEY_SPACE, KEY_RETURN, 'r', 'R'},
     NO_SPECIAL_KEY,
     KEYS_IN_SETTINGS},
    {KeyAction::Resume, {KEY_ESCAPE, KEY_SPACE}, NO_SPECIAL_KEY, KEYS_IN_PAUSE},
    {KeyAction::LeaveRound, "pP", NO_SPECIAL_KEY, KEYS_IN_PAUSE},
    {KeyAction::FullScreen, "", KEY_F11, KEYS_EVERYWHERE},
};

} // namespace

const std::vector<KeyBinding>& keyBindings()
{
    // The table is built during static initialisation, so initialisers of globals in other source
    // files cannot count on it being filled.
    return KEY_BINDINGS;
}

const KeyBinding& keyBinding(KeyAction action)
{
    // The action's value is the row index, unchecked: Quit is 6 and takes the seventh row. A row
    // moved or left out would give later actions another's keys.
    return KEY_BINDINGS[static_cast<std::size_t>(action)];
}

bool actionHeld(const KeyboardState& keyboard, KeyAction action)
{
    const KeyBinding& binding = keyBinding(action);
    for (const char c : binding.characters) {
        if (keyHeldIn(keyboard, static_cast<unsigned char>(c))) {
            return true;
        }
    }
    // NO_SPECIAL_KEY is -1, outside the 0 to 255 range tested there, so it reads as not held.
    return specialHeldIn(keyboard, binding.special);
}

// The binding's screens are not looked at: one press of space answers for Map, Confirm and Resume
// alike, so the caller asks only for actions of its current screen. Asking does not use the press
// up; endFrame does.
bool actionPressed(const KeyboardState& keyboard, KeyAction action)
{
    const KeyBinding& binding = keyBinding(action);
    for (const char c : binding.characters) {
        if (keyPressedIn(keyboard, static_cast<unsigned char>(c))) {
            return true;
        }
    }
    return specialPressedIn(keyboard, binding.special);
}

bool specialKeyDoes(int special, KeyAction action)
{
    // Without the first test, -1 would match every action that has no special key, such as Map.
    return special != NO_SPECIAL_KEY && keyBinding(action).special == special;
}
