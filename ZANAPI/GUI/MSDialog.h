// A dialog on a plain 3-D face background that always covers the whole dialog.
#pragma once
#include "ZANAPI/GUI/Dialog.h"

namespace ZANAPI {
class MSDlgBack : public Component {
public:
  void Paint(Graphics &g) override;
};

class MSDialog : public Dialog {
public:
  MSDialog();
};
} // namespace ZANAPI
