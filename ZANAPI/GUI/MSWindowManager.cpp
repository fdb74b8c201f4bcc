/*
 * Sets up the toolkit's Win32 side: constructing the manager fills the shared Cursor objects, one
 * drawn from a text picture and the others loaded from the system, and installs the file chooser,
 * which the destructor uninstalls. Each WaitAndDispatch handles at most one message, so whoever
 * runs a loop calls it repeatedly, and it reports the end of the program by ending or cancelling
 * the loops. LoadSystemColors copies the system colours into the colour scheme through a table.
 */
#include "ZANAPI/GUI/MSWindowManager.h"
#include "ZANAPI/GUI/MSFileChooser.h"
#include "ZANAPI/GUI/MSCursor.h"
#include "ZANAPI/GUI/MSGraphics.h"
#include "win32/msgbox.h"
#include "win32/system.h"
#include "win32/user.h"

#include <cstring>

namespace ZANAPI {
namespace {
// The hand: 32 by 32, index finger up, hot spot at its tip. '#' black, '-' white.
const char *const kHand[32] = {
    "            ##                  ", "           #--#                 ", "           #--#                 ",
    "           #--#                 ", "           #--#                 ", "           #--###               ",
    "           #--#--###            ", "           #--#--#--##          ", "        ## #--#--#--#-#         ",
    "       #--##--------#--#        ", "       #---#--------#--#        ", "        #--#-----------#        ",
    "         #-------------#        ", "         #-------------#        ", "          #------------#        ",
    "          #-----------#         ", "           #----------#         ", "           #---------#          ",
    "            #--------#          ", "            #--------#          ", "            ##########          ",
    "                                ", "                                ", "                                ",
    "                                ", "                                ", "                                ",
    "                                ", "                                ", "                                ",
    "                                ", "                                "};
// A plane has one bit per pixel, 32 * 32 / 8 = 128 bytes; another size would also change the
// arrays, the picture and the 4 bytes per row used in HandPlanes.
const int kHandSize = 32, kHandHotX = 12, kHandHotY = 4;

// The AND and XOR planes of the picture, 128 bytes each.
void HandPlanes(uint8_t (&andPlane)[128], uint8_t (&xorPlane)[128]) {
  // AND 1 with XOR 0 leaves the screen as it is, so the picture starts out fully transparent and
  // blanks need no work below.
  std::memset(andPlane, 0xFF, sizeof andPlane);
  std::memset(xorPlane, 0, sizeof xorPlane);
  for (int y = 0; y < kHandSize; ++y)
    for (int x = 0; x < kHandSize; ++x) {
      char c = kHand[y][x];
      // The leftmost pixel of a byte is its high bit. For x = 12, y = 4 the bit is 0x80 >> 4 =
      // 0x08 in byte 4 * 4 + 12 / 8 = 17.
      uint8_t bit = uint8_t(0x80 >> (x % 8));
      if (c == '#' || c == '-')
        andPlane[y * 4 + x / 8] &= uint8_t(~bit);
      // With the AND bit cleared, XOR 0 gives black and XOR 1 gives white.
      if (c == '-')
        xorPlane[y * 4 + x / 8] |= bit;
    }
}

const struct {
  int entry;
  int systemColour;
} kSystemColours[] = {{ColorScheme::DarkShadow3D, COLOR_3DDKSHADOW}, {ColorScheme::Face3D, COLOR_3DFACE},
                      {ColorScheme::Highlight3D, COLOR_3DHILIGHT},   {ColorScheme::Shadow3D, COLOR_3DSHADOW},
                      {ColorScheme::ScrollBar, COLOR_SCROLLBAR},     {ColorScheme::ButtonText, COLOR_BTNTEXT},
                      {ColorScheme::GrayText, COLOR_GRAYTEXT},       {ColorScheme::Selection, COLOR_HIGHLIGHT},
                      {ColorScheme::SelectedText, COLOR_HIGHLIGHTTEXT}, {ColorScheme::TooltipBack, COLOR_INFOBK},
                      {ColorScheme::TooltipText, COLOR_INFOTEXT},    {ColorScheme::MenuBack, COLOR_MENU},
                      {ColorScheme::MenuText, COLOR_MENUTEXT},       {ColorScheme::Back, COLOR_WINDOW},
                      {ColorScheme::Text, COLOR_WINDOWTEXT}};

// A null module makes LoadCursorA return a shared system cursor, which a program does not destroy;
// the hand from CreateCursor is the program's own, hence the other flag there.
SmartPtr<Cursor> Loaded(LPCSTR name) { return new MSCursor(LoadCursorA(nullptr, name), false); }
} // namespace

// Without a module the handle of the running executable is taken.
MSWindowManager::MSWindowManager(HINSTANCE module) : module_(module ? module : GetModuleHandleA(nullptr)) {
  uint8_t andPlane[128], xorPlane[128];
  HandPlanes(andPlane, xorPlane);
  Cursor::Hand = new MSCursor(CreateCursor(module_, kHandHotX, kHandHotY, kHandSize, kHandSize, andPlane, xorPlane), true);
  Cursor::Arrow = Loaded(IDC_ARROW);
  Cursor::IBeam = Loaded(IDC_IBEAM);
  Cursor::SizeWE = Loaded(IDC_SIZEWE);
  Cursor::SizeNS = Loaded(IDC_SIZENS);
  Cursor::SizeAll = Loaded(IDC_SIZEALL);
  MSFileChooser::Install(); // the platform's file dialogs are ours
}

MSWindowManager::~MSWindowManager() { MSFileChooser::Uninstall(); }

// Once the program is told to end (SIGTERM, SIGINT) nobody answers a box or dialog: the
// loops end, and a loop begun later ends at once.
void MSWindowManager::WaitAndDispatch() {
  MSG msg;
  // Asked before GetMessageA, which blocks until a message comes.
  if (compat::TerminationRequested()) {
    CancelAllLoops();
    return;
  }
  // Zero means that WM_QUIT was taken from the queue.
  if (!GetMessageA(&msg, nullptr, 0, 0)) {
    EndAllLoops(); // the application ends
    return;
  }
  // Posts the character message for a key press, which a later call then fetches.
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

void MSWindowManager::GetScreenRect(Rect &out) {
  // These metrics cover the primary monitor, not the whole desktop.
  out = Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void MSWindowManager::LoadSystemColors() {
  for (const auto &c : kSystemColours) {
    GetColorScheme()->Set(c.entry, FromColorRef(GetSysColor(c.systemColour)));
  }
}
} // namespace ZANAPI
