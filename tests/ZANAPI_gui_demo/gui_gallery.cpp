// A gallery of the toolkit's Windows-look widgets: a sortable two-column list, buttons, a
// check box, frames, a text area, a message box and the file chooser.
//   gui_gallery                   runs until the window is closed (the buttons work)
//   gui_gallery --script          sorts the list by a header click, then shows a message
//                                 box and the file chooser and closes each again
//   gui_gallery --png FILE        with --script also saves message_box.png and
//                                 file_chooser.png beside FILE (options: demo_runner.h)
#include "ZANAPI/GUI/MS3DFrame.h"
#include "ZANAPI/GUI/MSButton.h"
#include "ZANAPI/GUI/MSCheckbox.h"
#include "ZANAPI/GUI/MSDialog.h"
#include "ZANAPI/GUI/MSFileChooser.h"
#include "ZANAPI/GUI/MSFileDialog.h"
#include "ZANAPI/GUI/MSLabel.h"
#include "ZANAPI/GUI/MSListCtrl.h"
#include "ZANAPI/GUI/MSMessageBox.h"
#include "ZANAPI/GUI/MSSeperator.h"
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/MSWindowManager.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/GUI/TextListItem.h"
#include "demo_runner.h"
#include "textarea_gallery.h"
#include "win32/files.h"
#include "win32/window.h"

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ZANAPI;

namespace {
const int kWidth = 520, kHeight = 360;
// Set by main before Script runs. It lives at file level because CaptureChooser is a timer
// callback and has no parameter through which a path could reach it.
std::string pictureFolder; // where --script saves the other windows

using demo::Drain;
using demo::SavePicture;

// Sizes compare as numbers, not as texts.
int BySize(ListArea &, const ListItem &a, const ListItem &b) {
  // atol reads the leading digits and gives 0 for text without any. As texts "2100" would sort
  // before "312"; as numbers 312 comes first.
  long x = std::atol(static_cast<const TextListItem &>(a).text.ToStdString().c_str());
  long y = std::atol(static_cast<const TextListItem &>(b).text.ToStdString().c_str());
  return x < y ? -1 : x > y ? 1 : 0;
}

// Keeps pointers only to the widgets used after construction: Script needs the list's header, and
// HandleComponentEvent compares the two buttons with an event's source.
class Gallery : public MSDialog {
public:
  explicit Gallery(Font *font) {
    Place(new MSLabel("Toolkit gallery"), 10, 8);
    list = new MSListCtrl;
    MultiListArea &rows = *list->GetList();
    rows.font = font;
    rows.SetNumColumns(2);
    rows.SetColumnWidth(0, 170);
    rows.SetColumnWidth(1, 100);
    // Only the size column gets this comparator; names hold no numbers to compare.
    rows.columns[1].comparator = &BySize;
    list->header->AddColumn(0, "Name");
    list->header->AddColumn(1, "Size");
    // The columns take 170 + 100 = 270 of the list's 300 pixels, which leaves 30 for a scroll bar
    // beside them.
    list->SetScrollbarConditions(ScrollbarScroller::Never, ScrollbarScroller::AsNeeded);
    static const struct {
      const char *name, *size;
    } files[] = {{"patch104.exe", "1048576"}, {"readme.txt", "2100"}, {"LundarUp.cfg", "312"},
                 {"skin.wrs", "65536"},       {"terms.txt", "9000"},  {"motd.txt", "800"},
                 {"restarter.exe", "40960"},  {"update.log", "15"},   {"icons.wim", "20480"},
                 {"dates.ini", "120"},        {"version.txt", "7"},   {"backup.bin", "300000"}};
    for (const auto &f : files) {
      SmartPtr<MultiListItem> row = new MultiListItem;
      row->SetCell(new TextListItem(f.name), 0);
      row->SetCell(new TextListItem(f.size), 1);
      rows.InsertItem(row.Get());
    }
    Place(list.Get(), 10, 30, 300, 200);
    messageButton = Place(new MSButton("Message box..."), 330, 30);
    openButton = Place(new MSButton("Open file..."), 330, 62);
    // Place left both buttons at their own size. Only the width is evened out here; the height
    // stays as the button chose it.
    messageButton->SetSize(120, messageButton->GetHeight());
    openButton->SetSize(120, openButton->GetHeight());
    SmartPtr<MSCheckbox> check = new MSCheckbox;
    check->SetText("Check for updates");
    check->SetChecked(true);
    Place(check.Get(), 330, 100, 170, 18);
    SmartPtr<MSButton> disabled = new MSButton("Disabled");
    disabled->SetEnabled(false);
    Place(disabled.Get(), 330, 126);
    Place(new MSSeperator(6), 330, 160, 170, 6);
    Place(new MS3DFrame(MS3DFrame::ButtonFrame, true), 330, 176, 50, 40);
    Place(new MS3DFrame(MS3DFrame::RaisedEdge, true), 390, 176, 50, 40);
    Place(new MS3DFrame(MS3DFrame::SunkenField, true), 450, 176, 50, 40);
    // The text area with links, a selection and its copy on the clipboard, in a sunken field.
    Place(new MS3DFrame(MS3DFrame::SunkenField, true), 10, 240, 500, 110);
    // Inset by 2 pixels on each side so that the frame's edge stays visible: 10 + 2 = 12, 240 + 2
    // = 242, 500 - 4 = 496, 110 - 4 = 106.
    AddTextAreaToGallery(this, Rect(12, 242, 496, 106));
  }

  // Tells the buttons apart by pointer, not by caption. Events that neither branch takes must
  // still reach MSDialog.
  void HandleComponentEvent(ComponentEvent *event) override {
    if (event->GetKind() == ComponentEvent::ButtonActivated && event->GetSource() == messageButton.Get()) {
      SmartPtr<MSMessageBox> box = new MSMessageBox("Gallery", "A message box asks before it goes on.", "Yes", "No", "");
      box->DoModal(GetWindow());
      return;
    }
    if (event->GetKind() == ComponentEvent::ButtonActivated && event->GetSource() == openButton.Get()) {
      SmartPtr<MSFileDialog> dialog = new MSFileDialog(false);
      dialog->AddFilter("*.*", "All files");
      dialog->AddFilter("*.png", "Pictures");
      dialog->DoDialog(GetWindow());
      return;
    }
    MSDialog::HandleComponentEvent(event);
  }

  // A negative width or height keeps the child's current one, so a button placed with only a
  // position stays at its natural size. Returns the child so that the caller can store it.
  template <class T> T *Place(T *child, int x, int y, int w = -1, int h = -1) {
    AddChild(child);
    child->SetPosSize(x, y, w < 0 ? child->GetWidth() : w, h < 0 ? child->GetHeight() : h);
    return child;
  }

  SmartPtr<MSListCtrl> list;
  SmartPtr<MSButton> messageButton, openButton;
};

// Saves the chooser that the file dialog shows, then cancels it.
void CaptureChooser(HWND, UINT, UINT_PTR id, DWORD) {
  // A timer set with SetTimer repeats until killed. Killing it first makes this a single shot, and
  // keeps the message pumping in Drain below from entering this function again. With no window the
  // system picks the timer's id, so the one passed in is used.
  KillTimer(nullptr, id);
  WindowManager *manager = WindowManager::Get();
  // Null when no component is modal or the modal one is not a file chooser.
  auto *chooser = dynamic_cast<MSFileChooser *>(manager->GetModalComponent());
  if (!chooser)
    return;
  Drain(*manager);
  SavePicture(*manager->GetModalWindow(), pictureFolder + "/file_chooser.png");
  // Ends the dialog that Script is still waiting for in DoDialog.
  chooser->cancelButton->Activate();
}

// What the user would do: sort by size, look at a message box and the file chooser.
void Script(MSWindow &window, Gallery &gallery, WindowManager &manager) {
  // The last child is taken as the "Size" header, the column added last. Its centre is in its own
  // coordinates, and LocalToRoot converts x and y in place to the window coordinates that the
  // injected input needs.
  Component *size = gallery.list->header->GetChildren().back().Get();
  int x = size->GetWidth() / 2, y = size->GetHeight() / 2;
  size->LocalToRoot(x, y);
  compat::InjectMouseMove(window.GetHandle(), x, y);
  compat::InjectMouseButton(window.GetHandle(), x, y, 0, true);
  compat::InjectMouseButton(window.GetHandle(), x, y, 0, false);
  Drain(manager);

  SmartPtr<MSMessageBox> box =
      new MSMessageBox("Gallery", "A message box centres its wrapped text over one to three buttons.", "Yes", "No", "Cancel");
  // Opened without DoModal, so control comes back here to paint, save and close the box.
  SmartPtr<Window> boxWindow = box->OpenWindow(&window);
  Drain(manager);
  SavePicture(*boxWindow, pictureFolder + "/message_box.png");
  boxWindow->Close();
  Drain(manager);

  // Must be armed before DoDialog, which holds this function until the chooser is closed. The
  // callback is then dispatched by the message loop running meanwhile.
  SetTimer(nullptr, 1, 300, &CaptureChooser);
  SmartPtr<MSFileDialog> dialog = new MSFileDialog(false);
  dialog->SetTitle("Open a file");
  dialog->AddFilter("*.png;*.log", "Pictures and logs");
  dialog->AddFilter("*.*", "All files");
  dialog->SetInitialDir(compat::WindowsPath(std::filesystem::absolute(pictureFolder).string()));
  dialog->DoDialog(&window);
  Drain(manager);
}

} // namespace

int main(int argc, char **argv) {
  demo::Options options = demo::ParseOptions(argc, argv);
  // "out/gallery.png" gives the folder "out". A bare file name, or no --png at all, gives the
  // current folder.
  size_t slash = options.png.find_last_of('/');
  pictureFolder = slash == std::string::npos ? "." : options.png.substr(0, slash);
  SmartPtr<MSWindowManager> manager = new MSWindowManager;
  manager->LoadSystemColors();
  SmartPtr<MSWindow> window = new MSWindow;
  window->SetTitle("Toolkit gallery");
  window->SetStyle(Window::ClientSize | Window::NotResizable);
  window->Open(Rect(40, 40, kWidth, kHeight));
  SmartPtr<Gallery> gallery = new Gallery(window->GetFont(FontDescriptor("Tahoma", 0, 8)));
  gallery->SetPosSize(0, 0, kWidth, kHeight);
  window->AddComponent(gallery.Get());
  // Handles the first paints and queued events before the script clicks on anything.
  Drain(*manager);
  if (options.script)
    Script(*window, *gallery, *manager);
  // Comes after the script, so with --script the picture shows the list after the header click. A
  // failed save ends the program with 1 instead of entering the loop.
  if (!options.png.empty() && !SavePicture(*window, options.png))
    return 1;
  return demo::RunUntilClosed(*window, *manager, options.ready);
}
