/*
 * Shows the video poker machine: pay table, highlights, meters, cards, buttons and sounds. The
 * game's values stay in gVideoPokerState, and the methods here read them and set the screen to
 * match, so they are called after the state has changed. A deal runs as a chain: BeginDeal clears
 * the screen, DealNextCard starts the animation of the first hidden position, and FinishCardDeal
 * shows that card before the next call. Init must run before the other drawing methods, as it
 * makes the objects they use.
 */
#include "Demo/videopoker/VideoPokerDisplay.h"
#include "Demo/CasinoPlayer.h"
#include "Demo/CreditAmount.h"
#include "Demo/DemoShell.h"
#include "Demo/shell/util.h"
#include "Demo/videopoker/VideoPokerCardDisplay.h"
#include "Demo/videopoker/VideoPokerLayout.h"
#include "Demo/videopoker/VideoPokerRoom.h"
#include "Demo/videopoker/rules/VideoPokerAI.h"
#include "Demo/videopoker/rules/VideoPokerPayTable.h"
#include "Demo/videopoker/rules/VideoPokerState.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcycle.h"
#include "voklib/vokplane.h"
#include "voklib/vokprop.h"
#include "voklib/voksound.h"
#include "voklib/voktext.h"

#include <cstdio>

VideoPokerDisplay *gVideoPokerDisplay = nullptr;

namespace {
using namespace videopokerlayout;
constexpr int kFont = 42, kTextPriority = 2;
constexpr uint32_t kLeftTop = kAlignLeft | kAlignTop, kRightMiddle = kAlignRight | kAlignMiddle,
                   kCentreMiddle = kAlignCenter | kAlignMiddle;
constexpr int kFrameView = 80012, kCoinView = 80011, kDealView = 80025, kFirstButtonView = 80003,
              kInsertView = 80013;
constexpr int kRoomPicture = 3208000, kTitleText = 3208000, kHeldText = 3208015, kNoWinText = 3208012,
              kWinText = 109, kBetLabel = 3208013, kCreditsLabel = 3208014;
constexpr int kFirstMachineCommand = 3208002, kLastMachineCommand = 3208012, kHoldAllCommand = 3208007,
              kReleaseAllCommand = 3208008, kBetOneCommand = 3208009, kBetMaxCommand = 3208010,
              kDealDrawCommand = 3208011, kCashOutCommand = 3208012;
constexpr int kCardSound = 100003, kWinSound = 101012, kBigWinSound = 101013, kCoinSound = 101014;
// Indexed by the machine variant, so the order must follow the variant numbers.
const int kPayTableViews[kVideoPokerVariants] = {80021, 80015, 80016, 80014, 80017, 80020,
                                                 80022, 80018, 80023, 80024, 80019};
bool playerAToggle = true; // consecutive card sounds alternate between the two players

int Variant() { return GetDemoShell() ? GetDemoShell()->machineVariant : 0; }

CasinoPlayer *SeatPlayer() {
  Shell *shell = GetProductShell();
  // Null when there is no shell or the seat is not held by a CasinoPlayer; callers must allow for
  // that.
  return shell ? dynamic_cast<CasinoPlayer *>(shell->GetSeatPlayer(0)) : nullptr;
}

vokProp *NewProp(int view, int x, int y, int priority, int speed) {
  auto *prop = new vokProp;
  prop->Init(view, x, y, priority, -1);
  prop->SetCycleSpeed(speed);
  prop->Hide();
  return prop;
}
} // namespace

int VideoPokerDisplay::GetPayTableView(int variant) {
  // An unknown variant shows the first variant's table.
  return variant >= 0 && variant < kVideoPokerVariants ? kPayTableViews[variant] : kPayTableViews[0];
}

int VideoPokerDisplay::GetHighlightView(int variant) {
  // The highlight view follows the number of rows in the pay table, so a new table with another
  // row count needs its own case here.
  switch (videopoker::GetPayTableRows(variant)) {
  case 9: return 80027;
  case 11: return 80028;
  default: return 80026;
  }
}

VideoPokerDisplay::VideoPokerDisplay() {
  soundA_ = new vokSound;
  soundB_ = new vokSound;
}

VideoPokerDisplay::~VideoPokerDisplay() {
  // Cleared only if it still points here, so a display set up later keeps its place.
  if (gVideoPokerDisplay == this)
    gVideoPokerDisplay = nullptr;
  for (int i = 0; i < 5; ++i) {
    delete cards_[i];
    delete dealAnimations_[i];
    delete heldTexts_[i];
  }
  for (vokText *label : labels_)
    delete label;
  delete payTable_;
  delete frame_;
  delete coins_;
  delete betHighlight_;
  delete rowHighlight_;
  delete cellHighlight_;
  delete creditMeter_;
  delete betMeter_;
  delete winText_;
  // Stopped before the objects are deleted below.
  if (soundA_)
    soundA_->Stop(false);
  if (soundB_)
    soundB_->Stop(false);
  delete soundA_;
  delete soundB_;
  // The buttons came from the plane's AddButton, so they go back through the plane and are not
  // deleted here.
  vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr;
  for (vokButton *button : buttons_)
    if (plane && button)
      plane->RemoveButton(button);
}

vokText *VideoPokerDisplay::NewText(const char *text, int width, int height, int x, int y, uint32_t alignment) {
  auto *t = new vokText;
  t->Init(text, kFont, width, height, x, y, kTextPriority, alignment, -1);
  return t;
}

void VideoPokerDisplay::Init() {
  // DealCardCycle reaches the display through this pointer.
  gVideoPokerDisplay = this;
  if (gShell)
    gShell->SetWindowTitle(GetStringById(kTitleText));
  if (gVideoPokerRoom)
    gVideoPokerRoom->SetPicture(kRoomPicture);
  const int variant = Variant();
  payTable_ = new vokView;
  payTable_->Init(GetPayTableView(variant), 0, 0, 1, -1);
  payTable_->Show();
  frame_ = new vokView;
  frame_->Init(kFrameView, 0, 0, 2, -1);
  frame_->Show();
  coins_ = NewProp(kCoinView, 0, 0, 3, 4);
  // Three props share one view: the bet highlight marks the bet's column, the other two the
  // winning row and the cell in it.
  betHighlight_ = NewProp(GetHighlightView(variant), 0, 0, 100, 8);
  rowHighlight_ = NewProp(GetHighlightView(variant), 0, 0, 100, 8);
  cellHighlight_ = NewProp(GetHighlightView(variant), 0, 0, 100, 8);
  betHighlight_->Show();
  // Runs through the cels until a bet is made; ShowBet stops it.
  betHighlight_->SetCycle(new vokCycleForward);
  creditMeter_ = NewText("0", 80, 25, 310, 385, kRightMiddle);
  betMeter_ = NewText("0", 35, 25, 149, 385, kCentreMiddle);
  winText_ = NewText(GetStringById(kNoWinText), 80, 25, 300, 216, kRightMiddle);
  winText_->Hide();
  labels_[0] = NewText(GetStringById(kBetLabel), 100, 20, 145, 370, kLeftTop);
  labels_[1] = NewText(GetStringById(kCreditsLabel), 100, 20, 360, 370, kLeftTop);
  char value[48] = "";
  // May be null, in which case the credit value is shown as 0.
  CasinoMachineState *state = gVideoPokerState;
  FormatCredits(state ? state->GetDollarsPerCredit() : 0, 0, value, true, true, true);
  labels_[2] = NewText(value, 100, 20, 145, 216, kLeftTop);
  for (vokText *label : labels_)
    label->Show();
  for (int i = 0; i < 5; ++i) {
    cards_[i] = new VideoPokerCardDisplay;
    // The positions start empty and hidden: DealNextCard takes a hidden position as one still to
    // be dealt and an empty card as the end of the deal.
    cards_[i]->card = EMPTY_CARD;
    cards_[i]->SetPosition(kCardX[i], kCardY);
    cards_[i]->SetPriority(10);
    cards_[i]->SetView(VideoPokerCardDisplay::kCardView);
    cards_[i]->Hide();
  }
  for (int i = 0; i < 5; ++i)
    dealAnimations_[i] = NewProp(kDealView, kCardX[i], kDealY, 2, 0);
  for (int i = 0; i < 5; ++i) {
    heldTexts_[i] = new vokText;
    heldTexts_[i]->Init(GetStringById(kHeldText), kFont, 100, 20, kCardX[i] + 10, kCardY - 35, 11, kLeftTop, -1);
    heldTexts_[i]->Hide();
  }
  if (vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr) {
    for (int id = 0; id < 6; ++id) {
      // The id picks the view as well, so the button views must follow each other in the order of
      // the ids.
      buttons_[id] = plane->AddButton(nullptr, id, kFirstButtonView + id, 0, 0, 2, nullptr, 31, 69, 66, 31, 0);
      if (buttons_[id])
        buttons_[id]->Disable();
    }
    // Kept apart from the six action buttons, whose loops run over ids 0 to 5 and so leave this
    // one as it is.
    buttons_[kInsertCreditsButton] =
        plane->AddButton(nullptr, kInsertCreditsButton, kInsertView, 0, 0, 2, nullptr, 31, 69, 66, 31, 0);
    if (buttons_[kInsertCreditsButton])
      buttons_[kInsertCreditsButton]->SetAlpha(0);
  }
  // Everything is switched off first, then Refresh opens what the state allows.
  DisableMachineCommands();
  Refresh();
}

// Null for an id outside 0 to 6, which EnableButton passes over.
vokButton *VideoPokerDisplay::GetButton(int id) const { return id >= 0 && id <= 6 ? buttons_[id] : nullptr; }

VideoPokerCardDisplay *VideoPokerDisplay::GetCardDisplay(int position) const {
  return position >= 0 && position < 5 ? cards_[position] : nullptr;
}

void VideoPokerDisplay::EnableButton(int id, bool enabled) {
  if (vokButton *button = GetButton(id))
    button->SetEnabled(enabled);
}

void VideoPokerDisplay::EnableCommand(int command, bool enabled) {
  if (gVideoPokerRoom)
    gVideoPokerRoom->EnableMenuItem(command, enabled);
}

void VideoPokerDisplay::DisableMachineCommands() {
  // Relies on the command numbers running from first to last without a gap; a new command has to
  // lie in that range to be switched off too.
  for (int command = kFirstMachineCommand; command <= kLastMachineCommand; ++command)
    EnableCommand(command, false);
}

bool VideoPokerDisplay::BankBelowOneCredit() {
  CasinoPlayer *player = SeatPlayer();
  VideoPokerState *state = gVideoPokerState;
  // True when the machine holds no credit and the player cannot buy one. A missing player counts
  // as having no money. With credits left in the machine it is false, however little the bank
  // holds.
  return state && state->credits == 0 && (!player || player->GetCreditsWhole() < state->GetDollarsPerCredit());
}

// Betting is open only between hands: a hand already seen is never paid at a raised bet.
void VideoPokerDisplay::EnableBetting() {
  const bool open = gVideoPokerState && gVideoPokerState->phase == 0 && !BankBelowOneCredit();
  EnableButton(ActionBetMax, open);
  EnableButton(ActionBetOne, open);
  EnableCommand(kBetOneCommand, open);
  EnableCommand(kBetMaxCommand, open);
}

void VideoPokerDisplay::StopHighlight(vokProp *highlight) {
  if (!highlight)
    return;
  // The cycle goes before the prop is hidden, so no animation is left on it for its next Show.
  highlight->SetCycle(nullptr);
  highlight->Hide();
}

void VideoPokerDisplay::SetMeters(const VideoPokerState &state) {
  // Room for the longest 32-bit number, 11 characters and the NUL.
  char text[16];
  std::snprintf(text, sizeof text, "%d", state.credits);
  creditMeter_->SetText(text);
  std::snprintf(text, sizeof text, "%d", state.creditsBet);
  betMeter_->SetText(text);
}

void VideoPokerDisplay::Refresh() {
  VideoPokerState *state = gVideoPokerState;
  if (!state)
    return;
  SetMeters(*state);
  creditMeter_->Show();
  betMeter_->Show();
  EnableBetting();
  // Cashing out depends on the credits alone; a bet already placed does not count.
  const bool credits = state->credits > 0;
  EnableButton(ActionCashOut, credits);
  EnableCommand(kCashOutCommand, credits);
  // No credits and no bet: the machine is idle, so the bet highlight runs again and the marks of
  // the last hand go.
  if (!credits && state->creditsBet == 0) {
    betHighlight_->Show();
    betHighlight_->SetCycle(new vokCycleForward);
    StopHighlight(rowHighlight_);
    StopHighlight(cellHighlight_);
  }
  EnableButton(kInsertCreditsButton, true);
  // The bank is reset only when no bet stands, so a player who staked the last credit plays that
  // hand out first.
  if (state->credits == 0 && state->creditsBet == 0 && BankBelowOneCredit() && gVideoPokerRoom)
    gVideoPokerRoom->ResetCreditBank(SeatPlayer());
}

void VideoPokerDisplay::ShowBet() {
  VideoPokerState *state = gVideoPokerState;
  if (!state)
    return;
  SetMeters(*state);
  const int bet = state->creditsBet;
  // Without a bet only the meters change; the buttons and highlights stay as they are.
  if (bet <= 0)
    return;
  // All actions are closed first, then the ones open after this bet are enabled below.
  for (int id = 0; id < 6; ++id)
    EnableButton(id, false);
  DisableMachineCommands();
  betHighlight_->SetCycle(nullptr);
  // Between hands the highlight starts again from the first column.
  if (state->phase == 0)
    betHighlight_->SetCel(0);
  betHighlight_->Show();
  // Bet n lies on cel n - 1. From cel 0 a bet of 2 is one step away and is set at once, while a
  // bet of 5 is four steps away and runs there. A target behind the current cel gives a negative
  // distance and is set at once too.
  if ((bet - 1) - betHighlight_->GetCel() < 2)
    betHighlight_->SetCel(bet - 1);
  else
    betHighlight_->SetCycle(new vokCycleForwardTo(bet - 1, nullptr));
  StopHighlight(rowHighlight_);
  StopHighlight(cellHighlight_);
  winText_->Hide();
  // At the highest bet the deal and bet buttons stay disabled, as nothing is left for the player
  // to choose.
  if (bet >= state->GetMaxCreditsCanBetForThisMachine()) {
    EnableButton(kInsertCreditsButton, false); // the deal follows at once
    return;
  }
  EnableButton(ActionDealDraw, true);
  EnableCommand(kDealDrawCommand, true);
  EnableBetting();
}

void VideoPokerDisplay::ShowHandResult() {
  VideoPokerState *state = gVideoPokerState;
  if (!state || !gVideoPokerAI)
    return;
  // The row of the hand in the pay table, counted from 0; a negative value means the hand pays
  // nothing.
  const int c = gVideoPokerAI->EvaluateHand(Variant(), state->hand);
  // The choices of holding, releasing and drawing exist in phase 1 only.
  if (state->phase == 1) {
    for (int id : {ActionReleaseAll, ActionHoldAll, ActionDealDraw})
      EnableButton(id, true);
    for (int command : {kDealDrawCommand, kHoldAllCommand, kReleaseAllCommand})
      EnableCommand(command, true);
  }
  ShowHeldMarkers();
  // The held marks above are brought up to date in either case, but a free hand gets no highlight
  // in the table.
  if (c < 0 || state->freeHand)
    return;
  betHighlight_->SetCycle(nullptr);
  betHighlight_->Hide();
  // Cels 0 to 4 are the bet columns; after them each row has six cels, the whole row and then its
  // five cells. Row 2 with a bet of 3 gives 5 + 12 = 17 for the row and 20 for the cell.
  rowHighlight_->SetCel(5 + 6 * c);
  cellHighlight_->SetCel(5 + 6 * c + state->creditsBet);
  for (vokProp *highlight : {rowHighlight_, cellHighlight_}) {
    highlight->Show();
    // Steady while cards can still be exchanged, flashing once the hand is final. Each prop gets a
    // cycle of its own.
    highlight->SetCycle(state->phase == 1 ? nullptr : new vokCycleFlash(7, true, false, nullptr));
  }
}

void VideoPokerDisplay::ShowPayout(int32_t payout) {
  VideoPokerState *state = gVideoPokerState;
  // A free hand plays no win sound, but the text below is still set.
  if (state && !state->freeHand && payout > 0) {
    if (state->topHandHit) {
      soundA_->SetLoops(16);
      soundA_->Play(kWinSound);
      soundB_->SetLoops(3);
      soundB_->Play(kBigWinSound);
    } else {
      // A payout of 20 plays the win sound three times and one of 21 five times; above 100 the
      // second sound joins in.
      soundA_->SetLoops(payout <= 20 ? 3 : 5);
      soundA_->Play(kWinSound);
      if (payout > 100)
        soundB_->Play(kBigWinSound);
    }
  }
  if (payout == 0) {
    winText_->SetText(GetStringById(kNoWinText));
  } else {
    char text[64];
    // The stored text is the format and the payout its one argument, so the text may hold a single
    // %d. The expansion leaves that mark in place, as it knows no code 'd'.
    std::snprintf(text, sizeof text, GetStringById(kWinText), payout);
    winText_->SetText(text);
  }
  winText_->Show();
}

void VideoPokerDisplay::BeginDeal() {
  for (int id = 0; id < 6; ++id)
    EnableButton(id, false);
  DisableMachineCommands();
  VideoPokerState *state = gVideoPokerState;
  // A new hand silences the last win and clears the table. At the draw the cards stay, so the held
  // ones remain in view and only the highlights go.
  if (state && state->phase == 0) {
    soundA_->Stop(false);
    soundB_->Stop(false);
    for (VideoPokerCardDisplay *card : cards_)
      card->Hide();
  } else if (state && state->phase == 1) {
    StopHighlight(cellHighlight_);
    StopHighlight(rowHighlight_);
  }
}

void VideoPokerDisplay::DealNextCard(vokScript *script) {
  for (vokText *held : heldTexts_)
    held->Hide();
  // The first hidden position is the next to deal. Held cards are visible and so are passed over
  // at the draw.
  int position = 0;
  while (position < 5 && !cards_[position]->IsHidden())
    ++position;
  // Nothing is left to deal, so the script is sent on to state 3 and no animation starts.
  if (position == 5 || cards_[position]->card == EMPTY_CARD) {
    if (script)
      script->QueueState(3, 0);
    return;
  }
  (playerAToggle ? soundA_ : soundB_)->Play(kCardSound);
  playerAToggle = !playerAToggle;
  // Set before the cycle starts, because FinishCardDeal has no other way to know which position
  // has ended.
  dealIndex = position;
  vokProp *animation = dealAnimations_[position];
  animation->SetCel(0);
  animation->Show();
  // The card itself stays hidden until the cycle is done; once shown, the next call moves on to
  // the position after it.
  animation->SetCycle(new DealCardCycle(script));
}

void VideoPokerDisplay::FinishCardDeal() {
  // Ignores an end of cycle when no valid position is being dealt.
  if (dealIndex < 0 || dealIndex >= 5)
    return;
  dealAnimations_[dealIndex]->Hide();
  cards_[dealIndex]->Show();
}

void VideoPokerDisplay::ShowCreditsInserted() {
  // The room's script goes on at state 1 once credits are in.
  if (gVideoPokerRoom && gVideoPokerRoom->GetScript())
    gVideoPokerRoom->GetScript()->SetNextState(1);
  if (Shell *shell = GetProductShell())
    shell->PlaySound(kCoinSound, nullptr, 0, -1, -1);
  // Back to the first cel, so coins inserted again replay the animation from its start.
  coins_->SetCel(0);
  coins_->Show();
  // Played once and cueing no one: a cue of the room script would reach a deal script
  // running as its child.
  coins_->SetCycle(new vokCycleForwardToEnd(nullptr));
  Refresh();
}

void VideoPokerDisplay::HoldAdvisedCards() {
  VideoPokerState *state = gVideoPokerState;
  if (!state || !gVideoPokerAI)
    return;
  // The advice replaces the player's own holds and does not add to them.
  state->ClearHolds();
  gVideoPokerAI->Advise(Variant(), state->hand);
  // The advice holds indexes into the adviser's own hand array, so the cards are taken from there
  // and not from state->hand. Advise must have run first, since it fills both for this hand.
  for (int k = 0; k < gVideoPokerAI->CountAdvice(); ++k)
    state->AddHold(gVideoPokerAI->hand[gVideoPokerAI->advice[k]]);
  ShowHeldMarkers();
}

void VideoPokerDisplay::ShowHeldMarkers() {
  VideoPokerState *state = gVideoPokerState;
  // A hidden card shows no mark even if it is held, and without a state all marks go.
  for (int i = 0; i < 5; ++i)
    heldTexts_[i]->SetVisible(state && !cards_[i]->IsHidden() && state->IsHeld(cards_[i]->card));
}

// Puts a card on screen at once, without the deal animation; a position outside 0 to 4 is ignored.
void VideoPokerDisplay::SetCardAt(Card card, int position) {
  if (VideoPokerCardDisplay *display = GetCardDisplay(position)) {
    display->card = card;
    display->Show();
  }
}

// Sets the card but hides it, which is what makes DealNextCard pick this position for its
// animation.
void VideoPokerDisplay::PlaceDealtCard(Card card, int position) {
  if (VideoPokerCardDisplay *display = GetCardDisplay(position)) {
    display->card = card;
    display->Hide();
  }
}

int VideoPokerDisplay::FindCardPosition(Card card) const {
  // The first match wins, so EMPTY_CARD finds the first empty position.
  for (int i = 0; i < 5; ++i)
    if (cards_[i] && cards_[i]->card == card)
      return i;
  return -1;
}

// The position whose card display stands at the position's x.
Card VideoPokerDisplay::GetCardAt(int position) const {
  if (position < 0 || position >= 5)
    return EMPTY_CARD;
  // Found by its place on screen and not by its index, so it gives the card seen there even if
  // displays have changed places. A display that stands at no position's x is not found.
  for (VideoPokerCardDisplay *card : cards_)
    if (card && card->GetX() == kCardX[position])
      return card->card;
  return EMPTY_CARD;
}
