/*
 * Plays out a turn as numbered states that queue themselves again with a delay, m_step telling
 * each where it stands. The room's message handler starts them: 2 rolls the dice, 5 types a
 * computer's words letter by letter, 6 asks for and books its category, and 8 ends the game. Type
 * hands over to Category when words or time run out. While the table is held, ChangeState puts the
 * same state back in the queue.
 */
#include "words/WYachtRoomScript.h"
#include "common/Random.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "voklib/vokactor.h"
#include "voklib/voksound.h"
#include "words/WYachtArea.h"
#include "words/WYachtClearBtn.h"
#include "words/WYachtCup.h"
#include "words/WYachtDie.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtEnterBtn.h"
#include "words/WYachtLetterArea.h"
#include "words/WYachtLinesScript.h"
#include "words/WYachtMiniSheet.h"
#include "words/WYachtPlayer.h"
#include "words/WYachtRoom.h"
#include "words/WYachtSheetDisp.h"
#include "words/WYachtTimer.h"
#include "words/WYachtWorkArea.h"
#include "words/zadivuvez/WYachtServer.h"

#include <cstring>

// Indexed by score card; TypingDelays uses entry 1 for a card outside 1 to 3.
const int WYachtRoomScript::kEffort[4] = {100, 100, 175, 250};

namespace {
WYachtDisplay *Display() { return wYachtRoom ? wYachtRoom->m_display : nullptr; }
WYachtClient *Client() { return wYachtRoom ? wYachtRoom->m_client : nullptr; }
} // namespace

WYachtRoomScript::WYachtRoomScript() = default;

WYachtRoomScript::~WYachtRoomScript() {
  if (m_rollView) {
    m_rollView->Hide();
    delete m_rollView;
    m_rollView = nullptr;
  }
}

// Counts the # marks, so a word counts through the mark after it: "CAT#DOGS#" gives 2. Null gives
// 0.
int WYachtRoomScript::CountWords(const char *text) {
  int n = 0;
  for (const char *c = text; c && *c; ++c)
    n += *c == '#';
  return n;
}

// Null means no list and an empty string means an empty one; both leave no typing position, which
// keeps Type from entering a word from an older list.
void WYachtRoomScript::SetWords(const char *text) {
  m_hasWords = text != nullptr;
  m_compWords = text ? text : "";
  m_typePos = std::string::npos;
}

// Acts when the roll view is visible, thus during the animated roll; the short roll keeps the view
// hidden and runs on.
void WYachtRoomScript::StopRollAnimation() {
  if (m_rollView && m_rollView->IsShown() && m_rolling) {
    m_rollView->Hide();
    m_step = 0;
    m_rolling = 0;
    QueueState(7, 1);
  }
}

// Maps the raw speed to 1 through 5 for speeds of 0 and up: 0 gives 1, 3 gives 2, 8 and above give
// 5.
int WYachtRoomScript::Pace(int rawSpeed) {
  const int half = rawSpeed / 2;
  return half >= 5 ? 5 : half + 1;
}

// Splits the time left between letters and pauses. With L 7200, level 1, pace 3, 40 letters and 10
// words, T is 105 and E is 100; a letter takes 37 / 5 * 3 + 1 = 22, and a word (2520 + 3780 - 880)
// / 10 = 542. The order of the integer divisions matters to these results.
void WYachtRoomScript::TypingDelays(int L, int level, int pace, int letters, int words, int16_t *letterDelay,
                                    int16_t *wordDelay) {
  const int T = L * 105 / 7200;
  int E = kEffort[level >= 1 && level <= 3 ? level : 1] * L / 7200;
  // With little time left the division gives 0, at level 1 for L below 72, and E is a divisor
  // below.
  if (E < 1)
    E = 1;
  const int16_t letter = int16_t((((T * 3 / 5) * 60 / E) / 5) * pace + 1);
  const int16_t typing = int16_t(letter * letters);
  int word = words > 0 ? ((T * 2 / 5) * 60 + (T * 3 / 5) * 60 - typing) / words : 10;
  if (word > 600)
    word = 600;
  // Typing that needs more than the time left makes the pause negative; a short fixed pause
  // replaces it.
  if (word < 0)
    word = 10;
  *letterDelay = letter;
  *wordDelay = int16_t(word);
}

// A pause holds any state, while a spoken line holds those outside the word phase. A requested new
// game lifts both, so it is not stuck behind them.
bool WYachtRoomScript::Held() {
  WYachtDisplay *d = Display();
  return d && !d->m_newGameRequested && (d->m_paused || (d->m_talking && d->m_phase != WYDISP_WORDS));
}

void WYachtRoomScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  // m_step is untouched, so the state resumes at the same step once the hold ends.
  if (Held()) {
    QueueState(state, 1);
    return;
  }
  WYachtRoom *room = wYachtRoom;
  WYachtDisplay *d = Display();
  if (!room)
    return;
  switch (state) {
  case 0:
    room->SetUpGame();
    room->OpenGettingStarted(false, true);
    return;
  case 1:
    if (!d)
      return;
    if (room->m_restartRequested == 1) {
      d->m_phase = WYDISP_SCORED;
      room->m_client->Restart(&room->m_start);
    } else {
      d->Reset(true);
    }
    return;
  case 2:
    Roll();
    return;
  case 3:
    if (!d)
      return;
    d->m_cup->Hide();
    d->m_cup->active = 0;
    if (wytsrv::Server *server = room->m_client->GetServer())
      if (server->GetState() && server->GetState()->curPlayer != d->m_curPlayer)
        ReportAssert("(wYachtRoom->m_client->m_server->GetState())->curPlayer == wYachtRoom->m_display->m_curPlayer",
                     "wytroom", __LINE__);
    room->m_client->RollDice();
    return;
  case 4:
    if (d)
      d->NextTurn();
    return;
  case 5:
    Type();
    return;
  case 6:
    Category();
    return;
  // The idle state: queued when a roll is stopped or the current seat changes hands, it does no
  // work and queues nothing further.
  case 7:
    return;
  case 8:
    GameEnd();
    return;
  default:
    ReportAssert("false", "wytroom", __LINE__);
    return;
  }
}

// Needs a display, which Roll has checked; m_faces was filled from the dice message before the
// roll was queued.
void WYachtRoomScript::ShowFaces() {
  WYachtDisplay *d = Display();
  d->ShowRoll(m_faces);
  for (WYachtDie *die : d->m_dice)
    die->ShowFace();
}

// Steps 0 to 21 each show one cel, 7 apart, and step 22 starts the word time. Without animation,
// step -1 shows the faces and jumps to 22.
void WYachtRoomScript::Roll() {
  WYachtDisplay *d = Display();
  if (!d)
    return;
  if (!m_rollView) {
    m_rollView = new vokActor;
    m_rollView->Init(12039, 0, 0, 500, -1);
    m_rollView->Attach();
    m_rollView->Hide();
  }
  if (m_step == 22) {
    wYachtRoom->SetGameOver(false);
    m_step = 0;
    m_rolling = 0;
    m_rollView->Hide();
    d->m_timer->Run();
    d->m_phase = WYDISP_WORDS;
    // The letters are settled by now, as ShowFaces ran at step 17 or -1.
    d->m_turnList.SetLetters(d->GetDiceLetters());
    d->UpdateControls(0);
    if (!d->IsHumanSeat(d->m_curPlayer))
      Client()->SetComputerTurn(true);
    // Switched off after UpdateControls, so its choice for these two buttons does not stand at the
    // start of the word time.
    d->m_enterButton->Disable();
    d->m_clearButton->Disable();
    Comment(d->ChooseEventSituation(2, nullptr, nullptr, 0));
    return;
  }
  if (m_step < 0) {
    ShowFaces();
    m_step = 22;
    m_rolling = 1;
    QueueState(2, 10);
    d->PlaySound(1102);
    return;
  }
  if (m_step == 0) {
    d->PlaySound(1100);
    m_rolling = 1;
  }
  // The faces are set while five cels are still to come, so the dice are ready before the view is
  // hidden.
  if (m_step == 17) {
    ShowFaces();
    d->PlaySound(1102);
  }
  m_rollView->SetCel(m_step);
  m_rollView->Show();
  ++m_step;
  QueueState(2, 7);
}

// m_step is -1 to plan the typing, 1 to type a letter and 0 to enter the finished word and choose
// the next pause.
void WYachtRoomScript::Type() {
  WYachtDisplay *d = Display();
  if (!d || d->m_curPlayer < 0)
    return;
  const int level = d->m_players[d->m_curPlayer]->m_sheet->GetScoreCard();
  Shell *shell = GetProductShell();
  const int pace = Pace(shell ? shell->GetSpeed(0) : 0);
  const int left = d->m_timer->GetTicks();
  auto toCategory = [&] {
    m_step = 0;
    QueueState(6, 60);
  };
  // Planning needs at least 60 ticks left, later steps at least one letter's delay; otherwise
  // typing ends and the category is chosen.
  if ((m_step != -1 && left < m_letterDelay) || (m_step == -1 && left < 60)) {
    toCategory();
    return;
  }
  int delay = 0;
  if (m_step == -1) {
    if (m_compWords.empty()) {
      toCategory();
      return;
    }
    // For "CAT#DOGS#" this gives 2 words and 9 - 2 = 7 letters.
    m_wordCount = int16_t(CountWords(m_compWords.c_str()));
    m_letterCount = int16_t(m_compWords.size() - size_t(m_wordCount));
    // The lowest pace skips the calculation and uses short fixed delays.
    if (pace == 1) {
      m_letterDelay = 2;
      m_wordDelay = 10;
      m_fastTyping = 1;
    } else {
      TypingDelays(left, level, pace, m_letterCount, m_wordCount, &m_letterDelay, &m_wordDelay);
      m_fastTyping = 0;
    }
    m_typePos = 0;
    m_step = 1;
    QueueState(5, 60);
    return;
  }
  if (m_step == 0) {
    if (m_typePos != std::string::npos) {
      const std::string word = d->m_workArea->GetWord();
      if (!d->CheckScoreCache())
        ReportAssert("false", "wytroom", __LINE__);
      // The row is read before it is cleared. Fewer than three letters, as after a letter that
      // could not be placed, are not submitted, but the word still counts as done.
      if (word.size() >= 3) {
        d->AcceptWord(word.c_str());
        Client()->SubmitWord(word.c_str(), true);
      }
      --m_wordCount;
      if (word.size() >= 3)
        Comment(d->ChooseEventSituation(8, word.c_str(), nullptr, int16_t(left)));
      d->m_workArea->ClearWord();
    }
    // Ends on a dropped list, on the end of the text, or on a last # with nothing after it.
    if (m_typePos == std::string::npos || m_typePos >= m_compWords.size() ||
        (m_compWords[m_typePos] == '#' && m_typePos + 1 >= m_compWords.size())) {
      toCategory();
      return;
    }
    if (m_compWords[m_typePos] == '#')
      ++m_typePos;
    Random &random = wYachtRoom->Host()->Generator();
    const int r = int(random.Next(5)) + 1;
    // A random divisor varies the pause: with a word delay of 542, pace 3 and r 2 it is 54 * 8 / 2
    // + 1 = 217, and a larger r shortens it.
    delay = m_fastTyping ? m_wordDelay : ((m_wordDelay - 1) / 10) * (pace + 5) / r + 1;
    // A pause longer than the remaining time would leave nothing to type in, so the turn goes on
    // to its category.
    if (delay > left) {
      toCategory();
      return;
    }
    m_step = 1;
    QueueState(5, delay);
    return;
  }
  // Typing one letter. A letter that no die shows drops the rest of that word.
  const char letter = m_compWords[m_typePos];
  const int spot = d->m_letterArea->FindLetter(letter);
  if (spot < 0) {
    ReportAssert("index >= 0", "wytroom", __LINE__);
    d->m_workArea->ClearWord();
    while (m_typePos < m_compWords.size() && m_compWords[m_typePos] != '#')
      ++m_typePos;
    m_step = 0;
    // The word is not entered: step 0 sees an empty row.
    QueueState(5, m_letterDelay);
    return;
  }
  d->m_letterArea->MoveDieOut(int16_t(spot));
  d->m_letterArea->ShowDice();
  d->m_workArea->ShowDice();
  ++m_typePos;
  delay = m_letterDelay;
  if (m_typePos >= m_compWords.size() || m_compWords[m_typePos] == '#') {
    m_step = 0;
    delay = m_fastTyping ? m_wordDelay : m_letterDelay;
  }
  QueueState(5, delay);
}

// Runs twice in a computer's turn: step 0 asks the client for a score, and the reply queues this
// state again with step 1 to book it.
void WYachtRoomScript::Category() {
  WYachtDisplay *d = Display();
  if (!d)
    return;
  d->m_phase = WYDISP_CHOOSE;
  if (!d->CheckScoreCache())
    ReportAssert("false", "wytroom", __LINE__);
  if (m_step == 0) {
    d->m_computerScores = 1;
    Client()->ComputerScore();
  } else {
    // The display may be showing another seat's sheet; the score has to appear on the current
    // player's.
    if (d->m_peeking) {
      d->m_peeking = 0;
      d->m_sheet->SetSheet(d->m_players[d->m_curPlayer]->m_sheet);
      d->m_sheet->ShowPotentials();
      d->m_sheet->Show();
      d->m_marker->Hide();
    }
    // Read before the timer is stopped, since the remark below depends on the time that was left.
    const int16_t left = d->m_timer->GetTicks();
    d->ScoreCategory(m_compScore.category, m_compScore.points);
    d->m_timer->Stop();
    const int16_t record[3] = {m_compScore.points, m_compScore.category, m_compScore.player};
    Comment(d->ChooseEventSituation(9, nullptr, record, left));
    Client()->ScoreCategory(-1, -1);
  }
  SetWords(nullptr);
}

void WYachtRoomScript::GameEnd() {
  WYachtDisplay *d = Display();
  if (!d)
    return;
  // The last turn is kept while m_curPlayer and the sheets still describe it, before the phase
  // changes.
  if (d->m_curPlayer >= 0 && d->m_players[d->m_curPlayer])
    d->KeepTurn(d->m_curPlayer);
  wYachtRoom->SetGameOver(true);
  d->m_phase = WYDISP_GAMEOVER;
  const int32_t line = d->ChooseSituation(0x20, 0, &m_commentSeat);
  const bool spoken = d->SayLine(line, m_commentSeat);
  m_commentLine = m_commentSeat = -1;
  d->UpdateControls(0);
  // One computer seat is enough to leave the final scores to the lines script; with humans alone
  // they open at once.
  bool computer = false;
  for (int i = 0; i < d->m_numPlayers && i < 4; ++i)
    computer |= !d->IsHumanSeat(i);
  Shell *shell = GetProductShell();
  // The lines script shows the final scores when the spoken line ends; a line that was not
  // handed to a character cues nothing, so the script is started at once then too.
  if (computer && (!(shell && shell->IsSpeechOn(false)) || !spoken)) {
    if (d->m_lines)
      d->m_lines->QueueState(1, 1);
  } else if (!computer) {
    d->ShowFinalScores();
    d->UpdateControls(0);
  }
}

void WYachtRoomScript::Comment(int32_t situation) {
  WYachtDisplay *d = Display();
  m_commentLine = situation;
  if (d)
    d->SayLine(m_commentLine, m_commentSeat);
  // Reset so that the next remark does not inherit this seat.
  m_commentLine = m_commentSeat = -1;
}
