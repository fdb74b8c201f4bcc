/*
 * Runs one Video Poker machine as a casino room: it builds the state, display and adviser, and
 * turns button presses, menu commands and typed keys into actions on the state. A typed key is
 * looked up in kKeys and sent through HandleMenuCommand, so keys and menu share one path, and ids
 * the machine does not know go on to DemoRoom. The state works through the host, which must exist
 * before it. SaveSeatCredits settles the machine before it adds the running net to the stored
 * record. The deal script deals card after card, then tells the state that the deal is finished.
 */
#include "Demo/videopoker/VideoPokerRoom.h"
#include "Demo/CasinoPlayer.h"
#include "Demo/DemoShell.h"
#include "Demo/videopoker/VideoPokerDisplay.h"
#include "Demo/videopoker/VideoPokerRoomInterface.h"
#include "Demo/videopoker/VideoPokerShellHost.h"
#include "Demo/videopoker/rules/VideoPokerAI.h"
#include "Demo/videopoker/rules/VideoPokerState.h"
#include "platform/sysfuncs.h"
#include "shell/menutables.h"
#include "shell/samplermenutables.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"

#include <cctype>

VideoPokerRoom *gVideoPokerRoom = nullptr;
VideoPokerState *gVideoPokerState = nullptr;
VideoPokerAI *gVideoPokerAI = nullptr;

namespace {
// The five hold commands run without a gap from 3208002 to 3208006, because HandleMenuCommand gets
// the card position by subtraction.
constexpr int kGameMenu = 3208001, kFirstHoldCommand = 3208002, kHoldAllCommand = 3208007,
              kReleaseAllCommand = 3208008, kBetOneCommand = 3208009, kBetMaxCommand = 3208010,
              kDealDrawCommand = 3208011, kCashOutCommand = 3208012;
struct KeyCommand {
  char key;
  int command;
};
// Letters stand here in lower case, since HandleEvent lowers the typed key before it compares.
const KeyCommand kKeys[] = {{'1', 3208002}, {'2', 3208003}, {'3', 3208004}, {'4', 3208005},
                            {'5', 3208006}, {'a', kHoldAllCommand}, {'r', kReleaseAllCommand},
                            {'b', kBetOneCommand}, {'m', kBetMaxCommand}, {'d', kDealDrawCommand},
                            {'c', kCashOutCommand}, {'t', DemoShell::kAdviceCommand}};
} // namespace

VideoPokerRoom::VideoPokerRoom() {
  gVideoPokerRoom = this;
  gVideoPokerState = nullptr;
  gVideoPokerDisplay = nullptr;
  gVideoPokerAI = nullptr;
}

// The state goes first, while its host is still alive: host_ is a member and is destroyed only
// after this body has run.
VideoPokerRoom::~VideoPokerRoom() {
  delete gVideoPokerState;
  gVideoPokerState = nullptr;
  delete gVideoPokerDisplay;
  gVideoPokerDisplay = nullptr;
  delete gVideoPokerAI;
  gVideoPokerAI = nullptr;
  if (gVideoPokerRoom == this)
    gVideoPokerRoom = nullptr;
}

// The base class's result is returned at the end, but a false one does not stop the machine from
// being built.
bool VideoPokerRoom::Init() {
  const bool ok = DemoRoom::Init();
  host_ = std::make_unique<VideoPokerShellHost>();
  // The state is given the host by reference, so host_ must be filled before this and must not be
  // replaced while the state lives.
  gVideoPokerState = new VideoPokerState(*host_);
  gVideoPokerState->InitMachine();
  auto *display = new VideoPokerDisplay;
  display->Init();
  gVideoPokerAI = new VideoPokerAI;
  // The free hand waits for the display and the adviser, so that both are there when its cards are
  // dealt.
  gVideoPokerState->DealFreeHand();
  SetScript(new VideoPokerRoomScript);
  if (GetScript())
    GetScript()->ClearTicks();
  return ok;
}

// Button ids from ActionBetMax to ActionInsertCredits are passed on unchanged as action numbers,
// so the two numberings must stay equal. Without a state every id goes to the base class.
void VideoPokerRoom::ButtonPressed(int id) {
  if (gVideoPokerState && id >= ActionBetMax && id <= ActionInsertCredits)
    gVideoPokerState->DoAction(id);
  else
    DemoRoom::ButtonPressed(id);
}

void VideoPokerRoom::HandleMenuCommand(int command, int menuId) {
  VideoPokerState *state = gVideoPokerState;
  if (state && command >= kFirstHoldCommand && command < kFirstHoldCommand + 5) {
    // Positions count from 0: command 3208004 toggles the card at position 2.
    state->ToggleHoldAt(command - kFirstHoldCommand);
    return;
  }
  const struct {
    int command, action;
  } actions[] = {{kHoldAllCommand, ActionHoldAll},   {kReleaseAllCommand, ActionReleaseAll},
                 {kBetOneCommand, ActionBetOne},     {kBetMaxCommand, ActionBetMax},
                 {kDealDrawCommand, ActionDealDraw}, {kCashOutCommand, ActionCashOut}};
  for (const auto &a : actions)
    if (command == a.command) {
      // A machine command is used up here even when there is no state, so it does not reach
      // DemoRoom.
      if (state)
        state->DoAction(a.action);
      return;
    }
  DemoRoom::HandleMenuCommand(command, menuId);
}

// A key nobody claimed acts as its menu command while that command is enabled.
void VideoPokerRoom::HandleEvent(vokEvent *event) {
  // The base class has the first chance at the event; a key it claims must not also work the
  // machine.
  DemoRoom::HandleEvent(event);
  if (!event || event->claimed || event->type != kEventKeyTyped || !gVideoPokerState)
    return;
  const char key = static_cast<char>(std::tolower(event->key));
  for (const KeyCommand &k : kKeys) {
    if (k.key != key)
      continue;
    // A key whose command is missing or disabled leaves the event unclaimed. For 'D' the lookup
    // gives 3208011, and the hand is dealt or drawn only while that item is enabled.
    if (!FindMenuItem(k.command) || !IsMenuItemEnabled(k.command))
      return;
    event->claimed = true;
    HandleMenuCommand(k.command, 0);
    return;
  }
}

bool VideoPokerRoom::BuildMenus() {
  DemoShell *shell = GetDemoShell();
  AddMenuButton(kGameMenu, shell ? shell->GetCasinoMenuSpacing() : 85, samplermenu::kGameOptionsMenu);
  return DemoRoom::BuildMenus();
}

bool VideoPokerRoom::UpdateMenu(vokMenu *menu, int menuId) {
  using namespace samplermenu;
  // These changes come before the base class's own update, which also runs when menu is null.
  if (menu) {
    switch (menuId) {
    case kGameFileMenu:
      menu->RemoveItem(kSignIn, 0);
      menu->RemoveItem(kNew, 0);
      menu->RemoveItem(kSave, 0);
      menu->RemoveItem(kRestore, 0);
      menu->RemoveItem(shellmenu::kSeparator, 0);
      break;
    case kGameOptionsMenu: menu->RemoveItem(kGameSettings, 0); break;
    case kGameHelpMenu:
      menu->RemoveItem(kGettingStarted, 0);
      menu->AddItemById(DemoShell::kAdviceCommand, -1, vokMenu::kAtEnd, true);
      menu->AddItemById(DemoShell::kTutorialCommand, -1, vokMenu::kAtEnd, true);
      DemoRoom::UpdateTutorMenuItems(menu);
      break;
    default: break;
    }
  }
  return DemoRoom::UpdateMenu(menu, menuId);
}

void VideoPokerRoom::OnBankReset() {
  if (gVideoPokerDisplay)
    gVideoPokerDisplay->Refresh();
}

void VideoPokerRoom::ShowAdvice(int) {
  if (gVideoPokerDisplay)
    gVideoPokerDisplay->HoldAdvisedCards();
}

void VideoPokerRoom::AddCredits(int32_t amount) {
  if (!gVideoPokerState)
    return;
  // The meter is compared before and after, so the display reacts only to credits that were really
  // added: if it stays at 20, nothing is shown.
  const int32_t before = gVideoPokerState->credits;
  gVideoPokerState->InsertCredits(amount);
  if (gVideoPokerState->credits > before && gVideoPokerDisplay)
    gVideoPokerDisplay->ShowCreditsInserted();
}

// Leaving: the meter and an undrawn bet go back to the bank first, so nothing inserted is
// lost; the visit's net is then recorded once and the running amount starts again.
void VideoPokerRoom::SaveSeatCredits(int32_t seat) {
  Shell *shell = GetProductShell();
  auto *player = shell ? dynamic_cast<CasinoPlayer *>(shell->GetSeatPlayer(seat)) : nullptr;
  if (!player)
    return;
  // Only seat 0 is settled, because the host moves credits for that seat alone. It comes before
  // GetRunningNet, since credits moved through the host also change the running amount.
  if (seat == 0 && gVideoPokerState)
    gVideoPokerState->SettleForLeaving();
  if (uint8_t *block = player->GetGameSettings(DemoShell::kVideoPoker)) {
    // A record of 10 with a running net of -3 is written back as 7. Clearing the running amount
    // below keeps a second call from adding the -3 again.
    const CreditAmount recorded = ReadVideoPokerRecord(block).Add(player->GetRunningNet());
    WriteVideoPokerRecord(block, recorded);
  }
  player->SetRunningNet({});
  player->Write();
}

void VideoPokerRoomScript::HandleState() {
  switch (GetState()) {
  case 0: // started idle
  case 1: // the coin animation's cue
    break;
  default: VOK_ASSERT(false); break;
  }
}

// States 1 and 2 alternate, one round a card, until state 3 ends the deal. State 2 is queued
// before the display gets the script, so it is already waiting when the card's animation gives its
// cue.
void VideoPokerDealScript::HandleState() {
  VideoPokerDisplay *display = gVideoPokerDisplay;
  switch (GetState()) {
  case 0:
    if (display)
      display->dealIndex = 0;
    QueueState(1, 0);
    break;
  case 1:
    QueueState(2, -1); // the card's animation cues the next
    if (display)
      display->DealNextCard(this);
    else
      QueueState(3, 0);
    break;
  case 2: QueueState(1, 0); break;
  case 3:
    // The state is told before the script is removed, as this is the last moment the script can do
    // anything.
    if (gVideoPokerState)
      gVideoPokerState->FinishDeal();
    if (gVideoPokerRoom && gVideoPokerRoom->GetScript())
      gVideoPokerRoom->GetScript()->SetScript(nullptr); // deletes this script: nothing may follow
    break;
  default: VOK_ASSERT(false); break;
  }
}
