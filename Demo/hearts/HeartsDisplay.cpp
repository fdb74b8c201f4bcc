/*
 * Builds the Hearts table and redraws it from heartsState. HeartsDisplay owns four seat panels,
 * the pass panel, the hearts-broken sign and the dialogs; Init creates them and must run before
 * the panels are used. Refresh then hides and shows everything to match the current trick, the
 * passing and the replay, so code that changes the state calls it or queues a room step. Button
 * presses come in through HandleButton, which changes the state or opens a dialog. Sprites keep no
 * game data of their own, only the card they last showed.
 */
#include "Demo/hearts/HeartsDisplay.h"
#include "Demo/hearts/HeartsReviewTricksDialog.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/HeartsStandingsDialog.h"
#include "Demo/hearts/HeartsTexts.h"
#include "Demo/hearts/rules/HeartsState.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "shell/shelloptions.h"
#include "voklib/vokbutton.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"

namespace {
constexpr const char *kUnit = "Demo/heartsdisplay";
constexpr int kHeartsBrokenView = 3103000, kLastTrickView = 3100100, kReturnView = 3100111;
constexpr int kPanelView = 27200, kPassButtonView = 27198, kButtonFont = 72;
constexpr int kReviewLastTrickCommand = 100032, kEndReplayCommand = 100034;

// One row for each seat, in the field order of HeartsSeatLayout. Seats 0 and 2 have across set to
// 1 and spread their cards in a row; seats 1 and 3 have 0 and stack them in a column.
const HeartsSeatLayout kLayouts[4] = {
    {245, 310, 185, 290, 1, 300, 205, 285, 170},
    {10, 155, 85, 120, 0, 230, 155, 115, 160},
    {165, 10, 240, 15, 1, 300, 110, 290, 55},
    {530, 155, 500, 120, 0, 370, 155, 470, 160},
};

Shell *TheShell() { return GetProductShell(); }
vokPlane *MainPlane() { return TheShell() ? TheShell()->GetMainPlane() : nullptr; }
bool IsHuman(int seat) { return TheShell() && TheShell()->IsPlayerHuman(seat); }
} // namespace

// A bad seat does not fail: it goes through CheckSeatQuietly if there is a state, and falls back
// to seat 0 if still out of range. Only a null layout returns false.
bool HeartsDisplay::GetSeatLayout(int seat, HeartsSeatLayout *layout) {
  if (!layout)
    return false;
  if (heartsState)
    seat = heartsState->CheckSeatQuietly(seat);
  if (seat < 0 || seat > 3)
    seat = 0;
  *layout = kLayouts[seat];
  // With all hands shown, the side seats' cards move towards the middle: seat 1's hand goes from
  // 85 to 110 and its passed cards from 115 to 140, seat 3's passed cards from 470 to 440.
  if (heartsDisplay && heartsDisplay->showAllHands_) {
    if (seat == 1)
      layout->handX = 110, layout->passedX = 140;
    if (seat == 3)
      layout->passedX = 440;
  }
  return true;
}

HeartsDisplay::~HeartsDisplay() {
  for (HeartsPlayerDisplay *&panel : panels_) {
    delete panel;
    panel = nullptr;
  }
  delete pass_;
  pass_ = nullptr;
  delete heartsBroken_;
  heartsBroken_ = nullptr;
  // The dialogs are released through Dispose, not delete, and the pointers cleared.
  for (HeartsStandingsDialog **d : {&standings_, &replayStandings_})
    if (*d) {
      (*d)->Dispose();
      *d = nullptr;
    }
  if (review_) {
    review_->Dispose();
    review_ = nullptr;
  }
}

void HeartsDisplay::Init() {
  Shell *shell = TheShell();
  if (shell)
    shell->SetWindowTitle(heartstext::Text(3103000));
  // The option is read only here, so a later change to it does not reach the layout or the
  // face-down rule until Init runs again.
  showAllHands_ = IsShowAllHands();
  for (int seat = 0; seat < 4; seat++) {
    panels_[seat] = new HeartsPlayerDisplay;
    panels_[seat]->Init(seat);
  }
  pass_ = new HeartsPassDisplay;
  pass_->Init();
  pass_->Hide();
  heartsBroken_ = new vokView;
  heartsBroken_->SetPlane(MainPlane());
  heartsBroken_->Init(kHeartsBrokenView, 578, 4, 1, -1);
  heartsBroken_->Attach();
  heartsBroken_->Hide();
  standings_ = new HeartsStandingsDialog;
  standings_->Init();
  standings_->Hide();
  replayStandings_ = new HeartsStandingsDialog;
  replayStandings_->Init();
  replayStandings_->Hide();
  review_ = new HeartsReviewTricksDialog;
  review_->Init();
  review_->Hide();
  if (vokPlane *plane = MainPlane()) {
    lastTrick_ = plane->AddButton(nullptr, kLastTrickButton, kLastTrickView, 0, 0, 1, nullptr, kButtonFont, kButtonFont,
                                  kButtonFont, kButtonFont, 0);
    return_ = plane->AddButton(nullptr, kReturnButton, kReturnView, 0, 0, 1, nullptr, kButtonFont, kButtonFont,
                               kButtonFont, kButtonFont, 0);
    if (lastTrick_)
      lastTrick_->Hide();
    if (return_)
      return_->Hide();
  }
}

HeartsCardDisplay *HeartsDisplay::GetPassedSprite(int seat, int i) const {
  HeartsPlayerDisplay *panel = Panel(seat);
  return panel && i >= 0 && i < 3 ? panel->PassedSprite(i) : nullptr;
}

// Can be called at any time, as it does nothing without a state and tests each part before using
// it. The seats come first, then the dealer's marker, the buttons with their menu items, and the
// sign.
void HeartsDisplay::Refresh() {
  HeartsState *s = heartsState;
  if (!s)
    return;
  for (HeartsPlayerDisplay *panel : panels_)
    if (panel)
      panel->Refresh();
  if (heartsRoom) {
    if (s->GetDealer() < 0 || s->GetDealer() > 3)
      heartsRoom->HideSeatMarker();
    else
      heartsRoom->ShowSeatMarker(s->GetDealer());
  }
  // The panel serves seat 0 alone. HeartsPassDisplay::Show reports an assert for any other passer,
  // so this test must stay at least as strict.
  if (s->GetNextPlayerToPass() == 0 && s->GetTrickNumber() >= 1)
    ShowPassPanel();
  else
    HidePassPanel();
  // In trick 2 there is a first finished trick to look at. The button and the menu item follow the
  // same test, and HandleButton asserts it again.
  const bool review = s->GetTrickNumber() >= 2;
  if (lastTrick_)
    review ? lastTrick_->Show() : lastTrick_->Hide();
  if (heartsRoom)
    heartsRoom->EnableMenuItem(kReviewLastTrickCommand, review);
  const bool replaying = heartsRoom && heartsRoom->IsReplaying();
  if (return_)
    replaying ? return_->Show() : return_->Hide();
  if (heartsRoom)
    heartsRoom->EnableMenuItem(kEndReplayCommand, replaying);
  const int t = s->GetTrickNumber();
  if (heartsBroken_) {
    // The sign appears only in tricks 1 to 13, once passing is over and the exchange has started.
    // Cel 1 means hearts are broken, cel 0 that they are not.
    if (t >= 1 && t <= 13 && s->IsPassingDone() && s->GetFlag(kPassExchangeStarted)) {
      heartsBroken_->SetCel(s->AreHeartsBroken(true) ? 1 : 0);
      heartsBroken_->Show();
    } else {
      heartsBroken_->Hide();
    }
  }
}

void HeartsDisplay::ShowPassPanel() {
  if (pass_)
    pass_->Show();
}

void HeartsDisplay::HidePassPanel() {
  if (pass_)
    pass_->Hide();
}

void HeartsDisplay::ShowStandings() {
  // A replay has its own standings dialog, so showing its scores leaves the real game's dialog
  // alone.
  HeartsStandingsDialog *dialog = heartsRoom && heartsRoom->IsReplaying() ? replayStandings_ : standings_;
  if (dialog)
    dialog->ShowStandings();
}

void HeartsDisplay::ShowIllegalPlay(int reason) {
  // Reasons 1 to 5 select texts 3103001 to 3103005. Any other value, including the 0 a caller
  // starts with, shows nothing.
  if (reason < 1 || reason > 5)
    return;
  ShowMessageBoxEx(heartstext::Text(3103000 + reason), heartstext::Text(77), MB_OK, -1);
}

// Ends the room script's child and its timer but keeps the room script itself. A card stopped in
// flight has not been played, because HeartsPlayCardScript calls PlayCard only after the flight.
void HeartsDisplay::StopAnimations() {
  if (heartsRoom)
    if (vokScript *script = heartsRoom->GetScript()) {
      script->SetScript(nullptr);
      script->ClearTicks();
    }
  if (Shell *shell = TheShell())
    shell->SilenceCharacters();
  if (pass_)
    pass_->StopMotions();
  for (HeartsPlayerDisplay *panel : panels_)
    if (panel)
      panel->StopMotions();
}

void HeartsDisplay::HideDialogs() {
  for (vokPlane *dialog : {static_cast<vokPlane *>(standings_), static_cast<vokPlane *>(replayStandings_),
                           static_cast<vokPlane *>(review_)})
    if (dialog)
      dialog->Hide();
}

void HeartsDisplay::HandleButton(int id) {
  HeartsState *s = heartsState;
  if (!s || !heartsRoom)
    return;
  switch (id) {
  case kLastTrickButton:
    if (s->GetTrickNumber() < 2)
      ReportAssert("heartsState->GetTrickNumber() >= 2", kUnit, __LINE__);
    if (review_)
      review_->Open(true, false);
    break;
  case kPassButton: {
    const int p = s->GetNextPlayerToPass();
    if (p == -1) {
      ReportAssert("false", kUnit, 230);
      return;
    }
    // The choice is counted again here, so a press with fewer than three cards changes nothing. A
    // full choice is only marked as passed; the queued room step carries on from there.
    int chosen = 0;
    for (int i = 0; i < 3; i++)
      chosen += s->GetCardsToPass(p)[i] != EMPTY_CARD;
    if (chosen != 3)
      return; // the button is disabled until three cards are chosen
    s->SetPassed(p, true);
    if (Shell *shell = TheShell())
      shell->PlaySound(4014);
    heartsRoom->QueueStep(0);
    break;
  }
  case kReturnButton:
    ReturnFromReplay(true);
    break;
  default:
    break;
  }
}

// Does nothing outside a replay. With ask false the question is skipped; with ask true, Cancel
// keeps the replay going.
void HeartsDisplay::ReturnFromReplay(bool ask) {
  if (!heartsRoom || !heartsRoom->IsReplaying() || !heartsState)
    return;
  if (ask && ShowMessageBoxEx(heartstext::Text(3100311), heartstext::Text(3100302), MB_OKCANCEL, -1) == IDCANCEL)
    return;
  // The order matters. Animations stop first, so that no script of the replay can still play a
  // card into the game. The replay flag and the rewind end before Refresh, which reads both to
  // draw the table and hide the return button.
  StopAnimations();
  heartsRoom->SetReplaying(false);
  heartsState->EndRewind();
  Refresh();
  if (replayStandings_)
    replayStandings_->Hide();
  if (standings_ && heartsState->GetFlag(kStandingsShown))
    standings_->ShowStandings();
  if (review_)
    review_->Open(false, true);
}

// ---- One seat ----
HeartsPlayerDisplay::~HeartsPlayerDisplay() {
  for (HeartsCardDisplay *&c : hand_) {
    delete c;
    c = nullptr;
  }
  for (HeartsCardDisplay *&c : passed_) {
    delete c;
    c = nullptr;
  }
  delete played_;
  played_ = nullptr;
}

// Creates the seat's 17 sprites, all hidden: 13 for the hand, three for passed cards and one for
// the played card. Refresh decides which of them appear.
void HeartsPlayerDisplay::Init(int seat) {
  seat_ = seat;
  HeartsSeatLayout L;
  HeartsDisplay::GetSeatLayout(seat, &L);
  if (Shell *shell = TheShell())
    if (Character *character = shell->GetCharacter(seat)) {
      character->SetPriority(100);
      character->SetPosition(L.characterX, L.characterY);
    }
  for (HeartsCardDisplay *&c : hand_)
    c = new HeartsCardDisplay(seat);
  for (HeartsCardDisplay *&c : passed_)
    c = new HeartsCardDisplay(seat);
  played_ = new HeartsCardDisplay(seat);
  for (HeartsCardDisplay *c : hand_)
    c->Hide();
  for (HeartsCardDisplay *c : passed_)
    c->Hide();
  played_->Hide();
}

// Must follow Init, since the sprites are used without a null test.
void HeartsPlayerDisplay::StopMotions() {
  for (HeartsCardDisplay *c : hand_)
    c->SetMotion(nullptr);
  for (HeartsCardDisplay *c : passed_)
    c->SetMotion(nullptr);
  played_->SetMotion(nullptr);
}

HeartsCardDisplay *HeartsPlayerDisplay::FindHandSprite(Card card) const {
  // Hidden sprites are skipped because Refresh hides them without clearing their card, so an old
  // one could still match.
  for (HeartsCardDisplay *c : hand_)
    if (!c->IsHidden() && c->card == card)
      return c;
  return nullptr;
}

// The index n counts from 0 and each card lies 10 pixels further on. For seat 0, n = 12 gives x =
// 185 + 120 = 305.
void HeartsPlayerDisplay::GetDealTarget(int &x, int &y, int n) const {
  HeartsSeatLayout L;
  HeartsDisplay::GetSeatLayout(seat_, &L);
  x = L.handX + (L.across ? 10 * n : 0);
  y = L.handY + (L.across ? 0 : 10 * n);
}

void HeartsPlayerDisplay::Refresh() {
  HeartsState *s = heartsState;
  Shell *shell = TheShell();
  if (!s)
    return;
  const bool allHands = heartsDisplay && heartsDisplay->ShowsAllHands();
  HeartsSeatLayout L;
  HeartsDisplay::GetSeatLayout(seat_, &L);
  // Everything is hidden first, so sprites not needed this time do not stay behind from the last
  // refresh.
  for (HeartsCardDisplay *c : hand_)
    c->Hide();
  for (HeartsCardDisplay *c : passed_)
    c->Hide();
  played_->Hide();
  if (Character *character = shell ? shell->GetCharacter(seat_) : nullptr)
    if (Plaque *plaque = character->GetPlaque())
      if (vokText *line = plaque->GetSecondText())
        line->SetText(heartstext::WithNumber(3103006, s->GetScore(seat_)).c_str());
  const bool human = IsHuman(seat_);
  const Card played = s->GetPlayerCardPlayed(seat_);
  // Once the sweep has started, the played card stays hidden; showing it would put it back in its
  // place on the table.
  if (!s->GetFlag(kSweepStarted) && played != EMPTY_CARD) {
    played_->card = played;
    played_->faceDown = false;
    played_->SetPosition(L.playedX, L.playedY);
    played_->SetPriority(20);
    played_->Show();
  }
  const Card *hand = s->GetHand(seat_);
  const int count = CountPlainCards(hand, 13, ANY_SUIT);
  int x = L.handX, y = L.handY;
  // A shorter hand starts later, which keeps it roughly centred. With 10 cards, seat 0 starts at x
  // = 185 + 27 = 212 and seat 1 at y = 120 + 15 = 135. Seat 2 keeps its start.
  if (seat_ == 1 || seat_ == 3)
    y += (13 - count) * 5;
  else if (seat_ == 0)
    x += (13 - count) * 9;
  const bool ascending = s->GetHandOrderAscending();
  // From trick number 14 on, when all 13 tricks are past, any cards left in a hand are shown face
  // up.
  const bool faceDown = !human && !allHands && s->GetTrickNumber() < 14;
  // A person's cards lie above the seat's character, which stands where the hand is
  // fanned; a computer's character hides part of its face-down hand.
  const int lift = human ? 200 : 0;
  int next = 0;
  for (int k = 0; k < 13; k++) {
    const int i = ascending ? k : 12 - k;
    if (hand[i] == EMPTY_CARD)
      continue;
    // Sprites are taken in order and not by hand slot, so empty slots leave no gaps in the fan.
    HeartsCardDisplay *sprite = hand_[next++];
    sprite->card = hand[i];
    sprite->faceDown = faceDown;
    sprite->SetPosition(x, y);
    // Both orders give priority k + 1, so each card overlaps the one before it. In descending
    // order slot 12 comes first with 13 - 12 = 1. A person's cards get 201 to 213, above the
    // character's 100.
    sprite->SetPriority(lift + (ascending ? i + 1 : 13 - i));
    sprite->Show();
    if (L.across)
      x += 20;
    else
      y += allHands ? 20 : 15;
  }
  if (s->HasPassed(seat_)) {
    const Card *chosen = s->GetCardsToPass(seat_);
    for (int i = 0; i < 3; i++) {
      if (chosen[i] == EMPTY_CARD)
        continue;
      HeartsCardDisplay *sprite = passed_[i];
      sprite->card = chosen[i];
      sprite->faceDown = !human && !allHands;
      sprite->SetPosition(L.passedX + (L.across ? 20 * i : 0), L.passedY + (L.across ? 0 : 15 * i));
      // Priorities 14 to 16, plus the lift, put passed cards above the whole hand, whose highest
      // is 13.
      sprite->SetPriority(lift + i + 14);
      sprite->Show();
    }
  }
}

// ---- The pass panel ----
HeartsPassDisplay::~HeartsPassDisplay() {
  for (HeartsCardDisplay *&c : chosen_) {
    delete c;
    c = nullptr;
  }
  delete panel_;
  panel_ = nullptr;
}

void HeartsPassDisplay::Init() {
  vokPlane *plane = MainPlane();
  panel_ = new vokView;
  panel_->SetPlane(plane);
  panel_->Init(kPanelView, 250, 140, 1, -1);
  panel_->SetCel(0);
  panel_->Attach();
  // The button has a fixed place, 36 right of and 123 below the panel's corner at (250, 140).
  // Without a plane there is no button, which is why Show and Hide test for it.
  if (plane)
    button_ = plane->AddButton(nullptr, HeartsDisplay::kPassButton, kPassButtonView, 250 + 36, 140 + 123, 2, nullptr,
                               kButtonFont, kButtonFont, kButtonFont, kButtonFont, 13);
  for (HeartsCardDisplay *&c : chosen_) {
    // All three sprites belong to seat 0, the only seat that uses this panel.
    c = new HeartsCardDisplay(0);
    c->card = EMPTY_CARD;
  }
}

// Needs Init to have run and seat 0 to be the next to pass; otherwise it reports an assert and
// hides the panel.
void HeartsPassDisplay::Show() {
  HeartsState *s = heartsState;
  if (!s || s->GetNextPlayerToPass() != 0) {
    ReportAssert("false", kUnit, 598);
    Hide();
    return;
  }
  const Card *chosen = s->GetCardsToPass(0);
  int n = 0;
  for (int i = 0; i < 3; i++) {
    chosen_[i]->card = chosen[i];
    chosen_[i]->faceDown = false;
    chosen_[i]->SetPosition(panel_->GetX() + 35 + 20 * i, panel_->GetY() + 29);
    chosen_[i]->SetPriority(i + 2);
    chosen_[i]->Show();
    n += chosen[i] != EMPTY_CARD;
  }
  if (button_) {
    // Passing needs exactly three cards, and HandleButton relies on the same count.
    button_->SetEnabled(n == 3);
    button_->Show();
  }
  panel_->Show();
}

// Each part is tested, so this also works before Init has created them.
void HeartsPassDisplay::Hide() {
  if (panel_)
    panel_->Hide();
  if (button_)
    button_->Hide();
  for (HeartsCardDisplay *c : chosen_)
    if (c)
      c->Hide();
}

void HeartsPassDisplay::StopMotions() {
  for (HeartsCardDisplay *c : chosen_)
    c->SetMotion(nullptr);
}
