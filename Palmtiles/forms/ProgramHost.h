// What the tile rules ask of this program: the preference record, the sound player, the
// board's sprites, the statistics box, the layout list and the dialogs.
#pragma once
#include "Palmtiles/rules/TilesHost.h"

namespace tiles {
struct TilesProgram;

class ProgramHost : public TilesHost {
public:
  explicit ProgramHost(TilesProgram &program) : program_(program) {}

  bool ReadPreferences(std::span<uint8_t, kTilesRecordBytes> record) override;
  void WritePreferences(std::span<const uint8_t, kTilesRecordBytes> record) override;
  bool SoundsOn() const override;
  void SetSoundsOn(bool on) override;
  void PlaySound(int id) override; // the game's sound by its number (PlayGameSound)

  void ShowHighlight(int n, int slot) override;
  void HideHighlight(int n) override;
  void SetHighlightShown(int n, bool shown) override;
  void ShowBigBox(int n, int face) override;
  void HideTile(int slot) override;
  void ShowBoard(const TilesRecord &record) override;
  void PressButton(TilesButton button) override;
  void ShowTime(const std::string &text) override;
  void DrawFrame() override;

  void ShowLayoutList(const TilesRecord &record) override;
  void MarkChosenLayout(const TilesRecord &record, int index) override;
  void ShowStatistics(const StatisticsPage &page) override;
  void HideStatisticsAndAbout() override; // HideAbout with the statistics box
  bool CreditsShown() const override;
  bool ConfirmNewGame() override;
  int AskAfterDeadEnd(int found, int total) override;

  bool DeadEndShown() const { return deadEndShown_; }

private:
  TilesProgram &program_;
  bool deadEndShown_ = false;
};
} // namespace tiles
