// Helpers of program tests on a game's pages: a real click on a control of a dialog, and
// the check that every shown text on every shown plane fits its box, no wider than it and
// with no more lines than it holds (one line always may: a box is sometimes a pixel lower
// than its font's line).
#pragma once
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/RevengeButton.h"
#include "shell/Shell.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

inline void ExpectShownTextsWhole(const std::string &where) {
  for (int p = 0; p < gShell->GetPlanes().Size(); ++p) {
    vokPlane *plane = gShell->GetPlaneAt(p);
    if (!plane || plane->IsHidden())
      continue;
    for (int i = 0; i < plane->GetCastSize(); ++i) {
      auto *text = dynamic_cast<vokText *>(plane->GetCastMember(i));
      if (!text || text->IsHidden() || !text->GetText() || !*text->GetText() || text->GetLineHeight() <= 0)
        continue;
      SCOPED_TRACE(where + ": " + text->GetText());
      EXPECT_LE(text->GetWrappedWidth(), text->GetTextWidth()) << "wider than its box";
      EXPECT_LE(text->CountLines(), std::max(1, text->GetTextHeight() / text->GetLineHeight()))
          << "more lines than its box holds";
    }
  }
}

// A click on the middle of a control of `plane` (its places are the plane's own); the next
// frame's message pump handles it.
inline void ClickControl(HWND window, const vokPlane &plane, const vokFeature &control) {
  InjectClick(window, plane.GetLeft() + control.GetLeft() + control.GetWidth() / 2,
              plane.GetTop() + control.GetTop() + control.GetHeight() / 2);
}

// A seat's plate: its name whole, and clear of the seat's revenge button where one shows.
inline void ExpectPlateNameClear(Shell &shell, int seat) {
  Character *character = shell.GetCharacter(seat);
  ASSERT_NE(character, nullptr);
  vokText *name = character->GetPlaque()->GetNameText();
  ASSERT_NE(name, nullptr);
  SCOPED_TRACE("seat " + std::to_string(seat) + ": " + (name->GetText() ? name->GetText() : ""));
  EXPECT_STREQ(name->GetText(), shell.GetSeatPlayer(seat)->GetSettings()->name) << "the name whole";
  const vokFeature *button = character->GetRevengeButton();
  if (!button || !button->IsShown())
    return;
  const int textLeft = name->GetLeft() + (name->GetTextWidth() - name->GetSingleLineWidth()) / 2;
  const int textRight = textLeft + name->GetSingleLineWidth();
  const bool apart = textRight <= button->GetLeft() || button->GetLeft() + button->GetWidth() <= textLeft ||
                     name->GetTop() + name->GetHeight() <= button->GetTop() ||
                     button->GetTop() + button->GetHeight() <= name->GetTop();
  EXPECT_TRUE(apart) << "the name " << textLeft << ".." << textRight << " under the button at " << button->GetLeft()
                     << ".." << button->GetLeft() + button->GetWidth();
}
