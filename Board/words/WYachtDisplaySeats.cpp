// The display's seats: emptied for a new table, following the server's seats when the
// players change, and rebuilt for a restored game.
#include "words/WYachtDisplay.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"
#include "words/WYachtClearBtn.h"
#include "words/WYachtDie.h"
#include "words/WYachtEnterBtn.h"
#include "words/WYachtLetterArea.h"
#include "words/WYachtLinesScript.h"
#include "words/WYachtMiniSheet.h"
#include "words/WYachtPauseBtn.h"
#include "words/WYachtPlayer.h"
#include "words/WYachtRoom.h"
#include "words/WYachtRoomScript.h"
#include "words/WYachtSheetDisp.h"
#include "words/WYachtTimer.h"
#include "words/WYachtWordListDisp.h"
#include "words/WYachtWorkArea.h"
#include "words/zadivuvez/WYachtClient.h"
#include "words/zadivuvez/WYachtSettings.h"
#include "words/zadivuvez/WYachtState.h"

#include <cstdio>
#include <string>

namespace {
// The mini sheets go clockwise from the top left: seat 0 at (4, 55), seat 1 at (611, 55), seat 2
// at (611, 345), seat 3 at (4, 345).
const int kMiniX[4] = {4, 611, 611, 4}, kMiniY[4] = {55, 55, 345, 345};
const int kPauseItem = 3308005, kResumeItem = 3308006;
Shell *TheShell() { return GetProductShell(); }
WYachtRoomScript *Script() { return wYachtRoom ? wYachtRoom->Script() : nullptr; }
} // namespace

// Takes the old table apart: the big sheet lets go of its seat's sheet before DeleteSeats runs.
// With reinit the table is set up again through Init; Restore passes false because it builds the
// seats itself.
void WYachtDisplay::Reset(bool reinit) {
  Shell *shell = TheShell();
  if (shell)
    shell->SilenceCharacters();
  if (m_sheet)
    m_sheet->SetSheet(nullptr);
  // Hides only the characters of seats past the player count, so m_numPlayers must already hold
  // the new count: with 2 players, seats 2 and 3 are hidden.
  for (int seat = 0; seat < 4; ++seat)
    if (m_players[seat] && shell)
      if (Character *c = shell->GetCharacter(seat); c && seat >= m_numPlayers)
        c->Hide(true);
  DeleteSeats();
  if (reinit) {
    Init(false);
    m_letterArea->ClearDice();
    m_workArea->ClearDice();
    m_diceTouched = 0;
  }
  if (m_paused)
    TogglePause();
  m_newGameRequested = 0;
}

// Brings the four seats in line with the server: a missing one is made, an existing one gets its
// player and name refreshed, and one past numPlayers is deleted. In a running game it then sets
// the script going again, since the current seat may have passed between a person and a computer.
void WYachtDisplay::SyncPlayers(const WYachtState &state, bool betweenGames) {
  Shell *shell = TheShell();
  for (int seat = 0; seat < 4; ++seat) {
    if (seat < state.numPlayers) {
      if (!m_players[seat]) {
        MakeSeat(seat);
        continue;
      }
      WYachtPlayer *p = m_players[seat];
      p->m_player = shell ? shell->GetSeatPlayer(seat) : nullptr;
      if (Character *c = shell ? shell->GetCharacter(seat) : nullptr) {
        c->Show(false, false);
        if (p->m_player && c->GetPlaque() && c->GetPlaque()->GetNameText())
          c->GetPlaque()->GetNameText()->SetTextToFit(p->m_player->GetSettings()->name);
      }
      if (p->m_player)
        std::snprintf(p->m_name, sizeof p->m_name, "%s", p->m_player->GetSettings()->name);
      if (m_sheet->GetSheet() == p->m_sheet && m_sheet->Name())
        m_sheet->Name()->SetTextToFit(p->m_name);
      // A different score card needs a new sheet, and the old one's scores go with it, so this
      // happens only between games. The big sheet must drop the old sheet before the delete.
      if (betweenGames && p->m_sheet && p->m_sheet->GetScoreCard() != WYachtRoom::ScoreCardOf(seat)) {
        if (m_sheet->GetSheet() == p->m_sheet)
          m_sheet->SetSheet(nullptr);
        delete p->m_sheet;
        p->m_sheet = new WYachtMiniSheet(int16_t(seat), this, WYachtRoom::ScoreCardOf(seat));
        p->m_sheet->Place(kMiniX[seat], kMiniY[seat]);
        p->m_sheet->BuildCategories();
        if (seat == 0) {
          m_sheet->SetSheet(p->m_sheet);
          m_sheet->Show();
        }
      }
      if (!betweenGames && seat == m_curPlayer && m_phase != WYDISP_GAMEOVER) {
        const bool computer = state.isHuman[seat] == 0;
        // Pause is live only in the word time. Clear and Enter also need a person at the seat, so
        // a computer in that phase leaves just Pause.
        if (computer || m_phase != WYDISP_WORDS) {
          m_phase == WYDISP_WORDS ? m_pauseButton->Enable() : m_pauseButton->Disable();
          m_clearButton->Disable();
          m_enterButton->Disable();
        } else {
          m_pauseButton->Enable();
          m_clearButton->Enable();
          m_enterButton->Enable();
        }
        if (m_client)
          m_client->SetComputerTurn(computer && (m_phase == WYDISP_WORDS || m_phase == WYDISP_CHOOSE));
      }
    } else if (m_players[seat]) {
      // The big sheet must not keep a deleted seat's sheet: it falls back to seat 0's, or to none
      // when seat 0 itself goes.
      if (m_sheet->GetSheet() == m_players[seat]->m_sheet)
        m_sheet->SetSheet(m_players[0] && seat != 0 ? m_players[0]->m_sheet : nullptr);
      delete m_players[seat];
      m_players[seat] = nullptr;
    }
  }
  m_numPlayers = state.numPlayers;
  WYachtRoomScript *script = Script();
  if (betweenGames || m_phase == WYDISP_GAMEOVER || !script || m_curPlayer < 0)
    return;
  const bool human = CurrentIsHuman();
  if (m_phase == WYDISP_CHOOSE) {
    if (human) {
      // With the timer still running and m_computerScores off, a person gets the rest of the word
      // time back, and no script state is queued.
      if (!m_computerScores && m_timer->IsRunning())
        m_phase = WYDISP_WORDS;
      else if (m_computerScores) {
        script->m_step = 1;
        script->QueueState(6, 1);
      }
    } else {
      script->m_step = 0;
      script->QueueState(6, 1);
    }
  } else if (!human && (m_phase == WYDISP_NEWGAME || m_phase == WYDISP_ROLL)) {
    // With a roll under way the computer's turn picks up at state 2, otherwise at state 3.
    script->QueueState(m_phase == WYDISP_ROLL && script->m_rolling ? 2 : 3, 0);
  }
}

// Rebuilds the table from a saved state, in an order that matters: the player count before Reset,
// which reads it, then new seats, words and dice, and last the scores and controls that depend on
// them.
void WYachtDisplay::Restore(const WYachtState &s) {
  m_paused = 0;
  m_idleTicks = -1;
  // m_paused was cleared directly, which also keeps Reset from toggling it, so the button's cels
  // and the menu item have to be set here.
  m_pauseButton->SetCels(4, 5, 6, 7);
  m_pauseButton->SetCel(4);
  wYachtRoom->UpdateMenuItem(kPauseItem, kResumeItem);
  if (uint8_t *block = WYachtRoom::Settings()) {
    block[8] = s.optClearWord;
    block[9] = s.optReturnDice;
    block[10] = s.optPopupHelp;
    WYachtSettings settings;
    settings.Read(block);
    settings.numPlayers = s.numPlayers;
    // A card outside 1 to 3 is stored as card 1, so both 0 and 7 become 1.
    for (int i = 0; i < 4; ++i)
      settings.scoreCard[i] = int16_t(s.scoreCard[i] >= 1 && s.scoreCard[i] <= 3 ? s.scoreCard[i] : 1);
    settings.Write(block);
  }
  m_round = s.round;
  // A state queued for the game given up (the turn change after a category) would run on
  // the restored one: the script waits for the restored game's own messages.
  if (WYachtRoomScript *script = Script()) {
    script->StopRollAnimation();
    script->QueueState(7, 1);
  }
  m_phase = s.displayPhase;
  // In these two phases the roll is still to be requested; in the later ones it counts as
  // requested.
  m_rollRequested = m_phase == WYDISP_NEWGAME || m_phase == WYDISP_ROLL ? 0 : 1;
  m_talking = 0;
  m_peeking = 0;
  m_numPlayers = s.numPlayers;
  m_curPlayer = s.curPlayer;
  // The seat before the current one, wrapping round: with 4 players, seat 2 gives 1 and seat 0
  // gives 3.
  m_prevPlayer = int16_t(s.curPlayer - 1 < 0 ? s.numPlayers - 1 : s.curPlayer - 1);
  // Kept aside so that the restored phase survives whatever the teardown in Reset does to it.
  const int32_t phase = m_phase;
  Reset(false);
  m_phase = phase;
  for (int seat = 0; seat < s.numPlayers; ++seat) {
    m_players[seat] = new WYachtPlayer;
    m_players[seat]->Init(seat, this);
    WYachtPlayer *p = m_players[seat];
    p->m_score = s.total[seat];
    p->ShowScore();
    p->m_sheet->SetPoints(s.total[seat]);
    // Entries 0 to 7 of catScore are the categories and entry 8 is the bonus.
    for (int r = 0; r < 8; ++r)
      p->m_sheet->Category(r)->SetScore(s.catScore[seat][r]);
    p->m_sheet->Bonus()->SetScore(s.catScore[seat][8]);
    p->m_sheet->hasTurn = 0;
  }
  for (int seat = 0; seat < 4; ++seat) {
    wYachtRoom->m_start.scoreCard[seat] = s.scoreCard[seat];
    wYachtRoom->m_start.isHuman[seat] = s.isHuman[seat];
  }
  // The current player has to be one of the seats just built, since its sheet is used at once.
  m_sheet->SetSheet(m_players[m_curPlayer]->m_sheet);
  m_wordList->Reset();
  m_turnList.Clear();
  // A word is added when its closing '#' is reached: "CAT#DOGS#" gives CAT and DOGS. Empty words
  // are skipped, and the scan stops at a zero byte or at the end of the array.
  if (m_phase != WYDISP_NEWGAME && m_phase != WYDISP_ROLL) {
    const char *w = s.turnWords;
    std::string word;
    for (int i = 0; i < WYACHT_TURNWORDS_SIZE && w[i]; ++i) {
      if (w[i] == '#') {
        if (!word.empty()) {
          m_turnList.AddWord(word.c_str());
          m_wordList->AddWord(word.c_str());
        }
        word.clear();
      } else {
        word += w[i];
      }
    }
  }
  wYachtRoom->m_start.numPlayers = m_numPlayers;
  wYachtRoom->SetGameOver(false);
  m_timer->Stop();
  m_timer->Start();
  m_timer->AdjustTicks(int16_t(s.timeLeft));
  m_letterArea->ClearDice();
  m_workArea->ClearDice();
  if (m_phase == WYDISP_NEWGAME || m_phase == WYDISP_ROLL) {
    if (!IsHumanSeat(m_curPlayer))
      if (WYachtRoomScript *script = Script())
        script->QueueState(3, 120);
  } else {
    for (int i = 0; i < 10; ++i) {
      WYachtDie *die = m_dice[i];
      // The remainders keep the face in 0 to 5 and the spot in 0 to 9. The die records its area
      // and spot and the area records the die, so both sides must be set to agree on where it
      // lies.
      die->Roll(int16_t(s.dieFace[i] % 6), WYachtDie::kRedLook);
      WYachtArea *area = s.dieInWork[i] ? static_cast<WYachtArea *>(m_workArea) : m_letterArea;
      int x = 0, y = 0;
      area->GetSpotPosition(s.dieSpot[i] % 10, &x, &y);
      die->MoveTo(x, y);
      die->SetArea(area);
      die->SetSpot(int16_t(s.dieSpot[i] % 10));
      // 0xFF means no home spot was saved; the die's present spot then becomes its home.
      die->SetHomeSpot(int16_t(s.dieHome[i] == 0xFF ? s.dieSpot[i] % 10 : s.dieHome[i] % 10));
      area->PutDieAt(die, int16_t(s.dieSpot[i] % 10));
      if (s.dieUsed[i])
        die->MarkUsed(false);
    }
  }
  CacheScores();
  // Done after the dice are laid out, so the list gets the letters of the restored roll.
  m_turnList.SetLetters(GetDiceLetters());
  m_sheet->ShowPotentials();
  m_acceptMessages = 1;
  // A game saved in the word time comes back paused: m_paused is 0 here, so the toggle switches
  // the pause on.
  if (m_phase == WYDISP_WORDS) {
    m_timer->Run();
    TogglePause();
  }
  if (m_lines)
    m_lines->SetNextState(1);
  UpdateControls(0);
}
