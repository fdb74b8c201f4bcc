/*
 * Shows one player's statistics for one game and lets them be cleared. CreateControls lists the
 * players found in the user files and picks a first game; choosing a player reads that file into
 * selected_, and ShowGame has the game's descriptor fill the page from it. Clear only sets a mark
 * on the player's list item, and the page is then laid out without the player's values. OK carries
 * the marks out on the players and their files, while Cancel closes the dialog and leaves the
 * files as they were. selected_ is one shared record that each read overwrites, so it holds
 * whichever file was read last.
 */
#include "shell/StatisticsDialog.h"
#include "shell/shellform.h"
#include "common/CopyText.h"
#include "platform/sysfuncs.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
const int kPicture = 3000215;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const int kRowFont = 31, kRowSelectedFont = 69, kRowDisabledFont = 66;
const int kOkView = 3300229, kButtonView = 3300222, kGamesMenu = 5006;
const int kRowTop = 100, kRowStep = 20, kRowHeight = 15, kLabelLeft = 260, kValueMargin = 4;
const int kPageWidth = 520; // the dialog's picture, before it is set

bool IsPersonKind(uint32_t kind) { return kind == kPerson || kind == kPersonWithOwnFace; }
} // namespace

// The list box knows its dialog only as the plane it lies on; on any other kind of plane the cast
// gives null and the change is ignored.
void StatisticsPlayersListBox::NotifySelectionChanged() {
  if (auto *dialog = dynamic_cast<StatisticsDialog *>(GetPlane()))
    dialog->PlayerSelected();
}

StatisticsDialog::StatisticsDialog() : vokDialogBox(true) {}

StatisticsDialog::~StatisticsDialog() {
  // The global is cleared only when it points at this dialog, so a different one held there keeps
  // its entry.
  if (gStatisticsDialog == this)
    gStatisticsDialog = nullptr;
}

void StatisticsDialog::CreateControls() {
  Shell *shell = GetProductShell();
  SetPicture(DialogPicture(kPicture), 0);
  AddText(nullptr, 0, GetShellString("SID_SHELL_STATISTICS"), kTitleFont, 505, 25, 5, 3, 1,
          kAlignRight | kAlignMiddle, -1);
  const char *labels[] = {"SID_GENERIC_OK", "SID_GENERIC_CANCEL", "SID_SHELL_CLEAR"};
  // The index serves as button id, label index and column: ids 0, 1 and 2 stand at x 244, 334 and
  // 424, and ButtonPressed relies on the same numbers.
  for (int id = 0; id < 3; ++id)
    AddButton(nullptr, id, id == 0 ? kOkView : kButtonView, 244 + 90 * id, 392, 1, GetShellString(labels[id]),
              kLabelFont, kPressedFont, kDisabledFont, kLabelFont, 0);
  GetButton(0)->SetKeyCode(13);
  GetButton(1)->SetKeyCode(27);
  AddRect(nullptr, 0, 514, 1, 3, 384, 1, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], 0, 0, 0);
  AddRect(nullptr, 0, 514, 1, 4, 385, 1, EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], 0, 0, 0);
  AddText(nullptr, -1, GetShellString("SID_SHELL_PLAYER_COLON"), kLabelFont, 200, 25, 21, 34, 2,
          kAlignLeft | kAlignTop, -1);
  AddListBox(new StatisticsPlayersListBox, 0, 3300216, 15, 32, 1, 0, 3300204, 211, 108, 3300203, 211, 22, 3300207,
             210, 38, 88, 210, 39, 16, 67, 7, 24, 200, 16, 6, kRowFont, kRowSelectedFont, kRowDisabledFont, 0, 0, 0,
             3300217);
  vokText *gameLabel = AddText(nullptr, -1, GetShellString("SID_SHELL_GAME_COLON"), kLabelFont, 136, 22, 318, 33, 1,
                               kAlignLeft | kAlignTop, -1);
  vokDropListButton *games =
      AddDropListButton(nullptr, kGameList, shell ? shell->GetStatisticsPicture() : 3300209,
                        shell ? shell->GetStatisticsGameListX() : 316, 57, 1, kGamesMenu, true, "", kRowFont,
                        kRowSelectedFont, kRowDisabledFont, -1);
  // Must come before the next line: FillPlayers reads each file through selected_ and leaves the
  // last one in it. The empty kind then keeps DropListChanged from showing that leftover player.
  FillPlayers();
  selected_.GetSettings()->kind = kEmptySeat; // the drop list's first choice shows nothing yet
  if (!shell)
    return;
  int entry = 0;
  RoomInterface *current = shell->IsGameRoomNum(-1) ? shell->GetCurrentRoomInterface() : nullptr;
  if (current && current->IsListed()) {
    shownGame_ = shell->GetCurrentRoomNum();
    // Starts at -1 because the loop also counts the current game itself. If games 0, 2 and 5 offer
    // statistics and 5 is being played, three steps lead to entry 2.
    entry = -1;
    for (int id = 0; id <= shownGame_; ++id)
      if (RoomInterface *game = shell->GetRoomInterface(id); game && game->OffersStatistics())
        ++entry;
  } else {
    // Outside a listed game's room the first listed game is shown, and entry stays 0.
    for (int id = 0; id < shell->GetNumberOfGames(); ++id)
      if (RoomInterface *game = shell->GetRoomInterface(id); game && game->IsListed()) {
        shownGame_ = id;
        break;
      }
  }
  if (games)
    games->SelectIndex(entry < 0 ? 0 : entry, true);
  // With a single game's settings there is nothing to choose, so the label shows that game's name
  // and the drop list is hidden.
  if (shell->GetNumberOfGameSettings() == 1 && gameLabel) {
    char name[128] = "";
    shell->GetGameName(0, name, sizeof name);
    gameLabel->SetText(name);
    gameLabel->SetPosition(274, 63);
    if (games)
      games->Hide();
  }
  Player *main = shell->GetMainPlayer();
  StatisticsPlayersListBox *list = GetList();
  // Rows are matched by name, as the list is sorted and its order says nothing about who is signed
  // in. Without a match no row is selected here.
  for (int i = 0; main && list && i < list->GetItemCount(); ++i)
    if (std::strcmp(list->GetItemTextAt(i), main->GetSettings()->name) == 0) {
      list->SetSelection(i, true);
      break;
    }
}

void StatisticsDialog::ButtonPressed(int id) {
  if (id == 0)
    OnOk();
  else if (id == 1 && gCurrentShellRoom)
    gCurrentShellRoom->CloseStatistics();
  else if (id == 2)
    OnClear();
}

void StatisticsDialog::CheckBoxChanged(int id) {
  Shell *shell = GetProductShell();
  // forwarding_ is false while ShowGame lets the game fill the page, so changes made to controls
  // during the filling are not sent back to the game as if the user had made them.
  if (forwarding_ && shell && selected_.GetSettings()->kind != kEmptySeat)
    shell->PassStatisticsRequest(id, shownGame_);
}

void StatisticsDialog::SpinBoxChanged(int id) {
  Shell *shell = GetProductShell();
  if (forwarding_ && shell && selected_.GetSettings()->kind != kEmptySeat)
    shell->OfferStatisticsRequest(id);
}

void StatisticsDialog::DropListChanged(int entry, int) {
  Shell *shell = GetProductShell();
  if (shell && selected_.GetSettings()->kind != kEmptySeat)
    shell->ShowStatisticsFor(entry);
}

// Each row owns two text ids, 2 * row + 1 for the label and 2 * row + 2 for the value: row 3 uses
// 7 and 8 at y 160. RemovePage clears ids 1 to 99, so row 48, with 97 and 98, is the last one it
// removes whole.
void StatisticsDialog::AddRow(int row, const char *label, const char *value) {
  if (!label || !value) {
    VOK_ASSERT_AS(false, "false");
    return;
  }
  const int y = kRowTop + kRowStep * row;
  AddText(nullptr, 2 * row + 1, label, kRowFont, 145, kRowHeight, 275, y, 1, kAlignLeft | kAlignTop, -1);
  AddText(nullptr, 2 * row + 2, value, kRowFont, 120, kRowHeight, 420, y, 1, kAlignLeft | kAlignTop, -1);
}

void StatisticsDialog::AddNumberRow(int row, const char *label, int64_t number) {
  // Room enough for the longest 64-bit number: 19 digits, a minus sign and the closing zero take
  // 21.
  char value[24];
  std::snprintf(value, sizeof value, "%lld", static_cast<long long>(number));
  AddRow(row, label, value);
}

// Uses the same ids and row heights as AddRow, but the caller sets the label's width and the value
// starts right after it. A width of 145 puts the value at x 405.
void StatisticsDialog::AddNumberRowAt(int row, const char *label, int64_t number, int width) {
  if (!label) {
    VOK_ASSERT_AS(false, "false");
    return;
  }
  char value[24];
  std::snprintf(value, sizeof value, "%lld", static_cast<long long>(number));
  const int y = kRowTop + kRowStep * row;
  AddText(nullptr, 2 * row + 1, label, kRowFont, width, kRowHeight, kLabelLeft, y, 1, kAlignLeft | kAlignTop, -1);
  AddText(nullptr, 2 * row + 2, value, kRowFont, ValueWidth(width), kRowHeight, kLabelLeft + width, y, 1,
          kAlignLeft | kAlignTop, -1);
}

void StatisticsDialog::AddDecimalRow(int row, const char *label, double value, int width) {
  if (!label) {
    VOK_ASSERT_AS(false, "false");
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.2lf", value);
  const int y = kRowTop + kRowStep * row;
  AddText(nullptr, 2 * row + 1, label, kRowFont, width, kRowHeight, kLabelLeft, y, 1, kAlignLeft | kAlignTop, -1);
  AddText(nullptr, 2 * row + 2, text, kRowFont, ValueWidth(width), kRowHeight, kLabelLeft + width, y, 1,
          kAlignLeft | kAlignTop, -1);
}

// A value after a label of that width runs to the dialog's right edge.
int StatisticsDialog::ValueWidth(int labelWidth) const { return std::max(1, PageRight() - (kLabelLeft + labelWidth)); }

// While the dialog has no width yet this is 520 - 4 = 516, so a value after a label 145 wide gets
// 516 - 405 = 111. ValueWidth keeps at least 1 even when the label reaches past the edge.
int StatisticsDialog::PageRight() const { return (GetWidth() > 0 ? GetWidth() : kPageWidth) - kValueMargin; }

void StatisticsDialog::RemovePage() {
  // Several texts may share an id, so each id is removed until none is left. The title with id 0
  // and the labels with id -1 lie outside the range and stay, as does the player list, which is
  // list box 0.
  for (int id = 1; id <= 99; ++id)
    while (GetText(id))
      RemoveText(nullptr, id);
  RemoveRadioButtonGroup(nullptr, 0);
  RemoveListBox(nullptr, 1);
  RemoveDropListButton(nullptr, 4);
  RemoveSpinBox(nullptr, 0);
  RemoveSpinBox(nullptr, 1);
  for (int id = 0; id <= 4; ++id)
    RemoveGroupBox(nullptr, id);
}

// The old page goes first because the new one uses the same control ids. A game number outside the
// settings blocks is reported and leaves the page as it is; a missing descriptor does so silently.
void StatisticsDialog::ShowGame(int gameId) {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  if (gameId < 0 || gameId >= shell->GetNumberOfGameSettings()) {
    VOK_ASSERT_AS(false, "false");
    return;
  }
  RoomInterface *game = shell->GetRoomInterface(gameId);
  if (!game)
    return;
  shownGame_ = gameId;
  RemovePage();
  forwarding_ = false;
  game->FillStatistics(this, &selected_);
  forwarding_ = true;
  // A clear that is marked but not yet carried out is still in the file's values, so the page just
  // filled from them is laid out again without them.
  if (SelectedPlayerHasGame())
    ShowClearedValues(gameId);
}

// True when the selected player's statistics for the shown game are marked for clearing; no
// selection, no shown game or a number past the marks gives false.
bool StatisticsDialog::SelectedPlayerHasGame() const {
  const StatisticsPlayersListBoxItem *item = GetSelectedItem();
  return item && shownGame_ >= 0 && static_cast<size_t>(shownGame_) < item->clearMarks.size() &&
         item->clearMarks[static_cast<size_t>(shownGame_)] != 0;
}

// The game gets only the dialog here, not selected_, so the layout does not draw on the player's
// record.
void StatisticsDialog::ShowClearedValues(int gameId) {
  Shell *shell = GetProductShell();
  if (RoomInterface *game = shell ? shell->GetRoomInterface(gameId) : nullptr)
    game->LayoutStatistics(this);
}

void StatisticsDialog::FillPlayers() {
  // Numbers may have gaps: a file that can't be read is skipped and the search goes on to
  // user99.log.
  for (int n = 0; n < 100; ++n) {
    char file[13];
    std::snprintf(file, sizeof file, "user%d.log", n);
    if (selected_.Read(file))
      AddPlayer(selected_.GetSettings()->name, file);
  }
  if (GetList())
    GetList()->SortItems();
}

void StatisticsDialog::AddPlayer(const char *name, const char *file) {
  Shell *shell = GetProductShell();
  StatisticsPlayersListBox *list = GetList();
  if (!list)
    return;
  // One clear mark per game settings block, so a game's number is also its index in clearMarks.
  // The item keeps its own copy of the file name, because FillPlayers reuses its buffer and
  // sorting separates rows from file numbers.
  auto *item = new StatisticsPlayersListBoxItem(shell ? shell->GetNumberOfGameSettings() : 0);
  CopyText(item->file, file);
  list->AddItem(item, name);
}

void StatisticsDialog::PlayerSelected() {
  StatisticsPlayersListBoxItem *item = GetSelectedItem();
  if (!item)
    return;
  // After a failed read selected_ can't be relied on; the empty kind stops check box, spin box and
  // drop list changes from being passed on for it.
  if (!selected_.Read(item->file))
    selected_.GetSettings()->kind = kEmptySeat;
  ShowGame(shownGame_);
}

void StatisticsDialog::OnClear() {
  StatisticsPlayersListBoxItem *item = GetSelectedItem();
  if (!item)
    return;
  if (ShowMessageBox(GetShellString("SID_SHELL_CONFIRMCLEARSTATISTICS"), GetShellString("SID_SHELL_CLEARSTATS"),
                     MB_YESNO) != IDYES)
    return;
  // Nothing is written yet. The mark stays with the list item, so it outlasts a switch to another
  // player or game until OK or Cancel.
  if (shownGame_ >= 0 && static_cast<size_t>(shownGame_) < item->clearMarks.size())
    item->clearMarks[static_cast<size_t>(shownGame_)] = 1;
  ShowClearedValues(shownGame_);
}

void StatisticsDialog::OnOk() {
  Shell *shell = GetProductShell();
  StatisticsPlayersListBox *list = GetList();
  for (int i = 0; shell && list && i < list->GetItemCount(); ++i) {
    auto *item = dynamic_cast<StatisticsPlayersListBoxItem *>(list->GetItem(i));
    for (size_t game = 0; item && game < item->clearMarks.size(); ++game) {
      if (!item->clearMarks[game])
        continue;
      // A seated person has a record in memory, so that one is cleared and written. Clearing only
      // the file would let the player's next Write bring the old statistics back.
      Player *seated = nullptr;
      for (int seat = 0; seat < shell->GetNumSeats() && !seated; ++seat)
        if (Player *player = shell->GetSeatPlayer(seat);
            player && IsPersonKind(player->GetSettings()->kind) && std::strcmp(player->GetFileName(), item->file) == 0)
          seated = player;
      if (seated) {
        seated->ClearStatistics(static_cast<int>(game));
        seated->Write();
      } else if (selected_.Read(item->file)) {
        selected_.ClearStatistics(static_cast<int>(game));
        selected_.Write();
      }
    }
  }
  if (gCurrentShellRoom)
    gCurrentShellRoom->CloseStatistics();
}

// Null when list box 0 is missing or of another type; the callers test for it.
StatisticsPlayersListBox *StatisticsDialog::GetList() const {
  return dynamic_cast<StatisticsPlayersListBox *>(GetListBox(0));
}

// Gives the first selected row's item, or null when no row is selected; PlayerSelected and OnClear
// then do nothing.
StatisticsPlayersListBoxItem *StatisticsDialog::GetSelectedItem() const {
  StatisticsPlayersListBox *list = GetList();
  for (int i = 0; list && i < list->GetItemCount(); ++i)
    if (list->IsItemSelected(i))
      return dynamic_cast<StatisticsPlayersListBoxItem *>(list->GetItem(i));
  return nullptr;
}
