#include "Demo/ravuro/RavuroZuzivNumberOfPlayersDialog.h"
#include "Demo/DemoShell.h"
#include "Demo/shell/util.h"
#include "shell/Shell.h"

namespace {
const int kPicture = 3000100, kButtonView = 3300229;
const int kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
} // namespace

RavuroZuzivNumberOfPlayersDialog *RavuroZuzivNumberOfPlayersDialog::open_ = nullptr;

RavuroZuzivNumberOfPlayersDialog::RavuroZuzivNumberOfPlayersDialog() : vokDialogBox(true) { open_ = this; }

RavuroZuzivNumberOfPlayersDialog::~RavuroZuzivNumberOfPlayersDialog() {
  if (open_ == this)
    open_ = nullptr;
}

void RavuroZuzivNumberOfPlayersDialog::CreateControls() {
  SetPicture(kPicture, 0);
  const struct {
    int id, x, y;
    uint32_t text;
    char hotkey;
  } buttons[] = {{kOnePlayer, 18, 60, 3014052, 0}, {kTwoPlayers, 138, 60, 3014053, 0}, {kCancel, 78, 110, 3014051, 27}};
  for (const auto &b : buttons)
    AddButton(nullptr, b.id, kButtonView, b.x, b.y, 1, GetStringById(b.text), kLabelFont, kPressedFont, kDisabledFont,
              kLabelFont, b.hotkey);
}

void RavuroZuzivNumberOfPlayersDialog::ButtonPressed(int id) {
  open_ = nullptr;
  Dispose();
  if (id == kOnePlayer || id == kTwoPlayers)
    if (Shell *shell = GetProductShell())
      shell->StartGame(DemoShell::kRavuroZuziv, id + 1);
}
