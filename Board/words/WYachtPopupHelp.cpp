/*
 * Shows one category's title and rules in a panel while the pointer is inside this rectangle.
 * SetTexts must run first: it builds the panel's four pieces, hidden, and fills in the wording
 * picked by row and score card. HandleEvent then shows or hides those pieces on mouse moves, and
 * does nothing visible while they do not exist. Title and Description hand out pointers to static
 * text, which the caller must not free.
 */
#include "words/WYachtPopupHelp.h"
#include "voklib/vokevent.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "words/WYachtRoom.h"

#include <string>

namespace {
const vokColor kInk{1, 1, 1};
// The first index is the rule set, not the card: card 0 takes the first list, cards 1 and 2 share
// the second. Row 0 is thus "3 letters" on card 0 and "3 & 4 letters" on card 2.
const char *const kTitles[2][9] = {
    {"3 letters", "4 letters", "5+ letters", "Straight", "Starter", "Slam", "Scorer", "Yacht", "Bonus"},
    {"3 & 4 letters", "5 & 6 letters", "7+ letters", "Straight", "Starter", "Slam", "Scorer", "Yacht", "Bonus"}};
const char *const kSlam =
    "Use each of your letters at least once during your turn. When you use a letter in a word, the die for that "
    "letter changes from red to black to help you keep track of which letters you've used.\n\nA Slam is always "
    "worth 20 points.";
// Description puts this in front of row 3's text, so that row's entries hold just the point
// values.
const char *const kStraightHead = "Make at least one word of each length (e.g., 3/4/5 means at least one 3, one 4, "
                                  "and one 5 letter word):\n\n";
// Indexed by row, then card, in the same row order as kTitles; a row moved in one table must move
// in the other. Entry [7][1], the Yacht row on card 1, asks for 30 words.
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

// Rows run from 0 to 8 and cards from 0 to 2; anything else gives an empty string instead of a
// read outside the table.
const char *WYachtPopupHelp::Title(int row, int card) {
  if (row < 0 || row > 8 || card < 0 || card > 2)
    return "";
  return kTitles[card == 0 ? 0 : 1][row];
}

const char *WYachtPopupHelp::Description(int row, int card) {
  if (row < 0 || row > 8 || card < 0 || card > 2)
    return "";
  if (row == 3) {
    // The joined text is built once per card and kept, because the caller gets a bare pointer that
    // must outlive this call. The strings do not change afterwards, so pointers handed out earlier
    // stay good.
    static std::string straight[3];
    if (straight[card].empty())
      straight[card] = std::string(kStraightHead) + kDescriptions[3][card];
    return straight[card].c_str();
  }
  return kDescriptions[row][card];
}

// The four pieces are owned here; if SetTexts was never called they are null, and deleting null
// does nothing.
WYachtPopupHelp::~WYachtPopupHelp() {
  delete panel_;
  delete title_;
  delete box_;
  delete description_;
}

// Can be called again when the row or card changes: the pieces are built on the first call and
// reused, and later calls replace the wording.
void WYachtPopupHelp::SetTexts(int16_t row, int16_t card) {
  // panel_ stands for all four pieces, since they are created together.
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
  // A card outside 0 to 2 keeps the earlier wording, row and card, though the pieces exist by
  // then. The row is not tested here; Title and Description turn a bad one into empty texts.
  if (card < 0 || card > 2)
    return;
  card_ = card;
  row_ = row;
  title_->SetText(Title(row, card));
  description_->SetText(Description(row, card));
}

// Asks the background panel alone, because the four pieces are shown and hidden as a group.
bool WYachtPopupHelp::PanelShown() const { return panel_ && panel_->IsShown(); }

void WYachtPopupHelp::HidePanel() {
  // The casts give the list one common type, as the members point to three different classes. Null
  // pieces are skipped, so hiding works before SetTexts too.
  for (vokFeature *f : {static_cast<vokFeature *>(panel_), static_cast<vokFeature *>(title_),
                        static_cast<vokFeature *>(box_), static_cast<vokFeature *>(description_)})
    if (f && f->IsShown())
      f->Hide();
}

void WYachtPopupHelp::HandleEvent(vokEvent *e) {
  if (e->claimed || e->type != kEventMouseMoved || !WYachtRoom::Option(10))
    return;
  // Left and top edges count as inside, right and bottom do not: with left 100 and width 20, x
  // from 100 to 119 hits. Two rectangles sharing an edge therefore cannot both match.
  const bool over = e->x >= GetLeft() && e->x < GetLeft() + GetWidth() && e->y >= GetTop() &&
                    e->y < GetTop() + GetHeight(); // the hot spot is never drawn
  if (!over) {
    HidePanel();
    return;
  }
  // Testing IsShown keeps repeated moves inside the spot from showing the pieces again.
  for (vokFeature *f : {static_cast<vokFeature *>(panel_), static_cast<vokFeature *>(title_),
                        static_cast<vokFeature *>(box_), static_cast<vokFeature *>(description_)})
    if (f && !f->IsShown())
      f->Show();
}
