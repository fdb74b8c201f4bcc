/*
 * Draws what the game record says about one seat. Init creates the views once and leaves them
 * hidden; Refresh then places and shows them, so Init must come first. Places on the screen follow
 * the seat's board position, not its number, and the pictures follow its colour. The views belong
 * to the panel, while the character is fetched from the shell at each use and is not deleted here.
 */
#include "chinesecheckers/ChinesePlayerDisplay.h"
#include "chinesecheckers/ChineseCheckerDisplay.h"
#include "chinesecheckers/ChineseDisplay.h"
#include "chinesecheckers/ChineseObjects.h"
#include "chinesecheckers/rules/ChineseState.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

namespace {
const int kCheckerView = 3403010, kTriangleView = 3403020, kBadgeView = 3403030;
const int kCheckerPriority = 500, kMarkerPriority = 2, kBadgePriority = 200, kCharacterPriority = 100;
// Indexed by target position, 0 to 5: position 0 takes cel 7 and position 3 takes cel 1.
const int kMarkerCel[6] = {7, 9, 11, 1, 3, 5};

// Null for an empty seat or without a shell, so callers test the result before using it.
Character *SeatCharacter(int seat) {
  Shell *shell = GetProductShell();
  return shell && !shell->IsPlayerEmpty(seat) ? shell->GetCharacter(seat) : nullptr;
}
} // namespace

ChinesePlayerDisplay::~ChinesePlayerDisplay() {
  for (ChineseCheckerDisplay *&checker : checkers_) {
    delete checker;
    checker = nullptr;
  }
  delete badge_;
  delete placeText_;
  delete marker_;
}

void ChinesePlayerDisplay::Init(int seat) {
  seat_ = seat;
  if (Character *character = SeatCharacter(seat)) {
    const ChinesePanelGeometry at =
        ChineseDisplay::GetPanelGeometry(gChineseState ? gChineseState->current.seats[seat].position : seat);
    character->SetPriority(kCharacterPriority);
    character->SetPosition(at.characterX, at.characterY);
  }
  // A second Init keeps the checkers it finds and hides them again. Each one stays in the slot
  // whose index it was made with, which GetCheckerActor checks.
  for (int i = 0; i < CHINESE_NUM_CHECKERS; ++i) {
    if (!checkers_[i]) {
      checkers_[i] = new ChineseCheckerDisplay(seat, i);
      checkers_[i]->Init(kCheckerView, 0, 0, kCheckerPriority, -1);
      checkers_[i]->SetCel(0);
      checkers_[i]->SetAlpha(255);
    }
    checkers_[i]->Hide();
    checkers_[i]->SetPixelHitTest(true);
  }
  if (!marker_) {
    marker_ = new vokView;
    marker_->Init(kTriangleView, 0, 0, kMarkerPriority, -1);
  }
  marker_->Hide();
  marker_->SetPixelHitTest(true);
  marker_->SetHitByte(100);
  if (!badge_) {
    badge_ = new vokView;
    badge_->Init(kBadgeView, 0, 0, kBadgePriority, -1);
  }
  badge_->Hide();
  if (!placeText_) {
    placeText_ = new vokText;
    // One above the badge's priority, 201 against 200, so that the number lies over the badge.
    placeText_->Init("", 31, 100, 16, 0, 0, kBadgePriority + 1, kAlignLeft | kAlignTop, -1);
  }
  placeText_->Hide();
}

void ChinesePlayerDisplay::Refresh() {
  ChineseState *state = gChineseState;
  if (!state)
    return;
  const ChineseSeatRecord &record = state->current.seats[seat_];
  const ChinesePanelGeometry at = ChineseDisplay::GetPanelGeometry(record.position);
  if (Character *character = SeatCharacter(seat_)) {
    character->SetPriority(kCharacterPriority);
    character->SetPosition(at.characterX, at.characterY);
    character->Show(false, 0);
  }
  badge_->SetView(kBadgeView + record.color);
  badge_->SetPosition(at.badgeX, at.badgeY);
  // The number sits inside the badge: a badge at 100, 50 puts it at 114, 62.
  placeText_->SetPosition(at.badgeX + 14, at.badgeY + 12);
  const int place = state->GetPlace(seat_, true);
  if (place == -1) {
    badge_->Hide();
    placeText_->Hide();
  } else {
    placeText_->SetNumber(place);
    badge_->Show();
    placeText_->Show();
  }
  RefreshMarker();
  RefreshCheckers();
}

void ChinesePlayerDisplay::RefreshMarker() {
  ChineseState *state = gChineseState;
  // A seat that takes no part is turned away before GetTargetPosition, whose result must lie in 0
  // to 5 to index the cels.
  if (!state || !state->IsShowTarget() || !state->TakesPart(seat_)) {
    marker_->Hide();
    return;
  }
  marker_->SetView(kTriangleView + state->current.seats[seat_].color);
  marker_->SetCel(kMarkerCel[state->GetTargetPosition(seat_)]);
  marker_->Show();
}

void ChinesePlayerDisplay::RefreshCheckers() {
  ChineseState *state = gChineseState;
  if (!state)
    return;
  const ChineseSeatRecord &record = state->current.seats[seat_];
  for (int i = 0; i < CHINESE_NUM_CHECKERS; ++i) {
    ChineseCheckerDisplay *checker = checkers_[i];
    // A checker being dragged keeps its place, picture and priority, so a refresh does not pull it
    // away from the player. The others go back to what the record says, which also ends the raised
    // priority of a move.
    if (!checker->IsDragging()) {
      const ChineseScreenPoint at = ChineseDisplay::PointToScreen(record.checkers[i]);
      checker->SetPosition(at.x, at.y);
      checker->SetView(kCheckerView + record.color);
      checker->SetCel(0);
      checker->SetPriority(kCheckerPriority);
    }
    checker->Show();
  }
}

void ChinesePlayerDisplay::Hide() {
  if (Character *character = SeatCharacter(seat_))
    character->Hide(true);
  badge_->Hide();
  placeText_->Hide();
  marker_->Hide();
  for (ChineseCheckerDisplay *checker : checkers_)
    checker->Hide();
}

void ChinesePlayerDisplay::StopCheckers() {
  for (ChineseCheckerDisplay *checker : checkers_)
    checker->Stop();
}

// Finds the checker through the points in the record, so a move has to ask before it is made,
// while the checker still stands on its start point there. The result is null when no checker of
// this seat is on the point.
ChineseCheckerDisplay *ChinesePlayerDisplay::GetCheckerActor(int point) const {
  ChineseState *state = gChineseState;
  if (!state)
    return nullptr;
  for (int i = 0; i < CHINESE_NUM_CHECKERS; ++i)
    if (state->current.seats[seat_].checkers[i] == point) {
      if (checkers_[i]->GetIndex() != i)
        ReportAssert("checker->index == i", "Board/chinesedisplay", __LINE__);
      return checkers_[i];
    }
  return nullptr;
}
