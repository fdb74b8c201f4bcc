// The game object: owns the record, deals new games and keeps the statistics.
#pragma once
#include "Palmtiles/rules/TilesHost.h"
#include "Palmtiles/rules/TilesRecord.h"

class Random;

namespace tiles {
inline constexpr uint32_t kTilesCreator = 0x5A514D4A; // 'ZQMJ'
inline constexpr uint16_t kTilesRecordVersion = 1;

class TilesGame {
public:
  TilesGame(Random &random, TilesHost &host);
  virtual ~TilesGame() = default;
  TilesGame(const TilesGame &) = delete;
  TilesGame &operator=(const TilesGame &) = delete;

  virtual void ResetSettings();
  virtual void NewGame();
  // False, with the settings reset, when no sound record was stored.
  virtual bool LoadPreferences();
  virtual void SavePreferences();
  virtual bool IsValid() const;

  void ResetStatistics();
  void CountPlayedGame();
  // The time statistics and the solved count of a cleared board.
  void CountClearedGame();
  int MatchPercent() const;
  int AverageMatchPercent() const;
  void SetGameState(uint8_t state);

  TilesRecord &Record() { return record_; }
  const TilesRecord &Record() const { return record_; }
  Random &Generator() { return random_; }

private:
  Random &random_;
  TilesHost &host_;
  TilesRecord record_;
};
} // namespace tiles
