// The game form: the board, taps on it, the menu commands, and one frame and one turn
// step every idle event.
#pragma once
#include "Palmgammon/program/app_form.h"

namespace gammon {

constexpr uint16_t kGameFormId = 1000;
constexpr uint16_t kGameMenuBar = 102;

enum MenuCommand : uint16_t {
  kCommandAbout = 40003,
  kCommandNewGame = 40015,
  kCommandStatistics = 40016,
  kCommandSettings = 40017,
  kCommandResign = 40018,
  kCommandDouble = 40019,
  kCommandUndo = 40020,
  kCommandHelp = 40022,
  kCommandCredits = 40023,
  kCommandResetStatistics = 40024,
};

class GameForm : public AppForm {
public:
  explicit GameForm(FormManager &forms) : AppForm(kGameFormId, forms) {}
  void Close() override;
  void Idle() override;
  bool HandleEvent(kit::KitEvent *event) override;

private:
  bool PenDown(const kit::KitEvent &event);
  bool MenuCommand(uint16_t command);
};

} // namespace gammon
