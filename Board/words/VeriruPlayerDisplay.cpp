#include "words/VeriruPlayerDisplay.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <cstdio>

namespace {
const int kAnchorX[4] = {8, 490, 490, 8}, kAnchorY[4] = {16, 16, 233, 233};
// The turn frame's cels are drawn 4 pixels left of and 6 above the seat's corner.
const int kTurnDx = -4, kTurnDy = -6;
// The bonus markers stand in a row along the plaque's foot, 7 pixels apart (20 fit).
const int kMarkerStep = 7, kMarkerDx = 2, kPlaqueDy = 84, kMarkerDy = 39;
const int kScoreFont = 2;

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
  if (Character *character = SeatCharacter(seat_))
    character->SetPosition(ax + 22, ay);
  if (!turnMarker_) {
    turnMarker_ = OwnedFeature(new vokView);
    turnMarker_->Init(kTurnView, ax + kTurnDx, ay + kTurnDy, kTurnPriority, -1);
    turnMarker_->SetCel(seat_);
    turnMarker_->Hide();
  }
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
    char text[16];
    std::snprintf(text, sizeof text, "%d", score);
    line->SetFont(kScoreFont, -1, vokColor{1, 1, 1});
    line->SetText(text);
  }
  const int px = AnchorX(seat_), py = AnchorY(seat_) + kPlaqueDy + kMarkerDy;
  for (int i = 0; i < kMarkers; ++i) {
    vokView *marker = bonusMarkers_[i];
    if (!marker)
      continue;
    if (i < bonusCount) {
      marker->SetPosition(px + kMarkerDx + kMarkerStep * i, py);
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
