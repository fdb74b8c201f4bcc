/*
 * Keeps one seat's views, name, counter and racks in line with the game state. Sync does the main
 * work: it makes each view the first time it is needed, then only moves and recolours it, and
 * passes the state on to both racks. SetLit and Blink change the cel of the panel and frame. Hide
 * empties the racks but keeps the views for a later Sync.
 */
#include "doublecross/DblCrossPlayer.h"
#include "doublecross/DblCrossDisplay.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

DblCrossPlayer::DblCrossPlayer(int seat) : seat_(seat), score_(int16_t(seat)), rack_(seat), bombRack_(seat) {}

// name_ is not deleted here: it comes from the main plane's AddText, unlike the four views, which
// this class creates itself.
DblCrossPlayer::~DblCrossPlayer() {
  delete panel_;
  delete frame_;
  delete rackBack_;
  delete bombRackBack_;
  panel_ = frame_ = rackBack_ = bombRackBack_ = nullptr;
}

// A seat outside 0 to 3 is clamped. With two or fewer seated, seats 0 and 3 share the left place;
// seat 1 is at (502, 125) of two and (502, 40) of four.
void DblCrossPlayer::PanelPosition(int seat, int seated, int *x, int *y) {
  static const int kFourX[4] = {0, 502, 502, 0}, kFourY[4] = {40, 40, 234, 234};
  seat = seat < 0 ? 0 : seat > 3 ? 3 : seat;
  if (seated <= 2) {
    *x = seat == 0 || seat == 3 ? 0 : 502;
    *y = 125;
  } else {
    *x = kFourX[seat];
    *y = kFourY[seat];
  }
}

void DblCrossPlayer::Sync(const DblCrossState &s, bool lit, const char *name) {
  const bool playing = seat_ < s.numPlayers && s.playerKind[seat_] != 0xFF;
  if (!playing) {
    Hide();
    return;
  }
  int x, y;
  PanelPosition(seat_, s.numPlayers, &x, &y);
  // Set before SetLit and ShowRackBack, which work out their cels from colour_.
  colour_ = DblCrossDisplay::ColourIn(s, seat_);
  if (!panel_) {
    panel_ = OwnedFeature(new vokView);
    panel_->Init(kPanelView, x, y, 3, -1);
  }
  panel_->SetPosition(x, y);
  if (!frame_) {
    frame_ = OwnedFeature(new vokView);
    frame_->Init(kFrameView, x, y, 505, -1);
  }
  frame_->SetPosition(x, y);
  // Just above the character, which the room has placed at (x + 20, y).
  if (Character *character = SeatCharacter())
    frame_->SetPriority(character->GetPriority() + 1);
  SetLit(lit);
  panel_->Show();
  frame_->Show();
  const bool bombs = DblCrossDisplay::MainSettings().directionalBombs != 0;
  ShowRackBack(rackBack_, kRackBackView, DblCrossRack::SlotX(seat_, s.numPlayers, 0, bombs),
               DblCrossRack::SlotY(seat_, s.numPlayers, 0));
  // The bomb rack is on the table whenever directional bombs are in play, held or not.
  if (bombs)
    ShowRackBack(bombRackBack_, kBombRackBackView, DblCrossBombRack::SlotX(seat_, s.numPlayers),
                 DblCrossBombRack::SlotY(seat_, s.numPlayers, 0));
  else if (bombRackBack_)
    bombRackBack_->Hide();
  vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr;
  if (plane && !name_)
    name_ = plane->AddText(nullptr, -1, "", kNameFont, 110, 16, x + 15, y + 92, 5, kAlignCenter | kAlignBottom, -1);
  if (name_) {
    name_->SetPosition(x + 15, y + 92);
    name_->SetTextToFit(name ? name : "");
    name_->Show();
  }
  score_.SetOrigin(x, y);
  score_.SetRecordedValue(s.score[seat_]);
  score_.Show();
  rack_.Sync(s, bombs);
  bombRack_.Sync(s, bombs);
}

void DblCrossPlayer::ShowRackBack(vokView *&back, int view, int slotX, int slotY) {
  if (!back) {
    back = OwnedFeature(new vokView);
    back->Init(view, 0, 0, 5, -1);
  }
  back->SetPosition(slotX, slotY); // the rack's own place, its first slot
  back->SetCel(colour_ - 1);
  back->Show();
}

// Null for an empty seat or when there is no shell, so callers test it.
Character *DblCrossPlayer::SeatCharacter() const {
  Shell *shell = GetProductShell();
  return shell && !shell->IsPlayerEmpty(seat_) ? shell->GetCharacter(seat_) : nullptr;
}

void DblCrossPlayer::SetLit(bool lit) {
  lit_ = lit;
  m_blinkTicks = 0;
  // Each colour, counted from 1, has a plain cel with the lit one after it: colour 3 gives 4 and
  // 5.
  const int cel = colour_ * 2 - 2 + (lit ? 1 : 0);
  for (vokView *v : {panel_, frame_})
    if (v)
      v->SetCel(cel);
}

void DblCrossPlayer::Blink() {
  if (!panel_ || ++m_blinkTicks < kBlinkTicks)
    return;
  m_blinkTicks = 0;
  // The face showing is read from the panel and the opposite one put on both views, so they stay
  // in step; lit_ does not change.
  const bool lit = panel_->GetCel() == colour_ * 2 - 1;
  for (vokView *v : {panel_, frame_})
    if (v) {
      v->SetCel(colour_ * 2 - 2 + (lit ? 0 : 1));
      v->Show();
    }
}

void DblCrossPlayer::Hide() {
  if (panel_)
    panel_->Hide();
  if (frame_)
    frame_->Hide();
  for (vokView *back : {rackBack_, bombRackBack_})
    if (back)
      back->Hide();
  if (name_)
    name_->Hide();
  score_.Hide();
  rack_.Clear();
  bombRack_.Clear();
  if (Character *character = SeatCharacter())
    character->Hide(true);
}
