/*
 * Runs an open or save dialog by a scripted answer or an installed chooser, while two zero-sized
 * windows let the caller's hook talk to it. RunDialog checks the request, builds a Session, opens
 * it and hands it to the script or chooser, which shows folders and stores the chosen names in the
 * caller's buffer. Messages the hook sends reach Session::Answer through the window procedure and
 * the shared pointer to the running session, so one dialog runs at a time. The session's end adds
 * a record of the dialog to a list that callers can read back.
 */
#include "win32/filedialog.h"
#include "win32/files.h"
#include "win32/findfiles.h"
#include "backend/paths.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>

namespace {
#define FILE_DIALOG_CLASS "compat.FileDialog"

compat::FileChooser installedChooser;
std::deque<compat::FileDialogAnswer> scriptedAnswers;
// Grows by one with each Session destroyed, even one whose windows could not be made, until new
// answers are scripted.
std::vector<compat::FileDialogRecord> shownDialogs;
DWORD lastError = 0;

// The bytes of a buffer up to its first zero, never past its end.
std::string Bounded(const char *text, size_t limit) {
  if (!text)
    return {};
  return std::string(text, strnlen(text, limit));
}

// Reads pairs of zero-ended strings up to an empty one. "Text\0*.txt\0\0" gives one filter: the
// description takes 4 bytes and its zero, the pattern begins at 5, and the zero found at 11 ends
// the loop.
std::vector<compat::FileFilter> ParseFilters(const char *filter) {
  std::vector<compat::FileFilter> out;
  if (!filter)
    return out;
  // A filter text this long is not one.
  const char *end = filter + 65536;
  for (const char *p = filter; p < end && *p;) {
    compat::FileFilter f;
    f.description = Bounded(p, size_t(end - p));
    p += f.description.size() + 1;
    // A description with no pattern after it is dropped.
    if (p >= end || !*p)
      break;
    f.pattern = Bounded(p, size_t(end - p));
    p += f.pattern.size() + 1;
    out.push_back(std::move(f));
  }
  return out;
}

class Session;
Session *running = nullptr; // the dialog whose windows answer CDM_ messages

class Session : public compat::FileDialogSession {
public:
  Session(OPENFILENAMEA &ofn, bool save) : ofn_(ofn), save_(save) {
    filters_ = ParseFilters(ofn.lpstrFilter);
    title_ = Bounded(ofn.lpstrTitle, 4096);
    initialName_ = Bounded(ofn.lpstrFile, ofn.nMaxFile);
    std::string initial = Bounded(ofn.lpstrInitialDir, 4096);
    // A missing or unknown initial folder falls back to the current directory, while the record
    // below keeps the folder as the caller gave it.
    if (!initial.empty() && GetFileAttributesA(initial.c_str()) != INVALID_FILE_ATTRIBUTES) {
      start_ = initial;
    } else {
      char current[4096] = {};
      GetCurrentDirectoryA(sizeof current, current);
      start_ = current;
    }
    folder_ = start_;
    record_ = {save, ofn.hwndOwner, ofn.Flags, title_, initialName_, initial, {}, filters_};
  }

  // The hook is given the inner window, whose parent is the outer one, so it can address either.
  // If a window can't be made the session never becomes the running one, and the destructor
  // removes what was created.
  bool Open() {
    RegisterOnce();
    window_ = CreateWindowExA(0, FILE_DIALOG_CLASS, title_.c_str(), WS_CHILD, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    inner_ = window_ ? CreateWindowExA(0, FILE_DIALOG_CLASS, "", WS_CHILD, 0, 0, 0, 0, window_, nullptr, nullptr, nullptr)
                     : nullptr;
    if (!inner_)
      return false;
    // Must be set before the hook's first call: until then Proc hands the dialog messages to the
    // default procedure and the hook would get no answer.
    running = this;
    if (Hooked())
      ofn_.lpfnHook(inner_, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&ofn_));
    // Handles what the hook posted during its start, so a cancel posted there already counts when
    // the first folder is shown.
    Pump();
    return true;
  }

  ~Session() override {
    if (running == this)
      running = nullptr;
    if (window_)
      DestroyWindow(window_); // its child with it
    // Copied only now because the hook may change the button's text at any time during the run.
    record_.okText = okText_;
    shownDialogs.push_back(record_);
  }

  bool IsSave() const override { return save_; }
  DWORD Flags() const override { return ofn_.Flags; }
  const std::string &Title() const override { return title_; }
  const std::vector<compat::FileFilter> &Filters() const override { return filters_; }
  const std::string &InitialName() const override { return initialName_; }
  const std::string &StartFolder() const override { return start_; }
  const std::string &OkText() const override { return okText_; }
  const std::string &Folder() const override { return folder_; }

  // Returns false once the hook has cancelled, which tells the caller to stop. The folder is
  // stored before the hook is notified, so a CDM_GETFOLDERPATH sent from inside the notification
  // gets the new one.
  bool ShowFolder(const std::string &folder) override {
    folder_ = folder;
    if (ended_)
      return false;
    if (Hooked()) {
      // The notice lives on the stack, so its address holds only during this call.
      OFNOTIFYA note{{inner_, 0, CDN_FOLDERCHANGE}, &ofn_, nullptr};
      ofn_.lpfnHook(inner_, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
      Pump();
    }
    return !ended_;
  }

  // Writes every part with its own zero and one more zero to close the list. "C:\A" and "x.txt"
  // take 5 + 6 + 1 = 12 bytes, so nMaxFile must be at least 12; otherwise the caller's buffer
  // stays untouched and the extended error says it is too small.
  bool Choose(const std::vector<std::string> &parts) override {
    std::string bytes;
    for (const std::string &p : parts)
      bytes.append(p).push_back('\0');
    bytes.push_back('\0');
    if (parts.empty() || !ofn_.lpstrFile || bytes.size() > ofn_.nMaxFile) {
      lastError = FNERR_BUFFERTOOSMALL;
      return false;
    }
    std::memcpy(ofn_.lpstrFile, bytes.data(), bytes.size());
    return true;
  }

  bool Ended() const { return ended_; }

  LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case CDM_SETCONTROLTEXT:
      // Only the OK button's text is kept; other controls are accepted and ignored.
      if (LOWORD(wParam) == IDOK)
        okText_ = Bounded(reinterpret_cast<const char *>(lParam), 4096);
      return 0;
    case CDM_GETFOLDERPATH: {
      size_t size = static_cast<size_t>(wParam);
      // The closing zero counts on both sides: "C:\Games" has 8 characters, needs a size of 9 and
      // returns 9. A smaller size gets -1 and no bytes.
      if (!lParam || size < folder_.size() + 1)
        return -1;
      std::memcpy(reinterpret_cast<char *>(lParam), folder_.c_str(), folder_.size() + 1);
      return static_cast<LRESULT>(folder_.size() + 1);
    }
    case WM_COMMAND:
      // Cancelling only sets a flag; ShowFolder and RunDialog look at it later.
      if (LOWORD(wParam) == IDCANCEL)
        ended_ = true;
      return 0;
    default:
      return 0;
    }
  }

private:
  bool Hooked() const { return (ofn_.Flags & OFN_ENABLEHOOK) && ofn_.lpfnHook; }
  // What the hook posted to the dialog's windows.
  void Pump() {
    MSG msg;
    // Each window is emptied in turn, so a message that a handler posts to the same window is
    // handled in the same pass.
    for (HWND w : {window_, inner_})
      while (PeekMessageA(&msg, w, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
  }

  static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Both windows share this procedure, and the running session answers for either of them.
    if (running && (message == CDM_SETCONTROLTEXT || message == CDM_GETFOLDERPATH || message == WM_COMMAND))
      return running->Answer(message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
  }
  static void RegisterOnce() {
    WNDCLASSA c{};
    c.lpfnWndProc = &Proc;
    c.lpszClassName = FILE_DIALOG_CLASS;
    RegisterClassA(&c); // a second registration fails harmlessly
  }

  OPENFILENAMEA &ofn_;
  bool save_;
  std::vector<compat::FileFilter> filters_;
  std::string title_, initialName_, start_, folder_, okText_;
  HWND window_ = nullptr, inner_ = nullptr;
  bool ended_ = false;
  compat::FileDialogRecord record_;
};

// A folder at which the hook cancels ends the script before any name is written to the caller's
// buffer.
bool RunScripted(Session &session, const compat::FileDialogAnswer &answer) {
  for (const std::string &folder : answer.folders)
    if (!session.ShowFolder(folder))
      return false;
  return answer.ok && session.Choose(answer.parts);
}

// Clears the extended error first, so a plain cancel returns FALSE with error 0 and can be told
// from a failure.
BOOL RunDialog(LPOPENFILENAMEA ofn, bool save) {
  lastError = 0;
  // The size check also admits the shorter, older structure. A second dialog started from a hook
  // or chooser is refused, as messages are routed to a single running session.
  if (!ofn || ofn->lStructSize < OPENFILENAME_SIZE_VERSION_400A || running) {
    lastError = CDERR_DIALOGFAILURE;
    return FALSE;
  }
  if (scriptedAnswers.empty() && !installedChooser) {
    lastError = CDERR_DIALOGFAILURE;
    return FALSE;
  }
  Session session(*ofn, save);
  if (!session.Open()) {
    lastError = CDERR_DIALOGFAILURE;
    return FALSE;
  }
  bool chosen;
  if (!scriptedAnswers.empty()) {
    // Taken off the queue before it runs, so an answer serves one dialog even if the hook scripts
    // new ones meanwhile.
    compat::FileDialogAnswer answer = std::move(scriptedAnswers.front());
    scriptedAnswers.pop_front();
    chosen = RunScripted(session, answer);
  } else {
    compat::FileChooser chooser = installedChooser; // the chooser may replace itself
    chosen = chooser(session);
  }
  // A cancel from the hook wins over a choice, even when Choose has already filled the buffer.
  return chosen && !session.Ended() ? TRUE : FALSE;
}

// The cast matters for bytes above 127: tolower is undefined for negative values other than EOF.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

} // namespace

BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn) { return RunDialog(ofn, false); }
BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn) { return RunDialog(ofn, true); }
DWORD CommDlgExtendedError() { return lastError; }

namespace compat {
void SetFileChooser(FileChooser chooser) { installedChooser = std::move(chooser); }

void ScriptFileDialogAnswers(std::vector<FileDialogAnswer> answers) {
  // Replaces answers still waiting and forgets earlier records, so the list then covers only
  // dialogs ended since this call.
  scriptedAnswers.assign(answers.begin(), answers.end());
  shownDialogs.clear();
}

std::vector<FileDialogRecord> ShownFileDialogs() { return shownDialogs; }

std::vector<FolderEntry> ListFolder(const std::string &windowsFolder) {
  std::vector<FolderEntry> out;
  if (windowsFolder.empty())
    return out;
  std::string pattern = windowsFolder;
  if (pattern.back() != '\\' && pattern.back() != '/')
    pattern += '\\';
  pattern += '*';
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE)
    return out;
  do
    out.push_back({found.cFileName, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  while (FindNextFileA(search, &found));
  FindClose(search);
  // Folders come first, then names without regard to case.
  std::sort(out.begin(), out.end(), [](const FolderEntry &a, const FolderEntry &b) {
    if (a.folder != b.folder)
      return a.folder;
    return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
  });
  return out;
}

// Tries the pieces between semicolons one by one. For "*.jpg; *.png" the first piece ends at 5,
// the next starts at 6 and loses its leading space before it is compared.
bool MatchesFilePattern(const std::string &name, const std::string &pattern) {
  size_t start = 0;
  while (start <= pattern.size()) {
    size_t end = pattern.find(';', start);
    std::string one = pattern.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // A piece of nothing but spaces finds no other character, is erased whole and then skipped as
    // empty.
    one.erase(0, one.find_first_not_of(' '));
    // "*.*" takes names without an extension too, as the dialogs always have.
    if (!one.empty() && (one == "*.*" || MatchesWildcard(name.c_str(), one.c_str())))
      return true;
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return false;
}
} // namespace compat
