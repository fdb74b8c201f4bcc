// The throw of the dice, state by state: the cups are lifted and shaken, the dice fly out,
// tumble and land on the thrower's half, the cups settle back and the counted dice appear
// above the board. Without animations (or without the disc's pictures) the dice lie at rest
// at once with one sound.
#include "backgammon/BackgammonGame.h"

#include "backgammon/BackgammonRoom.h"
#include "backgammon/DiceCup.h"
#include "backgammon/Die.h"
#include "platform/globals.h"
#include "shell/Shell.h"
#include "voklib/vokactor.h"
#include "voklib/vokscript.h"
#include "voklib/voksound.h"

using namespace backgammon;
using namespace backgammon::dicethrow;

namespace {
const int kThrowStart = 5, kDiceAtRest = 60;
const int kPanLeft = 0x4000, kPanCentre = 0x8000, kPanRight = 0xBFFF;
const int kShakeBoth = 3000000, kShakeOne = 3000001, kLandBoth = 3001006, kLandOne = 3001007;
const int kOpeningShakeFrame = 5, kShakeFrame = 1, kOpeningLandFrame = 7, kLandFrame = 5;
const int kDieY = 42;

vokSound *Sound(int which) {
  if (!roomBack) return nullptr;
  return which == 1 ? roomBack->GetSound1() : roomBack->GetSound2();
}

void PlayOn(int which, int number, int pan) {
  if (vokSound *sound = Sound(which)) sound->Play(number, -1, nullptr, pan);
}

int PanOf(int seat) { return seat == 1 ? kPanLeft : kPanRight; }
} // namespace

bool BackgammonGame::ReducedThrow() const {
  Shell *shell = GetProductShell();
  return (shell && !shell->AreAnimationsOn()) || gFramework.fullCopy || gFramework.sampleEdition;
}

DiceCup *BackgammonGame::CupOf(int seat) const { return seat == 1 ? leftCup : rightCup; }

// The dice above the board, over the half of the side to move.
void BackgammonGame::PlaceDice() {
  const int seat = match.SeatToMove();
  const int x = seat == 0 ? 353 : seat == 1 ? 153 : 253;
  dieOne->SetPosition(x, kDieY);
  dieTwo->SetPosition(x + 48, kDieY);
}

// The cups at home; during a game only the cup of the side to move is shown.
void BackgammonGame::ShowCups() {
  const bool reduced = gFramework.fullCopy || gFramework.sampleEdition;
  for (int seat = 0; seat < 2; ++seat) {
    DiceCup *cup = CupOf(seat);
    cup->SetView(reduced ? views::kPlainCups : seat == 1 ? views::kLeftCup : views::kRightCup);
    cup->SetCel(reduced && seat == 0 ? 1 : 0);
    const ScreenPoint home = CupPosition(seat, 0);
    cup->SetPosition(home.x, home.y);
    const int toMove = match.SeatToMove();
    if (IsGameInProgress() && toMove >= 0 && toMove != seat) cup->Hide();
    else cup->Show();
  }
}

void BackgammonGame::HideThrowViews() {
  for (int seat = 0; seat < 2; ++seat)
    for (int slot = 0; slot < 2; ++slot) {
      flyingDice[seat][slot]->SetCel(0);
      flyingDice[seat][slot]->Hide();
      landedDice[seat][slot]->Hide();
    }
}

// A landed die of the plan shows its face at its resting place.
void BackgammonGame::LandDie(int i) {
  const ThrowDie &d = plan_.dice[i];
  flyingDice[d.seat][d.slot]->Hide();
  vokView *landed = landedDice[d.seat][d.slot];
  const int face = rolled_[i];
  const ScreenPoint at = RestingPlace(d.seat, d.slot, options_.colour, face);
  landed->SetView(d.landedView);
  landed->SetCel(face - 1);
  landed->SetPosition(at.x, at.y);
  landed->Show();
  landedFace_[d.seat][d.slot] = face;
}

// The throw's part before its first frame: the dice of the last throw are put away and the
// flying, landed and counted dice take the pictures of this one.
void BackgammonGame::PrepareRoll() {
  cupFrame_ = whiteFrame_ = brownFrame_ = 0;
  HideThrowViews();
  for (int seat = 0; seat < 2; ++seat) landedFace_[seat][0] = landedFace_[seat][1] = 0;
  dieOne->Hide();
  dieTwo->Hide();
  for (int i = 0; i < 2; ++i) flyingDice[plan_.dice[i].seat][plan_.dice[i].slot]->SetView(plan_.dice[i].flyingView);
  dieOne->SetView(plan_.countedView[0]);
  dieTwo->SetView(plan_.countedView[1]);
  if (plan_.opening)
    for (int seat = 0; seat < 2; ++seat) CupOf(seat)->Show();
}

void BackgammonGame::ShowCountedDice() {
  throwShown_ = true;
  ShowDice();
  if (match.SeatToMove() < 0) {
    // A tied opening: the counted dice show the two faces in the middle.
    dieOne->SetCel(rolled_[0] - 1);
    dieTwo->SetCel(rolled_[1] - 1);
    dieOne->Show();
    dieTwo->Show();
  }
  PlaceDice();
}

void BackgammonGame::ShowCupFrame() {
  for (int seat = 0; seat < 2; ++seat) {
    if (!plan_.opening && seat != plan_.dice[0].seat) continue;
    DiceCup *cup = CupOf(seat);
    const ScreenPoint at = CupPosition(seat, cupFrame_);
    cup->SetCel(cupFrame_ % kCupFrames);
    cup->SetPosition(at.x, at.y);
    if (plan_.opening) cup->Show();
  }
}

void BackgammonGame::ShowFlyingDie(int i) {
  const ThrowDie &d = plan_.dice[i];
  const int frame = d.white ? whiteFrame_ : brownFrame_;
  vokActor *die = flyingDice[d.seat][d.slot];
  const ScreenPoint at = FlightPosition(d.seat, d.slot, d.white, frame);
  die->SetCel(frame);
  die->SetPosition(at.x, at.y);
  if (die->IsHidden()) die->Show();
}

void BackgammonGame::OnDiceRolled(vokScript *script, int state) {
  auto next = [script](int nextState) {
    if (script) script->QueueState(nextState, 0);
  };
  switch (state) {
  case 0:
    PrepareRoll();
    if (script) script->QueueState(1, kThrowStart);
    break;
  case 1:
    if (ReducedThrow() || !script) {
      PlaySound(sounds::kRoll);
      LandDie(0);
      LandDie(1);
      ShowCountedDice();
      if (script) script->QueueState(7, kDiceAtRest);
      break;
    }
    ShowCupFrame();
    if (plan_.opening && cupFrame_ == kOpeningShakeFrame) {
      PlayOn(1, kShakeBoth, kPanLeft);
      PlayOn(2, kShakeBoth, kPanRight);
    } else if (!plan_.opening && cupFrame_ == kShakeFrame) {
      PlayOn(1, kShakeOne, PanOf(plan_.dice[0].seat));
    }
    if (cupFrame_ < kCupShakeEnd) {
      ++cupFrame_;
      next(1);
    } else {
      next(2);
    }
    break;
  case 2:
    if (plan_.opening) {
      // The white die flies its 19 frames; the brown one lands after 15.
      for (int i = 0; i < 2; ++i)
        if (plan_.dice[i].white ? whiteFrame_ < kWhiteFrames : brownFrame_ < kBrownFrames) ShowFlyingDie(i);
      if (whiteFrame_ == kOpeningLandFrame) {
        PlayOn(1, kLandBoth, kPanLeft);
        PlayOn(2, kLandBoth, kPanRight);
      }
    } else {
      ShowFlyingDie(0);
      ShowFlyingDie(1);
      if (whiteFrame_ == 0) {
        if (vokSound *sound = Sound(1)) sound->Stop(true);
      } else if (whiteFrame_ == kLandFrame) {
        PlayOn(1, kLandOne, kPanCentre);
      }
    }
    next(3);
    break;
  case 3: {
    const int whiteWas = whiteFrame_, brownWas = brownFrame_;
    if (whiteFrame_ < kWhiteFrames) ++whiteFrame_;
    if (brownFrame_ < kBrownFrames) ++brownFrame_;
    const bool whiteLands = whiteWas < kWhiteFrames && whiteFrame_ == kWhiteFrames;
    const bool brownLands = brownWas < kBrownFrames && brownFrame_ == kBrownFrames;
    int after = 2;
    if (plan_.opening) {
      for (int i = 0; i < 2; ++i)
        if (plan_.dice[i].white ? whiteLands : brownLands) LandDie(i);
      if (whiteLands) after = 4;
    } else if (plan_.dice[0].white ? whiteLands : brownLands) {
      LandDie(0);
      LandDie(1);
      after = 4;
    }
    next(after);
    break;
  }
  case 4:
    ShowCupFrame();
    next(5);
    break;
  case 5:
    if (++cupFrame_ >= kCupFrames) {
      cupFrame_ = 0;
      ShowCupFrame();
      next(6);
    } else {
      next(4);
    }
    break;
  case 6:
    ShowCountedDice();
    next(7);
    break;
  case 7:
    if (throwComment_ >= 0) {
      // The turn goes on once the line on a roll that cannot be played has been said.
      vokScript *room = roomBack ? roomBack->GetScript() : nullptr;
      if (throwCommentSeat_ >= 0 && room) {
        room->ClearTicks();
        ReportCommentAs(throwComment_, throwCommentSeat_, room);
      } else if (throwCommentSeat_ >= 0) {
        ReportCommentAs(throwComment_, throwCommentSeat_, nullptr);
      } else {
        ReportComment(throwComment_, nullptr);
      }
    }
    throwComment_ = throwCommentSeat_ = -1;
    if (script) script->QueueState(8, 0);
    else EndThrow();
    break;
  case 8: EndThrow(); break; // deletes the script: nothing may follow
  default: break;
  }
}

// The room script goes on with the step the roll chose (the turn, or a tied opening's new
// throw); the cups go home and only the side to move keeps its cup.
void BackgammonGame::EndThrow() {
  const bool wasThrowing = throwing_;
  throwing_ = false;
  throwShown_ = true;
  for (int seat = 0; seat < 2; ++seat)
    for (int slot = 0; slot < 2; ++slot) flyingDice[seat][slot]->Hide();
  ShowCups();
  if (wasThrowing)
    if (vokScript *script = roomBack ? roomBack->GetScript() : nullptr) script->SetScript(nullptr);
}

// After the colour setting changed: the dice lying on the board take its pictures and places.
void BackgammonGame::RepaintLandedDice() {
  for (int seat = 0; seat < 2; ++seat)
    for (int slot = 0; slot < 2; ++slot) {
      vokView *landed = landedDice[seat][slot];
      const int face = landedFace_[seat][slot];
      if (face < 1 || !landed->IsShown()) continue;
      const ScreenPoint at = RestingPlace(seat, slot, options_.colour, face);
      landed->SetView(LandedView(seat, slot, options_.colour));
      landed->SetCel(face - 1);
      landed->SetPosition(at.x, at.y);
    }
}
