/*
 * Builds a column's button, kept out of the Tab order and without a focus mark, and passes it to
 * SetColumnButton. A change of textMargin only affects columns added later.
 */
#include "ZANAPI/GUI/MSHeaderControl.h"
#include "ZANAPI/GUI/MSButton.h"

namespace ZANAPI {
void MSHeaderControl::AddColumn(int column, const GUIString &title) {
  SmartPtr<MSButton> button = new MSButton(title);
  button->SetFlag(TabStop, false);
  button->horzAlign = MSButtonBase::Start;
  button->focusStyle = MSButtonBase::NoFocusMark;
  button->rightMargin = 0;
  button->leftMargin = uint8_t(textMargin + 2);
  button->flat = 1;
  button->label->SetCentered(false);
  SetColumnButton(column, button.Get());
}
} // namespace ZANAPI
