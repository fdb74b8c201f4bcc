/*
 * Runs the game table: it builds the seats, dice, areas, sheet, buttons and cup, and carries each
 * turn from the roll through the words to the score. NextTurn files the finished turn and moves to
 * the next seat, ShowRoll lays out the dice, and OnWordChecked and ScoreCategory apply results.
 * The phase, pause and peeking flags are shared state from which UpdateControls works out what is
 * shown and enabled. Init must run first, since the other methods use its objects largely
 * unchecked.
 */
#include "words/WYachtDisplay.h"
#include "common/Random.h"
#include "dictionary/WordGamesHost.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/voksound.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "words/WYachtArea.h"
#include "words/WYachtCardScore.h"
#include "words/WYachtCatDisp.h"
#include "words/WYachtClearBtn.h"
#include "words/WYachtCup.h"
#include "words/WYachtDie.h"
#include "words/WYachtEnterBtn.h"
#include "words/WYachtFinalScoresDlg.h"
#include "words/WYachtKey.h"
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
#include "words/WYachtWordTotal.h"
#include "words/WYachtWorkArea.h"
#include "words/zadivuvez/WYachtCategory.h"
#include "words/zadivuvez/WYachtClient.h"
#include "words/zadivuvez/WYachtSettings.h"
#include "words/zadivuvez/WYachtState.h"

#include <cctype>
#include <cstdio>
#include <cstring>

// Set by the constructor and read by the dice when they handle events. The destructor clears it
// only if it still points to the display being deleted, so a newer display stays registered.
WYachtDisplay *gWYachtDisplay = nullptr;

namespace {
const int kCupX[4] = {97, 491, 491, 97}, kCupY[4] = {20, 20, 310, 310};
const int kRollItem = 3308002, kPauseItem = 3308005, kResumeItem = 3308006, kSaveItem = 100006,
          kRestoreItem = 100007;
void Assert(const char *expression, int line) { ReportAssert(expression, "wytdisp", line); }
Shell *TheShell() { return GetProductShell(); }
Random &Rng() { return wYachtRoom->Host()->Generator(); }
WYachtRoomScript *Script() { return wYachtRoom ? wYachtRoom->Script() : nullptr; }
} // namespace

WYachtDisplay::WYachtDisplay() { gWYachtDisplay = this; }

WYachtDisplay::~WYachtDisplay() {
  DeleteSeats();
  // The areas hold plain pointers to the dice, so they hide them and go before the dice are
  // deleted below.
  if (m_workArea)
    m_workArea->HideDice();
  delete m_workArea;
  if (m_letterArea)
    m_letterArea->HideDice();
  delete m_letterArea;
  delete m_sheet;
  for (WYachtDie *&die : m_dice) {
    if (die)
      die->HideFace();
    delete die;
    die = nullptr;
  }
  // The buttons are the main plane's controls: the plane takes them out and deletes them.
  vokPlane *plane = TheShell() ? TheShell()->GetMainPlane() : nullptr;
  for (vokButton *button : {static_cast<vokButton *>(m_pauseButton), static_cast<vokButton *>(m_clearButton),
                            static_cast<vokButton *>(m_enterButton)})
    if (button && plane)
      plane->RemoveButton(button);
  delete m_timer;
  // Init hands the list to the main plane, so it is removed through the plane; it is deleted
  // directly only when there is no plane.
  if (m_wordList && plane)
    plane->RemoveListBox(m_wordList, -1);
  else
    delete m_wordList;
  delete m_cup;
  delete m_frameView;
  delete m_marker;
  if (m_finalScores)
    m_finalScores->Close();
  if (gWYachtDisplay == this)
    gWYachtDisplay = nullptr;
}

void WYachtDisplay::DeleteSeats() {
  for (WYachtPlayer *&p : m_players) {
    delete p;
    p = nullptr;
  }
}

bool WYachtDisplay::IsHumanSeat(int seat) const {
  if (seat < 0 || seat > 3)
    return false;
  Shell *shell = TheShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  const int kind = player ? int(player->GetSettings()->kind) : 0;
  return kind == 2 || kind == 3;
}

void WYachtDisplay::PlaySound(int number) {
  m_lastSound = number;
  Shell *shell = TheShell();
  if (shell && shell->AreSoundEffectsOn())
    shell->PlaySound(number, nullptr, 0, -1, -1, 0);
}

// Does nothing for a seat that already exists, so Init and NextTurn can both call it. The seat
// indexes the array unchecked and must be 0 to 3.
void WYachtDisplay::MakeSeat(int seat) {
  if (m_players[seat])
    return;
  m_players[seat] = new WYachtPlayer(this);
  m_players[seat]->Init(seat, this);
  m_players[seat]->ShowScore();
}

namespace {
template <class B> B *MakeButton(B *button, int view, int x, int y) {
  if (Shell *shell = TheShell())
    if (vokPlane *plane = shell->GetMainPlane())
      plane->AddButton(button, -1, view, x, y, 10, "", 31, 31, 31, 31, 0);
  return button;
}
} // namespace

// Can run again for another game: table objects that already exist are kept, the game state is
// reset and a new lines script is made. Pass true for newButtons unless Clear and Enter exist
// already, because the UpdateControls call near the end uses both without a check.
void WYachtDisplay::Init(bool newButtons) {
  m_paused = 0;
  m_phase = WYDISP_NEWGAME;
  m_peeking = 0;
  m_rollRequested = 0;
  wYachtRoom->m_tableReady = 1;
  m_round = 0;
  m_idleTicks = 0;
  if (WYachtRoomScript *script = Script())
    script->StopRollAnimation();
  m_numPlayers = wYachtRoom->m_start.numPlayers < 1 ? 1 : wYachtRoom->m_start.numPlayers;
  if (!m_wordList) {
    m_wordList = new WYachtWordListDisp(this);
    if (vokPlane *plane = TheShell() ? TheShell()->GetMainPlane() : nullptr)
      plane->AddListBox(m_wordList, 0, 12043, 149, 234, 20, 0, 12047, 118, 139, 12046, 118, 0, 12042, 118, 19, 121,
                        118, 19, 17, 119, 3, 3, 112, 15, 10, 114, 114, 114, 166, 202, 240, 0);
    m_wordList->Attach();
  }
  for (int seat = 0; seat < m_numPlayers && seat < 4; ++seat)
    MakeSeat(seat);
  if (!m_cup) {
    m_cup = new WYachtCup(this);
    m_cup->Init(12010, 0, 0, 200, -1);
    m_cup->Attach();
  }
  m_cup->Hide();
  if (!m_frameView) {
    m_frameView = new vokView;
    m_frameView->Init(12034, 0, 0, 25, -1);
    m_frameView->Attach();
  }
  m_frameView->Show();
  if (!m_marker) {
    m_marker = new vokView;
    m_marker->Init(12048, 0, 0, 30, -1);
    m_marker->Attach();
  }
  m_marker->Hide();
  // With -1 here the first NextTurn lands on seat 0 without counting a round, and Doit can tell
  // that the opening turn is still on.
  m_curPlayer = m_prevPlayer = -1;
  if (!m_pauseButton)
    m_pauseButton = MakeButton(new WYachtPauseBtn(this), 12012, 8, 184);
  m_pauseButton->SetCels(4, 5, 6, 7);
  m_pauseButton->SetCel(4);
  if (newButtons) {
    if (!m_clearButton)
      m_clearButton = MakeButton(new WYachtClearBtn(this), 12014, 223, 165);
    if (!m_enterButton)
      m_enterButton = MakeButton(new WYachtEnterBtn(this), 12013, 151, 165);
  }
  if (!m_timer) {
    m_timer = new WYachtTimer(this);
    m_timer->Init(12041, 8, 184, 18, -1);
    m_timer->Attach();
    m_timer->SetLimit(7200);
  }
  if (!m_workArea) {
    m_workArea = new WYachtWorkArea(this);
    m_workArea->Init(320, 128, 145, 118, 1, -1);
    m_workArea->Attach();
    m_workArea->Show();
  }
  if (!m_letterArea) {
    m_letterArea = new WYachtLetterArea(this);
    m_letterArea->Init(150, 50, 230, 15, 1, -1);
  }
  if (!m_sheet) {
    m_sheet = new WYachtSheetDisp(this);
    m_sheet->Init(12029, 191, 133, 20, -1);
    m_sheet->Attach();
    m_sheet->SetPosition(191, 133);
  }
  for (int i = 0; i < 10; ++i)
    if (!m_dice[i]) {
      m_dice[i] = new WYachtDie(int16_t(i));
      m_dice[i]->Init(12008, 0, 0, 10, -1);
      m_dice[i]->Attach();
      m_dice[i]->Hide();
    }
  m_lines = new WYachtLinesScript;
  SetScript(m_lines);
  m_lines->SetNextState(1);
  m_talking = 0;
  m_acceptMessages = 1;
  if (m_players[0])
    m_sheet->SetSheet(m_players[0]->m_sheet);
  m_turnList.Clear();
  UpdateControls(0);
  m_cup->Hide(); // the controls' states are set; the cup comes with the first turn's update
}

void WYachtDisplay::RequestNewGame() {
  if (WYachtRoomScript *script = Script())
    script->QueueState(1, 1);
  wYachtRoom->m_restartRequested = 1;
  m_acceptMessages = 1;
  m_newGameRequested = 1;
}

// Stores the turn's dice, letters, marker and words on the seat's sheet; hasTurn then lets
// UpdateControls show dice and marker while that sheet is peeked at. It must run before the turn
// list is cleared and the marker hidden, as NextTurn does. A hidden marker is stored as -1, -1 and
// a die without a face as 0.
void WYachtDisplay::KeepTurn(int seat) {
  WYachtPlayer *p = seat >= 0 && seat < 4 ? m_players[seat] : nullptr;
  if (!p || !p->m_sheet)
    return;
  uint8_t faces[10];
  for (int i = 0; i < 10; ++i)
    faces[i] = uint8_t(m_dice[i] && m_dice[i]->GetFace() >= 0 ? m_dice[i]->GetFace() : 0);
  const bool marker = m_marker && m_marker->IsShown();
  p->m_sheet->KeepTurn(faces, GetDiceLetters(), marker ? m_marker->GetX() : -1, marker ? m_marker->GetY() : -1);
  // The sheet's KeepTurn copied its shared list; another list would miss the turn's words.
  WYachtWordList *list = p->m_sheet->TurnList();
  if (list && p->m_sheet->GetSharedList() != &m_turnList) {
    list->Clear();
    list->CopyFrom(&m_turnList);
  }
  p->m_sheet->hasTurn = 1;
}

// Copies the current player's scores, with the eight categories in 0 to 7 and the bonus in 8, for
// CheckScoreCache to compare against later.
void WYachtDisplay::CacheScores() {
  WYachtPlayer *p = m_curPlayer >= 0 ? m_players[m_curPlayer] : nullptr;
  if (!p || !p->m_sheet)
    return;
  for (int r = 0; r < 9; ++r) {
    WYachtCategory *c = r < 8 ? p->m_sheet->Category(r) : p->m_sheet->Bonus();
    if (c)
      m_catScores[r] = c->GetScore();
  }
  m_totalScore = p->m_sheet->GetPoints();
}

void WYachtDisplay::NextTurn() {
  if (m_curPlayer != -1) {
    m_phase = WYDISP_ROLL;
    m_rollRequested = 0;
    KeepTurn(m_curPlayer);
  }
  m_prevPlayer = m_curPlayer;
  // With two players the seats go 0, 1, 0, and m_round rises on that wrap; the step from -1 to 0
  // does not count.
  if (++m_curPlayer >= m_numPlayers) {
    m_curPlayer = 0;
    if (m_prevPlayer != -1)
      ++m_round;
  }
  m_computerScores = 0;
  if (!m_players[m_curPlayer])
    MakeSeat(m_curPlayer);
  CacheScores();
  for (WYachtDie *die : m_dice)
    die->active = 0;
  m_sheet->SetSheet(m_players[m_curPlayer]->m_sheet);
  m_timer->Start();
  m_wordList->Reset();
  m_turnList.Clear();
  m_workArea->ClearDice();
  UpdateControls(0);
  if (!IsHumanSeat(m_curPlayer))
    if (WYachtRoomScript *script = Script())
      script->QueueState(3, 120);
}

void WYachtDisplay::ShowRoll(const uint8_t faces[10]) { ShowRollFrom(faces, int(Rng().Next(10))); }

// Places the dice round the ten spots from start: with start 8, die 0 goes to spot 8, die 1 to
// spot 9 and die 2 to spot 0. A start outside 0 to 9 becomes 0. The faces stay hidden until
// ShowFace is called.
void WYachtDisplay::ShowRollFrom(const uint8_t faces[10], int start) {
  start = start < 0 || start > 9 ? 0 : start;
  // PutDieAt refuses a taken spot, so the dice of the last roll must be out first.
  m_letterArea->ClearDice();
  m_workArea->ClearDice();
  for (int i = 0; i < 10; ++i) {
    WYachtDie *die = m_dice[i];
    die->Roll(int16_t(faces[i] % 6), WYachtDie::kRedLook + int(Rng().Next(8)));
    int x = 0, y = 0;
    m_letterArea->GetSpotPosition(int16_t(start), &x, &y);
    die->MoveTo(x, y);
    die->SetArea(m_letterArea);
    die->SetSpot(int16_t(start));
    die->SetHomeSpot(int16_t(start));
    m_letterArea->PutDieAt(die, int16_t(start));
    start = (start + 1) % 10;
  }
}

// Letters come in die order, not in table order as GetLetters gives them. A die without a face
// puts a 0 in its place and so ends the string early.
const char *WYachtDisplay::GetDiceLetters() {
  for (int i = 0; i < 10; ++i)
    m_letters[i] = m_dice[i] ? m_dice[i]->GetLetter() : 0;
  m_letters[10] = 0;
  return m_letters;
}

void WYachtDisplay::OnWordChecked(const WYachtWordResult &result) {
  if (result.isWord && !result.rejected)
    AcceptWord(result.word);
  else if (result.isWord)
    PlaySound(1103);
  else
    PlaySound(1108);
  // Comes after AcceptWord, which still needs the dice in the word row to mark them used. With
  // option 8 the row is emptied whether or not the word counted.
  if (WYachtRoom::Option(8))
    m_workArea->ClearWord();
}

void WYachtDisplay::AcceptWord(const char *word) {
  if (!word || m_curPlayer < 0)
    return;
  m_turnList.AddWord(word);
  m_wordList->AddWord(word);
  if (WordGamesHost *host = WordGamesHost::Get())
    host->AddRecentWord(word);
  m_workArea->MarkWordLettersUsed();
  m_sheet->ShowPotentials();
  const int len = int(std::strlen(word));
  WYachtPlayer *p = m_players[m_curPlayer];
  const int card = p->m_sheet->GetScoreCard();
  // On card 1 a word of seven letters earns the 50-point bonus; on other cards it takes eight.
  if ((card == 1 && len >= 7) || (card != 1 && len >= 8)) {
    if (!m_peeking) {
      m_sheet->AwardBonus();
    } else {
      // While peeking, m_sheet may show someone else's sheet, so the bonus is written straight to
      // the current player's own. The cached scores get the same change, or CheckScoreCache would
      // report a mismatch.
      p->m_sheet->Bonus()->AddBonus();
      p->m_sheet->AddPoints(50);
      m_catScores[8] = p->m_sheet->Bonus()->GetScore();
      m_totalScore += 50;
      if (m_client)
        m_client->AddBonus();
    }
    p->m_score = int16_t(p->m_score + 50);
    p->ShowScore();
    // Gives 1105 for 7 or 8 letters, 1106 for 9 and 1107 for 10 or more.
    PlaySound(1097 + (len == 7 ? 8 : len > 10 ? 10 : len));
  } else {
    PlaySound(1101);
  }
  if (!m_peeking)
    m_sheet->Show();
}

// Scores a row for the current player and moves to the scored phase. Negative points ask the row
// to work out its own score, with a negative result counted as 0; points of 0 or more are taken as
// given. Row 8 is the bonus and may already hold a score, while the other rows are expected to be
// below 0. Returns the points written, or 0 when there is no such player or row.
int16_t WYachtDisplay::ScoreCategory(int16_t row, int16_t points) {
  WYachtPlayer *p = m_curPlayer >= 0 ? m_players[m_curPlayer] : nullptr;
  if (!p || row < 0 || row > 8)
    return 0;
  if (m_sheet->GetSheet() != p->m_sheet) {
    Assert("m_sheet->GetSheet() == m_players[m_curPlayer]->m_sheet", __LINE__);
    m_sheet->SetSheet(p->m_sheet);
  }
  WYachtCatDisp *cat = m_sheet->Row(row);
  if (!cat)
    return 0;
  if (points < 0) {
    points = cat->Rescore();
    if (points < 0)
      points = 0;
  } else {
    if (row != 8 && cat->GetScore() >= 0)
      Assert("m_sheet->m_categories[catNum]->GetScore() < 0", __LINE__);
    cat->SetScore(points);
  }
  cat->Box()->SetScore(points);
  cat->Box()->Draw(1);
  m_sheet->Total()->AddScore(points);
  m_sheet->Total()->Draw(1);
  m_timer->Stop();
  m_timer->Start();
  m_phase = WYDISP_SCORED;
  m_marker->SetPosition(cat->Box()->GetLeft() - 15, cat->Box()->GetTop() - 10);
  UpdateControls(0);
  p->m_score = int16_t(p->m_score + points);
  p->ShowScore();
  PlaySound(1104);
  return points;
}

// Goes on through the rows after a mismatch, so that each one is reported. With no current player
// there is nothing to compare and the result is true.
bool WYachtDisplay::CheckScoreCache() {
  WYachtPlayer *p = m_curPlayer >= 0 ? m_players[m_curPlayer] : nullptr;
  if (!p || !p->m_sheet)
    return true;
  bool ok = true;
  for (int r = 0; r < 9; ++r) {
    WYachtCategory *c = r < 8 ? p->m_sheet->Category(r) : p->m_sheet->Bonus();
    if (c && m_catScores[r] != c->GetScore()) {
      Assert("false", __LINE__);
      ok = false;
    }
  }
  if (m_totalScore != p->m_sheet->GetPoints()) {
    Assert("false", __LINE__);
    ok = false;
  }
  return ok;
}

// Sets what is visible and clickable from the phase, the pause, peeking and whose turn it is; the
// argument has no effect. Call it after changing one of these, or the table keeps its old state.
void WYachtDisplay::UpdateControls(int) {
  const bool human = CurrentIsHuman();
  WYachtMiniSheet *peeked = m_peeking ? m_sheet->GetSheet() : nullptr;
  const bool peekTurn = peeked && peeked->hasTurn;
  // Word list.
  if (m_paused && m_phase == WYDISP_WORDS)
    m_wordList->HideAll();
  else
    m_wordList->ShowAll();
  // Marker.
  const bool marker = m_phase == WYDISP_SCORED ||
                      (peekTurn && (m_phase == WYDISP_ROLL || m_phase == WYDISP_WORDS || m_phase == WYDISP_GAMEOVER));
  marker ? m_marker->Show() : m_marker->Hide();
  // Dice.
  const bool hideDice = ((m_phase == WYDISP_NEWGAME || m_phase == WYDISP_ROLL) && !peekTurn) ||
                        m_phase == WYDISP_SCORED || (m_phase == WYDISP_WORDS && m_paused);
  // Dice are hidden before a roll unless a kept turn is being peeked at, after scoring, and in a
  // paused word phase, so they cannot be studied while the timer is paused.
  for (WYachtDie *die : m_dice)
    hideDice ? die->HideFace() : die->ShowFace();
  if (m_sheet->GetSheet())
    m_sheet->Show();
  // The name blinks while a category is chosen (Doit); it stands in every other phase.
  if (m_phase != WYDISP_CHOOSE && m_sheet->Name())
    m_sheet->Name()->Show();
  // Buttons.
  if (m_phase == WYDISP_NEWGAME) {
    m_pauseButton->Hide();
    m_pauseButton->Disable();
    m_clearButton->Hide();
    m_enterButton->Hide();
  } else if (m_phase == WYDISP_WORDS) {
    const int dice = m_workArea->CountDice();
    // Enter needs three dice in the word row, Clear only one.
    if (!m_paused && human && dice > 0) {
      dice >= 3 ? m_enterButton->Enable() : m_enterButton->Disable();
      m_clearButton->Enable();
    } else {
      m_clearButton->Disable();
      m_enterButton->Disable();
    }
    m_pauseButton->Enable();
    m_pauseButton->Show();
    m_clearButton->Show();
    m_enterButton->Show();
  } else {
    m_pauseButton->Disable();
    m_clearButton->Disable();
    m_enterButton->Disable();
    m_pauseButton->Show();
    m_clearButton->Show();
    m_enterButton->Show();
  }
  if (m_phase == WYDISP_NEWGAME) {
    m_wordList->Key()->HideAll();
    m_timer->HideAll();
  } else {
    m_timer->Refresh();
  }
  for (WYachtPlayer *p : m_players)
    if (p && p->m_sheet)
      (m_paused || m_phase == WYDISP_NEWGAME) ? p->m_sheet->Hide() : p->m_sheet->Show();
  WYachtRoomScript *script = Script();
  // A roll view still up after the rolling has ended is taken down here, and the script's step
  // starts over.
  if (script && script->m_rollView && script->m_rollView->IsShown() && !script->m_rolling) {
    script->m_rollView->Hide();
    script->m_step = 0;
  }
  // Cup.
  if (m_curPlayer >= 0)
    m_cup->SetPosition(kCupX[m_curPlayer], kCupY[m_curPlayer]);
  switch (m_phase) {
  case WYDISP_GAMEOVER:
    // Replaces the seat position set above: after the game the cup has one fixed place and offers
    // a new game.
    m_cup->SetPosition(295, 95);
    m_cup->SetView(12010);
    m_cup->SetCel(0);
    m_cup->active = 1;
    m_cup->newGame = 1;
    m_cup->Show();
    break;
  case WYDISP_NEWGAME:
  case WYDISP_ROLL:
    // Once a roll is requested or running the cup is left as it is, so the same roll is not
    // offered a second time.
    if (!(script && script->m_rolling) && !m_rollRequested) {
      m_cup->SetView(12010);
      m_cup->SetCel(0);
      m_cup->active = 1;
      m_cup->Show();
    }
    break;
  default:
    m_cup->SetView(m_curPlayer == 1 || m_curPlayer == 2 ? 12037 : 12038);
    m_cup->SetCel(0);
    m_cup->active = 0;
    m_cup->Show();
    break;
  }
  const bool saving = m_phase == WYDISP_NEWGAME || m_phase == WYDISP_GAMEOVER || human;
  wYachtRoom->EnableMenuItem(kSaveItem, saving);
  wYachtRoom->EnableMenuItem(kRestoreItem, saving);
  if (!(m_phase == WYDISP_WORDS && human)) {
    m_clearButton->Disable();
    m_enterButton->Disable();
  }
  wYachtRoom->EnableMenuItem(kRollItem,
                             (m_phase == WYDISP_NEWGAME || (m_phase == WYDISP_ROLL && human)) && !m_rollRequested);
}

// Has no effect once the game is over. The flag must change before UpdateControls runs, which
// hides the dice and the word list in a paused word phase.
void WYachtDisplay::TogglePause() {
  if (wYachtRoom->IsGameOver())
    return;
  m_paused = m_paused ? 0 : 1;
  m_timer->SetPaused(m_paused != 0);
  if (m_paused) {
    m_pauseButton->SetCels(0, 1, 2, 3);
    m_pauseButton->SetCel(0);
    wYachtRoom->UpdateMenuItem(kResumeItem, kPauseItem);
  } else {
    m_pauseButton->SetCels(4, 5, 6, 7);
    m_pauseButton->SetCel(4);
    wYachtRoom->UpdateMenuItem(kPauseItem, kResumeItem);
  }
  UpdateControls(0);
}

// Returns whether the event is claimed. Letters and editing keys work only on a person's turn
// while the timer runs; the space bar also works without the timer, since it asks for the roll.
bool WYachtDisplay::HandleKey(vokEvent *e) {
  if (!e || e->type != kEventKeyTyped)
    return e && e->claimed;
  const bool timed = !wYachtRoom->IsGameOver() && m_timer && m_timer->IsRunning();
  if (!(timed || e->key == ' ') || !CurrentIsHuman())
    return e->claimed;
  if (e->key >= 'A' && e->key <= 'Z')
    e->key = uint8_t(e->key - 'A' + 'a');
  if (e->key >= 'a' && e->key <= 'z') {
    char letters[11];
    std::memcpy(letters, m_letterArea->GetLetters(), sizeof letters);
    const char wanted = char(e->key - 'a' + 'A');
    // The index in the copied letters is the spot, and empty spots hold a dash that no letter key
    // matches. Of two equal letters the one in the lower spot goes first.
    for (int16_t spot = 0; spot < 10; ++spot)
      if (letters[spot] == wanted) {
        e->claimed = true;
        m_diceTouched = 1;
        m_letterArea->MoveDieOut(spot);
        m_letterArea->ShowDice();
        m_workArea->ShowDice();
        return true;
      }
    return e->claimed;
  }
  switch (e->key) {
  case 13:
    if (m_enterButton && m_enterButton->IsEnabled())
      m_enterButton->DoClick();
    e->claimed = true;
    break;
  case 8:
  case 22:
  case 127:
    m_workArea->RemoveLastDie();
    m_letterArea->ShowDice();
    m_workArea->ShowDice();
    e->claimed = true;
    break;
  case 27:
    if (m_clearButton && m_clearButton->IsEnabled())
      m_clearButton->DoClick();
    e->claimed = true;
    break;
  case ' ':
    // Asks for a roll as a click on the cup does; m_rollRequested stops a repeated space from
    // asking twice.
    if ((m_phase == WYDISP_NEWGAME || m_phase == WYDISP_ROLL) && !m_rollRequested) {
      m_rollRequested = 1;
      m_cup->Hide();
      m_cup->active = 0;
      wYachtRoom->DisableMenuItem(kRollItem);
      m_client->RollDice();
    }
    break;
  default:
    break;
  }
  return e->claimed;
}

void WYachtDisplay::ShowFinalScores() {
  if (m_finalScores)
    return;
  m_finalScores = new WYachtFinalScoresDlg(this, true);
  m_finalScores->CreateControls();
  m_finalScores->Show();
}

void WYachtDisplay::Doit() {
  ++m_frameCount;
  if (m_paused || (wYachtRoom->IsGameOver() && m_phase != WYDISP_GAMEOVER))
    return;
  if (m_lines)
    m_lines->Doit();
  if (m_phase == WYDISP_GAMEOVER)
    return;
  // The first player of a game keeps everyone waiting.
  if (m_prevPlayer == -1) {
    const int16_t before = m_idleTicks;
    // The cap keeps the 16-bit counter from overflowing during a very long wait.
    if (m_idleTicks < 30000)
      ++m_idleTicks;
    // A line is spoken once the count has passed 900, no die has been touched and the timer is
    // past 300 ticks. The counter then starts over, so the next line needs as long a wait again.
    if (before > 900 && !m_diceTouched && m_timer && m_timer->GetTicks() > 300) {
      int16_t talker = -1;
      const int32_t line = ChooseSituation(0x40, 0, &talker);
      SayLine(line, talker);
      m_idleTicks = 0;
    }
  }
  // Flips the name every 30 frames, so one full blink takes 60. UpdateControls shows the name
  // again in the other phases.
  if (m_phase == WYDISP_CHOOSE && CurrentIsHuman() && m_frameCount % 30 == 0 && m_sheet->Name())
    m_sheet->Name()->IsShown() ? m_sheet->Name()->Hide() : m_sheet->Name()->Show();
}

// Returns the first seat with the highest score, or -1 when there are no seats. Scores of 120, 150
// and 150 give seat 1 and set tie to true. tie may be null.
int WYachtDisplay::WinnerSeat(bool *tie) const {
  int best = -1, seat = -1, count = 0;
  for (int i = 0; i < m_numPlayers && i < 4; ++i) {
    if (!m_players[i])
      continue;
    if (m_players[i]->m_score > best) {
      best = m_players[i]->m_score;
      seat = i;
      count = 1;
    } else if (m_players[i]->m_score == best) {
      ++count;
    }
  }
  if (tie)
    *tie = count > 1;
  return seat;
}
