/*
 * Builds the end-of-game dialog from the counts in the finished state, which it reads but does not
 * own. CreateControls makes the marker first, because both the solo and the challenge branch place
 * it, then the branch's texts, and the OK button last. Pressing OK hides the dialog and wakes the
 * room's script.
 */
#include "mahjong/MJMemoryShowdownDialog.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/rules/MJMemoryState.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <cstdio>
#include <string>

namespace {
const int kSoloPicture = 3000253, kChallengePicture = 3000243, kMarkerView = 2300604, kOkView = 3300228;
const int kTitleFont = 73, kTextFont = 31, kBoxFont = 72, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const uint8_t kShadow[3] = {134, 147, 162}, kLight[3] = {255, 255, 255};
const int kLeftTop = 5, kLeftMiddle = 17, kRightMiddle = 18, kCentred = 48;

// Without a shell the key itself is shown in place of its text.
const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }

// The format must take exactly one int: "-%d" turns 5 into "-5", which is how the miss rate gets
// its sign.
std::string Number(int n, const char *format = "%d") {
  char text[32];
  std::snprintf(text, sizeof text, format, n);
  return text;
}
} // namespace

MJMemoryShowdownDialog::MJMemoryShowdownDialog(const MJMemoryState *state) : vokDialogBox(true, nullptr), state_(state) {}

MJMemoryShowdownDialog::~MJMemoryShowdownDialog() {
  // The marker was made with new in CreateControls, so the dialog hides and deletes it itself.
  if (marker_)
    marker_->Hide();
  delete marker_;
}

vokText *MJMemoryShowdownDialog::Line(const char *text, int width, int x, int y, int alignment, int id) {
  return AddText(nullptr, id, text, kTextFont, width, 20, x, y, 30, static_cast<uint32_t>(alignment), -1);
}

void MJMemoryShowdownDialog::CreateControls() {
  if (!state_)
    return;
  // The solo picture is set for either kind of game; CreateChallengeControls replaces it with its
  // own.
  SetPicture(kSoloPicture, 0);
  marker_ = new vokView;
  marker_->SetPlane(this);
  marker_->Init(kMarkerView, 0, 0, 100, -1);
  marker_->Hide();
  const bool solo = state_->GetNumPlayersInGame() == 1;
  if (solo)
    CreateSoloControls();
  else
    CreateChallengeControls();
  if (!ok_)
    ok_ = AddButton(nullptr, kOk, kOkView, solo ? 135 : 97, solo ? 392 : 132, 3, Text("SID_GENERIC_OK"), kLabelFont,
                    kPressedFont, kDisabledFont, -1, 13);
  if (ok_)
    ok_->Enable();
}

void MJMemoryShowdownDialog::CreateSoloControls() {
  const float f = state_->GetMatchFactor();
  // A match earns the factor, a miss costs half of it and a triplet earns one and a half times it,
  // with the fraction dropped: a factor of 10 gives 10, 5 and 15.
  const int match = static_cast<int>(f), miss = static_cast<int>(f / 2), triplet = static_cast<int>(1.5 * f);
  AddText(nullptr, 0, Text("SID_GENERIC_GAMEOVER"), kTitleFont, 322, 25, 3, 3, 1, kRightMiddle, -1);
  AddGroupBox(nullptr, 0, Text("SID_MEMORY_SCOREFACTORS"), kBoxFont, 317, 133, 9, 48, 3, kShadow[0], kShadow[1],
              kShadow[2], kLight[0], kLight[1], kLight[2], false);
  static const char *const kDecks[] = {"4 x 4", "6 x 4", "6 x 6"};
  Line(Text("SID_MEMORY_GRIDSIZE_COLON"), 160, 43, 66, kLeftMiddle);
  // The deck index is used unchecked, so it must be 0 to 2; a new deck size needs its entry in
  // kDecks.
  Line(kDecks[state_->GetDeckIndex()], 80, 223, 66, kLeftTop, 100);
  Line(Text("SID_MEMORY_FOREACHMATCH_COLON"), 160, 43, 110, kLeftMiddle);
  Line(Number(match).c_str(), 35, 223, 110, kRightMiddle, 102);
  Line(Text("SID_MEMORY_FOREACHMISS_COLON"), 200, 43, 132, kLeftMiddle);
  Line(Number(miss, "-%d").c_str(), 35, 223, 132, kRightMiddle, 103);
  Line(Text("SID_MEMORY_FOREACHTRIPLET_COLON"), 200, 43, 154, kLeftMiddle);
  Line(Number(triplet).c_str(), 35, 223, 154, kRightMiddle, 104);

  AddGroupBox(nullptr, 0, Text("SID_MEMORY_YOURSCORE"), kBoxFont, 317, 145, 9, 207, 3, kShadow[0], kShadow[1],
              kShadow[2], kLight[0], kLight[1], kLight[2], false);
  const int m = state_->GetMatches(0), t = state_->GetTriplets(0), x = state_->GetMisses(0);
  // Each product is worked out from the unrounded factor and cut to a whole number only at the
  // end. With a factor of 10, 3 misses give 3 * 10 / 2 = 15, shown as -15.
  const struct {
    int y;
    const char *key;
    int count;
    std::string rate;
    int product;
  } rows[] = {{225, "SID_MEMORY_MATCHES_COLON", m, Number(match), static_cast<int>(m * f)},
              {255, "SID_MEMORY_TRIPLETS_COLON", t, Number(triplet), static_cast<int>(t * 1.5 * f)},
              {285, "SID_MEMORY_MISSES_COLON", x, Number(miss, "-%d"), -static_cast<int>(x * f / 2)}};
  for (const auto &r : rows) {
    Line(Text(r.key), 100, 43, r.y, kLeftMiddle);
    Line(Number(r.count).c_str(), 22, 144, r.y, kRightMiddle);
    Line("x", 12, 172, r.y, kCentred);
    Line(r.rate.c_str(), 20, 185, r.y, kRightMiddle);
    Line("=", 21, 211, r.y, kCentred);
    // The id comes from the row's height: y of 225, 255 and 285 give 110, 111 and 112, just below
    // the total's 113. Moving the rows or changing their spacing of 30 changes the ids too.
    Line(Number(r.product).c_str(), 35, 223, r.y, kRightMiddle, 110 + (r.y - 225) / 30);
  }
  Line(Text("SID_MEMORY_TOTAL_COLON"), 70, 172, 320, kLeftMiddle);
  // The total is the score kept by the state, not a sum of the three rows above.
  Line(Number(state_->GetScore()).c_str(), 35, 223, 320, kRightMiddle, 113);
  marker_->SetPosition(213, 314);
  AddRect(nullptr, 105, 328, 1, 3, 384, 1, kShadow[0], kShadow[1], kShadow[2], 0, 0, 0);
  AddRect(nullptr, 106, 328, 1, 4, 385, 1, kLight[0], kLight[1], kLight[2], 0, 0, 0);
}

void MJMemoryShowdownDialog::CreateChallengeControls() {
  Shell *shell = GetProductShell();
  SetPicture(kChallengePicture, 0);
  const int winner = state_->GetMatches(0) > state_->GetMatches(1) ? 0 : 1; // a tie names player 1
  winnerLine_ = AddText(nullptr, 0, "", kTitleFont, 245, 25, 3, 3, 10, kRightMiddle, -1);
  char title[200];
  // The translated text serves as the printf format, so it must contain one string conversion for
  // the winner's name and no other. A title over 199 bytes is cut.
  std::snprintf(title, sizeof title, Text("SID_MEMORY_WINS_FORMAT"), shell ? shell->GetPlayerName(winner) : "");
  if (winnerLine_)
    winnerLine_->SetTextToFit(title);
  for (int p = 0; p < 2; ++p) {
    const int y = p == 0 ? 45 : 85;
    AddText(nullptr, 0, shell ? shell->GetPlayerName(p) : "", kTextFont, 175, 20, 12, y, 30, kLeftTop, -1);
    Line(Number(state_->GetMatches(p)).c_str(), 55, 168, y, kRightMiddle, 120 + p);
  }
  // The marker sits 5 pixels above the winner's row: 40 for the row at 45, 80 for the row at 85.
  marker_->SetPosition(178, 40 + 40 * winner);
  AddRect(nullptr, 0, 252, 1, 2, 124, 1, kShadow[0], kShadow[1], kShadow[2], 0, 0, 0);
  AddRect(nullptr, 0, 252, 1, 3, 125, 1, kLight[0], kLight[1], kLight[2], 0, 0, 0);
}

const char *MJMemoryShowdownDialog::GetWinnerLine() const { return winnerLine_ ? winnerLine_->GetText() : ""; }

// CreateControls leaves the marker hidden, so showing the plane alone is not enough; the button
// and marker are shown after it.
void MJMemoryShowdownDialog::Show() {
  vokPlane::Show();
  if (ok_)
    ok_->Show();
  if (marker_)
    marker_->Show();
}

void MJMemoryShowdownDialog::ButtonPressed(int id) {
  if (id != kOk)
    return;
  Hide();
  // The room may already be gone when OK is pressed, hence the check; otherwise its script's next
  // step is queued with no delay.
  if (gMahjong.room)
    gMahjong.room->WakeScript(0);
}
