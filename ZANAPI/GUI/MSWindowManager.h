// The window manager over Win32: a blocking message loop, the screen's size, the system
// colours and the standard cursors; while it exists the file dialogs are MSFileChoosers.
#pragma once
#include "ZANAPI/GUI/WindowManager.h"
#include "win32/types.h"

namespace ZANAPI {
class MSWindowManager : public WindowManager {
public:
  explicit MSWindowManager(HINSTANCE module = nullptr);
  ~MSWindowManager() override;

  void WaitAndDispatch() override;
  void GetScreenRect(Rect &out) override;
  void LoadSystemColors() override;

  HINSTANCE GetModule() const { return module_; }

private:
  HINSTANCE module_;
};
} // namespace ZANAPI
