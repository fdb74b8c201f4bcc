// The room script's longer effects: bomb blasts, mystery outcomes and the end-of-game
// penalties.
#include "doublecross/DblCrossComments.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossMysteryTile.h"
#include "doublecross/DblCrossRoom.h"
#include "doublecross/DblCrossRoomScript.h"
#include "doublecross/DblCrossTileDisp.h"
#include "doublecross/DblCrossTimer.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossServer.h"
#include "platform/hostcalls.h"
#include "shell/Character.h"
#include "voklib/vokview.h"

namespace {
const int kExplosionView = 30053;
DblCrossDisplay *Display() { return gDblCrossDisplay; }
int F() { return Display() ? Display()->Factor() : 1; }
int Mult() { return Display() ? Display()->Multiplier() : 1; }
int Mover() { return Display() ? Display()->CurrentSeat() : -1; }

// A rack filler gives the turn its whole time again. Start leaves the clock stopped, and a
// clock stopped with time left holds the server's steps, so one that ran goes on running.
void RestartTurnClock() {
  DblCrossTimer *timer = Display() ? Display()->Timer() : nullptr;
  if (!timer)
    return;
  const bool running = timer->IsRunning();
  timer->Start(-1);
  if (running)
    timer->Run();
}
} // namespace

// The blast runs from the bomb's corner into the board in trails: three views start beside the
// corner, each moving on a cell a beat along its own axis, and every beat two more start from
// the newest one, so the front reaches the far edges on the last beat. Each view marks the
// unstable letters of the step's player that it passes.
void DblCrossRoomScript::ColourBomb() {
  DblCrossDisplay *display = Display();
  if (step_.value8 == 0) { // defused by its own colour
    Score(Mover(), 16 * Mult());
    display->PlaySound(1023);
    EndStep(F());
    return;
  }
  const int corner = CornerOf(step_.x, step_.y);
  if (corner < 0 || count_ == 0) {
    ClearBlast();
    EndStep(F());
    return;
  }
  static const int kDx[4] = {1, -1, -1, 1}, kDy[4] = {1, 1, -1, -1};
  const int dx = kDx[corner] * DblCrossBoard::kCell, dy = kDy[corner] * DblCrossBoard::kCell;
  if (count_ == 14) {
    Score(Mover(), 8 * Mult());
    ClearBlast();
    const int cx = DblCrossBoard::CellX(step_.x), cy = DblCrossBoard::CellY(step_.y);
    AddBlast(cx, cy + dy, step_.player, false);
    AddBlast(cx + dx, cy + dy, step_.player, false);
    AddBlast(cx + dx, cy, step_.player, true);
    display->PlaySound(1021);
  } else if (count_ < 14) {
    for (size_t i = 0; i < blastViews_.size(); ++i) {
      vokView *v = blastViews_[i];
      const bool alongX = blastAlongX_[i];
      v->SetPosition(v->GetX() + (alongX ? dx : 0), v->GetY() + (alongX ? 0 : dy));
      v->SetCel(RandomNumber(5));
      MarkBlastCell(v->GetX() + DblCrossBoard::kCell / 2, v->GetY() + DblCrossBoard::kCell / 2, step_.player);
    }
    if (!blastViews_.empty()) {
      const int lx = blastViews_.back()->GetX(), ly = blastViews_.back()->GetY();
      AddBlast(lx, ly + 2 * dy, step_.player, false);
      AddBlast(lx, ly + dy, step_.player, true);
    }
    for (vokView *v : blastViews_)
      v->Show();
  }
  --count_;
  NextBeat(F() * 2);
}

void DblCrossRoomScript::BombPlayed() {
  DblCrossDisplay *display = Display();
  const int px = DblCrossBoard::CellX(step_.x), py = DblCrossBoard::CellY(step_.y);
  if (count_ == 3) { // the bomb lands
    blastView_ = NewEffect(30047 + (step_.value8 <= 2 ? step_.value8 : 2), px, py, 7);
    --count_;
    NextBeat(F() * 7);
    return;
  }
  if (count_ == 2) { // it goes off
    armReach_ = 1;
    const bool across = step_.value8 != 0, upDown = step_.value8 != 1;
    armState_[0] = across && step_.x > 0 ? 0 : 2;
    armState_[1] = upDown && step_.y > 0 ? 0 : 2;
    armState_[2] = across && step_.x < 14 ? 0 : 2;
    armState_[3] = upDown && step_.y < 14 ? 0 : 2;
    for (int &trail : armTrail_)
      trail = 0;
    ClearBlast();
    explosionView_ = NewEffect(kExplosionView, px - 12, py - 19, 6);
    display->PlaySound(1020);
    if (DblCrossTileDisp *t = display->Board().Tile(step_.x, step_.y); t && t->GetKind() == 0 && !t->IsStable())
      t->ShowBlast();
    --count_;
    NextBeat(F() * 7);
    return;
  }
  if (count_ == 1) {
    if (explosionView_)
      explosionView_->SetCel(1);
    if (blastView_)
      blastView_->SetAlpha(128);
    count_ = 0;
    NextBeat(F() * 7);
    return;
  }
  DeleteEffect(explosionView_);
  DeleteEffect(blastView_);
  // Each arm runs out a cell a beat and trails at most five views; an arm that met the edge
  // lets its views go one a beat, and it is done when the view on its edge has gone.
  static const int kArmX[4] = {-1, 0, 1, 0}, kArmY[4] = {0, -1, 0, 1};
  const bool across = step_.value8 != 0, upDown = step_.value8 != 1;
  for (int arm = 0; arm < 4; ++arm) {
    if ((armTrail_[arm] < 5 && armState_[arm] != 1) || armTrail_[arm] <= 0 || blastViews_.empty())
      continue;
    vokView *oldest = blastViews_.front();
    int x = -1, y = -1;
    DblCrossBoard::ScreenToCell(oldest->GetX() + DblCrossBoard::kCell / 2, oldest->GetY() + DblCrossBoard::kCell / 2, &x, &y);
    DeleteEffect(oldest);
    blastViews_.erase(blastViews_.begin());
    blastAlongX_.erase(blastAlongX_.begin());
    --armTrail_[arm];
    if (const int edge = EdgeArm(x, y); edge >= 0 && armState_[edge] < 2)
      ++armState_[edge];
  }
  if (blastViews_.empty() && armState_[0] == 2 && armState_[1] == 2 && armState_[2] == 2 && armState_[3] == 2) {
    ClearBlast();
    EndStep(F());
    return;
  }
  for (vokView *v : blastViews_)
    v->SetCel(RandomNumber(5));
  for (int arm = 0; arm < 4; ++arm) {
    if (!(arm % 2 == 0 ? across : upDown))
      continue;
    const int x = step_.x + kArmX[arm] * armReach_, y = step_.y + kArmY[arm] * armReach_;
    if (!DblCrossState::OnBoard(x, y))
      continue;
    AddBlast(DblCrossBoard::CellX(x), DblCrossBoard::CellY(y), -1, false, 12);
    if (DblCrossTileDisp *t = display->Board().Tile(x, y); t && t->GetKind() == 0 && !t->IsStable())
      t->ShowBlast();
    ++armTrail_[arm];
    if (EdgeArm(x, y) >= 0)
      armState_[arm] = 1;
  }
  ++armReach_;
  NextBeat(F() * 2);
}

// The arm whose board edge a cell lies on, leaving out the edges the bomb's own cell lies on;
// -1 for none.
int DblCrossRoomScript::EdgeArm(int x, int y) const {
  if (x == 0 && step_.x != 0)
    return 0;
  if (y == 0 && step_.y != 0)
    return 1;
  if (x == 14 && step_.x != 14)
    return 2;
  if (y == 14 && step_.y != 14)
    return 3;
  return -1;
}

// A mystery space shows its outcome: its face fades in (the black hole grows over the tile and
// swallows it), then the outcome acts; a coloured bomb goes off over the space first.
void DblCrossRoomScript::Mystery() {
  DblCrossDisplay *display = Display();
  DblCrossServer *server = display->Client() ? display->Client()->GetServer() : nullptr;
  if (mysteryBomb_) {
    MysteryBomb();
    return;
  }
  if (count_ == kMysterySlid) { // a bomb it gave has slid to the rack
    EndStep(F());
    return;
  }
  const int px = DblCrossBoard::CellX(step_.x), py = DblCrossBoard::CellY(step_.y);
  const int outcome = mysteryOutcome_;
  const bool hole = count_ < 10 && outcome == DblCrossMysteryTile::kBlackHole;
  if (count_ == 10) {
    mysteryOutcome_ = server ? server->valueTable.Outcome(step_.value16) : 0;
    const bool blackHole = mysteryOutcome_ == DblCrossMysteryTile::kBlackHole;
    mysteryView_ = new DblCrossMysteryTile;
    ReleaseFromRoomChange(mysteryView_);
    mysteryView_->Init(DblCrossTileDisp::kSpecialBody, 0, 0, 0, -1);
    mysteryView_->SetMysteryView(DblCrossMysteryTile::FaceOf(mysteryOutcome_));
    mysteryView_->SetHome(blackHole ? px - 4 : px, blackHole ? py - 12 : py);
    mysteryView_->ShowMysteryValue(mysteryOutcome_ == 100 ? display->BonusValue() : mysteryOutcome_);
    mysteryView_->SetMysteryAlpha(0);
    mysteryView_->ShowMystery();
    display->PlayMysterySound(mysteryOutcome_);
    --count_;
    NextBeat(F() * 2);
    return;
  }
  if (count_ > 0) {
    if (hole) {
      DblCrossTileDisp *t = display->Board().Tile(step_.x, step_.y);
      if (count_ > 5 && t)
        t->SetTileAlpha(128);
      else if (count_ == 5 && t)
        t->HideAll();
      if (mysteryView_) {
        mysteryView_->SetMysteryAlpha(255);
        mysteryView_->SetFaceCel(10 - count_ < 5 ? 10 - count_ : 5);
        mysteryView_->ShowMystery();
      }
      if (count_ < 5)
        count_ = 1; // the rest of the beats are skipped
      --count_;
      NextBeat(F() * 7);
      return;
    }
    const int a = mysteryView_ ? mysteryView_->GetMysteryAlpha() + 50 : 255;
    if (mysteryView_) {
      mysteryView_->SetMysteryAlpha(a > 200 ? 255 : a);
      mysteryView_->ShowMystery();
    }
    --count_;
    NextBeat(F() * 2);
    return;
  }
  if (count_ == 0) {
    if (outcome < 200 || outcome == 300) {
      DblCrossTileDisp *view = mysteryView_;
      mysteryView_ = nullptr;
      DblCrossDisplay::DeleteTile(view);
    }
    count_ = -1;
    NextBeat(F() * 2);
    return;
  }
  // The outcome acts.
  if (outcome >= 30043 && outcome <= 30046) {
    mysteryBomb_ = true;
    count_ = 3;
    NextBeat(F() * 5);
    return;
  }
  DblCrossTileDisp *view = mysteryView_;
  mysteryView_ = nullptr;
  if (outcome < 200) {
    Score(Mover(), (outcome == 100 ? display->BonusValue() : outcome) * Mult());
  } else if (outcome == 200) {
    display->SetMultiplier(2);
    display->ShowDoubler(true);
    if (display->Comments())
      display->Comments()->SetExpanded(true);
  } else if (outcome >= 30047 && outcome <= 30049) {
    Score(Mover(), (outcome == 30049 ? 4 : 2) * Mult());
    DblCrossDisplay::DeleteTile(view);
    if (SlideBombToRack(outcome)) {
      count_ = kMysterySlid;
      return;
    }
  } else if (outcome == 300) { // the rack filler deals the letters drawn, then the report goes on
    RestartTurnClock();
    if (display->QueueDrawnLetters(step_.player >= 0 ? step_.player : Mover(), step_.rack, step_.value8)) {
      dealSeat_ = 0;
      dealInReport_ = true;
      NextBeat(F());
      return;
    }
  } else { // the black hole takes the tile
    if (DblCrossTileDisp *t = display->Board().Take(step_.x, step_.y)) {
      for (int seat = 0; seat < display->NumPlayers(); ++seat)
        if (display->ColourOfSeat(seat) == t->GetColour())
          Score(seat, -4 * Mult());
      DblCrossDisplay::DeleteTile(t);
    }
  }
  DblCrossDisplay::DeleteTile(view);
  EndStep(F());
}

// A coloured bomb from a mystery space: defused by its own colour, else it goes off over the
// space and the blast marks the colour's unstable letters.
void DblCrossRoomScript::MysteryBomb() {
  DblCrossDisplay *display = Display();
  const int outcome = mysteryOutcome_;
  if (display->ColourOfSeat(Mover()) - 1 == outcome - 30043) {
    mysteryBomb_ = false;
    DblCrossTileDisp *view = mysteryView_;
    mysteryView_ = nullptr;
    DblCrossDisplay::DeleteTile(view);
    Score(Mover(), 16 * Mult());
    display->PlaySound(1023);
    EndStep(F() * 2);
    return;
  }
  if (count_ == 3) {
    --count_;
    NextBeat(1);
    return;
  }
  if (count_ == 2) {
    Score(Mover(), 8 * Mult());
    if (mysteryView_) {
      mysteryView_->SetLayer(7);
      explosionView_ = NewEffect(kExplosionView, mysteryView_->HomeX() - 12, mysteryView_->HomeY() - 19, 6);
    }
    --count_;
    NextBeat(F() * 7);
    return;
  }
  if (count_ == 1) {
    if (explosionView_)
      explosionView_->SetCel(1);
    if (mysteryView_)
      mysteryView_->SetMysteryAlpha(128);
    display->PlaySound(1020);
    --count_;
    NextBeat(F() * 7);
    return;
  }
  mysteryBomb_ = false;
  DeleteEffect(explosionView_);
  DblCrossTileDisp *view = mysteryView_;
  mysteryView_ = nullptr;
  DblCrossDisplay::DeleteTile(view);
  MarkColourTiles(step_.player);
  EndStep(F() * 2);
}

// The penalties count off as the server counts them: each letter left on the rack costs 4 (not
// below 0), then each unstable letter of the seat's colour on the board 1, with no floor.
void DblCrossRoomScript::Penalties() {
  DblCrossDisplay *display = Display();
  const int f = F();
  if (litTile_) {
    litTile_->SetLit(false);
    litTile_->Refresh();
    litTile_ = nullptr;
  }
  if (seat_ >= display->NumPlayers()) {
    busy_ = false;
    seat_ = -1;
    display->EndOfGame();
    return;
  }
  DblCrossPlayer &player = display->Player(seat_);
  if (rackBeat_ == -1) { // the seat begins with its rack; its panel flashes meanwhile
    rackBeat_ = 0;
    scan_ = 0;
    player.SetLit(false);
    display->SetCurrentSeat(seat_);
    NextBeat(f);
    return;
  }
  while (rackBeat_ < DblCrossRack::kSlots && !player.Rack().Tile(rackBeat_))
    ++rackBeat_;
  if (rackBeat_ < DblCrossRack::kSlots) {
    litTile_ = player.Rack().Tile(rackBeat_++);
    litTile_->SetLit(true);
    litTile_->Refresh();
    Score(seat_, -4);
    NextBeat(f * 4);
    return;
  }
  const int colour = display->ColourOfSeat(seat_);
  for (; scan_ < DBLCROSS_CELLS; ++scan_) {
    DblCrossTileDisp *t = display->Board().Tile(scan_ % DBLCROSS_SIZE, scan_ / DBLCROSS_SIZE);
    if (t && t->GetKind() == 0 && !t->IsStable() && t->GetColour() == colour)
      break;
  }
  if (scan_ < DBLCROSS_CELLS) {
    litTile_ = display->Board().Tile(scan_ % DBLCROSS_SIZE, scan_ / DBLCROSS_SIZE);
    ++scan_;
    litTile_->ShowInColour(colour);
    player.Score().TakePenalty(1);
    player.Score().Show();
    NextBeat(f * 4);
    return;
  }
  ++seat_;
  rackBeat_ = -1;
  NextBeat(f);
}
