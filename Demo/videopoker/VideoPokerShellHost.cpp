/*
 * Connects the machine's state to the rest of the program: the state asks for the bank, variant
 * and credit value here and sends out its cards, meters, sounds and tutorial texts. Calls are
 * passed to the display, room, adviser, shell or tutorial dialog through program-wide pointers and
 * getters. Each target is tested first, so a missing one leads to a default answer or to no
 * action. A deal normally runs as a script under the room script; without that script it is
 * completed at once.
 */
#include "Demo/videopoker/VideoPokerShellHost.h"
#include "Demo/CasinoPlayer.h"
#include "Demo/DemoShell.h"
#include "Demo/TutorialDialog.h"
#include "Demo/shell/util.h"
#include "Demo/videopoker/VideoPokerDisplay.h"
#include "Demo/videopoker/VideoPokerRoom.h"
#include "Demo/videopoker/rules/VideoPokerAI.h"

#include <vector>

namespace {
constexpr int kStepCount = 7, kCurrentText = 3208114, kAdviceTitle = 102;
struct StepTexts {
  int title, info, width;
};
// One row a tutorial step, with title text, info text and box width. Both tables need kStepCount
// rows; the seventh has texts only after the deal and is all zeros before it.
const StepTexts kBeforeDeal[kStepCount] = {{3208099, 3208088, 400}, {3208100, 3208089, 400}, {3208090, 3208091, 400},
                                           {3208110, 3208092, 475}, {3208111, 3208094, 475}, {3208121, 3208122, 400},
                                           {0, 0, 0}};
const StepTexts kAfterDeal[kStepCount] = {{3208098, 3208096, 400}, {3208100, 3208097, 400}, {3208090, 3208091, 400},
                                          {3208110, 3208093, 475}, {3208111, 3208095, 475}, {3208121, 3208122, 400},
                                          {3208119, 3208120, 400}};

// Null when there is no shell, or when the player in seat 0 is not a CasinoPlayer; callers must
// test the result.
CasinoPlayer *SeatPlayer() {
  Shell *shell = GetProductShell();
  return shell ? dynamic_cast<CasinoPlayer *>(shell->GetSeatPlayer(0)) : nullptr;
}
} // namespace

// Only the spare adviser belongs to the host; the one in gVideoPokerAI is deleted by the room.
VideoPokerShellHost::~VideoPokerShellHost() { delete spare_; }

// Without a shell the machine gets denomination 3, the same number that command 3208023 selects.
int VideoPokerShellHost::GetDenomination() { return GetDemoShell() ? GetDemoShell()->machineDenomination : 3; }

CreditAmount VideoPokerShellHost::GetBank() {
  CasinoPlayer *player = SeatPlayer();
  return player ? player->GetCredits() : CreditAmount{};
}

// The signed amount goes to the running net as well as the bank, so the net follows what the
// machine takes and pays: -5 and later 8 leave it 3 higher. SaveSeatCredits depends on this.
void VideoPokerShellHost::MovePlayerCredits(const CreditAmount &a) {
  if (CasinoPlayer *player = SeatPlayer()) {
    player->AddToRunning(a.whole, a.cents);
    player->AddCredits(a.whole, a.cents);
  }
}

int VideoPokerShellHost::GetVariant() { return GetDemoShell() ? GetDemoShell()->machineVariant : 0; }

// A reference has to refer to something, so a spare adviser is made on first need and kept until
// the host is destroyed. The room runs InitMachine before it creates its own adviser, so a call at
// that point gets the spare.
VideoPokerAI &VideoPokerShellHost::GetAdviser() {
  if (gVideoPokerAI)
    return *gVideoPokerAI;
  if (!spare_)
    spare_ = new VideoPokerAI;
  return *spare_;
}

void VideoPokerShellHost::SetCardAt(Card card, int position) {
  if (gVideoPokerDisplay)
    gVideoPokerDisplay->SetCardAt(card, position);
}

void VideoPokerShellHost::PlaceDealtCard(Card card, int position) {
  if (gVideoPokerDisplay)
    gVideoPokerDisplay->PlaceDealtCard(card, position);
}

int VideoPokerShellHost::FindCardPosition(Card card) {
  // Without a display no card has a position, hence -1.
  return gVideoPokerDisplay ? gVideoPokerDisplay->FindCardPosition(card) : -1;
}

Card VideoPokerShellHost::GetCardAtPosition(int position) {
  return gVideoPokerDisplay ? gVideoPokerDisplay->GetCardAt(position) : EMPTY_CARD;
}

void VideoPokerShellHost::ShowBet() {
  if (gVideoPokerDisplay)
    gVideoPokerDisplay->ShowBet();
}

void VideoPokerShellHost::ShowHandResult() {
  if (gVideoPokerDisplay)
    gVideoPokerDisplay->ShowHandResult();
}

void VideoPokerShellHost::ShowPayout(int32_t payout) {
  if (gVideoPokerDisplay)
    gVideoPokerDisplay->ShowPayout(payout);
}

void VideoPokerShellHost::BeginDeal() {
  if (gVideoPokerDisplay)
    gVideoPokerDisplay->BeginDeal();
}

void VideoPokerShellHost::Refresh() {
  if (gVideoPokerDisplay)
    gVideoPokerDisplay->Refresh();
}

// With a room script this returns while the cards are still being dealt, and FinishDeal follows
// from the last state of the deal script. In the other case FinishDeal has already run when this
// returns.
void VideoPokerShellHost::StartDealAnimation() {
  vokScript *script = gVideoPokerRoom ? gVideoPokerRoom->GetScript() : nullptr;
  if (script) {
    script->SetScript(new VideoPokerDealScript);
    return;
  }
  // No room script (a machine without its room): the cards show at once.
  for (int i = 0; i < 5 && gVideoPokerDisplay; ++i) {
    // FinishCardDeal works on the card at dealIndex, so the index is set before each call, from 0
    // to 4.
    gVideoPokerDisplay->dealIndex = i;
    gVideoPokerDisplay->FinishCardDeal();
  }
  if (gVideoPokerState)
    gVideoPokerState->FinishDeal();
}

void VideoPokerShellHost::SetTutorialSteps(bool afterDeal) {
  TutorialDialog *tutorial = DemoRoom::GetTutorial();
  if (!tutorial)
    return;
  TutorialHeader header;
  header.headerId = afterDeal ? 1 : 0;
  // Advice is offered only after the deal, when there is a hand to judge.
  header.adviceAvailable = afterDeal;
  header.currentText = kCurrentText;
  std::vector<TutorialStep> steps(kStepCount);
  for (int i = 0; i < kStepCount; ++i) {
    const StepTexts &t = (afterDeal ? kAfterDeal : kBeforeDeal)[i];
    steps[i].titleText = t.title;
    steps[i].infoText = t.info;
    steps[i].boxWidth = t.width;
    steps[i].boxHeight = -1;
  }
  // The dialog gets header and steps together, and only then is the tutorial updated, so it does
  // not show old texts.
  tutorial->SetSteps(header, steps);
  DemoRoom::UpdateTutorial();
}

void VideoPokerShellHost::ShowAdviceText() {
  // The leading colons pick the free function below; the plain name would find this method. The
  // spare adviser is not used here.
  if (gVideoPokerAI)
    ::ShowAdviceText(*gVideoPokerAI);
}

// The text depends on the variant as well as the advice code, so both must be current in the
// adviser. SetTutorialSteps hands over texts for all steps again, so advice has to be shown after
// it.
void ShowAdviceText(const VideoPokerAI &adviser) {
  if (TutorialDialog *tutorial = DemoRoom::GetTutorial()) {
    tutorial->SetStepTexts(1, GetStringById(kAdviceTitle),
                           GetStringById(VideoPokerAI::GetAdviceTextNumber(adviser.variant, adviser.adviceCode)));
    DemoRoom::UpdateTutorial();
  }
}

void VideoPokerShellHost::OpenTutorialAtFirstStep() {
  if (TutorialDialog *tutorial = DemoRoom::GetTutorial())
    tutorial->OpenAtFirstStep();
}

bool VideoPokerShellHost::IsTutorialOptionOn() { return GetDemoShell() && GetDemoShell()->IsTutorialOptionOn(-1); }

void VideoPokerShellHost::EnableCommand(int command, bool enabled) {
  if (gVideoPokerRoom)
    gVideoPokerRoom->EnableMenuItem(command, enabled);
}

// Once, at the default volume: (sound, no client, no loops, default volume, centre).
void VideoPokerShellHost::PlayShellSound(int sound) {
  if (Shell *shell = GetProductShell())
    shell->PlaySound(sound, nullptr, 0, -1, -1);
}

void VideoPokerShellHost::ResetCreditBank() {
  // SeatPlayer may give null here, and it is passed on untested.
  if (gVideoPokerRoom)
    gVideoPokerRoom->ResetCreditBank(SeatPlayer());
}

void VideoPokerShellHost::OpenCreditDialog() {
  if (gVideoPokerRoom)
    gVideoPokerRoom->OpenCreditDialog();
}
