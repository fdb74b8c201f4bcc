// The product's screens and menus: the main screen's buttons, the product's menu item and
// the name of its own music.
#include "Board/boardshell.h"

#include "dictionary/lookup/OnlineDictionaryDB.h"
#include "shell/menutables.h"
#include "shell/shellfuncs.h"
#include "voklib/vokmenu.h"

namespace {
// One main screen button: the room it opens and the two sounds reported for it.
struct MainScreenButton {
  int room; // a game id, or 2001 the face tool and 2000 the web link
  int sound, sound2;
};
// The index in this table is the button number, and the class also derives the picture from it as
// cel 2 * button. Button 2 opens room 4 and shows cel 4, so moving or inserting a row pairs the
// later rooms with other pictures.
const MainScreenButton kMainScreenButtons[] = {
    {1, 3000104, 3000104},  {2, 3000110, 3000110},  {4, 3000113, 3000113},  {5, 3000105, 3000105},
    {6, 3000106, 3000106},  {7, 3000112, 3000112},  {9, 3000107, 3000115},  {10, 3000101, 3000101},
    {11, 3000109, 3000109}, {12, 3000102, 3000102}, {14, 3000103, 3000103}, {15, 3000107, 3000107},
    {13, 3000114, 3000114}, {18, 3000111, 3000111}, {16, 3300109, 3300109}, {8, 3300101, 3300101},
    {17, 3300108, 3300108}, {3, 3000115, 3000115},  {2001, 3000116, 3000116}, {2000, 3000116, 3000116}};
const int kMainScreenButtonCount = sizeof kMainScreenButtons / sizeof kMainScreenButtons[0];
// Stands in for a button number outside the table: room 0 and sound 0.
const MainScreenButton kNoButton = {0, 0, 0};

const int kDictionaryCommand = shellmenu::kDictionary;
// The table is handed over without a count, so the row with command -1 has to stay last.
const MenuItemRecord kProductMenuItems[] = {{kDictionaryCommand, "SID_BOARD_MENU_DICTIONARY", -1, 0},
                                            {-1, "SID_GENERIC_EMPTY", -1, 0}};

// Bounds-checks the number for the three getters below. The reference is to a constant table, so
// it stays valid.
const MainScreenButton &ButtonAt(int button) {
  return button >= 0 && button < kMainScreenButtonCount ? kMainScreenButtons[button] : kNoButton;
}
} // namespace

const MenuItemRecord *BoardShell::GetProductMenuItems() { return kProductMenuItems; }

// Returns true only for the dictionary command, which opens the look-up without a word.
bool BoardShell::HandleProductMenuCommand(int command, int) {
  if (command != kDictionaryCommand)
    return false;
  OpenWordLookUp(nullptr);
  return true;
}

// Adds the product's items first and then lets the base class work on the same menu. The base call
// is made for other menus and for null too.
bool BoardShell::UpdateMenu(vokMenu *menu, int menuId) {
  using namespace shellmenu;
  if (menu && menuId == kGameHelpMenu) {
    menu->AddItemById(kSeparator, -1, vokMenu::kAtEnd, true);
    menu->AddItemById(kDictionaryCommand, -1, vokMenu::kAtEnd, true);
  } else if (menu && menuId == kHelpMenu) {
    // The separator's position is given through the dictionary item, so the dictionary has to be
    // in the menu first.
    menu->AddItemById(kDictionaryCommand, -1, -kCredits, true);
    menu->AddItemById(kSeparator, -1, kDictionaryCommand, true);
  }
  return Shell::UpdateMenu(menu, menuId);
}

// The word is passed on before Run starts the look-up; it is null when the menu command opens it.
void BoardShell::OpenWordLookUp(const char *word) {
  auto *lookUp = new OnlineDictionaryDB;
  lookUp->LookUpWord(word);
  lookUp->Run();
}

int BoardShell::GetNumMainScreenButtons() { return kMainScreenButtonCount; }
int BoardShell::GetMainScreenButtonRoom(int button) { return ButtonAt(button).room; }
int BoardShell::GetMainScreenButtonSound(int button) { return ButtonAt(button).sound; }
int BoardShell::GetMainScreenButtonSound2(int button) { return ButtonAt(button).sound2; }

const char *BoardShell::GetMusicName(int music) {
  return music == kBoardTheme ? GetString("SID_BOARD_BACKGROUNDMUSIC_BOARDTHEME") : Shell::GetMusicName(music);
}
