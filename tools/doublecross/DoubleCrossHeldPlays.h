// The plays a seat held at the start of its turn: every word it could lay in one row or column
// through a stable letter, each one made for real by laying its tiles with
// DblCrossServer::PlayTile on a copy of the game. The driver asks it at every pass, to tell
// whether the seat that passed had a word to play.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DblCrossClient;

struct DoubleCrossHeldPlay {
  std::string word;
  int x = 0, y = 0, dir = 2;  // its first square; 2 across, 1 down
  bool ownVocabulary = false; // an unflagged word of the seat's own skill, one its search may find
};

class DoubleCrossHeldPlays {
public:
  // settings: the 60-byte block the game was dealt with. The dictionary is read from the
  // current folder, as the game's own.
  explicit DoubleCrossHeldPlays(const uint8_t *settings);
  ~DoubleCrossHeldPlays();
  DoubleCrossHeldPlays(const DoubleCrossHeldPlays &) = delete;
  DoubleCrossHeldPlays &operator=(const DoubleCrossHeldPlays &) = delete;

  // saved: the game as SaveGame wrote it at the start of the seat's turn.
  std::vector<DoubleCrossHeldPlay> Find(const uint8_t *saved);

private:
  class Host;
  bool Restore(const uint8_t *saved);
  bool MakesWord(const uint8_t *saved, const std::string &word, const std::vector<int> &slots, int x0, int y0,
                 int dir);
  std::unique_ptr<Host> host_;
  std::unique_ptr<DblCrossClient> client_;
};
