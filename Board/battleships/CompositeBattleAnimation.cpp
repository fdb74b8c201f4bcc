/*
 * Plays one shot as a chain of script states and applies its damage on the way. The constructor
 * works out screen point, side and launcher; state 0 finds the ship and the props, and states 1 to
 * 6 show launcher, flight, impact and aftermath. With animations hidden, state 1 jumps to 7, which
 * does the damage with sound and text alone; both paths meet at 8 for the comment and then finish.
 * A state queued with -1 waits for a cue, so each branch must leave something that cues this
 * script.
 */
#include "battleships/CompositeBattleAnimation.h"
#include "battleships/BattleAnimation.h"
#include "battleships/BattleBoard.h"
#include "battleships/BattlePDA.h"
#include "battleships/BattlePiece.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattleShellCalls.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/BattleStatusText.h"
#include "battleships/MissileFiringScript.h"
#include "battleships/rules/BattleGeometry.h"
#include "battleships/rules/BattleShip.h"
#include "battleships/rules/BattleVolley.h"
#include "platform/sysfuncs.h"
#include "shell/Room.h"
#include "voklib/vokcycle.h"
#include "voklib/vokprop.h"
#include "voklib/voksound.h"

#include <initializer_list>

namespace {
const int kLauncherSound = 3007010, kLaunchSound = 3007023, kWhistleSound = 3007059;
const int kOutMissSound = 3007061, kOutHitSound = 3007060, kSinkSound = 3007075;
const int kInMissSound = 3007050, kInHitSound = 3007009;
const int kLeftRestView = 28779, kRightRestView = 28778;

// Splits the board in two at column 5, while PanByColumn below also has a middle, -1, for columns
// 3 to 8.
int PanBySide(int x) { return x < 5 ? 16384 : 49151; }
int PanByColumn(int x) { return x < 3 ? 16384 : x > 8 ? 49151 : -1; }

void Status(const char *key) {
  if (BattleShipsTable *table = gBattleShipsTable; table && table->GetStatusText())
    table->GetStatusText()->SetTextToFit(battleshell::Text(key));
}
} // namespace

// Columns 3 to 6 give 1 and columns 0, 1, 8 and 9 give 2; columns 2 and 7 switch on y % 5, and
// rows from 5 on add 2. So (2, 3) gives launcher 2, while (2, 6) has 6 % 5 = 1, gives 1 and ends
// as launcher 3.
int BattleLauncherFor(int x, int y) {
  int launcher;
  if (x < 5)
    launcher = x <= 1 ? 2 : x == 2 ? (y % 5 < 2 ? 1 : 2) : 1;
  else
    launcher = x <= 6 ? 1 : x == 7 ? (y % 5 < 2 ? 2 : 1) : 2;
  return launcher + (y >= 5 ? 2 : 0);
}

CompositeBattleAnimation::CompositeBattleAnimation(int player, int direction, int x, int y, bool hit,
                                                   vokScript *scriptToCue)
    : player_(player), direction_(direction), x_(x), y_(y), hit_(hit), scriptToCue_(scriptToCue) {
  // Maps the grid onto a trapezoid that widens with y: row 0 spans 167 to 395 and row 9 spans 142
  // to 420. Cell (4, 0) lands at x = 167 + 4 * 228 / 9 = 268.
  const int left = 167 - 25 * y / 9, right = 395 + 25 * y / 9;
  screenX_ = left + x * (right - left) / 9;
  screenY_ = 271 + 45 * y / 9;
  side_ = x < 5 ? 3 : 2;
  launcher_ = BattleLauncherFor(x, y);
  // The effect props have to exist before state 0 fetches them from the table.
  if (BattleShipsTable *table = gBattleShipsTable) {
    if (battleshell::AnimationsShown())
      table->CreateEffectProps();
    else
      table->DeleteEffectProps();
  }
}

// Tests the option again, so the props also go if animations were switched off while the shot ran.
CompositeBattleAnimation::~CompositeBattleAnimation() {
  BattleShipsTable *table = gBattleShipsTable;
  if (table && !battleshell::AnimationsShown())
    table->DeleteEffectProps();
}

void CompositeBattleAnimation::SetUpOutgoing() {
  BattleShipsTable *table = gBattleShipsTable;
  const int s = side_ == 3 ? 0 : 1;
  propA_ = table->GetLauncher(s);
  propB_ = table->GetMissileProp(s);
  propC_ = table->GetSmokeProp(s);
  propD_ = table->GetTargetSplashProp();
  // Indexed by side, then by launcher 1 to 4, so column 0 is filler. Launcher 1 has no launcher
  // view because states 1 and 5 skip the launcher animation for it.
  static const int kLauncherViews[2][5] = {{0, 0, 28780, 28782, 28784}, {0, 0, 28781, 28783, 28785}};
  static const int kMissileViews[2][5] = {{0, 28794, 28796, 28798, 28800}, {0, 28786, 28788, 28790, 28792}};
  launcherView_ = kLauncherViews[s][launcher_];
  // For columns 5 to 9 (s = 1), launcher 3 gives launcher kind 3 + 3 = 6, missile kind 16 + 4 = 20
  // and smoke kind 21. Missile kinds are even, which leaves the next number free for the smoke.
  launcherKind_ = launcher_ == 1 ? -1 : (s ? 3 : 0) + launcher_;
  missileKind_ = (s ? 16 : 8) + 2 * (launcher_ - 1);
  smokeKind_ = missileKind_ + 1;
  propB_->SetView(kMissileViews[s][launcher_]);
  propB_->SetPriority(300);
  if (propC_) {
    propC_->SetView(kMissileViews[s][launcher_] + 1);
    propC_->SetPriority(300);
  }
  if (propD_) {
    propD_->SetCel(0);
    propD_->SetPriority(118);
  }
}

// An incoming shot shows no launcher, so propA_ stays null and the later states use it only when
// outgoing.
void CompositeBattleAnimation::SetUpIncoming() {
  BattleShipsTable *table = gBattleShipsTable;
  const int s = side_ == 3 ? 0 : 1;
  propB_ = table->GetMissileProp(s);
  propC_ = table->GetSmokeProp(s);
  propB_->SetView(s == 0 ? (hit_ ? 28807 : 28811) : (hit_ ? 28809 : 28812));
  propB_->SetPriority(115);
  if (propC_) {
    propC_->SetView(s == 0 ? 28808 : 28810);
    propC_->SetPriority(115);
  }
  missileKind_ = s == 0 ? 24 : 26;
  smokeKind_ = missileKind_ + 1;
  propD_ = hit_ ? table->GetFleetHitProp() : table->GetFleetSplashProp();
  if (propD_) {
    propD_->SetCel(0);
    propD_->SetPriority(118);
  }
}

void CompositeBattleAnimation::ShowResultText(bool sunk) {
  Status(!hit_ ? "SID_BATTLING_MISS" : sunk ? "SID_BATTLING_SHIPSUNK" : "SID_BATTLING_DIRECTHIT");
}

void CompositeBattleAnimation::FlashResult(int mode) {
  BattleShipsTable *table = gBattleShipsTable;
  if (table && table->GetStatusText() && (battleshell::AnimationsOn() || battleshell::SoundEffectsOn()) &&
      !battleshell::HardDiskMode())
    table->GetStatusText()->Flash(mode);
}

void CompositeBattleAnimation::ChangeState(int state) {
  vokScript::ChangeState(state);
  BattleShipsTable *table = gBattleShipsTable;
  if (!table) {
    // Nothing can be drawn or resolved, but the waiting script is still cued so that the volley
    // does not hang.
    if (scriptToCue_)
      scriptToCue_->SetTicks(0);
    return;
  }
  BattleStatusText *status = table->GetStatusText();
  const bool outgoing = direction_ == kOutgoing;
  switch (state) {
  case 0: {
    BattlePlayer *shooter = player_ == 0 ? table->GetPlayerOne() : table->GetPlayerTwo();
    BattlePlayer *target = outgoing ? shooter->GetOpponent() : table->GetPlayerOne();
    // The player whose aim grid is redrawn after the shot: the one at turn with two people,
    // otherwise player one, even for the computer's shots.
    aimingPlayer_ = table->IsTwoHumans() ? table->GetTurnPlayer(player_) : table->GetPlayerOne();
    // A negative index means no ship on the cell; ship_ is then null, as it is for a miss.
    const int shipIndex = target->Side().OwnGrid()[x_][y_].ship;
    ship_ = hit_ && shipIndex >= 0 ? target->GetPiece(shipIndex) : nullptr;
    if (outgoing)
      SetUpOutgoing();
    else if (direction_ == kIncoming)
      SetUpIncoming();
    else
      ReportAssert("direction == INCOMING", "battling animation", __LINE__);
    QueueState(1, 0);
    break;
  }
  case 1:
    if (!battleshell::AnimationsShown()) {
      QueueState(7, 0);
      break;
    }
    QueueState(2, -1);
    if (outgoing) {
      if (launcher_ == 1) {
        SetTicks(0);
      } else {
        battleshell::PlaySound(kLauncherSound, nullptr, PanBySide(x_));
        propA_->SetView(launcherView_);
        propA_->SetScript(new BattleAnimation(launcherKind_, 0, this));
      }
      if (!table->IsTwoHumans() && status)
        status->SetTextToFit(battleshell::Text("SID_BATTLING_FIRING"));
    } else {
      SetTicks(0);
      if (status)
        status->SetTextToFit(battleshell::Text("SID_BATTLING_INCOMING"));
    }
    if (!table->IsTwoHumans() && status)
      status->Flash(0);
    break;
  case 2:
    QueueState(3, -1);
    if (outgoing) {
      battleshell::PlaySound(kLaunchSound, nullptr, PanBySide(x_));
      propB_->SetScript(new BattleAnimation(missileKind_, 0, this));
      // The smoke gets no client: the missile alone cues, so the state advances once.
      if (propC_)
        propC_->SetScript(new BattleAnimation(smokeKind_, 0, nullptr));
    } else {
      battleshell::PlaySound(kWhistleSound, nullptr, PanBySide(x_));
      // The missile starts only in state 3, so here the smoke gives the cue, or a 10-tick wait
      // when there is none.
      if (propC_)
        propC_->SetScript(new BattleAnimation(smokeKind_, 0, this));
      else
        SetTicks(10);
    }
    break;
  case 3:
    QueueState(4, -1);
    if (outgoing) {
      SetTicks(0);
    } else {
      // A miss ends left of the cell's screen point, by 17 in columns 0 to 4 and by 14 in the
      // others; a hit on a known ship ends at its impact point.
      BattleGeometry::Point end{screenX_ - (x_ <= 4 ? 17 : 14), screenY_};
      if (hit_ && ship_)
        end = ship_->GetImpactPoint(x_, y_);
      propB_->SetScript(new BattleAnimation(missileKind_, 0, this, end.x, end.y));
    }
    break;
  case 4:
    Land();
    break;
  case 5:
    QueueState(6, -1);
    if (propD_)
      propD_->Hide();
    if (outgoing) {
      if (launcher_ == 1)
        SetTicks(0);
      else
        propA_->SetScript(new BattleAnimation(launcherKind_, BattleAnimation::kReverse, this));
    } else {
      // Relies on Land having counted the hit: a ship still afloat burns at the struck cell, a
      // sunk one is hidden.
      if (ship_ && !ship_->Ship().IsSunk())
        ship_->StartFire(x_, y_);
      else if (ship_)
        ship_->Hide();
      SetTicks(0);
    }
    break;
  case 6:
    if (outgoing) {
      const int s = side_ == 3 ? 0 : 1;
      // Path point and cel share one index, so the resting launcher's place and picture match.
      const int last = BattleGeometry::PathLength(s) - 1;
      const BattleGeometry::Point p = BattleGeometry::PathPoint(s, last);
      propA_->SetView(s ? kRightRestView : kLeftRestView);
      propA_->SetPosition(p.x, p.y);
      propA_->SetCel(last);
    }
    QueueState(8, 0);
    break;
  case 7:
    LandWithoutAnimation();
    break;
  case 8: {
    QueueState(9, -1);
    BattlePlayer *opponent = aimingPlayer_ ? aimingPlayer_->GetOpponent() : nullptr;
    BattleComment comment;
    if (hit_ && !table->IsTwoHumans() && opponent && opponent->IsComputer() &&
        GetShotComment(!outgoing, x_, y_, sunkType_, comment))
      SayBattleComment(comment, this);
    else
      SetTicks(0);
    break;
  }
  default: {
    if (gCurrentShellRoom && gCurrentShellRoom->GetSound1())
      gCurrentShellRoom->GetSound1()->Stop(false);
    table->HideStatus();
    // The firing script is cued first, because removing this script below destroys its members
    // too.
    vokScript *toCue = scriptToCue_;
    if (toCue)
      toCue->SetTicks(0);
    if (vokScript *parent = static_cast<vokScript *>(GetClient()))
      parent->SetScript(nullptr); // deletes this script: nothing may follow
    break;
  }
  }
}

// Resolves the shot at impact. Outgoing hits are recorded through RegisterHit, incoming ones
// through the piece's TakeHit. The sounds get no client here, so the cue for state 5 comes from
// the effect prop, the piece or a tick count.
void CompositeBattleAnimation::Land() {
  BattleShipsTable *table = gBattleShipsTable;
  const bool outgoing = direction_ == kOutgoing;
  QueueState(5, -1);
  table->HideStatus();
  propB_->Hide();
  if (propC_)
    propC_->Hide();
  int flashMode = 0;
  if (outgoing) {
    if (!hit_) {
      battleshell::PlaySound(kOutMissSound, nullptr, PanByColumn(x_));
      Status("SID_BATTLING_MISS");
      SetTicks(120);
    } else {
      BattlePlayer *target = player_ == 0 ? table->GetPlayerTwo() : table->GetPlayerOne();
      // Has to come before the sunk test, or the shot that sinks a ship would count as a plain
      // hit.
      target->RegisterHit(x_, y_);
      const bool sunk = ship_ && ship_->Ship().IsSunk();
      sunkType_ = sunk ? ship_->GetType() : -1;
      battleshell::PlaySound(sunk ? kSinkSound : kOutHitSound, nullptr, PanByColumn(x_));
      ShowResultText(sunk);
      flashMode = 1;
      if (propD_) {
        // Spreads the columns over x 78 to 266 at a fixed height; column 4 gives 78 + 752 / 9 =
        // 161.
        propD_->SetPosition(78 + 188 * x_ / 9, 178);
        propD_->Show();
        propD_->SetCycle(new vokCycleForwardTo(propD_->LastCel(), this));
      } else {
        SetTicks(0);
      }
    }
  } else if (!hit_) {
    battleshell::PlaySound(kInMissSound, nullptr, PanByColumn(x_));
    if (propD_) {
      propD_->SetPosition(screenX_, screenY_);
      if (table->GetBoard())
        propD_->SetPriority(table->GetBoard()->GetRowPriority(x_, y_));
      propD_->Show();
      propD_->SetCycle(new vokCycleForwardTo(propD_->LastCel(), this));
    } else {
      SetTicks(0);
    }
    Status("SID_BATTLING_MISS");
  } else {
    if (ship_) {
      // The sunk test on the next line needs the hit to be counted by the time TakeHit returns.
      ship_->TakeHit(propD_, x_, y_, this);
      sunkType_ = ship_->Ship().IsSunk() ? ship_->GetType() : -1;
    } else {
      SetTicks(0);
    }
    ShowResultText(sunkType_ >= 0);
    flashMode = 1;
  }
  if (!outgoing && battleshell::Options().miniGrids)
    table->RefreshPanels(true, false);
  if (aimingPlayer_)
    aimingPlayer_->RefreshAimGrid();
  if (table->IsTwoHumans() && aimingPlayer_)
    aimingPlayer_->RefreshAimGrid();
  FlashResult(flashMode);
}

// Does impact, damage and aftermath in one step, since states 5 and 6 are skipped. The sound has
// this script as its client and so supplies the cue for state 8.
void CompositeBattleAnimation::LandWithoutAnimation() {
  BattleShipsTable *table = gBattleShipsTable;
  const bool outgoing = direction_ == kOutgoing;
  QueueState(8, -1);
  if (!hit_) {
    if (battleshell::PlaySound(outgoing ? kOutMissSound : kInMissSound, this, PanByColumn(x_)) <= 0)
      SetTicks(0); // nothing plays: nothing will cue
    Status("SID_BATTLING_MISS");
    FlashResult(0);
  } else {
    BattlePlayer *target = player_ == 0 ? table->GetPlayerTwo() : table->GetPlayerOne();
    target->RegisterHit(x_, y_);
    const bool sunk = ship_ && ship_->Ship().IsSunk();
    sunkType_ = sunk ? ship_->GetType() : -1;
    if (aimingPlayer_)
      aimingPlayer_->RefreshAimGrid();
    int sound = sunk ? kSinkSound : kOutHitSound;
    // Stands in for state 5 of the animated path, which sets the fire or hides the sunk ship.
    if (!outgoing) {
      if (ship_ && !sunk)
        ship_->StartFire(x_, y_);
      else if (ship_)
        ship_->Hide();
      sound = sunk ? kSinkSound : kInHitSound;
    }
    if (battleshell::PlaySound(sound, this, PanByColumn(x_)) <= 0)
      SetTicks(0);
    ShowResultText(sunk);
    FlashResult(1);
  }
}
