/*
 * Shows three picture buttons and turns the one pressed into a start of the game or nothing. The
 * box registers itself in open_ when constructed, so that IsNotStartable can find it and show it
 * again instead of building a second.
 */
#include "Demo/ravuro/RavuroZuzivNumberOfPlayersDialog.h"
#include "Demo/DemoShell.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"

namespace {
const int kPicture = 3000100, kButtonView = 3000101;
} // namespace

RavuroZuzivNumberOfPlayersDialog *RavuroZuzivNumberOfPlayersDialog::open_ = nullptr;

RavuroZuzivNumberOfPlayersDialog::RavuroZuzivNumberOfPlayersDialog() : vokDialogBox(true) { open_ = this; }

RavuroZuzivNumberOfPlayersDialog::~RavuroZuzivNumberOfPlayersDialog() {
  // Leaves the entry alone if it no longer names this box.
  if (open_ == this)
    open_ = nullptr;
}

// Three buttons without labels at the box's corner: their cels carry their places and words.
void RavuroZuzivNumberOfPlayersDialog::CreateControls() {
  SetPicture(kPicture, 0);
  const struct {
    int id, normal, pressed;
    char hotkey;
  } buttons[] = {{kOnePlayer, 0, 1, 0}, {kTwoPlayers, 2, 3, 0}, {kCancel, 4, 5, 27}};
  for (const auto &b : buttons)
    if (vokButton *button = AddButton(nullptr, b.id, kButtonView, 0, 0, 1, nullptr, -1, -1, -1, -1, b.hotkey))
      button->SetCels(b.normal, b.pressed, b.normal, b.pressed);
}

void RavuroZuzivNumberOfPlayersDialog::ButtonPressed(int id) {
  // Cleared at once, so Open() stops returning a box that is being disposed of.
  open_ = nullptr;
  Dispose();
  // The ids 0 and 1 become one and two players; cancel just closes the box.
  if (id == kOnePlayer || id == kTwoPlayers)
    if (Shell *shell = GetProductShell())
      shell->StartGame(DemoShell::kRavuroZuziv, id + 1);
}
