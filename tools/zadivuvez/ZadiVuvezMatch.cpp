/*
 * Plays one game between computer seats by driving a WYachtClient from a message loop, with a host
 * that supplies the random numbers, the dictionary and the settings block. A start or turn message
 * marks a roll as due; the roll is made once the queue is empty, and the computer's words and
 * score then come back as messages that are answered in turn. Each stage adds a line to the
 * transcript, and the counters and totals go into the result.
 */
#include "tools/zadivuvez/ZadiVuvezMatch.h"

#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "win32/files.h"
#include "words/zadivuvez/WYachtAI.h"
#include "words/zadivuvez/WYachtClient.h"
#include "words/zadivuvez/WYachtServer.h"
#include "words/zadivuvez/WYachtSettings.h"
#include "words/zadivuvez/WYachtWordList.h"
#include "words/zadivuvez/ZadiVuvezHost.h"

#include <cstring>
#include <filesystem>

namespace {

class MatchHost : public ZadiVuvezHost {
public:
  // The multiplication spaces the search seeds of neighbouring games: seed 1 starts at 7919 and
  // seed 2 at 15838, so their runs meet only after 7919 searches. Large seeds wrap, which is well
  // defined for unsigned values.
  explicit MatchHost(uint32_t seed) : random(seed), searchSeed(seed * 7919u) {
    WYachtSettings defaults;
    defaults.Write(main);
  }
  WordDictionary *Dictionary() override { return &dictionary; }
  Random &Generator() override { return random; }
  uint8_t *MainPlayerSettings() override { return main; }
  uint8_t *SeatSettings(int) override { return nullptr; }
  void Assert(const char *expression, const char *unit, int) override {
    asserts += std::string(unit) + ": " + expression + "\n";
  }
  uint32_t SearchSeed() override { return searchSeed++; }

  Random random;
  // The dictionary's load reseeds its generator from the clock, as the game's does; a
  // generator of its own keeps that out of the seeded game.
  Random dictionaryRandom{1};
  WordDictionary dictionary{&dictionaryRandom};
  uint8_t main[WYACHT_SETTINGS_SIZE] = {};
  uint32_t searchSeed;
  std::string asserts;
};

class CurrentFolder {
public:
  // The old folder is saved first so that the destructor can restore it. A relative folder is
  // resolved against that old folder, before the switch.
  explicit CurrentFolder(const std::string &folder) {
    char current[1024] = {};
    GetCurrentDirectoryA(sizeof current, current);
    previous_ = current;
    SetCurrentDirectoryA(compat::WindowsPath(std::filesystem::absolute(folder).string()).c_str());
  }
  ~CurrentFolder() { SetCurrentDirectoryA(previous_.c_str()); }

private:
  std::string previous_;
};

} // namespace

ZadiVuvezMatchResult PlayZadiVuvezGame(const std::string &dataFolder, uint32_t seed, const std::vector<int> &cards,
                                       std::ostream &out) {
  // Declared before the host and the client, so it is destroyed after them and the data folder
  // stays current for their whole life.
  CurrentFolder here(dataFolder);
  ZadiVuvezMatchResult result;
  MatchHost host(seed);
  WYachtSettings settings;
  settings.Read(host.main);
  WYachtStartRecord record;
  record.numPlayers = static_cast<int16_t>(cards.size());
  for (size_t p = 0; p < cards.size() && p < 4; ++p) {
    record.isHuman[p] = 0;
    record.scoreCard[p] = static_cast<uint16_t>(cards[p]);
    settings.scoreCard[p] = static_cast<int16_t>(cards[p]);
  }
  // The cards must be in the host's block before the client is built on that host.
  settings.Write(host.main);
  WYachtClient client(&host);
  client.StartGame(true, &record);
  out << "GAME " << seed << " " << cards.size();
  for (int c : cards)
    out << " " << c;
  out << "\n";

  bool turnDue = false, over = false;
  int guard = 0;
  // The guard ends a game that stalls; gameOvers then stays 0.
  while (!over && ++guard < 10000) {
    client.Doit();
    while (auto m = client.PopMessage()) {
      switch (m->Type()) {
      case WYM_GAME_STARTED:
        turnDue = true;
        break;
      case WYM_TURN_STARTED:
        ++result.turnsStarted;
        // Eight turns a seat make a full game: with three cards, a turn started once 24 have been
        // scored is counted here.
        if (result.turns >= 8 * static_cast<int>(cards.size()))
          ++result.startedAfterLast;
        turnDue = true;
        break;
      case WYM_COMPUTER_WORDS: {
        const wytsrv::Server *server = client.GetServer();
        const WYachtState *s = const_cast<wytsrv::Server *>(server)->GetState();
        const int card = s->scoreCard[s->curPlayer];
        const char *text = reinterpret_cast<const char *>(m->Payload());
        out << "WORDS";
        std::string w;
        int bonus = 0;
        // Each word ends with '#', so "CAT#DOG#" submits CAT and then DOG; letters after the last
        // '#' would be dropped.
        for (const char *p = text; *p; ++p) {
          if (*p != '#') {
            w += *p;
            continue;
          }
          out << " " << w;
          client.SubmitWord(w.c_str(), true);
          if (static_cast<int>(w.size()) >= WYachtWordList::BonusLength(static_cast<int16_t>(card))) {
            client.AddBonus();
            ++bonus;
          }
          w.clear();
        }
        out << "\nBONUS " << bonus << "\n";
        client.ComputerScore();
        break;
      }
      case WYM_COMPUTER_SCORED: {
        WYachtScoreResult r;
        std::memcpy(&r, m->Payload(), sizeof r);
        out << "SCORE " << r.category << " " << r.points << "\n";
        ++result.turns;
        client.SetComputerTurn(false);
        client.ScoreCategory(-1, -1);
        break;
      }
      case WYM_GAME_OVER:
        ++result.gameOvers;
        over = true;
        break;
      default:
        break;
      }
    }
    // Rolling waits until the queue is drained, so the PopMessage below takes the roll's own
    // message and not an older one.
    if (turnDue) {
      turnDue = false;
      client.RollDice();
      client.PopMessage(); // the roll
      wytsrv::Server *server = client.GetServer();
      const WYachtState *s = server->GetState();
      out << "TURN " << s->round << " " << s->curPlayer << " " << s->scoreCard[s->curPlayer] << " ";
      for (int16_t k = 0; k < 10; ++k)
        out << server->GetDieLetter(k);
      out << "\n";
      client.SetComputerTurn(true);
    }
  }
  const WYachtState *s = client.GetServer()->GetState();
  out << "END";
  for (int p = 0; p < s->numPlayers; ++p) {
    out << " " << s->total[p];
    result.totals.push_back(s->total[p]);
  }
  out << "\n";
  // Copied out because the host ends with this function.
  result.asserts = host.asserts;
  return result;
}
