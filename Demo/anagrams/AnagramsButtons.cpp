#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsAnimation.h"
#include "Demo/anagrams/AnagramsBar.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsRoom.h"

namespace {
constexpr int kClickSound = 3004;

bool IntroRunning() {
  AnagramsDisplay *display = AnagramsDisplay::Current();
  return display && display->GetFigures() && display->GetFigures()->IsIntroRunning();
}

void EnableItem(int item, bool enabled) {
  if (AnagramsRoom *room = AnagramsRoom::Current())
    room->EnableMenuItem(item, enabled);
}
} // namespace

void AnagramsStartBtn::DoClick() {
  if (AnagramsDisplay *display = AnagramsDisplay::Current()) {
    display->PlaySound(kClickSound);
    display->NewGame(false);
  }
}

void AnagramsStopBtn::DoClick() {
  if (AnagramsDisplay *display = AnagramsDisplay::Current()) {
    display->PlaySound(kClickSound);
    display->GetBar()->SolvePuzzle();
  }
}

void AnagramsStopBtn::Enable() {
  const bool on = !IntroRunning();
  EnableItem(kMenuItem, on);
  if (on)
    vokButton::Enable();
  else
    vokButton::Disable();
}

void AnagramsStopBtn::Disable() {
  EnableItem(kMenuItem, false);
  vokButton::Disable();
}

void AnagramsPauseBtn::DoClick() {
  if (AnagramsDisplay *display = AnagramsDisplay::Current()) {
    display->PlaySound(kClickSound);
    display->TogglePause();
  }
}

void AnagramsPauseBtn::Enable() {
  const bool on = !IntroRunning();
  EnableItem(kMenuItem, on);
  if (on)
    vokButton::Enable();
  else
    vokButton::Disable();
}

void AnagramsPauseBtn::Disable() {
  EnableItem(kMenuItem, false);
  vokButton::Disable();
}
