// A descriptor for a game listed under one base number in the Games menu: the answers that
// are the same for all such games (its name copied out, no development folders, no
// statistics controls, its own menu button, its statistics page and its start from the
// Games menu). A game overrides what it does differently.
#pragma once
#include "shell/RoomInterface.h"

class StandardRoomInterface : public RoomInterface {
public:
  StandardRoomInterface(int32_t gameId, int32_t baseNumber) : gameId_(gameId), baseNumber_(baseNumber) {}

  bool CopyName(char *buffer) override { return CopyNameInto(buffer); }
  int32_t GetStringResource() override { return baseNumber_; }
  const char *const *GetResourceFolders() override;
  const char *const *GetPrfFileNames() override;
  bool IsNotStartable() override { return false; }
  bool ShowStatisticsFor(int32_t baseNumber) override;
  bool StatisticsCheckBoxChanged(int32_t) override { return false; }
  bool StatisticsSpinBoxChanged(int32_t) override { return false; }
  MenuBarEntry *GetMenuItem(int32_t menuId) override { return menuButton_.Get(baseNumber_, menuId); }
  bool HandleMenuCommand(int32_t command, int32_t menuId) override;

protected:
  int32_t GameId() const { return gameId_; }
  int32_t BaseNumber() const { return baseNumber_; }

private:
  const int32_t gameId_, baseNumber_;
  GameMenuButton menuButton_;
};
