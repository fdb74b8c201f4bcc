/*
 * Runs the word clock, the word row's buttons, the rows' help panels, the step after each spoken
 * line and the final scores, all working on one shared WYachtDisplay. The clock must be given its
 * limit, then Start, which leaves it stopped, then Run; Tick counts down and moves the display to
 * WYDISP_CHOOSE when time is up. Buttons pass their work to the client or display and keep their
 * menu items in step. Once the game is over, the end of a line leads through the lines script to
 * the final scores, with a win animation in between for some games.
 */
#include "words/WYachtControls.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokactor.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"
#include "words/WYachtDice.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtRoom.h"
#include "words/zadivuvez/WYachtClient.h"

#include <cstdio>

namespace {
const vokColor kInk{1, 1, 1};
} // namespace

// ---- The clock ----
WYachtTimer::~WYachtTimer() {
  // The timer owns its digits; those not yet created are null, which delete accepts.
  for (vokActor *d : digits_)
    delete d;
}

// Sixty ticks make a second, and part seconds are dropped: 5400 ticks read 1:30 and 3599 read
// 0:59. Negative counts read 0:00.
std::string WYachtTimer::Reading(int ticks) {
  const int seconds = ticks < 0 ? 0 : ticks / 60;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%d%d", seconds / 60, (seconds % 60) / 10, seconds % 10);
  return text;
}

// A digit flips on the two ticks before it changes: p counts down 2, 1 over them.
static int FlipCel(int digit, int p) { return 3 * digit + (p == 1 || p == 2 ? 3 - p : 0); }

void WYachtTimer::DigitCels(int ticks, int cels[3]) {
  const int t = ticks < 0 ? 0 : ticks;
  const int seconds = t / 60;
  cels[0] = FlipCel(seconds / 60 % 10, (t + 59) % 3600);
  cels[1] = FlipCel((seconds % 60) / 10, (t + 60) % 600);
  // At 62 ticks the units digit is 1 and p is 2, giving cel 3 * 1 + 1 = 4; at 61 ticks p is 1 and
  // the cel is 5.
  cels[2] = FlipCel(seconds % 10, t % 60);
}

// Prepares a full countdown but leaves it stopped until Run. The digits are created on the first
// call and only put back in place on later ones.
void WYachtTimer::Start() {
  running_ = 0;
  static const int kDigitX[3] = {28, 56, 78};
  for (int i = 0; i < 3; ++i) {
    if (!digits_[i]) {
      digits_[i] = new vokActor;
      digits_[i]->Init(12015, kDigitX[i], 191, 20, -1);
      digits_[i]->Attach();
      // Digits stay hidden until the first Refresh has given them the right cels.
      digits_[i]->Hide();
    } else {
      digits_[i]->SetPosition(kDigitX[i], 191);
    }
  }
  ticks_ = limit_;
  // Clearing this lets the low-time sound play again in the new countdown.
  warned_ = 0;
  if (display_ && display_->m_client)
    display_->m_client->EndWordTime(true);
}

// The remaining ticks are kept, so the count can still be read after stopping.
void WYachtTimer::Stop() {
  running_ = 0;
  if (display_ && display_->m_client)
    display_->m_client->EndWordTime(false);
}

// A value of zero or more replaces the count, a negative one is taken off it, never below zero.
// From 100 ticks, 40 gives 40, -40 gives 60 and -200 gives 0.
void WYachtTimer::AdjustTicks(int16_t n) {
  if (n >= 0)
    ticks_ = n;
  else
    ticks_ = ticks_ + n < 0 ? 0 : ticks_ + n;
}

void WYachtTimer::Tick() {
  if (!running_)
    return;
  // Expiry is handled on the call after the count reaches zero, so 0:00 is drawn first.
  if (ticks_ <= 0) {
    // Stopping clears running_, so later ticks return early and the expiry is handled once.
    Stop();
    if (display_) {
      display_->m_phase = WYDISP_CHOOSE;
      display_->UpdateControls(0);
      if (display_->m_client)
        display_->m_client->EndWordTime(false);
      display_->PlaySound(1002);
    }
    return;
  }
  --ticks_;
  Refresh();
  // Warns once per Start, at 600 ticks or ten seconds left. A countdown that begins lower warns on
  // its first tick.
  if (ticks_ < 601 && !warned_) {
    warned_ = 1;
    if (display_)
      display_->PlaySound(1001);
  }
}

// Works out the three cels from the count and sets only those that differ. Digits are null before
// the first Start, hence the check.
void WYachtTimer::Refresh() {
  int cels[3];
  DigitCels(ticks_, cels);
  for (int i = 0; i < 3; ++i) {
    if (!digits_[i])
      continue;
    if (digits_[i]->GetCel() != cels[i])
      digits_[i]->SetCel(cels[i]);
    digits_[i]->Show();
  }
  Show();
}

// The digits are actors of their own, so hiding the clock's view doesn't hide them.
void WYachtTimer::HideAll() {
  Hide();
  for (vokActor *d : digits_)
    if (d)
      d->Hide();
}

// ---- Buttons ----
void WYachtEnterBtn::DoClick() {
  if (!display_ || !display_->m_workArea)
    return;
  // The local copy keeps the pointer passed to SubmitWord valid even if the work area changes
  // meanwhile.
  const std::string word = display_->m_workArea->GetWord();
  // Words under three letters are ignored, and the click then changes nothing.
  if (word.size() > 2 && display_->m_client) {
    display_->m_client->SubmitWord(word.c_str(), false);
    display_->m_idleTicks = -1;
  }
}
// Button and menu item are switched together so that they agree; the room is checked because it
// may not exist.
void WYachtEnterBtn::Enable() {
  if (wYachtRoom)
    wYachtRoom->EnableMenuItem(3308004, true);
  vokButton::Enable();
}
void WYachtEnterBtn::Disable() {
  if (wYachtRoom)
    wYachtRoom->DisableMenuItem(3308004);
  vokButton::Disable();
}

void WYachtClearBtn::DoClick() {
  Disable();
  if (!display_)
    return;
  // An emptied row leaves nothing to enter, so Enter goes off together with Clear.
  if (display_->m_enterButton)
    display_->m_enterButton->Disable();
  if (display_->m_workArea)
    display_->m_workArea->ClearWord();
}
void WYachtClearBtn::Enable() {
  if (wYachtRoom)
    wYachtRoom->EnableMenuItem(3308003, true);
  vokButton::Enable();
}
void WYachtClearBtn::Disable() {
  if (wYachtRoom)
    wYachtRoom->DisableMenuItem(3308003);
  vokButton::Disable();
}

// The button keeps no paused state; TogglePause on the display decides which way to switch.
void WYachtPauseBtn::DoClick() {
  if (display_)
    display_->TogglePause();
}
void WYachtPauseBtn::Enable() {
  if (wYachtRoom)
    wYachtRoom->EnableMenuItem(3308005, true);
  vokButton::Enable();
}
void WYachtPauseBtn::Disable() {
  if (wYachtRoom)
    wYachtRoom->DisableMenuItem(3308005);
  vokButton::Disable();
}

// ---- Pop-up help ----
namespace {
// The first index is 0 for card 0 and 1 for cards 1 and 2, which share their word-length groups;
// the second is the row.
const char *const kTitles[2][9] = {
    {"3 letters", "4 letters", "5+ letters", "Straight", "Starter", "Slam", "Scorer", "Yacht", "Bonus"},
    {"3 & 4 letters", "5 & 6 letters", "7+ letters", "Straight", "Starter", "Slam", "Scorer", "Yacht", "Bonus"}};
const char *const kSlam =
    "Use each of your letters at least once during your turn. When you use a letter in a word, the die for that "
    "letter changes from red to black to help you keep track of which letters you've used.\n\nA Slam is always "
    "worth 20 points.";
// Kept apart from the three straight descriptions, which share it; Description joins them.
const char *const kStraightHead = "Make at least one word of each length (e.g., 3/4/5 means at least one 3, one 4, "
                                  "and one 5 letter word):\n\n";
// Indexed by row, then card. The figures are text for display only, so changing them here changes
// no scoring.
const char *const kDescriptions[9][3] = {
    {"Make 3 letter words to score points as shown:\n\n3 words: 15 points\n\n5 words: 30 points\n\n10 words: 45 "
     "points",
     "Make 3 letter and 4 letter words to score points as shown:\n\n5 words: 15 points\n\n10 words: 30 "
     "points\n\n15 words: 45 points",
     "Make 3 letter and 4 letter words to score points as shown:\n\n10 words: 15 points\n\n15 words: 30 "
     "points\n\n20 words: 45 points"},
    {"Make 4 letter words to score points as shown:\n\n2 words: 15 points\n\n4 words: 30 points\n\n6 words: 45 "
     "points",
     "Make 5 letter and 6 letter words to score points as shown:\n\n3 words: 15 points\n\n6 words: 30 "
     "points\n\n9 words: 45 points",
     "Make 5 letter and 6 letter words to score points as shown:\n\n6 words: 15 points\n\n9 words: 30 "
     "points\n\n12 words: 45 points"},
    {"Make words of 5 or more letters to score points as shown:\n\n1 word: 30 points\n\n2 words: 50 points\n\n3 "
     "words: 70 points",
     "Make words of 7 or more letters to score points as shown:\n\n1 word: 30 points\n\n2 words: 50 points\n\n3 "
     "words: 70 points",
     "Make words of 7 or more letters to score points as shown:\n\n2 words: 30 points\n\n3 words: 50 points\n\n4 "
     "words: 70 points"},
    {"3 straight (3/4/5, 4/5/6, etc.): 25 points\n\n4 straight (3/4/5/6, 4/5/6/7+, etc.): 50 points\n\n5 straight "
     "(3/4/5/6/7+): 75",
     "3 straight (3/4/5, 4/5/6, etc.): 10 points\n\n4 straight (3/4/5/6, 4/5/6/7+, etc.): 25 points\n\n5 straight "
     "(3/4/5/6/7+): 50",
     "3 straight (3/4/5, 4/5/6, 5/6/7+): 10 points\n\n4 straight (3/4/5/6, 4/5/6/7+): 25 points\n\n5 straight "
     "(3/4/5/6/7+): 50"},
    {"Make words that all start with the same letter (like BIG, BAR, and BAND) to score points as shown:\n\n3 "
     "words: 15 points\n\n5 words: 30 points\n\n10 words: 45 points",
     "Make words that all start with the same letter (like BIG, BAR, and BAND) to score points as shown:\n\n5 "
     "words: 15 points\n\n10 words: 30 points\n\n15 words: 45 points",
     "Make words that all start with the same letter (like BIG, BAR, and BAND) to score points as shown:\n\n10 "
     "words: 15 points\n\n15 words: 30 points\n\n20 words: 45 points"},
    {kSlam, kSlam, kSlam},
    {"Score points for all the words you make as shown:\n\n3 & 4 letter words: 1 point\n\n5 letter words: 2 "
     "points\n\n6+ letter words: 3 points",
     "Score points for all the words you make as shown:\n\n3 & 4 letter words: 1 point\n\n5 & 6 letter words: 2 "
     "points\n\n7+ letter words: 3 points",
     "Score points for all the words you make as shown:\n\n3 & 4 letter words: 1 point\n\n5 & 6 letter words: 2 "
     "points\n\n7+ letter words: 3 points"},
    {"Make 15 or more words on your turn to score 75 points.", "Make 30 or more words on your turn to score 75 points.",
     "Make 40 or more words on your turn to score 75 points."},
    {"Whenever you get a word of 7 or more letters, you get a 50 point bonus in addition to your regular score.",
     "Whenever you get a word of 8 or more letters, you get a 50 point bonus in addition to your regular score.",
     "Whenever you get a word of 8 or more letters, you get a 50 point bonus in addition to your regular score."}};
} // namespace

// Out-of-range rows or cards give an empty string instead of reading past the table. Row 0 on card
// 2 gives "3 & 4 letters".
const char *WYachtPopupHelp::Title(int row, int card) {
  if (row < 0 || row > 8 || card < 0 || card > 2)
    return "";
  return kTitles[card == 0 ? 0 : 1][row];
}

const char *WYachtPopupHelp::Description(int row, int card) {
  if (row < 0 || row > 8 || card < 0 || card > 2)
    return "";
  if (row == 3) {
    // The joined text is static because the caller gets a bare pointer that must outlive this
    // call. Each card's text is built on first use.
    static std::string straight[3];
    if (straight[card].empty())
      straight[card] = std::string(kStraightHead) + kDescriptions[3][card];
    return straight[card].c_str();
  }
  return kDescriptions[row][card];
}

// The four parts belong to this object and are still null if SetTexts was not called.
WYachtPopupHelp::~WYachtPopupHelp() {
  delete panel_;
  delete title_;
  delete box_;
  delete description_;
}

// Builds the four hidden parts on the first call; later calls change just the texts. A card
// outside 0 to 2 leaves the texts as they were.
void WYachtPopupHelp::SetTexts(int16_t row, int16_t card) {
  if (!panel_) {
    panel_ = new vokView;
    panel_->Init(12051, 149, 212, 250, -1);
    panel_->Attach();
    panel_->Hide();
    title_ = new vokText;
    title_->Init("", 114, 168, 16, 156, 216, 251, kAlignLeft | kAlignMiddle, -1);
    title_->SetFont(114, -1, kInk);
    title_->Attach();
    title_->Hide();
    box_ = new vokRect;
    box_->Init(138, 158, 149, 234, 250, -1);
    box_->SetFillColor(255, 255, 255);
    box_->SetFrameColor(0, 0, 0);
    box_->Attach();
    box_->Hide();
    description_ = new vokText;
    description_->Init("", 4, 128, 148, 154, 239, 251, kAlignLeft | kAlignTop, -1);
    description_->SetLineHeight(12);
    description_->SetFont(4, -1, kInk);
    description_->Attach();
    description_->Hide();
  }
  if (card < 0 || card > 2)
    return;
  card_ = card;
  row_ = row;
  title_->SetText(Title(row, card));
  description_->SetText(Description(row, card));
}

bool WYachtPopupHelp::PanelShown() const { return panel_ && panel_->IsShown(); }

void WYachtPopupHelp::HidePanel() {
  // The casts give the list one element type. Parts are null until SetTexts has run, so each is
  // checked.
  for (vokFeature *f : {static_cast<vokFeature *>(panel_), static_cast<vokFeature *>(title_),
                        static_cast<vokFeature *>(box_), static_cast<vokFeature *>(description_)})
    if (f && f->IsShown())
      f->Hide();
}

// Shows or hides the panel as the pointer enters or leaves. The event stays unclaimed so that
// other rows' hot spots see the same move and can hide their own panels.
void WYachtPopupHelp::HandleEvent(vokEvent *e) {
  if (e->claimed || e->type != kEventMouseMoved || !WYachtRoom::Option(10))
    return;
  // Left and top edges count as inside, right and bottom don't: a spot at 10 with width 20 covers
  // 10 to 29, so adjoining spots don't both match.
  const bool over = e->x >= GetLeft() && e->x < GetLeft() + GetWidth() && e->y >= GetTop() &&
                    e->y < GetTop() + GetHeight(); // the hot spot is never drawn
  if (!over) {
    HidePanel();
    return;
  }
  for (vokFeature *f : {static_cast<vokFeature *>(panel_), static_cast<vokFeature *>(title_),
                        static_cast<vokFeature *>(box_), static_cast<vokFeature *>(description_)})
    if (f && !f->IsShown())
      f->Show();
}

// ---- Lines script ----
void WYachtLinesScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  WYachtDisplay *d = gWYachtDisplay;
  if (!d)
    return;
  switch (state) {
  case 1: {
    // Lets SayLine start another line; without this it would refuse every later one.
    d->m_talking = 0;
    if (d->m_phase != WYDISP_GAMEOVER) {
      SetNextState(1); // until the next line ends
      return;
    }
    bool computer = false;
    for (int i = 0; i < d->m_numPlayers && i < 4 && !computer; ++i)
      computer = !d->IsHumanSeat(i);
    // The animation is for a human who beat at least one computer. Other results go straight to
    // state 3.
    if (d->m_winnerIsHuman && d->m_numPlayers >= 2 && computer)
      QueueState(2, 15);
    else
      QueueState(3, 1);
    return;
  }
  case 2:
    // State 3 is lined up before the animation is handed this script.
    SetNextState(3);
    if (wYachtRoom)
      wYachtRoom->StartWinAnimation(this, d->m_winner, -1);
    return;
  case 3:
    d->ShowFinalScores();
    d->UpdateControls(0);
    return;
  default:
    return;
  }
}

// ---- Final scores ----
void WYachtOKBtn::DoClick() {
  if (dialog_)
    dialog_->Close();
}

WYachtFinalScoresDlg::WYachtFinalScoresDlg(WYachtDisplay *display, bool modal)
    : vokDialogBox(modal, nullptr), display_(display) {
  SetPicture(3000243, 0);
  Center(0, 0);
}

WYachtFinalScoresDlg::~WYachtFinalScoresDlg() {
  // The pointer is cleared only if it still refers to this dialog, so one opened since is left
  // alone.
  if (display_ && display_->m_finalScores == this)
    display_->m_finalScores = nullptr;
}

// Sorts by swapping neighbours and stepping back after each swap, moving seats along with scores.
// Scores 10, 30, 20 for seats 0, 1, 2 become 30, 20, 10 for seats 1, 2, 0. The strict comparison
// is what keeps equal scores in seat order.
void WYachtFinalScoresDlg::Rank(int *scores, int *seats, int count) {
  int p = 1;
  while (p < count) {
    if (scores[p] > scores[p - 1]) {
      std::swap(scores[p], scores[p - 1]);
      std::swap(seats[p], seats[p - 1]);
      if (p > 1)
        --p;
    } else {
      ++p;
    }
  }
}

std::string WYachtFinalScoresDlg::TitleFor(const char *const *names, const int *scores, int count) {
  if (count <= 1)
    return "Final Score:";
  // k counts the players level with the first, so the scores must already be ranked. With 50, 50,
  // 20 for A, B, C, k is 1 and the title reads "B and A tied!".
  int k = 0;
  for (int r = 1; r < count; ++r)
    k += scores[r] == scores[0];
  if (k == count - 1)
    return "Everyone tied!";
  if (k == 0)
    return std::string(names[0]) + " Wins!";
  std::string title = names[k];
  for (int r = k - 1; r >= 0; --r)
    title += std::string(" and ") + names[r];
  return title + " tied!";
}

void WYachtFinalScoresDlg::CreateControls() {
  Shell *shell = GetProductShell();
  if (!display_)
    return;
  titleText_ = AddText(nullptr, 50, "", 73, 244, 25, 3, 3, 1, 18, -1);
  AddText(nullptr, -1, "Player", 72, 189, 20, 5, 31, 1, 5, -1);
  AddText(nullptr, -1, "Score", 72, 55, 20, 197, 31, 1, 5, -1);
  vokText *names[4], *scores[4];
  for (int r = 0; r < 4; ++r) {
    names[r] = AddText(nullptr, r, "", 31, 183, 17, 11, 52 + 18 * r, 1, 5, -1);
    scores[r] = AddText(nullptr, r + 4, "", 31, 49, 17, 203, 52 + 18 * r, 1, 5, -1);
  }
  AddButton(nullptr, 3300229, 3300229, 86, 131, 2, "OK", 72, 75, 74, -1, 13);
  // Held to 1 to 4 because the row arrays have four places.
  int n = display_->m_numPlayers < 1 ? 1 : display_->m_numPlayers > 4 ? 4 : display_->m_numPlayers;
  int score[4] = {}, seat[4] = {};
  for (int i = 0; i < n; ++i) {
    score[i] = display_->m_players[i] ? display_->m_players[i]->m_score : 0;
    seat[i] = i;
  }
  // After ranking, seat[r] tells whose score stands in row r, so names must be looked up through
  // it and not by r.
  Rank(score, seat, n);
  const char *rowNames[4] = {"", "", "", ""};
  for (int r = 0; r < n; ++r) {
    Player *player = shell ? shell->GetSeatPlayer(seat[r]) : nullptr;
    rowNames[r] = player ? player->GetSettings()->name : "";
    if (names[r])
      names[r]->SetTextToFit(rowNames[r]);
    char text[16];
    std::snprintf(text, sizeof text, "%d", score[r]);
    if (scores[r])
      scores[r]->SetText(text);
  }
  if (titleText_)
    titleText_->SetTextToFit(TitleFor(rowNames, score, n).c_str());
}

const char *WYachtFinalScoresDlg::GetTitleText() const { return titleText_ ? titleText_->GetText() : ""; }

// Every button closes the dialog, whatever its id.
void WYachtFinalScoresDlg::ButtonPressed(int) { Close(); }

void WYachtFinalScoresDlg::Close() {
  if (display_ && display_->m_finalScores == this)
    display_->m_finalScores = nullptr;
  // Both links are cut before Dispose, so the destructor finds no display to touch.
  display_ = nullptr;
  Dispose();
}
