/*
 * Builds and refreshes a dialog with two rows of captured pieces and, in game-over mode, a result
 * read from the engine's game state. CreateControls creates the controls, then the Fill calls turn
 * the core's capture counts into picture cels and store how many slots are used; ShowDialog reads
 * those counts to decide which slots appear. The OK button hides the dialog, sets closed and, in
 * game-over mode, sets the room script's ticks to 0.
 */
#include "chess/ChessCapturesDialog.h"
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "chess/ChessPlayer.h"
#include "chess/ChessRoom.h"
#include "shell/Shell.h"
#include "voklib/vokrect.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <cstdio>

namespace {
const int kTitleFont = 73, kTextFont = 31, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const int kOkView = 3300228, kBlackLossView = 25055, kWhiteLossView = 3006005;

// Without a shell the key itself is shown, so the dialog still has text.
const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }

const char *NameOf(const ChessPlayer *player) {
  Shell *shell = GetProductShell();
  return shell && player ? shell->GetPlayerName(player->seat) : "";
}

// The cels have their own order, so types are mapped one by one; a rook takes the default, cel 4.
int CelOfType(int type) {
  switch (type) {
  case CHESS_QUEEN: return 1;
  case CHESS_BISHOP: return 2;
  case CHESS_KNIGHT: return 3;
  case CHESS_PAWN: return 5;
  default: return 4;
  }
}

struct Result {
  const char *title, *second;
};

// States 1 and 2 are wins and are handled in CreateControls, which needs the winner's name; here
// they would give the plain game-over title.
Result ResultOf(int state) {
  switch (state) {
  case 3: return {"SID_CHESS_GAMEOVER", "SID_CHESS_STALEMATE"};
  case 4: return {"SID_CHESS_DRAW", "SID_CHESS_BYINFUFFICIENTMATERIAL"};
  case 5: return {"SID_CHESS_DRAW", "SID_CHESS_BY50MOVERULE"};
  case 6: return {"SID_CHESS_DRAW", "SID_CHESS_BY3XREPETITION"};
  case 7: return {"SID_CHESS_DRAW", "SID_CHESS_BYPERPETUALCHECK"};
  case 8: return {"SID_CHESS_DRAW", "SID_CHESS_BYMUTUALAGREEMENT"};
  case 9: return {"SID_CHESS_WHITE_RESIGNS", nullptr};
  case 10: return {"SID_CHESS_BLACK_RESIGNS", nullptr};
  default: return {"SID_CHESS_GAMEOVER", nullptr};
  }
}
} // namespace

void ChessOkayButton::DoClick() {
  SetState(0);
  if (!dialog)
    return;
  dialog->Hide();
  dialog->closed = true;
  if (dialog->gameOverMode && gChessRoom && gChessRoom->GetScript())
    gChessRoom->GetScript()->SetTicks(0);
}

ChessCapturesDialog::ChessCapturesDialog(int, int modal) : vokDialogBox(modal != 0, nullptr) {}

ChessCapturesDialog::~ChessCapturesDialog() = default; // the plane deletes its controls

// Can run again on the same dialog: a text, button or piece view that exists is kept, and the
// texts and counts are refreshed. gameOverMode must be set beforehand, because title and result
// are chosen here.
void ChessCapturesDialog::CreateControls() {
  ChessGame *game = gChessGame;
  if (!game)
    return;
  char title[256], second[256] = "";
  std::snprintf(title, sizeof title, "%s", Text("SID_CHESS_CAPTURES"));
  if (gameOverMode) {
    const int state = game->GetEngine()->GetGameState();
    if (state == 1 || state == 2) {
      std::snprintf(title, sizeof title, Text("SID_CHESS_WINS_FORMAT"),
                    NameOf(state == 1 ? game->GetWhitePlayer() : game->GetBlackPlayer()));
    } else {
      const Result r = ResultOf(state);
      std::snprintf(title, sizeof title, "%s", Text(r.title));
      if (r.second)
        std::snprintf(second, sizeof second, "%s", Text(r.second));
    }
  }
  if (!title_)
    title_ = AddText(nullptr, 1, title, kTitleFont, 185, 25, 3, 3, 1, kAlignRight | kAlignMiddle, -1);
  else
    title_->SetText(title);
  if (!result_) {
    result_ = AddText(nullptr, 2, second, kTextFont, 185, 15, 10, 30, 3, kAlignLeft | kAlignMiddle, -1);
  } else {
    result_->SetText(second);
  }
  if (!ok_) {
    ok_ = new ChessOkayButton;
    ok_->dialog = this;
    AddButton(ok_, 0, kOkView, 70, 230, 3, Text("SID_GENERIC_OK"), kLabelFont, kPressedFont, kDisabledFont, -1, 13);
    ok_->SetHotkey2(' ');
  }
  for (vokText **name : {&blackName_, &whiteName_}) {
    if (!*name) {
      *name = AddText(nullptr, name == &blackName_ ? 3 : 4, "", kTextFont, 175, 15, 33, name == &blackName_ ? 63 : 146,
                      3, kAlignLeft | kAlignMiddle, -1);
    }
  }
  if (blackName_)
    blackName_->SetTextToFit(NameOf(game->GetBlackPlayer()));
  if (whiteName_)
    whiteName_->SetTextToFit(NameOf(game->GetWhitePlayer()));
  // Fifteen slots hold a side's full loss, since the king is not captured. Slots are 13 apart,
  // from x 5 to 187. Black's losses go at y 165, under White's name at 146, so a row shows what
  // the player above it has taken.
  for (int i = 0; i < 15; ++i) {
    for (bool black : {true, false}) {
      vokView *&v = black ? blackLosses_[i] : whiteLosses_[i];
      if (v)
        continue;
      v = new vokView;
      AddControl(kControlViews, v, 5 + 13 * i, black ? 165 : 82, 4, 100 + i + (black ? 0 : 20));
      v->SetView(black ? kBlackLossView : kWhiteLossView);
      v->SetCel(0);
      v->Hide();
    }
  }
  FillWhiteLosses();
  FillBlackLosses();
  AddRect(nullptr, 90, 197, 1, 2, 225, 1, 134, 147, 162, 134, 147, 162);
  AddRect(nullptr, 91, 197, 1, 3, 226, 1, 255, 255, 255, 255, 255, 255);
}

// Lays the losses out in type order from pawn to rook: three pawns and a queen give cels 5, 5, 5,
// 1 and a count of 4. Without a core the count is 0. Pieces past the fifteenth slot are counted
// but not drawn.
void ChessCapturesDialog::Fill(vokView *const *row, int &count, bool white) {
  count = 0;
  const ChessCore *core = gChessGame ? gChessGame->GetEngine()->GetCore() : nullptr;
  if (!core)
    return;
  for (int type : {CHESS_PAWN, CHESS_KNIGHT, CHESS_BISHOP, CHESS_QUEEN, CHESS_ROOK}) {
    const int n = white ? core->GetWhiteCaptured(type) : core->GetBlackCaptured(type);
    for (int i = 0; i < n; ++i) {
      if (count < 15 && row[count])
        row[count]->SetCel(CelOfType(type));
      ++count;
    }
  }
}

void ChessCapturesDialog::FillBlackLosses() { Fill(blackLosses_, blackLossCount_, false); }
void ChessCapturesDialog::FillWhiteLosses() { Fill(whiteLosses_, whiteLossCount_, true); }

void ChessCapturesDialog::ShowDialog() {
  Show();
  if (ok_)
    ok_->Show();
  for (vokText *t : {title_, result_, blackName_, whiteName_})
    if (t)
      t->Show();
  // Slots at or beyond the count are hidden, so cels left from an earlier, longer row do not
  // appear.
  for (int i = 0; i < 15; ++i) {
    if (blackLosses_[i])
      blackLosses_[i]->SetVisible(i < blackLossCount_);
    if (whiteLosses_[i])
      whiteLosses_[i]->SetVisible(i < whiteLossCount_);
  }
}

const char *ChessCapturesDialog::GetTitleText() const { return title_ ? title_->GetText() : ""; }
const char *ChessCapturesDialog::GetResultText() const { return result_ ? result_->GetText() : ""; }
