// The room's page of the settings dialog (three options and their rollover help), the
// score-card choice per seat on the players page, and applying them.
#include "words/WYachtRoom.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtLetterArea.h"
#include "words/WYachtSettingsHelpText.h"
#include "words/zadivuvez/WYachtSettings.h"
#include "words/zadivuvez/WYachtState.h"

#include <memory>

namespace {
// Item ids run on from here in card order: card 1 is 3308007 and card 3 is 3308009.
const int kFirstCardItem = 3308007;
Shell *TheShell() { return GetProductShell(); }
// Kinds 2 and 3 count as human; a seat without a player is treated as kind 0 and so is not.
bool SeatIsHuman(int seat) {
  Shell *shell = TheShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  const int kind = player ? int(player->GetSettings()->kind) : 0;
  return kind == 2 || kind == 3;
}
} // namespace

void WYachtRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  // The dialog's choices change only this copy; ApplySettings later carries it into the settings
  // block.
  for (int i = 0; i < 4; ++i)
    m_optScoreCard[i] = ScoreCardOf(i);
  static const char *const kLabels[3] = {"Clear word after entering", "Return dice to original positions",
                                         "Show popup help"};
  dialog->AddGroupBox(4, "Game Options", 12, 78, 244, 112);
  for (int i = 0; i < 3; ++i) {
    // Check box i belongs to settings byte 8 + i in ApplySettings and to help text i in
    // WYachtSettingsHelpText, so all three orders must agree.
    dialog->AddCheckBox(i, kLabels[i], 18, 98 + 30 * i);
    if (Option(8 + i))
      dialog->SetCheckBox(i);
  }
  // The help box 244 x 112 at (12, 254), its text 230 x 91 at (22, 264).
  dialog->AddGroupBox(3, "Help", 12, 254, 244, 112);
  vokText *help = dialog->AddText(new WYachtSettingsHelpText, 3 * 100 + 51, "", SettingsDialog::kHelpFont, 230, 91, 22,
                                  264, 3, kAlignLeft | kAlignTop, -1);
  if (vokTab *page = dialog->GetTab(SettingsDialog::kSettingsTab))
    page->AddToPage(help);
}

// May run again whenever seats or choices change: it adds what is missing, drops the controls of
// empty seats and then selects the cards. With seat 2, the list is base + 6 and the caption base +
// 12. SettingsNeedRestart and ApplySettings take the presence of a list as the sign of an occupied
// seat, so an empty seat must not keep one.
void WYachtRoom::BuildSeatRows(vokTab *tab, SettingsDialog *dialog, int32_t base) {
  if (!dialog)
    return;
  SeatPosition rows[4] = {};
  GetSeatPanelPositions(rows, 4);
  for (int seat = 0; seat < 4; ++seat) {
    Player *copy = dialog->GetSeatCopy(seat);
    const bool empty = !copy || copy->GetSettings()->kind == 0;
    const int listId = base + 4 + seat, captionId = base + 10 + seat;
    vokDropListButton *list = dialog->GetDropListButton(listId);
    if (empty) {
      if (list) {
        if (tab)
          tab->RemoveFromPage(list);
        dialog->RemoveDropListButton(list, listId);
      }
      if (vokText *caption = dialog->GetText(captionId)) {
        if (tab)
          tab->RemoveFromPage(caption);
        dialog->RemoveText(caption, captionId);
      }
      continue;
    }
    if (!list) {
      list = dialog->AddDropListButton(nullptr, listId, 3300209, rows[seat].x + 105, rows[seat].y + 85, 1,
                                       3308010 + seat, true, "", 31, 31, 31, 31);
      vokText *caption = dialog->AddText(nullptr, captionId, "Score Card:", 72, 180, 20, rows[seat].x + 107,
                                         rows[seat].y + 63, 3, 5, -1);
      if (tab) {
        tab->AddToPage(list);
        tab->AddToPage(caption);
      }
    }
  }
  // This second pass also covers lists that were there before, since SeatCleared may have moved a
  // different card to their seat. A value outside 1..3 is shown as card 1.
  for (int seat = 0; seat < 4; ++seat)
    if (vokDropListButton *list = dialog->GetDropListButton(base + 4 + seat)) {
      const int card = m_optScoreCard[seat] >= 1 && m_optScoreCard[seat] <= 3 ? m_optScoreCard[seat] : 1;
      list->SelectItem(kFirstCardItem + card - 1, false);
    }
}

// Reverses the id arithmetic of BuildSeatRows: control base + 6 with item 3308009 gives seat 2
// card 3. Other items and controls are ignored.
void WYachtRoom::SettingsDropListChanged(SettingsDialog *dialog, int32_t base, int32_t item, int32_t control) {
  if (item < kFirstCardItem || item > kFirstCardItem + 2)
    return;
  const int seat = control - (base + 4);
  if (seat < 0 || seat > 3)
    return;
  m_optScoreCard[seat] = int16_t(item - kFirstCardItem + 1);
  if (dialog)
    BuildSeatRows(dialog->GetTab(SettingsDialog::kPlayersTab), dialog, base);
}

// Closes the gap left by a removed seat: clearing seat 1 turns cards 1, 2, 3, 1 into 1, 3, 1, 1.
// The last entry keeps its value, and a negative seat changes nothing.
void WYachtRoom::SeatCleared(int32_t seat) {
  for (int i = seat; i >= 0 && i < 3; ++i)
    m_optScoreCard[i] = m_optScoreCard[i + 1];
}

void WYachtRoom::SettingsRollover(vokEvent *event, vokText *helpText) {
  SettingsDialog *dialog = gSettingsDialog;
  Shell *shell = TheShell();
  if (!dialog || !helpText || !event || !shell)
    return;
  // No base is passed in, so the lists are looked up from kFirstGameId, which must equal the base
  // given to BuildSeatRows.
  for (int seat = 0; seat < shell->CountSeatedPlayers() && seat < 4; ++seat) {
    vokDropListButton *list = dialog->GetDropListButton(SettingsDialog::kFirstGameId + 4 + seat);
    if (list && list->OnMe(event)) {
      helpText->SetText("Sets the scorecard for this player in this game.");
      return;
    }
  }
  helpText->SetText("");
}

// A running game must restart when an occupied seat has another card or the number of occupied
// seats differs, as with four lists against three players in m_start.
bool WYachtRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t base) {
  if (IsGameOver() || !dialog)
    return false;
  int lists = 0;
  for (int seat = 0; seat < 4; ++seat)
    if (dialog->GetDropListButton(base + 4 + seat)) {
      ++lists;
      if (m_optScoreCard[seat] != ScoreCardOf(seat))
        return true;
    }
  return lists != m_start.numPlayers;
}

void WYachtRoom::ApplySettings(SettingsDialog *dialog, int32_t base) {
  uint8_t *block = Settings();
  Shell *shell = TheShell();
  if (!dialog || !block || !shell)
    return;
  // Taken before anything is stored, because the comparison uses m_start.numPlayers, which changes
  // below.
  const bool restart = SettingsNeedRestart(dialog, base);
  const bool ended = m_display && m_display->m_phase == WYDISP_GAMEOVER;
  // The old value is kept because the loop below overwrites byte 9.
  const bool oldReturn = block[9] != 0;
  for (int i = 0; i < 3; ++i)
    block[8 + i] = dialog->IsCheckBoxChecked(i) ? 1 : 0;
  // Read after the check boxes are stored, so the record written back starts from the new option
  // bytes.
  WYachtSettings s;
  s.Read(block);
  int count = 0;
  for (int seat = 0; seat < 4; ++seat)
    if (dialog->GetDropListButton(base + 4 + seat)) {
      s.scoreCard[seat] = m_optScoreCard[seat];
      m_start.isHuman[seat] = SeatIsHuman(seat) ? 1 : 0;
      ++count;
    }
  // With no lists at all the former player count stays.
  if (count > 0) {
    m_start.numPlayers = int16_t(count);
    s.numPlayers = int16_t(count);
  }
  s.Write(block);
  shell->SaveMainPlayer();
  if (ended) {
    m_start.numPlayers = int16_t(shell->CountSeatedPlayers());
    NewGame(true);
    return;
  }
  if (!IsGameOver()) {
    if (restart)
      return; // the shell restarts the game
    // Dice go home at once only when the option has just been switched on during the word phase.
    if (!oldReturn && block[9] && m_display && m_display->m_phase == WYDISP_WORDS)
      m_display->m_letterArea->ReturnDiceHome();
    UpdateSeats(false);
    return;
  }
  UpdateSeats(false);
  FinishPlayersChanged();
}

// Between games the players-changed record that the seat update made the server post is
// taken at once; any other waiting message keeps its place in the queue.
void WYachtRoom::FinishPlayersChanged() {
  if (!m_client || !m_display)
    return;
  std::unique_ptr<WYachtMessage> m = m_client->TakeMessage(WYM_PLAYERS_CHANGED);
  // A shorter payload is not read; the message has left the queue either way and is freed on
  // return.
  if (m && m->PayloadSize() >= WYACHT_STATE_SIZE) {
    WYachtState state;
    state.Read(m->Payload());
    m_display->SyncPlayers(state, true);
  }
}
