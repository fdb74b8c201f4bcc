// The open and save dialog built from the toolkit's own widgets, which the stand-in runs
// for every file dialog while an MSWindowManager exists: the folder's subfolders and
// drives, its files through the chosen filter, and a name box.
#pragma once
#include "ZANAPI/GUI/MSButton.h"
#include "ZANAPI/GUI/MSDialog.h"
#include "ZANAPI/GUI/MSInputBox.h"
#include "ZANAPI/GUI/MSLabel.h"
#include "ZANAPI/GUI/MSListCtrl.h"
#include "win32/filedialog.h"

#include <string>
#include <vector>

namespace ZANAPI {
class MSFileChooser : public MSDialog {
public:
  enum Result : int32_t { Cancelled = 0, Chosen = 1 };

  explicit MSFileChooser(compat::FileDialogSession &session);
  void HandleComponentEvent(ComponentEvent *event) override;

  static void Install();
  static void Uninstall();
  // Shows the chooser modally over the active window; true when the session took a choice.
  static bool Run(compat::FileDialogSession &session);

  // Lists the folder (".." goes up) and tells the session; false when the hook ended it.
  bool OpenFolder(const std::string &folder);
  // What OK does: open a folder, or check the name and choose.
  void Confirm();
  void NextFilter();
  std::vector<std::string> FolderRows() const;
  std::vector<std::string> FileRows() const;
  const std::string &GetFolder() const { return folder_; }

  SmartPtr<MSLabel> folderLabel, nameLabel;
  SmartPtr<MSListCtrl> folderList, fileList;
  SmartPtr<MSInputBox> nameBox;
  SmartPtr<MSButton> filterButton, okButton, cancelButton;

private:
  void End(int result);
  void Choose(const std::vector<std::string> &parts);
  void FilesSelected();
  bool Ask(const std::string &text, bool yesNo);
  std::string SelectedFolderRow() const;
  std::vector<std::string> SelectedFiles() const;

  compat::FileDialogSession &session_;
  std::string folder_;
  size_t filter_ = 0;
};
} // namespace ZANAPI
