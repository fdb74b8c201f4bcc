// The sampler's main-screen buttons, its two menu items, its menu changes and commands.
#include "Demo/DemoShell.h"
#include "Demo/DemoRoom.h"
#include "Demo/SamplerEnvironmentDialog.h"
#include "shell/menutables.h"
#include "shell/samplermenutables.h"
#include "Demo/shell/util.h"
#include "platform/hostcalls.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"

namespace {
struct MainScreenButton {
  int view, room, pressSound, sound, sound2;
};
const MainScreenButton kButtons[] = {
    {3501001, DemoShell::kAnagrams, 3501007, 3501001, 3300201},
    {3501002, DemoShell::kBackgammon, 3501007, 3501002, 3300202},
    {3501003, DemoShell::kHearts, 3501007, 3501003, 3300203},
    {3501004, DemoShell::kRavuroZuziv, 3501007, 3501004, 3300204},
    {3501005, DemoShell::kVideoPoker, 3501007, 3501005, 3300205},
    {3501006, 2001, 3501007, 3501006, 3300206},
    {3501009, -1, 0, 0, 0},
    {3501010, DemoShell::kCasinoAbout, 3501007, 3501006, 3300204},
};
const MainScreenButton kNoButton = {0, -1, 0, 0, 0};

const MainScreenButton &ButtonAt(int button) { return button >= 0 && button < 8 ? kButtons[button] : kNoButton; }

const MenuItemRecord kSamplerMenuItems[] = {{DemoShell::kAdviceCommand, "3300005", -1, 84},
                                            {DemoShell::kTutorialCommand, "3300006", -1, 0},
                                            {-1, "0", -1, 0}};
} // namespace

int DemoShell::GetMainScreenButtonView(int button) { return ButtonAt(button).view; }
int DemoShell::GetMainScreenButtonRoom(int button) { return ButtonAt(button).room; }
int DemoShell::GetMainScreenButtonSound(int button) { return ButtonAt(button).sound; }
int DemoShell::GetMainScreenButtonSound2(int button) { return ButtonAt(button).sound2; }
int DemoShell::GetMainScreenButtonPressSound(int button) { return ButtonAt(button).pressSound; }

const MenuItemRecord *DemoShell::GetProductMenuItems() { return kSamplerMenuItems; }

// The screens lose the sign-in and statistics items, the game rooms their statistics
// item; Hearts offers the card designs; the screens' help menu gives the web link in place
// of the set-up wizard and the credits. (Video Poker's room adds the tutor's two commands
// to its help menu.)
bool DemoShell::UpdateMenu(vokMenu *menu, int menuId) {
  using namespace samplermenu;
  if (menu) {
    switch (menuId) {
    case kFileMenu:
      menu->RemoveItem(kSignIn, 0);
      menu->RemoveItem(kStatistics, 0);
      menu->RemoveItem(shellmenu::kSeparator, 0);
      break;
    case kGameFileMenu:
      menu->RemoveItem(kStatistics, 0);
      menu->RemoveItem(shellmenu::kSeparator, 0);
      break;
    case kGameOptionsMenu:
      if (GetCurrentRoomNum() == kHearts)
        menu->AddItemById(kCards, -1, kEnvironment, true);
      break;
    case kHelpMenu:
      menu->AddItemById(kWebLink, -1, kCredits, true);
      menu->RemoveItem(kCredits, 0);
      menu->RemoveItem(kSetupWizard, 0);
      break;
    }
  }
  Shell::UpdateMenu(menu, menuId);
  return true;
}

// The Internet games item says that the sampler has none.
bool DemoShell::HandleShellCommand(int command) {
  if (command != samplermenu::kInternetGames)
    return false;
  ShowMessageBox(GetStringById(3300008), GetStringById(3300009), 0);
  return true;
}

// The tutor's commands in a room that is no sample room (Backgammon) act as a sample
// room's would. Every room's Environment item opens the dialog with the music switch.
bool DemoShell::HandleProductMenuCommand(int command, int) {
  if (HandleShellCommand(command))
    return true;
  if (command == samplermenu::kEnvironment) {
    OpenSamplerEnvironmentDialog();
    return true;
  }
  if (command != kAdviceCommand && command != kTutorialCommand)
    return false;
  if (GetCurrentSampleRoom())
    return false; // the sample room has handled it
  DemoRoom::HandleTutorCommand(command);
  return true;
}
