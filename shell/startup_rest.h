// The rest of start-up: what the title's first frame does not need (the
// other menu pictures and the phong program), which the warm-up or whatever
// needs it first finishes, once.
#pragma once

// Told the name of each group of start-up steps as it ends; the start-up
// benchmark times them.
using StartUpStepDone = void (*)(const char* step);
// Tells stepDone, when there is one, that the group named step has ended.
void reportStartUpStep(StartUpStepDone stepDone, const char* step);

// Marks the rest as left to do: startUpForTitle's last step.
void leaveRestOfStartUp();
// The rest of start-up, each part once: the other menu pictures (in their
// order, right after the title's), then the phong program; only
// what startUpForTitle left, and only once. Whatever needs them calls it first.
void finishStartUp(StartUpStepDone stepDone = nullptr);
// False from startUpForTitle until finishStartUp has run.
bool startUpFinished();
// The first part of finishStartUp alone, the other menu pictures; nothing
// unless startUpForTitle left them.
void loadOtherPicturesOfStartUp();
