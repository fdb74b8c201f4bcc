// The Zadi Vuvez table: the seats, the ten letter dice and their two areas, the cup, the big
// sheet, the word list, the timer and the buttons; it mirrors what the server reports and
// decides in each phase which controls are live.
#pragma once
#include "voklib/vokprop.h"
#include "words/zadivuvez/WYachtMessage.h"
#include "words/zadivuvez/WYachtWordList.h"

#include <cstdint>

class Player;
class WYachtArea;
class WYachtClearBtn;
class WYachtClient;
class WYachtCup;
class WYachtDie;
class WYachtEnterBtn;
class WYachtFinalScoresDlg;
class WYachtLetterArea;
class WYachtLinesScript;
class WYachtMiniSheet;
class WYachtPauseBtn;
class WYachtPlayer;
class WYachtSheetDisp;
class WYachtTimer;
class WYachtWordListDisp;
class WYachtWorkArea;
class vokEvent;
class vokView;
struct WYachtState;

class WYachtDisplay : public vokProp {
public:
  WYachtDisplay();
  ~WYachtDisplay() override;
  void Doit() override;

  void SetClient(WYachtClient *client) { m_client = client; }
  void SetAcceptMessages(bool on) { m_acceptMessages = on ? 1 : 0; }
  void Init(bool newButtons);
  void Reset(bool reinit);
  void Restore(const WYachtState &state);
  void SyncPlayers(const WYachtState &state, bool betweenGames);
  void RequestNewGame();
  void NextTurn();
  void ShowRoll(const uint8_t faces[10]);
  // Die 0 on the spot start, the others after it around the ten spots.
  void ShowRollFrom(const uint8_t faces[10], int start);
  const char *GetDiceLetters();
  void OnWordChecked(const WYachtWordResult &result);
  void AcceptWord(const char *word);
  int16_t ScoreCategory(int16_t row, int16_t points);
  bool CheckScoreCache();
  void UpdateControls(int);
  void TogglePause();
  bool HandleKey(vokEvent *event);
  void ShowFinalScores();
  void KeepTurn(int seat);
  bool IsHumanSeat(int seat) const;
  bool CurrentIsHuman() const { return m_curPlayer >= 0 && IsHumanSeat(m_curPlayer); }
  void PlaySound(int number);
  void CacheScores();
  // The seats by score, best first, for the final scores.
  int WinnerSeat(bool *tie) const;

  // Opponents' comments (kinds: a bit each, see WYachtComments.cpp); talker -1 any computer.
  int32_t ChooseSituation(uint8_t kinds, int16_t points, int16_t *talker);
  int32_t ChooseEventSituation(int16_t event, const char *word, const int16_t record[3], int16_t ticksLeft);
  // True when the line went to a character, which cues the lines script when it ends.
  bool SayLine(int32_t situation, int16_t talker);
  bool AllCategoriesGood();
  static int RollQuality(const char *letters);
  static int CountVowels(const char *letters);
  // A roll of mostly vowels or mostly consonants, or -1 (its quality decides then).
  static int32_t RollSituation(const char *letters, bool computerTurn);

  WYachtClient *m_client = nullptr;
  WYachtPlayer *m_players[4] = {};
  WYachtTimer *m_timer = nullptr;
  WYachtWorkArea *m_workArea = nullptr;
  WYachtLetterArea *m_letterArea = nullptr;
  WYachtSheetDisp *m_sheet = nullptr;
  WYachtWordListDisp *m_wordList = nullptr;
  WYachtClearBtn *m_clearButton = nullptr;
  WYachtEnterBtn *m_enterButton = nullptr;
  WYachtPauseBtn *m_pauseButton = nullptr;
  WYachtDie *m_dice[10] = {};
  WYachtCup *m_cup = nullptr;
  vokView *m_frameView = nullptr;
  vokView *m_marker = nullptr;
  int32_t m_catScores[9] = {};
  int32_t m_totalScore = 0;
  WYachtFinalScoresDlg *m_finalScores = nullptr;
  WYachtLinesScript *m_lines = nullptr;
  uint8_t m_winnerIsHuman = 0;
  int32_t m_winner = -1;
  int16_t m_idleTicks = 0;
  uint8_t m_diceTouched = 0, m_paused = 0, m_newGameRequested = 0, m_peeking = 0, m_rollRequested = 0;
  int16_t m_curPlayer = -1, m_prevPlayer = -1, m_numPlayers = 4;
  uint8_t m_acceptMessages = 0;
  int16_t m_round = 0;
  char m_letters[11] = {};
  int32_t m_phase = 0;
  uint8_t m_talking = 0;
  int32_t m_frameCount = 0;
  uint8_t m_computerScores = 0;
  int32_t m_lastSound = 0; // the last sound the table asked for
  // The turn's words with its letters: what the open categories score.
  WYachtWordList m_turnList;

private:
  void MakeSeat(int seat);
  void DeleteSeats();
};

extern WYachtDisplay *gWYachtDisplay;
