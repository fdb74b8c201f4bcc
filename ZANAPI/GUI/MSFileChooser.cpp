/*
 * Runs a modal open or save dialog over a file dialog session, which supplies the settings and
 * receives the choice. Run builds the chooser, puts it in a window and lists the start folder
 * before the modal loop begins. From then on HandleComponentEvent turns clicks into Confirm,
 * NextFilter, FilesSelected or End. Confirm either goes to another folder through OpenFolder or
 * hands the chosen path to Choose. The session can close the dialog by refusing a folder, and
 * folder_ and filter_ hold the state that a new listing starts from.
 */
#include "ZANAPI/GUI/MSFileChooser.h"
#include "ZANAPI/GUI/MSMessageBox.h"
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/TextListItem.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "win32/files.h"

namespace ZANAPI {
namespace {
const int kWidth = 440, kHeight = 290;
const char kUp[] = "..";

std::string Join(const std::string &folder, const std::string &name) {
  if (folder.empty() || folder.back() == '\\')
    return folder + name;
  return folder + "\\" + name;
}

// "C:\a\b" -> "C:\a"; a drive's root stays.
std::string ParentOf(const std::string &folder) {
  // The search starts at the last character but one, to skip a trailing backslash: "C:\a\" finds
  // index 2 and gives "C:\", while "C:\" itself finds none and is returned whole.
  size_t cut = folder.find_last_of('\\', folder.size() > 1 ? folder.size() - 2 : 0);
  if (cut == std::string::npos)
    return folder;
  return cut <= 2 ? folder.substr(0, cut + 1) : folder.substr(0, cut);
}

bool IsRoot(const std::string &folder) { return folder.size() <= 3 && folder.size() >= 2 && folder[1] == ':'; }

bool IsFullPath(const std::string &name) { return name.size() >= 2 && (name[1] == ':' || name[0] == '\\'); }

DWORD Attributes(const std::string &path) { return GetFileAttributesA(path.c_str()); }

void Fill(MSListCtrl &list, const std::vector<std::string> &names) {
  MultiListArea &rows = *list.GetList();
  rows.BeginUpdate();
  rows.Clear();
  for (const std::string &name : names) {
    SmartPtr<MultiListItem> row = new MultiListItem;
    row->SetCell(new TextListItem(name), 0);
    rows.InsertItem(row.Get());
  }
  rows.EndUpdate();
  rows.SetVertPos(0);
}

std::vector<std::string> Rows(const MSListCtrl &list, bool selectedOnly) {
  std::vector<std::string> out;
  MultiListArea &rows = *list.GetList();
  for (int i = 0; i < rows.Count(); ++i) {
    auto *row = static_cast<MultiListItem *>(rows.ItemAt(i));
    auto *cell = static_cast<TextListItem *>(row->GetCell(0));
    if (cell && (!selectedOnly || row->selected))
      out.push_back(cell->text.ToStdString());
  }
  return out;
}

SmartPtr<MSListCtrl> MakeList(const char *title, int width, Font *font) {
  SmartPtr<MSListCtrl> list = new MSListCtrl;
  MultiListArea &rows = *list->GetList();
  rows.font = font;
  rows.SetColumnWidth(0, width - 4);
  list->header->AddColumn(0, title);
  list->SetScrollbarConditions(ScrollbarScroller::Never, ScrollbarScroller::AsNeeded);
  return list;
}

template <class T> T *Put(Container &parent, T *child, int x, int y, int w, int h) {
  parent.AddChild(child);
  child->SetPosSize(x, y, w, h);
  return child;
}
} // namespace

// The session is kept by reference and must outlive the chooser.
MSFileChooser::MSFileChooser(compat::FileDialogSession &session) : session_(session) {
  SetSize(kWidth, kHeight);
  Font *font = GetNamedFont("MSButton");
  folderLabel = Put(*this, new MSLabel, 10, 8, 420, 16);
  // The temporary pointer from MakeList lives to the end of the statement, so it holds the list
  // until folderList does.
  folderList = Put(*this, MakeList("Folders", 150, font).Get(), 10, 28, 150, 190);
  fileList = Put(*this, MakeList("Files", 270, font).Get(), 170, 28, 260, 190);
  if (session.Flags() & OFN_ALLOWMULTISELECT)
    fileList->GetList()->listFlags |= ListArea::MultipleSelection;
  nameLabel = Put(*this, new MSLabel("File name:"), 10, 231, 70, 16);
  nameBox = Put(*this, new MSInputBox, 80, 228, 250, 20);
  nameBox->font = font;
  nameBox->SetText(session.InitialName(), false);
  filterButton = Put(*this, new MSButton(""), 80, 256, 250, 22);
  filterButton->horzAlign = MSButtonBase::Start;
  std::string ok = session.OkText().empty() ? (session.IsSave() ? "Save" : "Open") : session.OkText();
  okButton = Put(*this, new MSButton(ok), 340, 228, 90, 22);
  cancelButton = Put(*this, new MSButton("Cancel"), 340, 256, 90, 22);
  SetDefaultButton(okButton.Get());
  SetCancelResult(Cancelled);
  filter_ = 0;
  if (!session.Filters().empty())
    filterButton->SetText(session.Filters()[0].description);
  else
    filterButton->SetEnabled(false);
}

void MSFileChooser::Install() {
  compat::SetFileChooser([](compat::FileDialogSession &session) { return Run(session); });
}

void MSFileChooser::Uninstall() { compat::SetFileChooser(nullptr); }

bool MSFileChooser::Run(compat::FileDialogSession &session) {
  SmartPtr<MSFileChooser> chooser = new MSFileChooser(session);
  WindowManager *manager = WindowManager::Get();
  Window *owner = manager ? manager->GetActiveWindow() : nullptr;
  SmartPtr<MSWindow> window = MSWindow::OpenDialog(
      owner, session.Title().empty() ? (session.IsSave() ? "Save As" : "Open") : session.Title(), kWidth, kHeight);
  window->AddComponent(chooser.Get());
  int result = Cancelled;
  // OpenFolder is false when the session ended the dialog during the first listing; the loop is
  // then skipped and the result stays Cancelled.
  if (chooser->OpenFolder(session.StartFolder())) {
    chooser->nameBox->RequestFocus();
    chooser->nameBox->SetSelection(0, -1); // as the system's dialog: a name typed replaces it
    result = window->DoModal(chooser.Get());
  }
  window->Close();
  return result == Chosen;
}

bool MSFileChooser::OpenFolder(const std::string &requested) {
  // NextFilter passes folder_ itself, so the new path is worked out in a copy before folder_ is
  // assigned.
  std::string folder = requested == kUp ? ParentOf(folder_) : requested;
  folder_ = folder;
  folderLabel->SetText("Look in: " + folder);
  folderLabel->Invalidate();
  std::vector<std::string> folders, files;
  if (!IsRoot(folder))
    folders.push_back(kUp);
  const auto &filters = session_.Filters();
  for (const compat::FolderEntry &e : compat::ListFolder(folder)) {
    if (e.folder)
      folders.push_back(e.name);
    else if (filters.empty() || compat::MatchesFilePattern(e.name, filters[filter_].pattern))
      files.push_back(e.name);
  }
  // Drives come after the subfolders, written as full paths so that Confirm opens them without
  // joining.
  for (const compat::Drive &d : compat::GetDriveTable())
    folders.push_back(std::string(1, d.letter) + ":\\");
  Fill(*folderList, folders);
  Fill(*fileList, files);
  // The session is told last, when folder_ and both lists already show the new folder.
  if (session_.ShowFolder(folder))
    return true;
  End(Cancelled); // the hook took the folder
  return false;
}

void MSFileChooser::NextFilter() {
  const auto &filters = session_.Filters();
  if (filters.empty())
    return;
  // The step wraps round: with three filters, index 2 goes to 0. The empty check above keeps the
  // modulus from being zero.
  filter_ = (filter_ + 1) % filters.size();
  filterButton->SetText(filters[filter_].description);
  filterButton->Invalidate();
  OpenFolder(folder_);
}

std::vector<std::string> MSFileChooser::FolderRows() const { return Rows(*folderList, false); }
std::vector<std::string> MSFileChooser::FileRows() const { return Rows(*fileList, false); }
std::vector<std::string> MSFileChooser::SelectedFiles() const { return Rows(*fileList, true); }

std::string MSFileChooser::SelectedFolderRow() const {
  std::vector<std::string> rows = Rows(*folderList, true);
  return rows.empty() ? std::string() : rows.front();
}

// Tries the cases in order: several selected files, an empty name box, a folder typed as the name,
// then a file to check. Opening a folder or failing a check returns without a choice.
void MSFileChooser::Confirm() {
  std::vector<std::string> several = SelectedFiles();
  if ((session_.Flags() & OFN_ALLOWMULTISELECT) && several.size() > 1) {
    // The folder goes first and the bare names follow, so a.txt and b.txt in C:\x give three
    // parts.
    std::vector<std::string> parts{folder_};
    parts.insert(parts.end(), several.begin(), several.end());
    Choose(parts);
    return;
  }
  std::string name = nameBox->GetText().ToStdString();
  if (name.empty()) {
    std::string row = SelectedFolderRow();
    // ".." goes through unjoined because OpenFolder compares it literally, and a drive row is
    // already a full path.
    if (!row.empty())
      OpenFolder(row == kUp || IsFullPath(row) ? row : Join(folder_, row));
    else if (!session_.ShowFolder(folder_)) // a second report of one folder: the hook may take it
      End(Cancelled);
    return;
  }
  std::string path = IsFullPath(name) ? name : Join(folder_, name);
  DWORD attributes = Attributes(path);
  bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (name == kUp || (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))) {
    // The box is cleared so that the next OK does not look for the same name again inside the new
    // folder.
    nameBox->SetText("", false);
    OpenFolder(name == kUp ? kUp : path);
    return;
  }
  if ((session_.Flags() & OFN_FILEMUSTEXIST) && !exists) {
    Ask(name + "\nFile not found.\nCheck the file name and try again.", false);
    return;
  }
  // Answering No returns to the dialog with the name still in the box.
  if (session_.IsSave() && (session_.Flags() & OFN_OVERWRITEPROMPT) && exists &&
      !Ask(name + " already exists.\nDo you want to replace it?", true))
    return;
  Choose({path});
}

void MSFileChooser::Choose(const std::vector<std::string> &parts) { End(session_.Choose(parts) ? Chosen : Cancelled); }

void MSFileChooser::End(int result) {
  if (Window *w = GetWindow())
    w->EndModal(result, this);
}

bool MSFileChooser::Ask(const std::string &text, bool yesNo) {
  SmartPtr<MSMessageBox> box = new MSMessageBox(session_.Title().empty() ? "Open" : session_.Title(), text,
                                                yesNo ? "Yes" : "OK", yesNo ? "No" : "", "");
  return box->DoModal(GetWindow()) == 1;
}

void MSFileChooser::FilesSelected() {
  std::vector<std::string> names = SelectedFiles();
  // An empty selection leaves a typed name alone.
  if (names.empty())
    return;
  std::string text = names.front();
  // Several names are quoted and set apart by spaces, as in "a.txt" "b.txt"; a single one stays
  // bare.
  if (names.size() > 1) {
    text.clear();
    for (const std::string &n : names)
      text += (text.empty() ? "\"" : " \"") + n + "\"";
  }
  nameBox->SetText(text, false);
  nameBox->Invalidate();
}

void MSFileChooser::HandleComponentEvent(ComponentEvent *event) {
  Component *source = event->GetSource();
  int kind = event->GetKind();
  if (kind == ComponentEvent::ButtonActivated && source == okButton.Get())
    return Confirm();
  if (kind == ComponentEvent::ButtonActivated && source == cancelButton.Get())
    return End(Cancelled);
  if (kind == ComponentEvent::ButtonActivated && source == filterButton.Get())
    return NextFilter();
  if (kind == ListArea::SelectionChangedEvent && source == fileList->area.Get())
    return FilesSelected();
  // The kind is tested first because the cast holds only for row events.
  if (kind == ListArea::RowReleased && static_cast<ListItemClickedEvent *>(event)->doubleClick) {
    if (source == folderList->area.Get()) {
      // A name left in the box would keep Confirm from reaching the folder row.
      nameBox->SetText("", false);
      return Confirm();
    }
    if (source == fileList->area.Get())
      return Confirm();
  }
  MSDialog::HandleComponentEvent(event);
}
} // namespace ZANAPI
