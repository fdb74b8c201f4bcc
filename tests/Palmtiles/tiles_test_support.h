// Shared pieces of the tile game's tests: a host that records what the rules ask of the
// display, and records built from small hand-made layouts.
#pragma once
#include "common/MJLayoutRecord.h"
#include "common/Random.h"
#include "Palmtiles/rules/TilesBoard.h"
#include "Palmtiles/rules/TilesGame.h"
#include "win32/time.h"

#include <map>
#include <optional>
#include <vector>

namespace tiles_test {
using namespace tiles;

class RecordingHost : public TilesHost {
public:
  bool ReadPreferences(std::span<uint8_t, kTilesRecordBytes> out) override;
  void WritePreferences(std::span<const uint8_t, kTilesRecordBytes> bytes) override;
  bool SoundsOn() const override { return soundsOn; }
  void SetSoundsOn(bool on) override { soundsOn = on; }
  void PlaySound(int id) override { sounds.push_back(id); }
  void ShowHighlight(int n, int slot) override { highlight[n] = slot, highlightShown[n] = true; }
  void HideHighlight(int n) override { highlight[n] = -1, highlightShown[n] = false; }
  void SetHighlightShown(int n, bool shown) override { highlightShown[n] = shown; }
  void ShowBigBox(int n, int face) override { bigBox[n] = face; }
  void ShowStatistics(const StatisticsPage &page) override { statistics = page; }
  bool ConfirmNewGame() override { return confirmNewGame; }
  int AskAfterDeadEnd(int found, int total) override;

  std::optional<std::vector<uint8_t>> stored;
  int writes = 0;
  bool soundsOn = true;
  std::vector<int> sounds;
  int highlight[2] = {-1, -1};
  bool highlightShown[2] = {false, false};
  int bigBox[2] = {0, 0};
  std::optional<StatisticsPage> statistics;
  bool confirmNewGame = true;
  std::vector<int> deadEndAnswers; // first given first used; New Game when they run out
  std::vector<std::pair<int, int>> deadEnds;
};

// A game and its board over one host, with a fake clock.
struct Table {
  compat::FakeClock clock{1000};
  Random random{0};
  RecordingHost host;
  TilesGame game{random, host};
  TilesBoard board{game, host};
  TilesRecord &record() { return game.Record(); }
};

// Lays the entries (ground first) with the faces in slot order, in playing state.
TilesRecord LaidRecord(const std::vector<MJLayoutEntry> &entries, const std::vector<uint8_t> &faces);
// A point inside the tile's picture that no other tile's picture covers.
std::optional<std::pair<int, int>> TapPoint(const TilesRecord &record, int slot);
// Taps the tile at a point of its own; fails the test when none is left.
void TapTile(Table &table, int slot);
} // namespace tiles_test
