// The platform's open or save dialog with its settings and results as GUIStrings; a hook
// sets the OK button's caption and lets a folder be chosen in place of a file.
#pragma once
#include "ZANAPI/GUI/Dialog.h"
#include "ZANAPI/GUIString.h"
#include "win32/filedialog.h"

#include <utility>
#include <vector>

namespace ZANAPI {
class Window;

class MSFileDialog : public Dialog {
public:
  explicit MSFileDialog(bool save);
  ~MSFileDialog() override;

  void SetTitle(const GUIString &text) { title = text; }
  void SetInitialDir(const GUIString &folder) { initialDir = folder; }
  void SetFileMustExist(bool on) { fileMustExist = on ? 1 : 0; }
  void SetNoChangeDir(bool on) { noChangeDir = on ? 1 : 0; }
  void AddFilter(const GUIString &pattern, const GUIString &description);
  // Runs the dialog owned by the window's native window; true when something was chosen.
  bool DoDialog(Window *window);
  GUIString GetFile() const;

  uint8_t save;
  uint8_t chooseFolder = 0;
  uint8_t multipleSelection = 0;
  uint8_t overwritePrompt = 0;
  uint8_t fileMustExist;
  // The program's current folder stays as it was, which the library's data files rely on.
  uint8_t noChangeDir = 1;
  std::vector<std::pair<GUIString, GUIString>> filters; // pattern, description
  std::vector<GUIString> files;
  GUIString title, okText, initialFile, initialDir;

private:
  void Collect(const std::vector<char> &buffer);
};

UINT_PTR FileDialogHookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace ZANAPI
