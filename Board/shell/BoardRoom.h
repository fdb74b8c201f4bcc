// The base of every game room: the table picture and the closing paragraph of the
// getting-started page.
#pragma once
#include "shell/Room.h"

class SettingsDialog;
class vokDropListButton;
class vokTab;

class BoardRoom : public Room {
public:
  BoardRoom();
  ~BoardRoom() override = default;

  void FillGettingStarted(GettingStartedDialog *dialog) override;

  // The room script's turn step (state 1) after this many ticks.
  void QueueTurnStep(int ticks);
  // A child script of the room script; the turn step follows when it ends.
  void RunChildScript(vokScript *script);

  // A seat's colour list on the players page and the caption above it: for an empty seat
  // both are removed and the answer is null; for a seated player they are made at the seat's
  // panel position where missing, and the answer is the list. No caption where captionId is
  // negative.
  static vokDropListButton *PlaceSeatColourList(vokTab *tab, SettingsDialog *dialog, int32_t seat,
                                                const SeatPosition &at, int32_t listId, int32_t menu, int32_t captionId,
                                                const char *captionText);
};
