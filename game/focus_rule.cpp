// Whose the keyboard focus is, from the focus and the game window's place in
// the tree of windows. No X here.
#include "game/focus_rule.h"

#include <algorithm>

bool focusIsElsewhere(unsigned long focus, unsigned long gameWindow,
                      const std::vector<unsigned long>& gameAncestors)
{
    if (focus == FOCUS_POINTER_ROOT || focus == gameWindow) {
        return false;
    }
    return focus == FOCUS_NONE ||
           std::find(gameAncestors.begin(), gameAncestors.end(), focus) == gameAncestors.end();
}
