// Anagrams' descriptor (sampler game index 0): its room, name, one player, the 60-byte
// options-and-statistics block, the statistics page by difficulty, and its menus.
#pragma once
#include "shell/StandardRoomInterface.h"

class StatisticsDialog;

class AnagramsRoomInterface : public StandardRoomInterface {
public:
  static constexpr int kGameId = 0, kBase = 3305000;

  AnagramsRoomInterface();
  Room *CreateRoom() override;
  const char *GetName() override;
  const char *GetShortName() override { return "anag"; }
  const char *const *GetResourceFolders() override;
  const char *const *GetPrfFileNames() override;
  int32_t GetDefaultPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 1; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  int32_t GetSettingsSize() override;
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool AreSavedSettingsSound(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  bool StatisticsCheckBoxChanged(int32_t controlId) override;
  const MenuItemRecord *GetMenuItems() override;
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;

  // Texts 2, 4, 6 and 8 for the chosen difficulty.
  void ShowDifficultyStatistics(StatisticsDialog *dialog, const uint8_t *block);
  int GetShownDifficulty() const { return difficulty_; }

private:
  int difficulty_ = -1; // not chosen yet
};
