/*
 * Paints a dialog's background as a child component whose width and height are tied to the
 * dialog's by a layout instruction, so no resize code is needed here.
 */
#include "ZANAPI/GUI/MSDialog.h"
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/MSFrames.h"

namespace ZANAPI {
void MSDlgBack::Paint(Graphics &g) {
  Component::Paint(g);
  g.SetColor(WidgetScheme(*this).Get(ColorScheme::Face3D));
  g.FillRect(0, 0, GetWidth(), GetHeight());
}

MSDialog::MSDialog() {
  SmartPtr<MSDlgBack> back = new MSDlgBack;
  AddChild(back.Get());
  AddChildLayout(back.Get(), ChildLayoutInstruction::SameWidth | ChildLayoutInstruction::SameHeight, this, 0, 0, 0, 0);
}
} // namespace ZANAPI
