/*
 * Shows past tricks of the current hand from the heartsState record, either the last one taken or
 * one chosen by the person. Init() builds the controls and four seat rows once; Open() sets the
 * mode and the trick, and Draw() then lays everything out again for that choice. Buttons and card
 * clicks lead through ShowTrick() back to Draw(), while holding the pass button redraws with the
 * passed cards. PlayFromHere() is the one path that changes the game: it rewinds the record and
 * wakes the room.
 */
#include "Demo/hearts/HeartsReviewTricksDialog.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/HeartsStandingsDialog.h"
#include "Demo/hearts/HeartsTexts.h"
#include "Demo/hearts/rules/HeartsState.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/vokrect.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"
#include "platform/hostcalls.h"

#include <string>

namespace {
constexpr int kReviewPicture = 3300257, kLastTrickPicture = 3300270;
constexpr int kCloseView = 3300229, kPlayFromHereView = 3300222, kTableView = 3100101, kPreviousView = 3300205;
constexpr int kNextView = 3300206, kLeaderView = 3100102, kWinnerView = 3100103, kShowPassView = 3300239;
constexpr int kLabelFont = 72;
using heartstext::Text;

struct Point {
  int x, y;
};
// Positions by seat, with separate tables for the two modes because each has its own picture. Seat
// 0's played card, for example, is at 140,146 in last-trick mode and at 170,238 in review mode.
const Point kPlateLast[4] = {{200, 205}, {13, 120}, {73, 35}, {256, 120}};
const Point kPlateReview[4] = {{165, 397}, {3, 309}, {165, 85}, {335, 309}};
const Point kPlayedLast[4] = {{140, 146}, {80, 90}, {140, 33}, {200, 90}};
const Point kPlayedReview[4] = {{170, 238}, {110, 188}, {170, 138}, {230, 188}};
const Point kHandReview[4] = {{73, 346}, {8, 78}, {73, 34}, {342, 78}};
const Point kPassedReview[4] = {{153, 264}, {67, 168}, {153, 116}, {283, 168}};
// Seats 0 and 2 spread their cards along x, seats 1 and 3 down y.
bool Across(int seat) { return seat == 0 || seat == 2; }

// Null when there is no display, so callers test the result before use.
HeartsReviewTricksDialog *TheReview() { return heartsDisplay ? heartsDisplay->Review() : nullptr; }

// The caller owns the view: the row and dialog destructors delete what is made here. It starts
// hidden because Draw() decides what is seen.
vokView *NewView(vokPlane *plane, int number, int priority) {
  vokView *view = new vokView;
  view->SetPlane(plane);
  view->Init(number, 0, 0, priority, -1);
  view->Attach();
  view->Hide();
  return view;
}

// Lines start hidden too; Draw() shows the pair that belongs to the current mode.
vokRect *NewLine(vokPlane *plane, int x, int y, int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  vokRect *rect = plane->AddRect(nullptr, -1, width, height, x, y, 1, r, g, b, 0, 0, 0);
  if (rect)
    rect->Hide();
  return rect;
}
} // namespace

HeartsReviewTricksCardDisplay::HeartsReviewTricksCardDisplay(int32_t owner, vokPlane *plane)
    : HeartsCardDisplay(owner, plane) {
  // Cards here are for clicking, so a press and release must not move them.
  draggable_ = false;
}

void HeartsReviewTricksCardDisplay::JumpToTrick() {
  // The large played card is created with owner -1, so a click on it does nothing. Hand and passed
  // cards carry their seat and lead to the trick that holds them; a card with no trick from 1 to
  // 13 is ignored.
  if (owner == -1 || !heartsState)
    return;
  const int t = heartsState->GetTrickOfCard(card);
  HeartsReviewTricksDialog *review = TheReview();
  if (t >= 1 && t <= 13 && review && !review->IsLastTrickMode())
    review->ShowTrick(t);
}

void HeartsShowPassButton::OnLeftDown(vokEvent *event) {
  // Redraws with the passed cards before the normal button handling; OnLeftUp() handles the button
  // first and then restores the trick view.
  if (HeartsReviewTricksDialog *review = TheReview())
    review->Draw(true);
  vokButton::OnLeftDown(event);
}

void HeartsShowPassButton::OnLeftUp(vokEvent *event) {
  vokButton::OnLeftUp(event);
  if (HeartsReviewTricksDialog *review = TheReview())
    review->Draw(false);
}

// ---- A seat's row ----
HeartsReviewTricksPlayer::~HeartsReviewTricksPlayer() {
  // The row owns the cards and views it created in Init(). The two texts came from the dialog's
  // AddText() and are not deleted here.
  for (auto *c : passed_)
    delete c;
  for (auto *c : hand_)
    delete c;
  for (auto *m : markers_)
    delete m;
  delete played_;
  delete pointMarker_;
  delete namePlate_;
}

void HeartsReviewTricksPlayer::Init(int seat, HeartsReviewTricksDialog *dialog) {
  seat_ = seat;
  for (auto *&c : passed_)
    c = new HeartsReviewTricksCardDisplay(seat, dialog);
  for (auto *&c : hand_)
    c = new HeartsReviewTricksCardDisplay(seat, dialog);
  for (auto *&m : markers_)
    m = NewView(dialog, 3100012, 1);
  // Owner -1 marks this card as one that does not jump to a trick.
  played_ = new HeartsReviewTricksCardDisplay(-1, dialog);
  played_->SetPriority(1);
  pointMarker_ = NewView(dialog, 3100105, 100);
  namePlate_ = NewView(dialog, 3100104, 100);
  pointText_ = dialog->AddText(nullptr, -1, "", 4, 40, 16, 0, 0, 101, 48, -1);
  name_ = dialog->AddText(nullptr, -1, "", 4, 80, 16, 0, 0, 101, 48, -1);
  for (auto *c : passed_)
    c->Hide();
  for (auto *c : hand_)
    c->Hide();
  played_->Hide();
}

// Lays out one seat for trick t, counted from 1. Init() must have run, since the sprites are used
// without a test; a trick outside 1 to 13 leaves the row as it was.
void HeartsReviewTricksPlayer::Draw(bool lastTrickMode, int t, bool showPasses) {
  HeartsState *s = heartsState;
  Shell *shell = GetProductShell();
  if (!s || t < 1 || t > 13)
    return;
  const HeartsRecord &r = s->Record();
  const Point plate = (lastTrickMode ? kPlateLast : kPlateReview)[seat_];
  namePlate_->SetPosition(plate.x, plate.y);
  namePlate_->Show();
  name_->SetText(shell ? shell->GetPlayerName(seat_) : "");
  // The text takes the size of the plate beneath it; the fixed numbers serve when the view reports
  // no size.
  name_->SetWidth(namePlate_->GetWidth() > 0 ? namePlate_->GetWidth() : 80);
  name_->SetHeight(namePlate_->GetHeight() > 0 ? namePlate_->GetHeight() : 16);
  name_->SetPosition(plate.x, plate.y);
  name_->Show();
  const Point at = (lastTrickMode ? kPlayedLast : kPlayedReview)[seat_];
  // Tricks count from 1 but the array from 0, so trick 5 is read from tricks[4].
  const Card card = r.tricks[t - 1].cards[seat_];
  played_->card = card;
  played_->faceDown = false;
  played_->SetPosition(at.x, at.y);
  played_->Show();
  pointMarker_->SetPosition(at.x - 3, at.y + 62);
  pointMarker_->Show();
  // An empty slot counts as 0 points without asking the rules. Exactly 1 point takes a different
  // text from other numbers.
  const int points = card == EMPTY_CARD ? 0 : HeartsState::GetCardPoints(card);
  pointText_->SetText(heartstext::WithNumber(points == 1 ? 3103021 : 3103022, points).c_str());
  pointText_->SetWidth(pointMarker_->GetWidth() > 0 ? pointMarker_->GetWidth() : 40);
  pointText_->SetHeight(pointMarker_->GetHeight() > 0 ? pointMarker_->GetHeight() : 16);
  pointText_->SetPosition(at.x - 3, at.y + 62);
  pointText_->Show();
  // The loop below may show fewer than 13 cards, so sprites left from an earlier drawing are
  // hidden first.
  for (int i = 0; i < 13; i++) {
    hand_[i]->Hide();
    markers_[i]->Hide();
  }
  if (!lastTrickMode) {
    // The hand is rebuilt from the card this seat played in each of the 13 tricks, then sorted.
    // Empty slots are passed over below.
    Card cards[13];
    for (int k = 0; k < 13; k++)
      cards[k] = r.tricks[k].cards[seat_];
    SortCardsBySuitOrder(cards, 13, 3);
    const bool ascending = s->GetHandOrderAscending();
    const Point start = kHandReview[seat_];
    int n = 0;
    for (int k = 0; k < 13; k++) {
      const int i = ascending ? k : 12 - k;
      if (cards[i] == EMPTY_CARD)
        continue;
      // n counts the cards shown, not the slots, so skipped slots leave no gap. Seat 0's fourth
      // card has n = 3 and lands at x = 73 + 51 = 124.
      const int x = start.x + (Across(seat_) ? 17 * n : 0), y = start.y + (Across(seat_) ? 0 : 17 * n);
      HeartsReviewTricksCardDisplay *sprite = hand_[n];
      sprite->card = cards[i];
      sprite->faceDown = false;
      sprite->SetPosition(x, y);
      // Both orders give 2, 4, 6 and so on along the row: for k = 0, ascending has i = 0 and 2 * 0
      // + 2 = 2, descending has i = 12 and 2 * (13 - 12) = 2. The odd number left between two
      // cards is for the marker, which then lies above its own card but below the next.
      const int priority = ascending ? 2 * i + 2 : 2 * (13 - i);
      sprite->SetPriority(priority);
      sprite->Show();
      const int playedIn = s->GetTrickOfCard(cards[i]);
      // Marks cards from earlier tricks; the card of trick t itself stays unmarked.
      if (playedIn >= 1 && playedIn < t) {
        markers_[n]->SetPosition(x, y);
        markers_[n]->SetPriority(priority + 1);
        markers_[n]->Show();
      }
      n++;
    }
  }
  // Comes last because ShowPassedCards() hides the played card and its points, which were shown
  // above.
  showPasses ? ShowPassedCards() : HidePassedCards();
}

void HeartsReviewTricksPlayer::ShowPassedCards() {
  HeartsState *s = heartsState;
  if (!s)
    return;
  pointMarker_->Hide();
  pointText_->Hide();
  played_->Hide();
  const Point start = kPassedReview[seat_];
  for (int i = 0; i < 3; i++) {
    // These are the cards this seat gave away, spaced like the hand: seat 1's third card is at y =
    // 168 + 34 = 202.
    passed_[i]->card = s->Record().passedCards[seat_][i];
    passed_[i]->faceDown = false;
    passed_[i]->SetPosition(start.x + (Across(seat_) ? 17 * i : 0), start.y + (Across(seat_) ? 0 : 17 * i));
    passed_[i]->SetPriority(2 * i + 2);
    passed_[i]->Show();
  }
}

void HeartsReviewTricksPlayer::HidePassedCards() {
  for (auto *c : passed_)
    c->Hide();
}

// ---- The dialog ----
HeartsReviewTricksDialog::~HeartsReviewTricksDialog() {
  // The rows' sprites and views use this dialog as their plane, so they are deleted here in the
  // body, before the base class is destroyed.
  for (auto *&row : rows_) {
    delete row;
    row = nullptr;
  }
  delete table_;
  delete leader_;
  delete winner_;
}

void HeartsReviewTricksDialog::Init() {
  SetPicture(kReviewPicture, 0);
  Center(10, 0);
  title_ = AddText(nullptr, 0, Text(3100356), 73, 507, 25, 3, 3, 1, 18, -1);
  // The ids 1 to 4 are the ones ButtonPressed() acts on. The pass button gets -1 because its own
  // press and release handlers do the work.
  close_ = AddButton(nullptr, 1, kCloseView, 217, 238, 1, Text(500046), kLabelFont, 75, 74, 75, 13);
  playFromHere_ = AddButton(nullptr, 4, kPlayFromHereView, 0, 0, 1, Text(3100304), kLabelFont, 75, 74, 75, 0);
  hint_ = AddText(nullptr, -1, "", 31, 240, 80, 0, 0, 1000, 17, -1);
  if (hint_) {
    hint_->SetLeftTopMargins(10, 0);
    hint_->SetRightBottomMargins(10, 0);
    hint_->SetBackgroundColor(255, 238, 196);
    // A new rect's frame is off in black; another colour first turns it on.
    hint_->SetFrameColor(255, 255, 255);
    hint_->SetFrameColor(0, 0, 0);
    hint_->Hide();
  }
  table_ = NewView(this, kTableView, 1);
  previous_ = AddButton(nullptr, 2, kPreviousView, 0, 0, 2, nullptr, kLabelFont, 75, 74, 75, 0);
  next_ = AddButton(nullptr, 3, kNextView, 0, 0, 2, nullptr, kLabelFont, 75, 74, 75, 0);
  // 20 high, where the layout gives 18: a line of font 72 is 20 high, and 18 would cut it.
  trickLabel_ = AddText(nullptr, -1, "", kLabelFont, 122, 20, 0, 0, 2, 48, -1);
  summary_ = AddText(nullptr, -1, "", 4, 145, 142, 0, 0, 2, 5, -1);
  leader_ = NewView(this, kLeaderView, 100);
  winner_ = NewView(this, kWinnerView, 100);
  passLabel_ = AddText(nullptr, -1, "", kLabelFont, 392, 20, 0, 220, 1, 48, -1);
  showPass_ = static_cast<HeartsShowPassButton *>(AddButton(new HeartsShowPassButton, -1, kShowPassView, 415, 284, 1,
                                                            Text(3103014), kLabelFont, 75, 74, 75, 0));
  lines_[0] = NewLine(this, 3, 234, 514, 1, 112, 158, 196);
  lines_[1] = NewLine(this, 4, 235, 514, 1, 242, 246, 252);
  lines_[2] = NewLine(this, 407, 32, 1, 390, 112, 158, 196);
  lines_[3] = NewLine(this, 408, 33, 1, 390, 242, 246, 252);
  for (int seat = 0; seat < 4; seat++) {
    rows_[seat] = new HeartsReviewTricksPlayer;
    rows_[seat]->Init(seat, this);
  }
}

// Chooses mode, picture and trick, then draws. The two modes keep separate trick numbers, so
// looking at the last trick does not lose the place in the review; keepPosition false starts the
// review at trick 1.
void HeartsReviewTricksDialog::Open(bool lastTrickMode, bool keepPosition) {
  lastTrickMode_ = lastTrickMode;
  if (!lastTrickMode) {
    SetPicture(kReviewPicture, 0);
    Center(10, 0);
    if (title_) {
      title_->SetWidth(586);
      title_->SetText(Text(3100356));
    }
    if (!keepPosition)
      reviewTrick_ = 1;
  } else {
    SetPicture(kLastTrickPicture, 0);
    Center(0, 0);
    if (title_) {
      title_->SetWidth(507);
      title_->SetText(Text(3100357));
    }
    // The current trick is still being played, so the one before it is shown: at number 6 that is
    // trick 5. The clamp gives trick 1 when none is finished yet, and 13 is the upper limit.
    const int t = heartsState ? heartsState->GetTrickNumber() - 1 : 1;
    lastTrick_ = t < 1 ? 1 : t > 13 ? 13 : t;
  }
  Show();
  Draw(false);
}

void HeartsReviewTricksDialog::ShowTrick(int trick) {
  if (trick < 1 || trick > 13)
    return;
  reviewTrick_ = trick;
  Draw(false);
}

// Starts from a common base of hidden and shown parts, then adjusts it for the mode, so nothing
// from the other mode stays visible. Init() must have created the controls.
void HeartsReviewTricksDialog::Draw(bool showPasses) {
  HeartsState *s = heartsState;
  if (!s)
    return;
  const int t = ShownTrick();
  trickLabel_->SetText(heartstext::WithNumber(3100358, t).c_str());
  for (vokRect *line : lines_)
    if (line)
      line->Hide();
  showPass_->Hide();
  passLabel_->Hide();
  hint_->Hide();
  leader_->Show();
  winner_->Show();
  if (!lastTrickMode_) {
    previous_->Show();
    next_->Show();
    // Disables the arrows at tricks 1 and 13, matching the limits in ButtonPressed().
    previous_->SetEnabled(t >= 2);
    next_->SetEnabled(t <= 12);
    // Direction 3 is a hand without passing, so there is nothing for the button to show.
    if (s->GetPassDirection() != 3)
      showPass_->Show();
    close_->SetPosition(461, 394);
    table_->SetPosition(421, 93);
    playFromHere_->SetPosition(table_->GetX() + 40, table_->GetY() + 133);
    playFromHere_->Show();
    lines_[2]->Show();
    lines_[3]->Show();
    if (showPasses) {
      leader_->Hide();
      winner_->Hide();
      static const int kDirections[4] = {3103016, 3103017, 3103018, 3103019};
      const int d = s->GetPassDirection();
      // A direction outside 0 to 3 falls back to entry 3 and cannot read past the table.
      passLabel_->SetText(heartstext::WithName(3103015, Text(kDirections[d >= 0 && d <= 3 ? d : 3])).c_str());
      passLabel_->Show();
    }
  } else {
    previous_->Hide();
    next_->Hide();
    playFromHere_->Hide();
    close_->SetPosition(217, 238);
    table_->SetPosition(334, 43);
    lines_[0]->Show();
    lines_[1]->Show();
  }
  table_->Show();
  // Read after the mode has placed the table, because the parts below are set relative to it. In
  // review mode the table is at 421,93, so the previous button goes to 427,99 and the next button
  // to 567,99.
  const int tx = table_->GetX(), ty = table_->GetY();
  previous_->SetPosition(tx + 6, ty + 6);
  next_->SetPosition(tx + 146, ty + 6);
  trickLabel_->SetPosition(tx + 22, ty + 3);
  summary_->SetPosition(tx + 10, ty + 25);
  // The rows are drawn before the markers are placed, since the markers take their positions from
  // the played cards.
  for (HeartsReviewTricksPlayer *row : rows_)
    row->Draw(lastTrickMode_, t, showPasses);
  const int leader = s->Record().tricks[t - 1].leader;
  char text[512] = {};
  int points = 0;
  // One call yields the winner and the summary text. If the leader or the winner is not a seat
  // from 0 to 3, both markers are hidden.
  const int winner = s->ScoreTrick(t, text, sizeof text, &points);
  if (leader >= 0 && leader <= 3 && winner >= 0 && winner <= 3) {
    const vokFeature *led = rows_[leader]->Played();
    const vokFeature *took = rows_[winner]->Played();
    leader_->SetPosition(led->GetLeft() + 34, led->GetTop());
    // When one seat both led and won, the winner marker goes below the leader marker instead of
    // covering it.
    if (leader == winner)
      winner_->SetPosition(leader_->GetX(), leader_->GetY() + leader_->GetHeight());
    else
      winner_->SetPosition(took->GetLeft() + 34, took->GetTop());
  } else {
    leader_->Hide();
    winner_->Hide();
  }
  if (showPasses) {
    leader_->Hide();
    winner_->Hide();
  }
  summary_->SetText(text);
}

void HeartsReviewTricksDialog::ButtonPressed(int id) {
  switch (id) {
  case 1:
    Hide();
    break;
  case 2:
    if (reviewTrick_ > 1)
      ShowTrick(reviewTrick_ - 1);
    break;
  case 3:
    if (reviewTrick_ < 13)
      ShowTrick(reviewTrick_ + 1);
    break;
  case 4:
    PlayFromHere();
    break;
  default:
    break;
  }
}

// Closes the review and the standings, then puts the game back to the shown trick. Replay mode is
// set before the queued step runs, so what follows is not entered in the statistics.
void HeartsReviewTricksDialog::PlayFromHere() {
  if (!heartsRoom || !heartsState)
    return;
  const int t = reviewTrick_;
  Hide();
  if (heartsDisplay && heartsDisplay->Standings())
    heartsDisplay->Standings()->Hide();
  heartsRoom->SetReplaying(true);
  // Asked at trick 1 of every hand; a hand without passing replays the same either way.
  const bool beforePass = t == 1 && ShowMessageBoxEx(Text(3100313), Text(3100302), MB_YESNO, -1) == IDYES;
  // The record must be rewound before the step is queued, because that step chooses its phase from
  // it.
  heartsState->RewindToTrick(t, beforePass);
  heartsRoom->QueueStep(0);
}

void HeartsReviewTricksDialog::HandleEvent(vokEvent *event) {
  vokDialogBox::HandleEvent(event);
  if (!event || event->type != kEventMouseMoved || !hint_ || !playFromHere_)
    return;
  const RECT r = playFromHere_->GetRect();
  // The right and bottom edges lie outside the button. A hidden button never counts, so the hint
  // does not appear in last-trick mode.
  const bool over = !playFromHere_->IsHidden() && event->x >= r.left && event->x < r.right && event->y >= r.top &&
                    event->y < r.bottom;
  if (!over) {
    hint_->Hide();
    return;
  }
  const std::string which =
      reviewTrick_ == 1 ? std::string(Text(3100310)) : heartstext::WithNumber(3100308, reviewTrick_);
  hint_->SetText(heartstext::WithText(3100307, which).c_str());
  // Hangs the hint under the button with their right edges in line.
  hint_->SetPosition(r.right - hint_->GetWidth(), r.bottom);
  hint_->Show();
}
