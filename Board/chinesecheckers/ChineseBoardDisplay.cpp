/*
 * Gives each of the six triangles a colour and a direction from the game state. Init creates the
 * views and has to run before Refresh or Hide, which use them without a test.
 */
#include "chinesecheckers/ChineseBoardDisplay.h"
#include "chinesecheckers/ChineseObjects.h"
#include "chinesecheckers/rules/ChineseState.h"
#include "voklib/vokview.h"

namespace {
const int kTriangleView = 3403020, kPriority = 1;
const int kPlainCel[6] = {6, 8, 10, 0, 2, 4};
} // namespace

ChineseBoardDisplay::~ChineseBoardDisplay() {
  for (vokView *&view : triangles_) {
    delete view;
    view = nullptr;
  }
}

void ChineseBoardDisplay::Init() {
  // A second Init keeps the existing views and only resets them.
  for (vokView *&view : triangles_) {
    if (!view) {
      view = new vokView;
      view->Init(kTriangleView, 0, 0, kPriority, -1);
    }
    view->SetCel(0);
    view->SetAlpha(255);
    view->Hide();
  }
}

void ChineseBoardDisplay::Refresh() {
  const ChineseState *state = gChineseState;
  if (!state)
    return;
  // Counts the seats that take no part, so each gets a different free entry: if seats 0 and 3
  // play, seats 1, 2, 4 and 5 take entries 0 to 3.
  int freeCount = 0;
  for (int seat = 0; seat < 6; ++seat) {
    int colour, position;
    if (state->TakesPart(seat)) {
      colour = state->current.seats[seat].color;
      position = state->current.seats[seat].position;
    } else {
      colour = state->GetFreeColour(freeCount);
      position = state->GetFreePosition(freeCount);
      ++freeCount;
    }
    // The colour picks the view and the position picks the cel within it.
    triangles_[seat]->SetView(kTriangleView + colour);
    triangles_[seat]->SetCel(kPlainCel[position]);
    triangles_[seat]->Show();
  }
}

void ChineseBoardDisplay::Hide() {
  for (vokView *view : triangles_)
    view->Hide();
}
