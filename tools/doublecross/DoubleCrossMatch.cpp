/*
 * Plays one seeded game with the computer moving for the seats and writes its transcript.
 * PlayDoubleCrossGame steps the client in a loop and drains its messages after each step: a turn
 * message writes the state, has a passed turn searched for held plays and saves the game for the
 * next search, while a play report is decoded, counted and hashed. MatchHost lends the client its
 * clock, generator, dictionary and settings and gathers assertions as text, so it must outlive the
 * client. The data folder stays current for the whole game, because files are opened by relative
 * names.
 */
#include "tools/doublecross/DoubleCrossMatch.h"
#include "tools/doublecross/DoubleCrossHeldPlays.h"

#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossEngine.h"
#include "doublecross/rules/DblCrossExcludedWords.h"
#include "doublecross/rules/DblCrossHost.h"
#include "doublecross/rules/DblCrossReport.h"
#include "doublecross/rules/DblCrossServer.h"
#include "doublecross/rules/DblCrossSettings.h"
#include "doublecross/rules/DblCrossState.h"
#include "win32/files.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>

namespace {

class MatchHost : public DblCrossHost {
public:
  // Spreads the Seed() sequences of neighbouring games: seed 1 starts at 7919 and seed 2 at 15838,
  // each going up by one a call.
  explicit MatchHost(uint32_t seed) : random(seed), seed_(seed * 7919u) {}
  WordDictionary *Dictionary() override { return &dictionary; }
  Random &Generator() override { return random; }
  uint8_t *MainPlayerSettings() override { return main; }
  // Seat 0 alone has a record here; the other seats get null.
  uint8_t *SeatSettings(int seat) override { return seat == 0 ? seatZero : nullptr; }
  // With ticksPerRead at 0 the clock stands still within a step and the game loop moves it.
  // Otherwise it moves before it answers, so that code reading it during one step sees time pass.
  uint32_t Ticks() override {
    ticks += ticksPerRead;
    return ticks;
  }
  // An assertion does not stop the game; its text is gathered here and handed over in the result.
  void Assert(const char *expression, const char *unit, int line) override {
    asserts += std::string(unit) + ": " + expression + " (" + std::to_string(line) + ")\n";
  }
  uint32_t Seed() override { return seed_++; }
  bool IsExcludedWord(const std::string &upper) override { return excluded.Has(upper); }

  Random random;
  DblCrossExcludedWords excluded; // the data folder's list, when it has one
  WordDictionary dictionary{&random};
  uint8_t main[DBLCROSS_SETTINGS_SIZE] = {};
  uint8_t seatZero[DBLCROSS_SETTINGS_SIZE] = {};
  uint32_t ticks = 0;
  int ticksPerRead = 0;
  std::string asserts;

private:
  uint32_t seed_;
};

// Changes the current folder for the length of a scope. That folder belongs to the whole process,
// so games with different data folders must not overlap in one process.
class CurrentFolder {
public:
  explicit CurrentFolder(const std::string &folder) {
    char current[1024] = {};
    GetCurrentDirectoryA(sizeof current, current);
    previous_ = current;
    // The path is made absolute before the switch, so a relative folder is resolved against the
    // old current folder.
    SetCurrentDirectoryA(compat::WindowsPath(std::filesystem::absolute(folder).string()).c_str());
  }
  ~CurrentFolder() { SetCurrentDirectoryA(previous_.c_str()); }

private:
  std::string previous_;
};

// Two lowercase digits a byte, high half first: 0x4F is written as 4f.
void Hex(std::ostream &out, const uint8_t *b, int n) {
  static const char *digits = "0123456789abcdef";
  for (int i = 0; i < n; ++i)
    out << digits[b[i] >> 4] << digits[b[i] & 15];
}

void DrawBoard(std::ostream &out, const DblCrossState &s) {
  for (int y = 0; y < 15; ++y) {
    out << "  ";
    for (int x = 0; x < 15; ++x) {
      uint8_t c = s.Cell(x, y);
      char ch = '.';
      if (CellIsLetter(c)) {
        ch = s.Letter(x, y);
        // A letter that is not yet stable is drawn in lower case, so Q becomes q.
        if (!s.IsStable(x, y))
          ch = static_cast<char>(ch - 'A' + 'a');
      } else if (c == DBL_BOMB_SPACE) {
        ch = '*';
      } else if (c == DBL_BONUS_SPACE) {
        ch = '$';
      } else if (c == DBL_MYSTERY_SPACE) {
        ch = '?';
      } else if (c == DBL_BLOCK_SPACE) {
        ch = '#';
      }
      out << ch;
    }
    out << "\n";
  }
}

// Writes one line: the tag, the number of tiles in the bag and the state record in hex. The server
// must already have a state.
void Snapshot(std::ostream &out, const char *tag, DblCrossServer *server) {
  uint8_t bytes[DBLCROSS_STATE_SIZE];
  server->GetState()->Write(bytes);
  out << tag << " " << server->GetBag()->Size() << " ";
  Hex(out, bytes, DBLCROSS_STATE_SIZE);
  out << "\n";
}

// The plays a seat held at its turn's start, as a HELD line; gives their numbers.
void WriteHeld(std::ostream &out, DoubleCrossHeldPlays &finder, const uint8_t *saved, int seat, const char *rack,
               int *held, int *own) {
  // The finder searches for the current seat of the saved game, so the save must date from before
  // the pass; afterwards the next seat is the current one.
  const std::vector<DoubleCrossHeldPlay> plays = finder.Find(saved);
  *held = static_cast<int>(plays.size());
  *own = 0;
  std::string list;
  for (const DoubleCrossHeldPlay &p : plays) {
    *own += p.ownVocabulary;
    // The suffix a means across and d down; a minus follows a word outside the seat's own
    // vocabulary, as in CRANE(3,7)a-.
    list += " " + p.word + "(" + std::to_string(p.x) + "," + std::to_string(p.y) + (p.dir == 2 ? ")a" : ")d") +
            (p.ownVocabulary ? "" : "-");
  }
  out << "HELD seat=" << seat << " rack=" << std::string(rack, 6) << " held=" << *held << " own=" << *own << list
      << "\n";
}

// The earlier result comes in as h, so a chain of calls depends on the order of the blocks as well
// as on their bytes.
uint64_t Fnv(uint64_t h, const uint8_t *b, size_t n) {
  for (size_t i = 0; i < n; ++i)
    h = (h ^ b[i]) * 1099511628211ull;
  return h;
}

} // namespace

DoubleCrossMatchResult PlayDoubleCrossGame(const std::string &dataFolder, const DoubleCrossMatchOptions &o,
                                           std::ostream &out) {
  // Declared first, so that it is in force before a file is opened and is undone last, after the
  // client and the host are gone.
  CurrentFolder here(dataFolder);
  DoubleCrossMatchResult result;
  MatchHost host(o.seed);
  host.ticksPerRead = o.ticksPerRead;
  // A folder without the list is accepted; a list that is there but cannot be read counts as an
  // assertion.
  if (FILE *file = compat::OpenFile(".\\excluded-words.txt", "rb")) {
    if (!host.excluded.Read(file))
      host.asserts += "excluded-words.txt unreadable\n";
    std::fclose(file);
  }
  DblCrossSettings settings;
  settings.skill = static_cast<uint8_t>(o.skill);
  settings.timeLimit = static_cast<uint16_t>(o.timeLimit);
  settings.numPlayers = static_cast<uint16_t>(o.seats);
  if (o.allOptions) {
    settings.directionalBombs = 1;
    settings.blockSpaces = 1;
    settings.gridMode = o.gridMode ? 1 : 0;
  }
  // Both blocks must be filled before the client starts, because the host hands them out as
  // pointers.
  settings.Write(host.main);
  DblCrossSettings().Write(host.seatZero);
  DblCrossPlayerBlock block;
  block.numPlayers = static_cast<int16_t>(o.seats);
  // Seats out of play get 0xFF. Two seats with seat 0 counted as a person give 1, 0, 0xFF, 0xFF.
  for (int p = 0; p < 4; ++p)
    block.playerKind[p] = p < o.seats ? (p == 0 && o.seatZeroHuman ? 1 : 0) : 0xFF;

  auto client = std::make_unique<DblCrossClient>(&host);
  client->StartGame(true, &block);
  out << "GAME seed=" << o.seed << " seats=" << o.seats << " skill=" << o.skill << " options=" << o.allOptions
      << " grid=" << o.gridMode << "\n";
  uint64_t hash = 1469598103934665603ull;
  bool over = false, endedByPasses = false;
  int guard = 0, turnTicks = 0, passRounds = 0;
  std::unique_ptr<DoubleCrossHeldPlays> finder;
  if (o.findHeldPlays)
    finder = std::make_unique<DoubleCrossHeldPlays>(host.main);
  uint8_t turnStart[DBLCROSS_SAVED_SIZE] = {};
  int lastSeat = -1, lastHeld = -1, lastOwn = -1;
  char lastRack[6] = {};
  std::ostringstream turnTrace; // a turn's trace, kept until it is known whether it passed
  // The step count stops a game that no longer gets anywhere, the turn count one that goes on too
  // long. Either way over stays false and the ending is "limit".
  while (!over && ++guard < 400000 && result.turns < 1500) {
    DblCrossServer *server = client->GetServer();
    // Taken before the step because Doit may change the state; it is written if the step brings a
    // play report.
    std::string before;
    if (server->GetState()) {
      std::ostringstream snap;
      Snapshot(snap, "BEFORE", server);
      before = snap.str();
    }
    ++host.ticks;
    ++turnTicks;
    // The limit is in seconds and the count in sixtieths: 30 seconds with 100 ticks spent leaves
    // 1700. Without a limit it is -1.
    int32_t ticksLeft = o.timeLimit ? o.timeLimit * 60 - turnTicks : -1;
    if (o.timeLimit && ticksLeft <= 0 && server->GetServerState() == DSS_COMPUTER) {
      client->SetTurnTimerRunning(false);
      ticksLeft = 0;
    }
    client->Doit(ticksLeft);
    while (auto m = client->PopMessage()) {
      const int type = m->GetType();
      // Fetched again for each message, since a restore below replaces the client and its server
      // with it.
      server = client->GetServer();
      if (o.checkEverySave && server->GetState()) {
        uint8_t blob[DBLCROSS_SAVED_SIZE] = {};
        blob[22] = 1; // the room's phase: in progress
        client->SaveGame(blob, 0);
        if (!DblCrossSavedState::Check(blob, DBLCROSS_SAVED_SIZE))
          host.asserts += "saved game refused after message " + std::to_string(type) + " in turn " +
                          std::to_string(result.turns) + "\n";
      }
      switch (type) {
      case DCM_GAME_STARTED:
      case DCM_TURN_STARTED:
      case DCM_RESTORED: {
        // A restored message carries 12 bytes ahead of its state record; the other two begin with
        // the record.
        const uint8_t *bytes = m->GetPayload() + (type == DCM_RESTORED ? 12 : 0);
        DblCrossState s;
        s.Read(bytes);
        const bool passed = type == DCM_TURN_STARTED && (s.turnEnd == 1 || s.turnEnd == 2);
        // The buffer holds the trace of the turn that has just ended. It is written if that turn
        // passed and emptied in either case, ready for the next turn.
        if (o.trace == DoubleCrossMatchOptions::kTracePasses && passed)
          out << turnTrace.str();
        turnTrace.str("");
        lastHeld = lastOwn = -1;
        // This must run before turnStart, lastSeat and lastRack are filled again below: here they
        // still describe the seat that passed.
        if (finder && passed && lastSeat >= 0)
          WriteHeld(out, *finder, turnStart, lastSeat, lastRack, &lastHeld, &lastOwn);
        out << (type == DCM_GAME_STARTED ? "STARTED" : type == DCM_RESTORED ? "RESTORED" : "TURN") << " "
            << server->GetBag()->Size() << " ";
        Hex(out, bytes, DBLCROSS_STATE_SIZE);
        out << "\n";
        if (o.drawBoards)
          DrawBoard(out, s);
        if (type == DCM_TURN_STARTED)
          ++result.turns;
        turnTicks = 0;
        // Everybody passed in a row: play goes on while the bag has tiles, for at most five
        // such rounds, as a person at the table would let it.
        if (type == DCM_TURN_STARTED && s.gameOver) {
          // The count runs through the whole game and is not reset by a play: four rounds are
          // cleared and the fifth ends the game. An empty bag ends it at once.
          if (s.bagCount > 0 && ++passRounds < 5) {
            client->ClearPasses();
          } else {
            client->EndGame();
            endedByPasses = true;
            result.tilesLeft = s.bagCount;
            result.lastPasser = lastSeat;
            result.lastPasserHeld = lastHeld;
            result.lastPasserOwn = lastOwn;
            // Leaves the switch, so no further computer turn is started. The loop itself ends when
            // the game-over message sets over.
            break;
          }
        }
        if (type == DCM_TURN_STARTED && result.turns == o.saveRestoreAtTurn) {
          uint8_t blob[DBLCROSS_SAVED_SIZE] = {};
          client->SaveGame(blob, 0);
          out << "SAVED ";
          Hex(out, blob, DBLCROSS_SAVED_SIZE);
          out << "\n";
          // From here on client is the restored one, and the trace, the save and the computer's
          // turn below are set up on it.
          client = std::make_unique<DblCrossClient>(&host);
          if (!client->RestoreGame(blob, DBLCROSS_SAVED_SIZE))
            host.asserts += "restore refused\n";
          server = client->GetServer();
        }
        if (type == DCM_TURN_STARTED && result.turns == o.reseedAtTurn)
          host.random.Seed(o.seed + 12345);
        // The opening state is turn 0 and the first turn message turn 1. The negative trace
        // choices therefore cannot match a turn.
        const int turn = type == DCM_TURN_STARTED ? result.turns : 0;
        std::ostream *trace = o.trace == DoubleCrossMatchOptions::kTraceAll || o.trace == turn ? &out
                              : o.trace == DoubleCrossMatchOptions::kTracePasses           ? &turnTrace
                                                                                           : nullptr;
        client->GetServer()->GetEngine()->SetTrace(trace);
        if (finder) {
          // Saved before the computer may move, so the finder later sees the rack and board the
          // seat began with.
          client->SaveGame(turnStart, 0);
          lastSeat = s.curPlayer;
          std::memcpy(lastRack, s.rack[s.curPlayer], 6);
        }
        client->SetComputerTurn(true);
        break;
      }
      case DCM_PLAY_REPORT: {
        const DblCrossPlayReport *r = m->GetReport();
        ++result.reports;
        hash = Fnv(hash, r->steps.data(), r->steps.size());
        out << before;
        out << "REPORT " << r->stableX << " " << r->stableY << " " << r->crossLength << " " << int(r->canUndo)
            << " ";
        Hex(out, r->steps.data(), static_cast<int>(r->steps.size()));
        out << "\n";
        int pos = 0;
        DblCrossStep step;
        while (ReadStep(r->steps.data(), r->length, &pos, &step)) {
          out << "  step " << step.kind << " (" << step.x << "," << step.y << ") p" << step.player << " "
              << step.value16 << "/" << int(step.value8) << " " << step.text << "\n";
          result.words += step.kind == DCS_WORD;
          if (step.kind == DCS_PLACE) {
            // A placed value of 27 counts as a bomb and another value as a tile, so the two totals
            // add up to the place steps.
            result.tilesPlayed += step.value8 != 27;
            result.bombsPlayed += step.value8 == 27;
          }
        }
        Snapshot(out, "AFTER", server);
        break;
      }
      case DCM_RACK_EXCHANGED:
        ++result.exchanges;
        // The number is stored low byte first: bytes 5 and 1 give 261.
        out << "EXCHANGED " << (m->GetPayload()[0] | m->GetPayload()[1] << 8) << "\n";
        break;
      case DCM_GAME_OVER:
        ++result.gameOvers;
        over = true;
        Snapshot(out, "OVER", server);
        break;
      default:
        break;
      }
    }
  }
  DblCrossServer *server = client->GetServer();
  // The engine may still point at turnTrace, which is destroyed before the client is.
  server->GetEngine()->SetTrace(nullptr);
  result.ending = !over ? "limit" : endedByPasses ? "all-passed" : "bag-empty";
  // After a game ended by passes the number was already taken from the state at that moment.
  if (!endedByPasses)
    result.tilesLeft = static_cast<int>(server->GetBag()->Size());
  for (int p = 0; p < o.seats; ++p)
    result.scores.push_back(server->GetState()->score[p]);
  result.seatZeroBlock.assign(host.seatZero, host.seatZero + DBLCROSS_SETTINGS_SIZE);
  result.asserts = host.asserts;
  result.slices = server->GetEngine()->Slices();
  result.transcriptHash = std::to_string(hash);
  if (o.seatZeroHuman) {
    out << "BLOCK ";
    Hex(out, host.seatZero, DBLCROSS_SETTINGS_SIZE);
    out << "\n";
  }
  out << "ENDED " << result.ending << " tiles=" << result.tilesLeft << " turns=" << result.turns;
  if (endedByPasses && finder)
    out << " last=" << result.lastPasser << " held=" << result.lastPasserHeld << " own=" << result.lastPasserOwn;
  out << "\n";
  out << "END " << result.turns << " turns\n";
  return result;
}
