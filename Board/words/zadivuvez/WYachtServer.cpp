/*
 * Keeps the game's state record and moves the game on as a small state machine. Calls from the
 * room change the record or set serverState_; each Doit then carries out one step and posts its
 * outcome through the client. Scoring a category leads to the next player, and the end of the
 * eighth round to the statistics and the game-over message. The computer object holds the sheets
 * and the turn's word list for human seats too, so NewGame or SetSaveData must run before play.
 */
#include "words/zadivuvez/WYachtServer.h"

#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "words/zadivuvez/WYachtAI.h"
#include "words/zadivuvez/WYachtSettings.h"
#include "words/zadivuvez/WYachtSheet.h"
#include "words/zadivuvez/WYachtWordList.h"
#include "words/zadivuvez/ZadiVuvezHost.h"
#include "common/SaturatingAdd.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace wytsrv {

// Indexed by die, then face; GetDieLetter takes the face modulo 6, so each string must keep six
// letters.
const char *const kDieFaces[WYACHT_NUMDICE] = {"XQJZAG", "OOEEAA", "EEEAAA", "NITYOL", "BOWFUP",
                                               "TORMIG", "NLDUSR", "BCDTVS", "EFHISU", "KMPCHR"};

Server::Server(WYachtClient *client, ZadiVuvezHost *host) : client_(client), host_(host) {}

Server::~Server() = default;

void Server::Post(int32_t type, const void *payload) {
  if (client_)
    client_->PostMessage(type, payload);
}

// The message copies WYACHT_STATE_SIZE bytes, so it needs the serialized form and not the struct
// in memory. state_ must exist.
void Server::PostState(int32_t type) {
  uint8_t bytes[WYACHT_STATE_SIZE];
  state_->Write(bytes);
  Post(type, bytes);
}

// Zero-based level of the player to move: card 1 gives 0, card 3 gives 2. Without a state or a
// valid seat it is 0.
int16_t Server::Level() const {
  if (!state_ || state_->curPlayer < 0 || state_->curPlayer > 3)
    return 0;
  int card = state_->scoreCard[state_->curPlayer];
  return static_cast<int16_t>(card >= 1 && card <= 3 ? card - 1 : 0);
}

// Without a usable record the game starts from startRecord_, which Restart may have replaced.
// Seats beyond numPlayers are marked 0xFF and 0xFFFF. Scores are not set to open here but in the
// first Doit, which also announces the game.
void Server::NewGame(bool fromRecord, const WYachtStartRecord *record) {
  state_ = std::make_unique<WYachtState>();
  serverState_ = WYSRV_NEWGAME;
  const WYachtStartRecord &r = fromRecord && record ? *record : startRecord_;
  state_->numPlayers = r.numPlayers >= 1 && r.numPlayers <= 4 ? r.numPlayers : 1;
  for (int p = 0; p < 4; ++p) {
    bool seated = p < state_->numPlayers;
    state_->isHuman[p] = seated ? (r.isHuman[p] == 1 ? 1 : 0) : 0xFF;
    state_->scoreCard[p] = seated ? (r.scoreCard[p] >= 1 && r.scoreCard[p] <= 3 ? r.scoreCard[p] : 1) : 0xFFFF;
  }
  std::memset(state_->dieHome, 0xFF, sizeof state_->dieHome);
  // A new game starts its longest words afresh: the last game's were counted already.
  std::memset(longWords, 0, sizeof longWords);
  if (!computer_)
    computer_ = std::make_unique<WYachtAI>(this);
  computer_->Reset();
}

// Does one step per call, so the caller has to keep calling; in WYSRV_IDLE nothing happens until
// another call changes the state.
void Server::Doit() {
  if (!state_)
    return;
  WYachtState &s = *state_;
  switch (serverState_) {
  case WYSRV_NEWGAME: {
    for (int p = 0; p < 4; ++p) {
      // Columns 0 to 7 are the categories, open at -1. Column 8 adds up bonuses and so starts at
      // 0.
      for (int c = 0; c < 8; ++c)
        s.catScore[p][c] = -1;
      s.catScore[p][8] = 0;
    }
    s.curPlayer = 0;
    // The main player's settings, when there are any, override the cards taken from the start
    // record.
    if (uint8_t *block = host_ ? host_->MainPlayerSettings() : nullptr) {
      WYachtSettings settings;
      settings.Read(block);
      bool changed = false;
      for (int p = 0; p < s.numPlayers; ++p) {
        uint16_t card = static_cast<uint16_t>(settings.ScoreCard(p));
        changed |= card != s.scoreCard[p];
        s.scoreCard[p] = card;
      }
      if (changed)
        computer_->Reset(); // the sheets follow the cards
    }
    PostState(WYM_GAME_STARTED);
    serverState_ = WYSRV_IDLE;
    break;
  }
  case WYSRV_NEXTPLAYER: {
    // EndTurn runs while curPlayer still names the seat that has just finished.
    computer_->EndTurn();
    s.curPlayer++;
    if (host_) {
      char line[80];
      std::snprintf(line, sizeof line, "*** Incrementing player to %d on server side ***\n", s.curPlayer);
      host_->Trace(line);
    }
    // With two players, seat 1 is followed by 2, which wraps to seat 0 and raises the round.
    // Rounds 0 to 7 match the eight categories; on reaching 8 no turn is announced and the next
    // Doit ends the game.
    if (s.curPlayer >= s.numPlayers) {
      s.curPlayer = 0;
      s.round++;
      if (s.round >= 8) {
        serverState_ = WYSRV_GAMEOVER;
        break;
      }
    }
    s.turnWords[0] = 0;
    uint16_t cur = static_cast<uint16_t>(s.curPlayer);
    Post(WYM_TURN_STARTED, &cur);
    serverState_ = WYSRV_IDLE;
    break;
  }
  case WYSRV_COMPUTER:
    ComputerStep();
    break;
  // Reached through EndWordTime(true): the seat stays the same, and ScoreCategory moves the game
  // on later.
  case WYSRV_WAIT:
    serverState_ = WYSRV_IDLE;
    break;
  case WYSRV_GAMEOVER:
    UpdateStatistics();
    Post(WYM_GAME_OVER, nullptr);
    serverState_ = WYSRV_IDLE;
    break;
  // NewGame leaves WYSRV_NEWGAME behind, so the new game is announced by the following Doit.
  case WYSRV_RESTART: {
    uint16_t one = 1;
    Post(WYM_RESTARTING, &one);
    state_.reset();
    NewGame(false, nullptr);
    break;
  }
  default:
    break;
  }
}

// Faces are kept as numbers; GetDieLetter turns them into letters. Each die also goes back to the
// spot of its own number, out of the work area.
void Server::RollDice() {
  if (!state_)
    return;
  Random &rng = host_->Generator();
  for (int k = 0; k < WYACHT_NUMDICE; ++k) {
    state_->dieFace[k] = static_cast<uint8_t>(rng.Next(6));
    state_->dieInWork[k] = 0;
    state_->dieSpot[k] = static_cast<uint8_t>(k);
  }
  state_->turnEnded = 0;
  char line[64];
  std::snprintf(line, sizeof line, "Server::RollDice() for Player %d\n", state_->curPlayer);
  host_->Trace(line);
  Post(WYM_DICE_ROLLED, state_->dieFace);
}

void Server::SubmitWord(const char *word) {
  if (!state_ || !word)
    return;
  WYachtWordResult result = {};
  // The result starts zeroed and at most 10 characters are copied, so the eleventh byte stays NUL
  // and a longer word is cut.
  std::strncpy(result.word, word, 10);
  for (char &c : result.word)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  WordDictionary *dict = host_->Dictionary();
  result.isWord = dict && dict->IsWord(result.word, 1, true, 2) ? 1 : 0;
  if (result.isWord) {
    // AddWord comes first because it detects repeats: only a newly recorded word may enter the
    // longest words.
    result.rejected = computer_->AddWord(result.word, false, nullptr, state_->turnWords, sizeof state_->turnWords);
    if (!result.rejected)
      InsertLongWord(longWords[state_->curPlayer], result.word);
  }
  Post(WYM_WORD_CHECKED, &result);
}

// True means refused, which includes having no game. No dictionary check is made, no message is
// posted and longWords stays untouched.
bool Server::AddComputerWord(const char *word) {
  if (!state_ || !word)
    return true;
  return computer_->AddWord(word, false, nullptr, state_->turnWords, sizeof state_->turnWords) != 0;
}

// An invalid category or negative points record nothing, yet the turn still passes on. Commit and
// Count read the turn's word list, so they run here, before the next Doit calls EndTurn.
void Server::ScoreCategory(int16_t category, int16_t points) {
  if (state_ && category >= 0 && category < 8 && points >= 0) {
    int p = state_->curPlayer;
    state_->catScore[p][category] = points;
    CountUp(state_->total[p], points);
    if (WYachtSheet *sheet = computer_->Sheet(p))
      sheet->Category(category)->Commit();
    int words = computer_->WordList()->Count();
    // mostWords holds 8 signed bits: 130 words are stored as 127 instead of wrapping to -126.
    if (words > 127)
      words = 127;
    if (words > state_->mostWords[p])
      state_->mostWords[p] = static_cast<int8_t>(words);
  }
  serverState_ = WYSRV_NEXTPLAYER;
}

// The bonus goes into the total, column 8 and the sheet, which have to stay in step. The turn goes
// on.
void Server::AddBonus() {
  if (!state_)
    return;
  int p = state_->curPlayer;
  CountUp(state_->total[p], 50);
  CountUp(state_->catScore[p][8], 50);
  if (WYachtSheet *sheet = computer_->Sheet(p))
    sheet->Bonus()->AddBonus();
}

void Server::EndWordTime(bool wait) {
  if (!state_)
    return;
  state_->turnEnded = 1;
  serverState_ = wait ? WYSRV_WAIT : WYSRV_NEXTPLAYER;
}

void Server::SetComputerTurn(bool on) { serverState_ = on ? WYSRV_COMPUTER : WYSRV_IDLE; }

// Sets only the step; it is carried out by a Doit made while the server is in WYSRV_COMPUTER.
void Server::ComputerScore() {
  if (computer_)
    computer_->SetStep(WYAI_SCORE);
}

void Server::ComputerStep() {
  if (computer_)
    computer_->Doit();
}

void Server::SetPlayers(const WYachtStartRecord *record, bool gameOver, bool wasHuman) {
  if (!state_ || !record || record->numPlayers < 1 || record->numPlayers > 4)
    return;
  WYachtState &s = *state_;
  s.numPlayers = record->numPlayers;
  if (s.curPlayer >= s.numPlayers) {
    // The seat to move left as the round's last: its turn closes the round, as the next
    // player step would, and the turn under way goes to seat 0 of the next round.
    s.curPlayer = 0;
    if (!gameOver && ++s.round >= 8) {
      s.round = 8;
      serverState_ = WYSRV_GAMEOVER;
    }
  }
  // A computer takes over a turn that a human began: it looks for words in the time left, or goes
  // straight to scoring at 0. The step then waits in WYSRV_IDLE for SetComputerTurn. curPlayer was
  // brought into range above, so it can index the record.
  if (!gameOver && record->isHuman[s.curPlayer] != 1 && wasHuman) {
    serverState_ = WYSRV_IDLE;
    computer_->SetTimeLeft(record->timeLeft);
    computer_->SetStep(record->timeLeft == 0 ? WYAI_SCORE : WYAI_FIND);
  }
  for (int p = 0; p < 4; ++p) {
    bool seated = p < s.numPlayers;
    s.isHuman[p] = seated ? (record->isHuman[p] == 1 ? 1 : 0) : 0xFF;
    s.scoreCard[p] = seated ? (record->scoreCard[p] >= 1 && record->scoreCard[p] <= 3 ? record->scoreCard[p] : 1)
                            : 0xFFFF;
  }
  if (gameOver && computer_)
    computer_->Reset();
  PostState(WYM_PLAYERS_CHANGED);
}

// Takes effect at the next Doit; a null record repeats the last start settings.
void Server::Restart(const WYachtStartRecord *record) {
  if (record)
    startRecord_ = *record;
  serverState_ = WYSRV_RESTART;
}

// The buffer works both ways: on entry it must hold a full state record with the room's dice
// layout, options and cards. Those are merged into the live state, and the whole record is written
// back over it.
void Server::GetSaveData(uint8_t *buffer, uint16_t timeLeft) {
  if (!state_ || !buffer)
    return;
  WYachtState room;
  room.Read(buffer);
  WYachtState &s = *state_;
  s.timeLeft = timeLeft;
  std::memcpy(s.dieInWork, room.dieInWork, 10);
  std::memcpy(s.dieSpot, room.dieSpot, 10);
  std::memcpy(s.dieHome, room.dieHome, 10);
  std::memcpy(s.dieUsed, room.dieUsed, 10);
  s.displayPhase = room.displayPhase == 4 ? 1 : room.displayPhase;
  s.optClearWord = room.optClearWord;
  s.optReturnDice = room.optReturnDice;
  s.optPopupHelp = room.optPopupHelp;
  std::memcpy(s.scoreCard, room.scoreCard, sizeof s.scoreCard);
  std::memcpy(s.longWords, longWords, sizeof longWords);
  s.Write(buffer);
}

// The check comes before any change, so a refused blob leaves the running game alone.
bool Server::SetSaveData(const uint8_t *buffer) {
  if (!WYachtState::Check(buffer))
    return false;
  if (!state_)
    state_ = std::make_unique<WYachtState>();
  state_->Read(buffer);
  WYachtState &s = *state_;
  if (!computer_)
    computer_ = std::make_unique<WYachtAI>(this);
  computer_->Restore(s);
  std::memset(longWords, 0, sizeof longWords);
  // Only seated players' words are taken over; the other rows stay cleared.
  for (int p = 0; p < s.numPlayers; ++p)
    std::memcpy(longWords[p], s.longWords[p], sizeof longWords[p]);
  serverState_ = WYSRV_IDLE;
  PostState(WYM_RESTORED);
  return true;
}

// Die 3 showing face 2 gives the T of NITYOL. A bad die number or a missing state is reported and
// answered with A.
char Server::GetDieLetter(int16_t dieNo) {
  if (dieNo < 0 || dieNo >= WYACHT_NUMDICE || !state_) {
    if (host_)
      host_->Assert("dieNo >= 0 && dieNo < WYACHT_NUMDICE", "wytsrv", __LINE__);
    return 'A';
  }
  return kDieFaces[dieNo][state_->dieFace[dieNo] % 6];
}

void Server::UpdateStatistics() {
  if (!state_)
    return;
  WYachtState &s = *state_;
  int best = 0, winners[4], numWinners = 0;
  for (int p = 0; p < s.numPlayers; ++p) {
    // A higher total empties the list and an equal one joins it: 120, 150, 150 leaves seats 1 and
    // 2 as joint winners. If all totals are 0, every seat ties.
    if (s.total[p] > best) {
      best = s.total[p];
      numWinners = 0;
      winners[numWinners++] = p;
    } else if (s.total[p] == best) {
      winners[numWinners++] = p;
    }
  }
  for (int p = 0; p < s.numPlayers; ++p) {
    if (s.isHuman[p] == 0 || s.isHuman[p] == 0xFF)
      continue;
    int L = s.scoreCard[p] - 1;
    uint8_t *block = host_->SeatSettings(p);
    if (!block || L < 0 || L > 2)
      continue;
    WYachtSettings st;
    st.Read(block);
    // Must be read before CountGame raises the counts; it lets the first game at a level set the
    // low score whatever was stored there.
    bool firstAtLevel = st.soloGames[L] + st.multiGames[L] == 0;
    bool among = false;
    for (int i = 0; i < numWinners; ++i)
      among |= winners[i] == p;
    st.CountGame(L, s.numPlayers == 1, numWinners == 1 && among, numWinners > 1 && among);
    int16_t total = s.total[p];
    if (total > st.highScore[L])
      st.highScore[L] = total;
    if (total < st.lowScore[L] || firstAtLevel)
      st.lowScore[L] = total;
    // Column 8 holds 50 per bonus, so 100 there counts as 2.
    st.AddScore(L, total, s.catScore[p][7] > 0, s.catScore[p][8] / 50);
    if (s.mostWords[p] > st.mostWords)
      st.mostWords = s.mostWords[p];
    if (s.catScore[p][6] > st.bestScorer[L])
      st.bestScorer[L] = s.catScore[p][6];
    // With no stored words the whole table is copied; otherwise the words are merged one by one,
    // skipping empty slots.
    if (st.longWords[0][0] == 0)
      std::memcpy(st.longWords, longWords[p], sizeof st.longWords);
    else
      for (int k = 0; k < 5; ++k)
        if (longWords[p][k][0])
          InsertLongWord(st.longWords, longWords[p][k]);
    // The block must be updated before the host is told to write the player.
    st.Write(block);
    host_->WritePlayer(p);
  }
}

} // namespace wytsrv
