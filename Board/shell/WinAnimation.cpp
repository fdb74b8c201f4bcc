/*
 * Runs the animation shown for a winner: a view with its sound, sometimes a second picture or the
 * winner's name, driven step by step by a script. Start picks a kind, Begin sets up the pieces and
 * attaches the script, and RunState carries out the script's states until Finish asks the room to
 * stop. Stop then restores the music, deletes the pieces and cues the waiting client. Two sets of
 * kinds, standard and sampler, share this path, and sampler_ tells which one kind_ refers to.
 */
#include "shell/WinAnimation.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/shellform.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "voklib/vokcycle.h"
#include "voklib/vokplane.h"
#include "voklib/voksound.h"
#include "voklib/voktext.h"

namespace {
// The position in this table is the kind number that RunState switches on, so the order matters:
// entries 0 to 6 run through PlayStandardKind, 7 to 15 have a method each. A zero sound means
// PlayKindSound plays nothing.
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

const WinKind &WinKindAt(int kind) { return kKinds[kind >= 0 && kind < kWinKinds ? kind : 0]; }

// The client is dropped without being cued; only Stop cues it.
WinAnimation::~WinAnimation() {
  client_ = nullptr;
  DeleteOwned();
  delete retiredScript_;
}

// Each pointer is cleared after its delete, so this may run again, as it does when the destructor
// follows a Stop. Sounds are stopped before they are deleted.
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
  if (loopSound_)
    loopSound_->Stop(true);
  delete loopSound_;
  loopSound_ = nullptr;
  delete nameText_;
  nameText_ = nullptr;
  delete underProp_;
  underProp_ = nullptr;
}

// In the sampler form the kind asked for is ignored and a random one is drawn. Otherwise a kind
// out of range, such as -1, asks for a random standard kind.
void WinAnimation::Start(vokScript *client, int32_t seat, int32_t kind) {
  if (CurrentShellForm() == ShellForm::kSampler) {
    StartSamplerKind(client, seat, RandomNumber(kSamplerWinKinds));
    return;
  }
  if (kind < 0 || kind >= kWinKinds)
    kind = RandomNumber(kWinKinds);
  Begin(client, seat, kind, kKinds[kind], false);
}

void WinAnimation::StartSamplerKind(vokScript *client, int32_t seat, int32_t kind) {
  // Unlike in Start, a kind out of range here means the first one, not a random one.
  if (kind < 0 || kind >= kSamplerWinKinds)
    kind = 0;
  Begin(client, seat, kind, SamplerWinKindAt(kind), true);
}

// The kinds that show a name, or a picture under or over them, are told by their view:
// both sets share those views.
void WinAnimation::Begin(vokScript *client, int32_t seat, int kind, const WinKind &k, bool sampler) {
  // A start while a run goes on ends that run first: its pieces go, its client is cued.
  if (active_)
    Stop(false);
  // Comes after the Stop above, which may just have retired the script of the run it ended.
  delete retiredScript_;
  retiredScript_ = nullptr;
  active_ = true;
  sampler_ = sampler;
  kind_ = kind;
  Attach();
  kindView_ = k.view;
  kindSound_ = k.sound;
  client_ = client;
  // An empty or bad seat has no name to show.
  Shell *shell = GetProductShell();
  Player *winner = shell && seat >= 0 && seat < shell->GetNumSeats() ? shell->GetSeatPlayer(seat) : nullptr;
  winnerName_ = winner && winner->GetSettings()->kind != kEmptySeat ? winner->GetSettings()->name : "";
  vokView::Init(k.view, k.x, k.y, kPriority, -1);
  SetCel(0);
  // An earlier run may have faded the view out, and the fade in PlayStandardKind counts on
  // starting from 255.
  SetAlpha(255);
  if (k.view == 2400004 || k.view == 2400005 || k.view == 2400001) {
    if (!underProp_) {
      underProp_ = new vokProp;
      underProp_->SetPlane(GetPlane());
    }
    const int32_t under = k.view == 2400004 ? 2400003 : k.view == 2400005 ? 2400006 : 2400002;
    underProp_->Init(under, 0, 0, kPriority - 1, -1);
    underProp_->Show();
    if (k.view == 2400005) {
      // Init placed the second picture at 1999, just under the main view at 2000. For this view
      // and the 2400001 one it is raised to 2001, over it.
      underProp_->SetPriority(kPriority + 1);
      underProp_->SetCycle(new vokCycleForwardToEnd(nullptr));
    } else if (k.view == 2400001) {
      underProp_->SetPriority(kPriority + 1);
      underProp_->SetCycle(new vokCycleForward);
    }
  }
  const bool lowName = k.view == 2400013;
  if (k.view == 2400010 || lowName) {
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
    nameText_->SetPosition(lowName ? 258 : 260, lowName ? 352 : 220);
    // The low name is visible from the start; the other stays hidden until state 1 of
    // PlayStandardKind shows it.
    if (lowName)
      nameText_->Show();
    else
      nameText_->Hide();
    Show();
  }
  SetCycleSpeed(k.speed);
  // The script is attached last, when the view, name and speed its states work with are in place.
  SetScript(new WinAnimationScript(this));
}

// Ends the run in a fixed order: the script is set aside, sound and music are settled, the pieces
// are deleted, and then the client is cued. With stopEffects the room's second sound is stopped
// whatever the kind.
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
  if (room && room->GetSound2()) {
    // Without stopEffects, a sound of a view not named here is left to play on after the picture
    // is gone.
    if (stopEffects || (!sampler_ && kindView_ == 2400008))
      room->GetSound2()->Stop(true);
    else if (sampler_ && (kindView_ == 2400001 || kindView_ == 2400008))
      room->GetSound2()->Stop(false);
  }
  if (Shell *shell = GetProductShell()) {
    if (shell->IsMusicOn()) {
      Player *me = shell->GetMainPlayer();
      VOK_ASSERT_AS(me && me->GetSettings()->kind != kEmptySeat, "!IsEmpty()");
      // The remembered song is taken up again only if the main player's music choice is -1 and
      // there is such a song; otherwise the shell decides.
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
    // Cleared before the cue, so a second Stop cannot cue the same client again.
    client_ = nullptr;
    client->SetTicks(0);
  }
  active_ = false;
}

void WinAnimation::OnCelChanged() {
  if (sampler_)
    SamplerCelChanged();
  // For this view the sound is tied to the picture and ends at cel 56, not with the run.
  if (kindView_ == 2400005 && GetCel() == 56 && gCurrentShellRoom && gCurrentShellRoom->GetSound2())
    gCurrentShellRoom->GetSound2()->Stop(true);
}

// Nothing of the script may run after this: the stop retires it.
void WinAnimation::Finish() {
  // The end goes through the room instead of calling Stop directly, so without a current room
  // nothing is stopped here.
  if (gCurrentShellRoom)
    gCurrentShellRoom->StopWinAnimation(false);
}

void WinAnimation::PlayKindSound() {
  if (kindSound_ && gCurrentShellRoom && gCurrentShellRoom->GetSound2())
    gCurrentShellRoom->GetSound2()->Play(kindSound_);
}

void WinAnimation::RunState(int state) {
  // Tested first because sampler kinds use the same small numbers as the standard ones.
  if (sampler_) {
    RunSamplerState(state);
    return;
  }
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
  // A kind without a method ends at once, so its client is not left waiting.
  Finish();
}

// State 0 starts the picture and sound, 1 holds the last picture, 2 fades it out in steps, and 3
// finishes. Some views skip the fade.
void WinAnimation::PlayStandardKind(int state) {
  vokScript *script = GetScript();
  switch (state) {
  case 0:
    script->SetNextState(1);
    if (kindView_ == 2400013) {
      // This cycle repeats and reports no end, so a wait of 200 ticks leads to state 1. The other
      // views get there when their cycle ends and cues the script.
      SetCycle(new vokCycleForward);
      script->SetTicks(200);
    } else {
      if (kindView_ != 2400010)
        Show();
      SetCycle(new vokCycleForwardToEnd(script));
    }
    PlayKindSound();
    break;
  case 1:
    if (kindView_ == 2400005 || kindView_ == 2400000 || kindView_ == 2400001) {
      script->QueueState(3, 0);
    } else if (kindView_ == 2400004 || kindView_ == 2400007) {
      script->QueueState(3, 60);
    } else if (kindView_ == 2400011 || kindView_ == 2400009) {
      script->QueueState(2, 30);
    } else if (kindView_ == 2400010) {
      if (nameText_)
        nameText_->Show();
      script->QueueState(2, 200);
    } else {
      script->QueueState(2, 2);
    }
    break;
  case 2:
    // From 255 the alpha goes 205, 155, 105, 55, 5, and at 5 the fade is over. Subtracting again
    // would wrap round in the 8-bit value and make the picture bright again.
    if (GetAlpha() <= 5) {
      script->SetNextState(3);
    } else {
      SetAlpha(static_cast<uint8_t>(GetAlpha() - 50));
      if (nameText_)
        nameText_->SetAlpha(GetAlpha());
      script->SetNextState(2);
    }
    // Applies to both branches: 2 ticks between fade steps and before the finish.
    script->SetTicks(2);
    break;
  default:
    Finish();
    break;
  }
}
