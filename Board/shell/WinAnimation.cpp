#include "shell/WinAnimation.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "voklib/vokcycle.h"
#include "voklib/vokplane.h"
#include "voklib/voksound.h"
#include "voklib/voktext.h"

namespace {
const WinKind kKinds[kWinKinds] = {
    {2400015, 8001, 15, 120, 103}, {2400010, 8004, 8, 144, 40}, {2400014, 8004, 8, 0, 107},
    {2400013, 8004, 8, 181, 27},   {2400004, 8007, 4, 0, 0},    {2400005, 8012, 8, 0, 0},
    {2400008, 8013, 5, 0, 0},      {2400032, 8005, 8, 0, 0},    {2400042, 0, 15, 0, 0},
    {2400044, 8023, 8, 0, 0},      {2400048, 8022, 8, 0, 0},    {2400049, 0, 8, 0, 0},
    {2400054, 0, 8, 0, 0},         {2400058, 0, 8, 0, 0},       {2400060, 0, 8, 0, 0},
    {2400069, 8041, 8, 0, 0}};
const int kPriority = 2000;
const int kStandardKinds = 7;
} // namespace

namespace {
} // namespace

const WinKind &WinKindAt(int kind) { return kKinds[kind >= 0 && kind < kWinKinds ? kind : 0]; }

WinAnimation::~WinAnimation() {
  client_ = nullptr;
  DeleteOwned();
  delete retiredScript_;
}

void WinAnimation::DeleteOwned() {
  for (vokActor *&actor : actors_) {
    delete actor;
    actor = nullptr;
  }
  for (vokSound *&slot : slots_) {
    if (slot)
      slot->Stop(true);
    delete slot;
    slot = nullptr;
  }
  delete nameText_;
  nameText_ = nullptr;
  delete underProp_;
  underProp_ = nullptr;
}

void WinAnimation::Start(vokScript *client, int32_t seat, int32_t kind) {
  // A start while a run goes on ends that run first: its pieces go, its client is cued.
  if (active_)
    Stop(false);
  delete retiredScript_;
  retiredScript_ = nullptr;
  active_ = true;
  if (kind < 0 || kind >= kWinKinds)
    kind = RandomNumber(kWinKinds);
  kind_ = kind;
  Attach();
  const WinKind &k = kKinds[kind];
  kindView_ = k.view;
  kindSound_ = k.sound;
  client_ = client;
  // An empty or bad seat has no name to show.
  Shell *shell = GetProductShell();
  Player *winner = shell && seat >= 0 && seat < shell->GetNumSeats() ? shell->GetSeatPlayer(seat) : nullptr;
  winnerName_ = winner && winner->GetSettings()->kind != kEmptySeat ? winner->GetSettings()->name : "";
  vokView::Init(k.view, k.x, k.y, kPriority, -1);
  SetCel(0);
  SetAlpha(255);
  if (kind == 4 || kind == 5) {
    if (!underProp_) {
      underProp_ = new vokProp;
      underProp_->SetPlane(GetPlane());
    }
    underProp_->Init(kind == 4 ? 2400003 : 2400006, 0, 0, kPriority - 1, -1);
    underProp_->Show();
    if (kind == 5) {
      underProp_->SetPriority(kPriority + 1);
      underProp_->SetCycle(new vokCycleForwardToEnd(nullptr));
    }
  }
  if (kind == 1 || kind == 3) {
    if (!nameText_) {
      nameText_ = new vokText;
      nameText_->SetPlane(GetPlane());
      nameText_->Attach();
    }
    nameText_->SetFont(31, -1, vokColor{1, 1, 1});
    nameText_->SetWidth(130);
    nameText_->SetHeight(15);
    nameText_->SetTextToFit(winnerName_);
    nameText_->SetPriority(kPriority + 1);
    nameText_->SetAlignment(0x30);
    nameText_->SetPosition(kind == 3 ? 258 : 260, kind == 3 ? 352 : 220);
    if (kind == 3)
      nameText_->Show();
    else
      nameText_->Hide();
    Show();
  }
  SetCycleSpeed(k.speed);
  SetScript(new WinAnimationScript(this));
}

void WinAnimation::Stop(bool stopEffects) {
  Hide();
  SetCycle(nullptr);
  // The stop may come from the script's own last state: it is deleted at the next start.
  if (script_) {
    delete retiredScript_;
    retiredScript_ = script_;
    script_ = nullptr;
  }
  Room *room = gCurrentShellRoom;
  if (room && room->GetSound2() && (stopEffects || kindView_ == 2400008))
    room->GetSound2()->Stop(true);
  if (Shell *shell = GetProductShell()) {
    if (shell->IsMusicOn()) {
      Player *me = shell->GetMainPlayer();
      VOK_ASSERT_AS(me && me->GetSettings()->kind != kEmptySeat, "!IsEmpty()");
      if (me && me->GetSettings()->musicChoice == -1 && resumeSong_ != -1)
        shell->PlaySong(resumeSong_);
      else
        shell->UpdateMusic();
    } else {
      shell->UpdateMusic();
    }
  }
  DeleteOwned();
  if (vokScript *client = client_) {
    client_ = nullptr;
    client->SetTicks(0);
  }
  active_ = false;
}

void WinAnimation::OnCelChanged() {
  if (kindView_ == 2400005 && GetCel() == 56 && gCurrentShellRoom && gCurrentShellRoom->GetSound2())
    gCurrentShellRoom->GetSound2()->Stop(true);
}

// Nothing of the script may run after this: the stop retires it.
void WinAnimation::Finish() {
  if (gCurrentShellRoom)
    gCurrentShellRoom->StopWinAnimation(false);
}

void WinAnimation::PlayKindSound() {
  if (kindSound_ && gCurrentShellRoom && gCurrentShellRoom->GetSound2())
    gCurrentShellRoom->GetSound2()->Play(kindSound_);
}

void WinAnimation::RunState(int state) {
  switch (kind_) {
  case 7: PlayKind7(state); return;
  case 8: PlayKind8(state); return;
  case 9: PlayKind9(state); return;
  case 10: PlayKind10(state); return;
  case 11: PlayKind11(state); return;
  case 12: PlayKind12(state); return;
  case 13: PlayKind13(state); return;
  case 14: PlayKind14(state); return;
  case 15: PlayKind15(state); return;
  default:
    if (kind_ < kStandardKinds) {
      PlayStandardKind(state);
      return;
    }
  }
  Finish();
}

void WinAnimation::PlayStandardKind(int state) {
  vokScript *script = GetScript();
  switch (state) {
  case 0:
    script->SetNextState(1);
    if (kind_ == 3) {
      SetCycle(new vokCycleForward);
      script->SetTicks(200);
    } else {
      if (kind_ != 1)
        Show();
      SetCycle(new vokCycleForwardToEnd(script));
    }
    PlayKindSound();
    break;
  case 1:
    if (kind_ == 5) {
      script->QueueState(3, 0);
    } else if (kind_ == 4) {
      script->QueueState(3, 60);
    } else if (kind_ == 1) {
      if (nameText_)
        nameText_->Show();
      script->QueueState(2, 200);
    } else {
      script->QueueState(2, 2);
    }
    break;
  case 2:
    if (GetAlpha() <= 5) {
      script->SetNextState(3);
    } else {
      SetAlpha(static_cast<uint8_t>(GetAlpha() - 50));
      if (nameText_)
        nameText_->SetAlpha(GetAlpha());
      script->SetNextState(2);
    }
    script->SetTicks(2);
    break;
  default:
    Finish();
    break;
  }
}
