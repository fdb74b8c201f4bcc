#include "ZANAPI/ZANUpdate/LundarUpMain.h"
#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/ImageFilter.h"
#include "ZANAPI/GUI/LayoutManager.h"
#include "ZANAPI/GUI/MSDialog.h"
#include "ZANAPI/GUI/RawImage.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/ZANUpdate/AboutDlg.h"
#include "ZANAPI/ZANUpdate/ConfigReader.h"
#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/ZANUpdate/PumpThread.h"
#include "ZANAPI/ZANUpdate/ResourceIds.h"
#include "ZANAPI/ZANUpdate/RestarterHandOff.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"
#include "win32/cmdline.h"
#include "win32/sysmenu.h"

namespace ZANUpdate {
using namespace ZANAPI;

namespace {
PumpThread *pumpThread = nullptr;
constexpr int kBuiltInSkin = 10152;
constexpr int kStartWidth = 460, kStartHeight = 320;

ZANUpdateCtrl *Wizard() { return ZANUpdateCtrl::Get(); }
} // namespace

MainObjects &Main() {
  // Never destroyed at exit: ReleaseUpdater releases them at the loop's end, and an exit from
  // elsewhere (the display's connection lost) must not destroy windows on a dead display, whose
  // wait for the unmap never returns and keeps a processor busy.
  static MainObjects &objects = *new MainObjects;
  return objects;
}

void SetUpMainWindow(Window &window) {
  window.SetStyle(Window::CenterOnScreenStyle | Window::ClientSize);
  window.Open(Rect(0, 0, kStartWidth, kStartHeight));
  Rect outer;
  window.GetNativeRect(outer, false);
  window.SetMinSize(outer.width, outer.height);
}

void CreateMainControl() {
  MainObjects &m = Main();
  m.mainContainer = new Container;
  RootContainer *root = m.mainWindow->GetRootContainer();
  m.mainContainer->SetSize(root->GetWidth(), root->GetHeight());
  SmartPtr<ZANUpdateCtrl> wizard = new ZANUpdateCtrl;
  m.mainContainer->AddChildLayout(wizard.Get(), ChildLayoutInstruction::SameWidth | ChildLayoutInstruction::SameHeight,
                                  m.mainContainer.Get(), 0, 0, 0, 0);
  wizard->exitCallback = &OnWizardExit;
  wizard->SetTitleCallback(&OnWizardTitle);
  m.mainContainer->AddChild(wizard.Get());
}

void InstallMainControl(Container &container) {
  Window &window = *Main().mainWindow;
  RootContainer *root = window.GetRootContainer();
  root->RemoveAllChildren();
  container.SetPosSize(0, 0, root->GetWidth(), root->GetHeight());
  container.SetLayoutManager(new LayoutManager(0, 0, 100, 100));
  window.AddComponent(&container);
}

void ApplySkinColors(ColorScheme &scheme) { UpdaterConfig::Get().resources.ApplyColors(scheme); }

void SetWindowIcon() {
  MainObjects &m = Main();
  SmartPtr<NativeImage> image = UpdaterConfig::Get().resources.FindImage(IDB_MAIN_ICON);
  DisplayContext *dc = m.mainWindow->GetDisplayContext();
  if (!image || !dc)
    return;
  SmartPtr<RawImage32> raw = image->GetRawImage();
  if (!raw)
    return;
  TransparentImageFilter filter(TransparentImageFilter::TopLeft);
  SmartPtr<RawImage> filtered = filter.Filter(raw.Get());
  // The native form of the filtered picture carries its transparency as the mask an icon needs.
  SmartPtr<NativeImage> native = filtered ? filtered->GetNative(dc) : nullptr;
  SmartPtr<NativeIcon> icon = native ? native->CreateIcon() : nullptr;
  if (!icon)
    return;
  m.mainWindow->SetIcon(icon.Get());
  m.windowManager->SetDefaultIcon(icon.Get());
}

void AddAboutMenuItem() {
  HMENU menu = GetSystemMenu(Main().mainWindow->GetHandle(), FALSE);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, kAboutCommand, "About");
}

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MainObjects &m = Main();
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == kAboutCommand) {
    SmartPtr<AboutDlg> about = new AboutDlg(GUIString(UpdaterConfig::Get().GetLundarUpVersion().c_str()));
    about->DoDialog(m.mainWindow.Get());
    return 0;
  }
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == 0xF060 && Wizard() &&
      Wizard()->GetCurrentPageNumber() == ZANUpdateCtrl::Download && Wizard()->GetCurrentPage()) {
    Wizard()->GetCurrentPage()->CancelPressed();
    return 0;
  }
  return m.previousProc ? CallWindowProcA(m.previousProc, window, message, wParam, lParam) : 0;
}

void OnWizardExit(int32_t) {
  ZANUpdateCtrl *wizard = Wizard();
  if (wizard && wizard->result == SelfUpdate && PrepareRestarter())
    LaunchRestarter(UpdaterConfig::Get().GetUpdateFilePath());
  if (Main().mainWindow)
    Main().mainWindow->Close();
}

void OnWizardTitle(const GUIString &title) {
  if (Main().mainWindow)
    Main().mainWindow->SetTitle(title);
}

bool StartUpdater() {
  MainObjects &m = Main();
  Container::defaultWheelToFocus = false;
  m.windowManager = new MSWindowManager;
  m.mainWindow = new MSWindow;
  UpdaterConfig &config = UpdaterConfig::Get();
  config.updaterVersion = GetOwnVersionString();
  config.resources.LoadBuiltIn(nullptr, kBuiltInSkin);
  SetUpMainWindow(*m.mainWindow);
  m.mainWindow->SetTitle("LundarUpdate");
  m.windowManager->LoadSystemColors();
  RootContainer *root = m.mainWindow->GetRootContainer();
  SmartPtr<MSDlgBack> back = new MSDlgBack;
  root->AddChildLayout(back.Get(), ChildLayoutInstruction::SameWidth | ChildLayoutInstruction::SameHeight, root, 0, 0,
                       0, 0);
  root->AddChild(back.Get());

  ConfigReader reader;
  bool valid = reader.ReadConfiguration(GUIString(reinterpret_cast<const char16_t *>(GetCommandLineW())));
  DeleteRestarterFiles();
  ApplySkinColors(*m.windowManager->GetColorScheme());
  HWND handle = m.mainWindow->GetHandle();
  if (!config.resources.resizeable) {
    LONG_PTR style = GetWindowLongPtrA(handle, GWL_STYLE);
    SetWindowLongPtrA(handle, GWL_STYLE, style & ~LONG_PTR(WS_THICKFRAME | WS_MAXIMIZEBOX));
  }
  if (config.resources.startWidth && config.resources.startHeight) {
    Rect screen;
    m.windowManager->GetScreenRect(screen);
    m.mainWindow->SetNativePosSize((screen.width - config.resources.startWidth) / 2,
                                   (screen.height - config.resources.startHeight) / 2, config.resources.startWidth,
                                   config.resources.startHeight);
  }
  if (!valid) {
    ShowMessageBox(m.mainWindow.Get(), reader.GetError(), config.resources.GetString(IDS_PARAM_ERR_TITLE), 1);
    return false;
  }
  CreateMainControl();
  InstallMainControl(*m.mainContainer);
  AddAboutMenuItem();
  SetWindowIcon();
  m.previousProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindowProc)));
  pumpThread = new PumpThread(m.mainWindow.Get());
  PumpThread::SetInstance(pumpThread);
  pumpThread->Start();
  return true;
}

int RunUpdater() {
  int result = Main().windowManager->RunModal();
  // Nothing is posted to the window once the loop has ended.
  if (pumpThread)
    pumpThread->Stop(true);
  return result;
}

void ReleaseUpdater() {
  MainObjects &m = Main();
  if (pumpThread) {
    pumpThread->Stop(true);
    PumpThread::SetInstance(nullptr);
    delete pumpThread;
    pumpThread = nullptr;
  }
  if (m.mainWindow && m.mainWindow->GetState() == Window::IsOpen)
    m.mainWindow->Close();
  m.mainContainer = nullptr;
  m.mainWindow = nullptr;
  m.windowManager = nullptr;
}
} // namespace ZANUpdate
