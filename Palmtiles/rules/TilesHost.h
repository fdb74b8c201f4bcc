// What the tile rules ask of the program around them: storage, sounds, the board's
// sprites and the screens and dialogs. Every call has a quiet default, so a test or the
// headless benchmark provides only what it watches.
#pragma once
#include "Palmtiles/rules/TilesRecord.h"

#include <span>
#include <string>
#include <vector>

namespace tiles {
enum TilesSound : int {
  kSoundSelect = 1001,  // a tile selected or unselected
  kSoundCleared = 1003,
  kSoundMatch = 1004,   // a second matching tile, or a highlighted pair tapped
  kSoundNoMove = 1005,
  kSoundButton = 1006,  // Hint or Undo
};

enum TilesButton : int { kButtonUndo = 0, kButtonHint = 1 };

// Answers of the dead-end dialog.
enum DeadEndAnswer : int { kDeadEndUndo = 1234, kDeadEndReplay = 1235, kDeadEndNewGame = 1236 };

struct TextLine {
  int x = 0, y = 0;
  std::string text;
  bool operator==(const TextLine &) const = default;
};

// The statistics box: its title and lines, drawn in text style 1.
struct StatisticsPage {
  TextLine title;
  std::vector<TextLine> lines;
};

class TilesHost {
public:
  virtual ~TilesHost() = default;

  // The stored preference record; false when there is none.
  virtual bool ReadPreferences(std::span<uint8_t, kTilesRecordBytes>) { return false; }
  virtual void WritePreferences(std::span<const uint8_t, kTilesRecordBytes>) {}
  virtual bool SoundsOn() const { return true; }
  virtual void SetSoundsOn(bool) {}
  virtual void PlaySound(int) {} // plays only while sounds are on

  // The board's sprites.
  virtual void ShowHighlight(int /*n*/, int /*slot*/) {}  // placed by a selection
  virtual void HideHighlight(int /*n*/) {}
  virtual void SetHighlightShown(int /*n*/, bool) {}      // blinking
  virtual void ShowBigBox(int /*n*/, int /*face*/) {}     // face 0: the empty box
  virtual void HideTile(int /*slot*/) {}
  virtual void ShowBoard(const TilesRecord &) {} // every sprite placed from the record, timer text too
  virtual void PressButton(TilesButton) {}
  virtual void ShowTime(const std::string &) {}
  virtual void DrawFrame() {}

  // Screens and dialogs.
  virtual void ShowLayoutList(const TilesRecord &) {}
  virtual void MarkChosenLayout(const TilesRecord &, int /*index*/) {} // then waits and clears
  virtual void ShowStatistics(const StatisticsPage &) {}
  virtual void HideStatisticsAndAbout() {}
  virtual bool CreditsShown() const { return false; }
  virtual bool ConfirmNewGame() { return true; }         // dialog 1060: OK
  virtual int AskAfterDeadEnd(int /*found*/, int /*total*/) { return kDeadEndNewGame; }
};
} // namespace tiles
