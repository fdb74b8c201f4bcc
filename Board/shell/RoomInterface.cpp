/*
 * Answers the shell's questions about a game and gives the game descriptors shared ways to fill,
 * copy and check settings blocks. In the sampler's form the ...OfForm queries give fixed answers
 * in place of the virtual ones. The fill and copy helpers write nothing and return false when a
 * block is missing, so a descriptor can pass their result straight on. Texts and menu buttons
 * depend on the product shell and have a fallback while there is none.
 */
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "shell/shellform.h"
#include "platform/sysfuncs.h"

#include <algorithm>
#include <cstdio>
#include <vector>

MenuBarEntry *GameMenuButton::Get(int32_t baseNumber, int32_t menuId) {
  if (menuId != baseNumber + 1)
    return nullptr;
  // Without a shell the zeroed entry is returned and made_ stays false, so a later call can still
  // fill it.
  if (!made_ && GetProductShell()) {
    Shell &shell = *GetProductShell();
    int view = shell.GetGameMenuButtonView();
    entry_ = {menuId, view, shell.GetMenuButtonWidth(view)};
    made_ = true;
  }
  return &entry_;
}

int32_t RoomInterface::QueryAfterStart(int32_t /*value*/) {
  VOK_ASSERT_AS(false, "false");
  return 0;
}

bool RoomInterface::OffersStatistics() {
  return CurrentShellForm() == ShellForm::kSampler ? IsListed() : HasStatistics();
}

const int32_t *RoomInterface::LegendViewsOfForm() {
  return CurrentShellForm() == ShellForm::kSampler ? nullptr : GetLegendViews();
}

int32_t RoomInterface::SeatRolloverIndexOfForm() {
  return CurrentShellForm() == ShellForm::kSampler ? -1 : GetSeatRolloverIndex();
}

bool RoomInterface::CopyNameInto(char *buffer) {
  if (!buffer)
    return false;
  std::snprintf(buffer, kNameSize, "%s", GetName());
  return true;
}

const char *RoomInterface::ShellText(const char *key) {
  return GetProductShell() ? GetProductShell()->GetString(key) : key;
}

bool RoomInterface::FillTwoSeatCounts(PlayerCounts *counts, int32_t maxHumans) {
  return FillSeatCounts(counts, {2, 2, 1, maxHumans, 0, 1});
}

bool RoomInterface::FillSeatCounts(PlayerCounts *counts, const SeatLimits &limits) {
  if (!counts)
    return false;
  counts->minPlayers = limits.minPlayers;
  counts->maxPlayers = limits.maxPlayers;
  counts->minHumans = limits.minHumans;
  counts->maxHumans = limits.maxHumans;
  counts->minComputers = limits.minComputers;
  counts->maxComputers = limits.maxComputers;
  return true;
}

bool RoomInterface::WriteBlock(uint8_t *block, void (*write)(uint8_t *block)) {
  if (!block)
    return false;
  write(block);
  return true;
}

bool RoomInterface::CopyToMainPlayer(int32_t gameId, const uint8_t *block,
                                     void (*copy)(const uint8_t *from, uint8_t *to)) {
  Shell *shell = GetProductShell();
  uint8_t *mine = shell ? shell->GetMainPlayerGameSettings(gameId) : nullptr;
  if (!block || !mine)
    return false;
  copy(block, mine);
  return true;
}

bool RoomInterface::OptionsStandAsRead(const uint8_t *block, void (*copy)(const uint8_t *from, uint8_t *to)) {
  // The copy runs on a duplicate of the block, so bytes it leaves alone compare equal. If it turns
  // an option of 9 into 5, the two differ and the block is refused.
  const int32_t size = GetSettingsSize();
  // With no settings bytes there is nothing to compare, and a block that is not null passes.
  if (!block || size <= 0)
    return block != nullptr;
  std::vector<uint8_t> again(block, block + size);
  copy(block, again.data());
  return std::equal(again.begin(), again.end(), block);
}

bool RoomInterface::ShowStatisticsPage(int32_t asked, int32_t baseNumber, int32_t gameId) {
  if (asked != baseNumber)
    return false;
  if (gStatisticsDialog)
    gStatisticsDialog->ShowGame(gameId);
  // True means the number was this game's, even when no dialog was open to show the page.
  return true;
}
