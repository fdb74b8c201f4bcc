/*
 * Fills an OPENFILENAMEA from the dialog's settings, runs the system's open or save dialog, and
 * turns the returned buffer into files. The hook function has no object of its own, so it shares
 * currentDialog, folderChosen and lastFolder with DoDialog, which sets them before the call.
 * Collect runs only once something was chosen, so a cancelled dialog leaves files empty.
 */
#include "ZANAPI/GUI/MSFileDialog.h"
#include "ZANAPI/FilePath.h"
#include "ZANAPI/GUI/MSWindow.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace ZANAPI {
namespace {
const size_t kBufferSize = 8192;
// 8191, one below the buffer's size, so the dialog is not offered the last byte.
const DWORD kBufferChars = 0x1FFF;
const size_t kFolderPathSize = 260;

// One dialog runs at a time; the hook finds its settings here.
MSFileDialog *currentDialog = nullptr;
bool folderChosen = false;
std::string lastFolder;

// The text at the start of a buffer, cut to what the buffer can hold with its zero.
void Store(std::vector<char> &buffer, const std::string &text) {
  std::fill(buffer.begin(), buffer.end(), '\0');
  std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size() - 1));
}

// Each pair is written description first, the reverse of how it is stored, and an empty string
// ends the list: "Text", "*.txt", "" for one filter.
std::string FilterText(const std::vector<std::pair<GUIString, GUIString>> &filters) {
  std::string text;
  for (const auto &[pattern, description] : filters) {
    text += description.ToStdString();
    text.push_back('\0');
    text += pattern.ToStdString();
    text.push_back('\0');
  }
  text.append(2, '\0');
  return text;
}
} // namespace

MSFileDialog::MSFileDialog(bool isSave) : save(isSave ? 1 : 0), fileMustExist(isSave ? 0 : 1) {}

MSFileDialog::~MSFileDialog() {
  if (currentDialog == this)
    currentDialog = nullptr;
}

void MSFileDialog::AddFilter(const GUIString &pattern, const GUIString &description) {
  filters.emplace_back(pattern, description);
}

GUIString MSFileDialog::GetFile() const { return files.empty() ? GUIString() : files.front(); }

bool MSFileDialog::DoDialog(Window *window) {
  files.clear();
  OPENFILENAMEA ofn{};
  ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  auto *native = dynamic_cast<MSWindow *>(window);
  ofn.hwndOwner = native ? native->GetHandle() : nullptr;
  // titleText and the buffers below are locals that ofn points into, so they must live until the
  // call returns.
  std::string titleText = title.ToStdString();
  ofn.lpstrTitle = titleText.c_str();
  ofn.lpfnHook = &FileDialogHookProc;
  currentDialog = this;
  folderChosen = false;
  lastFolder.clear();

  std::string filterText = FilterText(filters);
  ofn.lpstrFilter = filterText.c_str();
  std::vector<char> file(kBufferSize), folder(kBufferSize);
  Store(file, initialFile.ToStdString());
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = kBufferChars;
  if (!initialDir.IsEmpty()) {
    Store(folder, initialDir.ToStdString());
    ofn.lpstrInitialDir = folder.data();
  }

  ofn.Flags = OFN_EXPLORER;
  if (multipleSelection)
    ofn.Flags |= OFN_ALLOWMULTISELECT;
  if (overwritePrompt)
    ofn.Flags |= OFN_OVERWRITEPROMPT;
  if (fileMustExist)
    ofn.Flags |= OFN_FILEMUSTEXIST;
  if (noChangeDir)
    ofn.Flags |= OFN_NOCHANGEDIR;
  // The hook pointer set above takes effect only with this flag.
  if (chooseFolder || !okText.IsEmpty())
    ofn.Flags |= OFN_ENABLEHOOK;

  BOOL chosen = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  currentDialog = nullptr;
  // Tested before chosen, because the hook picks a folder by cancelling the dialog, which makes
  // the call return false.
  if (folderChosen) {
    Store(file, lastFolder); // the folder alone, also with multiple selection
  } else if (!chosen) {
    return false;
  } else if (chooseFolder) {
    file.back() = '\0';
    FilePath path{std::string(file.data())};
    Store(file, path.GetDirectory());
  }
  Collect(file);
  return true;
}

void MSFileDialog::Collect(const std::vector<char> &buffer) {
  // The buffer always ends in a zero, so every text below is bounded by it.
  const char *p = buffer.data(), *end = buffer.data() + buffer.size() - 1;
  GUIString first{std::string(p)};
  if (!multipleSelection) {
    files.push_back(first);
    return;
  }
  // The first text is the folder and the names follow: "C:\a", "x", "y" give C:\a/x and C:\a/y.
  p += std::strlen(p) + 1;
  while (p < end && *p) {
    std::string name(p);
    GUIString one = first;
    one.Append(u'/');
    one.Append(GUIString(name));
    files.push_back(one);
    p += name.size() + 1;
  }
  // A lone text is already the whole path, as when one file or a folder is chosen.
  if (files.empty())
    files.push_back(first);
}

UINT_PTR FileDialogHookProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (!currentDialog)
    return 0;
  // With an Explorer-style dialog the hook gets a child window; the dialog itself is the parent.
  HWND box = GetParent(dialog);
  if (message == WM_INITDIALOG) {
    if (!currentDialog->okText.IsEmpty()) {
      std::string text = currentDialog->okText.ToStdString();
      SendMessageA(box, CDM_SETCONTROLTEXT, IDOK, reinterpret_cast<LPARAM>(text.c_str()));
    }
    return 0;
  }
  if (message != WM_NOTIFY || !currentDialog->chooseFolder || !lParam)
    return 0;
  if (reinterpret_cast<const OFNOTIFYA *>(lParam)->hdr.code != CDN_FOLDERCHANGE)
    return 0;
  char shown[kFolderPathSize] = {};
  // A folder that cannot be read is no report: it must not look like a second click.
  if (SendMessageA(box, CDM_GETFOLDERPATH, sizeof shown, reinterpret_cast<LPARAM>(shown)) <= 0)
    return 0;
  shown[kFolderPathSize - 1] = '\0';
  // The first report of a folder is only remembered. A second one in a row for the same folder
  // counts as choosing it, so the dialog is cancelled and folderChosen tells DoDialog why.
  if (lastFolder == shown) {
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    folderChosen = true;
    return 1;
  }
  lastFolder = shown;
  return 0;
}
} // namespace ZANAPI
