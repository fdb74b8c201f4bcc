/*
 * Passes clicks on to the current display after a click sound, and does nothing when there is no
 * display. Enabling asks the display's figures about the intro, so a caller that enables during
 * the intro gets a disabled button and has to enable again afterwards.
 */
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

void AnagramsMenuBtn::Enable() {
  const bool on = !IntroRunning();
  EnableItem(menuItem_, on);
  if (on)
    vokButton::Enable();
  else
    vokButton::Disable();
}

void AnagramsMenuBtn::Disable() {
  EnableItem(menuItem_, false);
  vokButton::Disable();
}

void AnagramsStartBtn::DoClick() {
  if (AnagramsDisplay *display = AnagramsDisplay::Current()) {
    display->PlaySound(kClickSound);
    // False keeps the question that NewGame puts when a game is in progress.
    display->NewGame(false);
  }
}

AnagramsStopBtn::AnagramsStopBtn() : AnagramsMenuBtn(AnagramsDisplay::kMenuStop) {}

void AnagramsStopBtn::DoClick() {
  if (AnagramsDisplay *display = AnagramsDisplay::Current()) {
    display->PlaySound(kClickSound);
    // The bar hands this straight back to the display it was built with.
    display->GetBar()->SolvePuzzle();
  }
}

AnagramsPauseBtn::AnagramsPauseBtn() : AnagramsMenuBtn(AnagramsDisplay::kMenuPause) {}

void AnagramsPauseBtn::DoClick() {
  if (AnagramsDisplay *display = AnagramsDisplay::Current()) {
    display->PlaySound(kClickSound);
    display->TogglePause();
  }
}
