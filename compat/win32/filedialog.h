// The open and save file dialogs. Their window is not the platform's: a chooser that the
// program installs (the updater toolkit builds one from its own widgets) runs each
// dialog, or in tests a scripted answer does. The hook procedure sees the messages an
// Explorer-style dialog sends it, and may send the dialog's window the CDM_ messages
// below. With neither a chooser nor an answer the call fails, as a dialog that cannot
// be created does.
#pragma once
#include "win32/msgbox.h"
#include "win32/window.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#ifndef WM_INITDIALOG
#define WM_INITDIALOG 0x0110
#endif
#ifndef WM_NOTIFY
#define WM_NOTIFY 0x004E
#endif

#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_ENABLEHOOK 0x00000020u
#define OFN_ALLOWMULTISELECT 0x00000200u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_EXPLORER 0x00080000u

#define CDN_FIRST (0u - 601u)
#define CDN_INITDONE (CDN_FIRST - 0u)
#define CDN_SELCHANGE (CDN_FIRST - 1u)
#define CDN_FOLDERCHANGE (CDN_FIRST - 2u)
#define CDM_FIRST (WM_USER + 100)
#define CDM_GETFOLDERPATH (CDM_FIRST + 0x0002)
#define CDM_SETCONTROLTEXT (CDM_FIRST + 0x0004)

#define CDERR_DIALOGFAILURE 0xFFFFu
#define FNERR_BUFFERTOOSMALL 0x3003u

// The size the structure's first 20 fields had, which is all this layer reads.
#define OPENFILENAME_SIZE_VERSION_400A 76

typedef UINT_PTR (*LPOFNHOOKPROC)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

struct OPENFILENAMEA {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter; // pairs of description and pattern, each ended by 0, then one more 0
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;
  LPSTR lpstrFile; // in: the initial name; out: the choice
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  LPCSTR lpstrDefExt;
  LPARAM lCustData;
  LPOFNHOOKPROC lpfnHook;
  LPCSTR lpTemplateName;
};
typedef OPENFILENAMEA *LPOPENFILENAMEA;

struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};
struct OFNOTIFYA {
  NMHDR hdr;
  OPENFILENAMEA *lpOFN;
  LPSTR pszFile;
};

BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn);
BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn);
// Why the last dialog gave FALSE: 0 when the user cancelled.
DWORD CommDlgExtendedError();

namespace compat {
struct FileFilter {
  std::string description, pattern;
};

// One running dialog as its chooser sees it. Paths are Windows paths.
class FileDialogSession {
public:
  virtual ~FileDialogSession() = default;
  virtual bool IsSave() const = 0;
  virtual DWORD Flags() const = 0;
  virtual const std::string &Title() const = 0;
  virtual const std::vector<FileFilter> &Filters() const = 0;
  virtual const std::string &InitialName() const = 0;
  // The initial folder, else the current directory.
  virtual const std::string &StartFolder() const = 0;
  // The OK button's caption as the hook set it (empty: the chooser's own).
  virtual const std::string &OkText() const = 0;
  virtual const std::string &Folder() const = 0;
  // The dialog shows this folder now; the hook hears of it. False when the hook ended
  // the dialog in answer (the chooser then closes and the call gives FALSE).
  virtual bool ShowFolder(const std::string &folder) = 0;
  // The user's choice: one full path, or with OFN_ALLOWMULTISELECT a folder followed by
  // names. False (and the call fails with FNERR_BUFFERTOOSMALL) when it does not fit.
  virtual bool Choose(const std::vector<std::string> &parts) = 0;
};

// Runs a dialog: true when the user made a choice that Choose took.
using FileChooser = std::function<bool(FileDialogSession &)>;
// Installs the chooser (an empty one removes it).
void SetFileChooser(FileChooser chooser);

// A scripted dialog: the folders it shows in turn, then a choice or a cancel.
struct FileDialogAnswer {
  std::vector<std::string> folders;
  bool ok = true;
  std::vector<std::string> parts; // as for FileDialogSession::Choose
};
// Answers for the next dialogs, first given first used, before any chooser. Clears the
// record of shown dialogs too.
void ScriptFileDialogAnswers(std::vector<FileDialogAnswer> answers);

struct FileDialogRecord {
  bool save;
  HWND owner;
  DWORD flags;
  std::string title, initialName, initialFolder, okText;
  std::vector<FileFilter> filters;
};
std::vector<FileDialogRecord> ShownFileDialogs();

// What a chooser lists: the entries of a folder, folders first, each group by name.
struct FolderEntry {
  std::string name;
  bool folder;
};
std::vector<FolderEntry> ListFolder(const std::string &windowsFolder);
// Whether a file name matches a dialog pattern such as "*.exe;*.t?t" (case ignored).
bool MatchesFilePattern(const std::string &name, const std::string &pattern);
} // namespace compat
