/*
 * Shows and handles the score columns of the four seats. All pieces are created hidden in the
 * constructor and later only moved, filled, shown or hidden: PlaceSeats lays out the occupied
 * seats, ShowColumns puts columns on the big sheet or the final sheets, and RefreshScores writes
 * the numbers. A click on a category item becomes a move in the game, and holding a mini pad swaps
 * two columns through HoldPad. Characters and names come from the shell at each call.
 */
#include "yacht/YachtSheets.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "voklib/vokevent.h"
#include "platform/hostcalls.h"
#include "win32/msgbox.h"
#include "yacht/YachtRoom.h"
#include "yacht/YachtTexts.h"
#include "yacht/rules/YachtGame.h"

#include <cstdio>

using namespace yacht;

namespace {
const vokColor kInk{1, 1, 1};
const int kNameFont = 12, kTotalFont = 4, kScoreFont = 13, kPreviewFont = 17;
// Seats run clockwise from the top left. The same corners stand in YachtRoom.cpp and
// YachtShellHost.cpp and have to change together.
const int kSeatX[4] = {10, 530, 530, 10}, kSeatY[4] = {9, 9, 305, 305};
// Indexed by place less one, so the winner stands at the left.
const int kPlaceX[4] = {10, 145, 280, 415}, kPlaceButtonX[4] = {94, 231, 366, 499};

Character *CharacterOf(int seat) {
  Shell *shell = GetProductShell();
  return shell ? shell->GetCharacter(seat) : nullptr;
}
// Without a shell each seat counts as empty, so the layout hides its pieces instead of asking for
// a character.
bool IsEmpty(int seat) {
  Shell *shell = GetProductShell();
  return !shell || shell->IsPlayerEmpty(seat);
}
const char *NameOf(int seat) {
  Shell *shell = GetProductShell();
  return shell && !shell->IsPlayerEmpty(seat) ? shell->GetPlayerName(seat) : "";
}
YachtGame *Game() { return roomYacht ? roomYacht->GetGame() : nullptr; }
YachtSheets *Sheets() { return roomYacht ? roomYacht->GetSheets() : nullptr; }

// The caller passes in the object, so plain texts and ScoreCategoryItems get the same setup.
vokText *NewText(vokText *text, int font, int w, int h, uint32_t alignment, int priority) {
  text->Init("", font, w, h, 0, 0, priority, alignment, -1);
  text->SetFont(font, -1, kInk);
  text->Attach();
  text->Hide();
  return text;
}

void Message(const char *key) {
  ShowMessageBox(yachttext::Text(key), yachttext::Text("SID_YACHT_YACHT"), 0);
}
} // namespace

// ---- Mini pad ----
void YachtMiniPad::HandleEvent(vokEvent *e) {
  YachtGame *game = Game();
  YachtSheets *sheets = Sheets();
  // A finished game ignores the pads, since each column then lies on its own final sheet.
  if (!game || !sheets || e->claimed || game->IsGameOver())
    return;
  if (e->type == kEventMousePressed && (e->modifiers & kModLeftButton) && IsShown() && OnMe(e)) {
    e->claimed = true;
    // The press is claimed either way, but from round 13 on it no longer starts a hold.
    if (!pressed_ && game->GetRound() < 13) {
      pressed_ = true;
      sheets->HoldPad(seat_, true);
    }
  } else if (e->type == kEventMouseReleased && (e->modifiers & kModLeftButton) && pressed_) {
    // Depends on pressed_ and not on the pointer, so the columns swap back even if the button is
    // let go away from the pad.
    e->claimed = true;
    sheets->HoldPad(seat_, false);
    pressed_ = false;
  }
}

// ---- Category item ----
ScoreCategoryItem::ScoreCategoryItem() { pressed_ = false; } // attached when the sheets set it up

void ScoreCategoryItem::HandleEvent(vokEvent *e) {
  YachtGame *game = Game();
  // The seat is -1 until the sheets have set the item up, which keeps an item already attached
  // from acting too early.
  if (!game || !game->AcceptsInput() || seat < 0 || game->IsGameOver() || e->claimed || !IsShown())
    return;
  if (e->type == kEventMousePressed && (e->modifiers & kModLeftButton) && OnMe(e) && !pressed_) {
    e->claimed = true;
    pressed_ = true;
  } else if (e->type == kEventMouseReleased && (e->modifiers & kModLeftButton) && pressed_) {
    e->claimed = true;
    pressed_ = false;
    // Letting go outside the item cancels the choice; pressed_ has already been cleared for the
    // next press.
    if (!OnMe(e))
      return;
    // Roll number 1 means that nothing has been rolled this turn. This is tested first, so before
    // the roll a click on any column gives the same message.
    if (game->GetRollNumber() == 1)
      Message("SID_YACHT_NEEDTOROLL");
    else if (seat != game->GetCurrentSeat())
      Message("SID_YACHT_NOTYOURCOLUMN");
    else if (game->IsCategoryUsed(category))
      Message("SID_YACHT_CHOSEUSEDCATEGORY");
    else {
      // Input goes off before the move is made, so that no second choice is taken while it is
      // carried out.
      game->EnableInput(false);
      game->MakeMove(kMoveScore, category, game->GetOpenCategoryScore(category));
    }
  } else if (e->type == kEventMouseMoved && seat == game->GetCurrentSeat() && game->IsCategoryOpen(category) &&
             game->GetRollNumber() != 1) {
    YachtSheets *sheets = Sheets();
    // Counts how many items of this column lie under the pointer. Where two overlap the count is 2
    // and neither shows a preview, so one pointer position never previews two categories.
    int over = 0;
    for (int c = 0; sheets && c < kNumCategories; ++c) {
      ScoreCategoryItem *item = sheets->Item(seat, c);
      over += item && item->IsShown() && item->OnMe(e);
    }
    if (!OnMe(e) || over > 1) {
      // Only open categories get this far, so what is wiped is a preview and not a written score.
      if (*GetText())
        SetText("");
      return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%hd", game->GetOpenCategoryScore(category));
    SetFont(kPreviewFont, -1, kInk);
    SetText(text);
  }
}

// ---- The sheets ----
YachtSheets::YachtSheets(YachtGame &game) : game_(game) {
  for (int s = 0; s < kNumSeats; ++s) {
    Seat &seat = seats_[s];
    seat.pad = new YachtMiniPad(s);
    seat.pad->Init(kMiniPadView, 0, 0, 500, -1);
    seat.pad->Attach();
    seat.pad->Hide();
    seat.finalSheet = new vokView;
    seat.finalSheet->Init(kFinalSheetView, 0, 0, 3, -1);
    seat.finalSheet->Attach();
    seat.finalSheet->Hide();
    seat.name = NewText(new vokText, kNameFont, 140, 30, kAlignLeft | kAlignMiddle, 10);
    seat.total = NewText(new vokText, kTotalFont, 100, 18, kAlignCenter | kAlignMiddle, 505);
    seat.totalRow = NewText(new vokText, kScoreFont, 50, 20, kAlignCenter | kAlignMiddle, 11);
    for (int c = 0; c < kNumCategories; ++c) {
      ScoreCategoryItem *item = new ScoreCategoryItem;
      NewText(item, kScoreFont, 50, 20, kAlignCenter | kAlignMiddle, 11);
      item->seat = int16_t(s);
      item->category = int16_t(c);
      seat.items[c] = item;
    }
  }
}

YachtSheets::~YachtSheets() {
  for (Seat &s : seats_) {
    delete s.pad;
    delete s.finalSheet;
    delete s.name;
    delete s.total;
    delete s.totalRow;
    for (ScoreCategoryItem *item : s.items)
      delete item;
  }
}

void YachtSheets::HideColumn(Seat &s) {
  s.name->Hide();
  s.totalRow->Hide();
  for (ScoreCategoryItem *item : s.items)
    item->Hide();
}

void YachtSheets::PlaceSeats(bool gameOver) {
  for (int s = 0; s < kNumSeats; ++s) {
    Seat &seat = seats_[s];
    Character *character = CharacterOf(s);
    // An occupied seat whose character is not there yet is treated like an empty one.
    if (IsEmpty(s) || !character) {
      HideColumn(seat);
      seat.total->Hide();
      seat.pad->Hide();
      seat.finalSheet->Hide();
      continue;
    }
    character->SetPosition(kSeatX[s], kSeatY[s]);
    character->Show(false, 0);
    seat.name->SetTextToFit(NameOf(s));
    if (Plaque *plaque = character->GetPlaque()) {
      const int px = plaque->GetLeft(), py = plaque->GetTop(), pw = plaque->GetWidth();
      // Width and position follow the plaque, which is read after the character has been put in
      // its corner.
      seat.total->SetWidth(pw - 12);
      seat.total->SetPosition(px + 8, py + 23);
      seat.total->Show();
      // The pad lines up with the plaque's outer edge. On the right, a plaque at 506 that is 112
      // wide and a pad 40 wide give 506 + 112 - 40 = 578.
      const int padX = IsLeftSeat(s) ? px : px + pw - seat.pad->GetWidth();
      seat.pad->SetPosition(padX, py - 45);
      seat.pad->Show();
    }
  }
  if (!gameOver)
    return;
  // A second pass, because Arrange moves the total by the distance its character travels and so
  // needs the corner layout to be complete.
  for (int s = 0; s < kNumSeats; ++s)
    if (!IsEmpty(s) && CharacterOf(s)) {
      Arrange(s, true, game_.GetPlace(s));
      CharacterOf(s)->Show(false, 0);
    }
}

void YachtSheets::Arrange(int s, bool gameOver, int place) {
  Character *character = CharacterOf(s);
  if (!character || s < 0 || s >= kNumSeats)
    return;
  Seat &seat = seats_[s];
  // Places 1 to 4 become indexes 0 to 3; anything lower or higher is held to the nearest end.
  const int p = place < 1 ? 0 : place > 4 ? 3 : place - 1;
  const int tx = gameOver ? kPlaceX[p] : kSeatX[s], ty = gameOver ? 4 : kSeatY[s];
  // Worked out before SetPosition, which would make both differences zero. Seat 1 going to third
  // place moves from 530, 9 to 280, 4, so its total shifts by -250 and -5.
  const int dx = tx - character->GetX(), dy = ty - character->GetY();
  character->SetPosition(tx, ty);
  seat.total->SetPosition(seat.total->GetLeft() + dx, seat.total->GetTop() + dy);
  if (!gameOver) {
    HideColumn(seat);
    seat.finalSheet->Hide();
    seat.pad->Show();
    return;
  }
  if (Plaque *plaque = character->GetPlaque()) {
    // Second and fourth place have their sheet 10 higher than the others.
    const int d = place == 2 || place == 4 ? -10 : 0;
    seat.finalSheet->SetPosition(plaque->GetLeft() - 15, plaque->GetTop() + 25 + d);
  }
  // First place gets 6 and fourth 3, so neighbouring sheets never tie, and all stay below the
  // column texts at 10 and 11.
  seat.finalSheet->SetPriority(7 - place);
  seat.finalSheet->Show();
  seat.pad->Hide();
  character->PlaceRevengeButton(kPlaceButtonX[p], 100);
}

void YachtSheets::ShowColumn(int player, int seatArg) {
  if (IsEmpty(player))
    return;
  Seat &seat = seats_[player];
  // The argument chooses the surface: the player's own seat puts the column on the big sheet, -1
  // puts it on the player's final sheet, and another seat hides it.
  if (seatArg != player && seatArg != -1) {
    HideColumn(seat);
    return;
  }
  const int ox = seatArg == player ? game_.bigSheet.x : seat.finalSheet->GetX();
  const int oy = seatArg == player ? game_.bigSheet.y : seat.finalSheet->GetY();
  seat.name->SetTextToFit(NameOf(player));
  seat.name->SetPosition(ox + 85, oy + 24);
  seat.name->Show();
  for (int c = 0; c < kNumCategories; ++c) {
    seat.items[c]->SetPosition(ItemX(ox), ItemY(oy, c));
    seat.items[c]->Show();
  }
  // Row 12 follows the last category, row 11.
  seat.totalRow->SetPosition(ItemX(ox), ItemY(oy, 12));
  seat.totalRow->Show();
}

void YachtSheets::ShowColumns(int seat) {
  for (int s = 0; s < kNumSeats; ++s)
    ShowColumn(s, seat);
}

void YachtSheets::RefreshScores(int seat) {
  for (int s = 0; s < kNumSeats; ++s) {
    if (seat != -1 && s != seat)
      continue;
    for (int c = 0; c < kNumCategories; ++c) {
      const int score = game_.Player(s).scores[c];
      char text[16] = "";
      // A score of -1 marks an unused category and stays blank, while a scored 0 is written as 0.
      if (score != -1)
        std::snprintf(text, sizeof text, "%hd", int16_t(score));
      ScoreCategoryItem *item = seats_[s].items[c];
      // Takes back the preview font that a mouse move may have left on the item.
      item->SetFont(kScoreFont, -1, kInk);
      item->SetText(text);
    }
  }
  // Totals are redrawn for all seats, even when one seat's scores were asked for.
  for (int s = 0; s < kNumSeats; ++s)
    ShowTotal(s);
}

void YachtSheets::ShowTotal(int s) {
  const int total = game_.Player(s).GetTotal();
  seats_[s].total->SetText(yachttext::FormatTotal(total).c_str());
  char text[16] = "";
  // A total of 0 leaves the column's row blank; the plaque's text goes through FormatTotal
  // instead.
  if (total != 0)
    std::snprintf(text, sizeof text, "%hd", int16_t(total));
  seats_[s].totalRow->SetText(text);
}

void YachtSheets::HoldPad(int owner, bool down) {
  const int current = game_.GetCurrentSeat();
  // The current seat's column is already on the big sheet, and an empty seat has none to show.
  if (owner == current || IsEmpty(owner))
    return;
  Seat &mine = seats_[owner], &theirs = seats_[current];
  if (down) {
    for (int c = 0; c < kNumCategories; ++c) {
      // The owner's items take over the places of the current seat's items, which are hidden but
      // not moved. Letting go therefore only has to swap what is shown.
      mine.items[c]->SetPosition(theirs.items[c]->GetLeft(), theirs.items[c]->GetTop());
      theirs.items[c]->Hide();
      mine.items[c]->Show();
    }
    mine.name->SetTextToFit(NameOf(owner));
    mine.name->SetPosition(theirs.name->GetLeft(), theirs.name->GetTop());
    mine.totalRow->SetPosition(theirs.totalRow->GetLeft(), theirs.totalRow->GetTop());
    theirs.name->Hide();
    theirs.totalRow->Hide();
    mine.name->Show();
    mine.totalRow->Show();
    return;
  }
  HideColumn(mine);
  for (ScoreCategoryItem *item : theirs.items)
    item->Show();
  theirs.name->Show();
  theirs.totalRow->Show();
}
