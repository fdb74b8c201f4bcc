/*
 * Places a seat's character and plaque text and shows its score, bonus markers and turn frame. The
 * character and plaque belong to the shell and are looked up anew at each use, while the markers
 * and the frame are created and deleted here. Init comes before Update, and may be repeated to put
 * a moved character back in its place.
 */
#include "words/VeriruPlayerDisplay.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <algorithm>
#include <cstdio>

namespace {
// Seats run clockwise from the top left: 0 at (8, 16), 1 at (490, 16), 2 at (490, 233), 3 at (8,
// 233).
const int kAnchorX[4] = {8, 490, 490, 8}, kAnchorY[4] = {16, 16, 233, 233};
// The plaque's two lines under the character: name and score, 133 x 16, centred.
const int kLineDx = 5, kNameDy = 92, kScoreDy = 106, kLineWidth = 133, kLineHeight = 16, kLineFont = 31;
// The bonus markers stand in a row from the plaque's corner, 8 pixels apart; the twentieth
// of a right-hand seat would stand past the window's edge and is kept at it.
const int kMarkerStep = 8, kMarkerWidth = 6, kWindowWidth = 640;
const int kScoreFont = 2;
const vokColor kInk{1, 1, 1};

void DressLine(vokText *text, int x, int y, int priority) {
  if (!text)
    return;
  text->SetFont(kLineFont, -1, kInk);
  text->SetWidth(kLineWidth);
  text->SetHeight(kLineHeight);
  text->SetAlignment(kAlignCenter | kAlignTop);
  text->SetPriority(priority);
  text->SetPosition(x, y);
}

// Null for an empty seat or without a shell; callers then skip the character but still handle
// their own views.
Character *SeatCharacter(int seat) {
  Shell *shell = GetProductShell();
  return shell && !shell->IsPlayerEmpty(seat) ? shell->GetCharacter(seat) : nullptr;
}
} // namespace

int VeriruPlayerDisplay::AnchorX(int seat) { return seat >= 0 && seat < 4 ? kAnchorX[seat] : 0; }
int VeriruPlayerDisplay::AnchorY(int seat) { return seat >= 0 && seat < 4 ? kAnchorY[seat] : 0; }

VeriruPlayerDisplay::VeriruPlayerDisplay(int seat) : seat_(seat) {}

VeriruPlayerDisplay::~VeriruPlayerDisplay() {
  for (vokView *&marker : bonusMarkers_) {
    delete marker;
    marker = nullptr;
  }
  delete turnMarker_;
  turnMarker_ = nullptr;
}

void VeriruPlayerDisplay::Init() {
  const int ax = AnchorX(seat_), ay = AnchorY(seat_);
  if (Character *character = SeatCharacter(seat_)) {
    character->SetPosition(ax + 22, ay);
    if (Plaque *plaque = character->GetPlaque()) {
      DressLine(plaque->GetNameText(), ax + kLineDx, ay + kNameDy, plaque->GetPriority() + 2);
      DressLine(plaque->GetSecondText(), ax + kLineDx, ay + kScoreDy, plaque->GetPriority() + 2);
    }
  }
  // Views are made on the first call and start hidden; Update decides which of them show.
  if (!turnMarker_) {
    turnMarker_ = OwnedFeature(new vokView);
    turnMarker_->Init(kTurnView, ax, ay, kTurnPriority, -1);
    turnMarker_->SetCel(seat_);
    turnMarker_->Hide();
  }
  // The first marker stands for all twenty, as they are created together.
  if (!bonusMarkers_[0])
    for (vokView *&marker : bonusMarkers_) {
      marker = OwnedFeature(new vokView);
      marker->Init(kBonusView, 0, 0, kBonusPriority, -1);
      marker->Hide();
    }
}

void VeriruPlayerDisplay::Update(bool isCurrent, int score, int bonusCount) {
  Character *character = SeatCharacter(seat_);
  Plaque *plaque = character ? character->GetPlaque() : nullptr;
  if (vokText *line = plaque ? plaque->GetSecondText() : nullptr) {
    // Sixteen characters hold any 32-bit score with its sign and the closing zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", score);
    line->SetFont(kScoreFont, -1, vokColor{1, 1, 1});
    line->SetText(text);
  }
  // Without a plaque the score is not written, but the markers still line up from the seat's
  // corner.
  const int px = plaque ? plaque->GetX() : AnchorX(seat_), py = plaque ? plaque->GetY() : AnchorY(seat_);
  for (int i = 0; i < kMarkers; ++i) {
    vokView *marker = bonusMarkers_[i];
    if (!marker)
      continue;
    if (i < bonusCount) {
      // With px 490, marker 18 stands at 490 + 144 = 634; marker 19 would be at 642 and is held at
      // 634 too.
      marker->SetPosition(std::min(px + kMarkerStep * i, kWindowWidth - kMarkerWidth), py);
      marker->Show();
    } else {
      marker->Hide();
    }
  }
  if (character)
    character->Show(false, 0);
  if (turnMarker_) {
    if (isCurrent)
      turnMarker_->Show();
    else
      turnMarker_->Hide();
  }
}

void VeriruPlayerDisplay::Hide() {
  if (Character *character = SeatCharacter(seat_))
    character->Hide(true);
  for (vokView *marker : bonusMarkers_)
    if (marker)
      marker->Hide();
  if (turnMarker_)
    turnMarker_->Hide();
}

void VeriruPlayerDisplay::SetTurnAlpha(uint8_t alpha) {
  // The pulse asks for one of two values, 80 or 255, so most calls can leave the view untouched.
  if (turnMarker_ && turnMarker_->GetAlpha() != alpha)
    turnMarker_->SetAlpha(alpha);
}

int VeriruPlayerDisplay::CountShownMarkers() const {
  int n = 0;
  for (const vokView *marker : bonusMarkers_)
    n += marker && marker->IsShown() ? 1 : 0;
  return n;
}

bool VeriruPlayerDisplay::IsTurnShown() const { return turnMarker_ && turnMarker_->IsShown(); }
uint8_t VeriruPlayerDisplay::GetTurnAlpha() const { return turnMarker_ ? turnMarker_->GetAlpha() : 255; }
