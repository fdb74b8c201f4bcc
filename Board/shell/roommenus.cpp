// Room's answers to the framework's menu questions and the shell's menu commands. The
// games' descriptors come first in every look-up, then the product, then the shell.
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/menutables.h"
#include "shell/samplermenutables.h"
#include "shell/shellform.h"
#include "shell/shellfuncs.h"
#include "platform/sysfuncs.h"
#include "voklib/vokmenu.h"
#include "win32/msgbox.h"

#include <algorithm>
#include <iterator>

using namespace shellmenu;

namespace {
const int kFirstWinAnimationCommand = 100013;
// ReportAssert gets these fixed values along with fixed file names, so a report reads the same
// wherever the code below moves.
const int kMenuDefinitionsLine = 704, kMenuItemLine = 759;
const int kProductHelpTopic = 1;

// Walks a table that ends with a record of menuId -1, so -1 itself can never be found. A null
// table counts as an empty one, which lets a game without menus pass its pointer straight in. With
// duplicate ids the first record wins.
const MenuDefinition *FindDefinition(const MenuDefinition *definitions, int menuId) {
  for (const MenuDefinition *d = definitions; d && d->menuId != -1; ++d)
    if (d->menuId == menuId)
      return d;
  return nullptr;
}

bool IsSampler() { return CurrentShellForm() == ShellForm::kSampler; }

// A menu of a game's definitions or of the shell's own.
bool IsDefinedMenu(int menuId) {
  // kEnd closes the item lists and so is no menu number; it is turned away before any table is
  // asked.
  if (menuId == kEnd)
    return false;
  bool found = false;
  // The lambda overwrites `found` for each game asked, so the result relies on OfferToGames
  // stopping at the first game that answers true. The look-ups below use the same pattern.
  if (Shell *shell = GetProductShell())
    shell->OfferToGames(
        [&](RoomInterface &game) { return (found = FindDefinition(game.GetMenuDefinitions(), menuId) != nullptr); });
  return found || FindDefinition(IsSampler() ? SamplerMenuDefinitions() : ShellMenuDefinitions(), menuId);
}

// A submenu is kept only when it names a menu of the tables; any other number leaves the
// item a plain command.
void CopyRecord(const MenuItemRecord &from, vokMenuItemRecord *to) {
  const int32_t submenu = IsDefinedMenu(from.submenuId) ? from.submenuId : -1;
  *to = {from.command, from.labelKey, submenu, static_cast<signed char>(from.shortcutKey)};
}

// Both ends of the range belong to it. The sampler numbers its character commands separately, so a
// command is only meaningful together with the current form.
bool IsCharacterCommand(int command) {
  if (IsSampler())
    return command >= samplermenu::kFirstCharacter && command <= samplermenu::kLastCharacter;
  return command >= kFirstCharacter && command <= kLastCharacter;
}
// These are the menus OpenSeatMenu picks when the game allows computer players. Its other two
// choices, 5002 and 5004, are for games whose maxComputers is 0, so UpdateMenu adds no characters
// to them.
bool IsSeatMenuWithCharacters(int menuId) {
  return menuId == 5000 || menuId == 5001 || menuId == 5003 || menuId == 5005;
}

// Null before there is an application, so callers test the result before using it.
VWindow *TheWindow() { return gApplication ? gApplication->GetWindow() : nullptr; }

bool IsGamesMenu(int menuId) {
  if (IsSampler())
    return menuId == samplermenu::kListedGamesMenu || menuId == samplermenu::kGamesMenu ||
           menuId == samplermenu::kGameGamesMenu;
  return menuId == kListedGamesMenu || menuId == kGamesMenu || menuId == kGameGamesMenu;
}
} // namespace

// `records` is required and the call fails without it, before x or y is written; x and y are
// optional. Which bar is handed out depends on the form and on IsGameMenuBar at the time of the
// call. Without a shell the position is 0, 0.
bool Room::GetMenuBarInfo(int *x, int *y, const vokMenuBarRecord **records) {
  if (!records)
    return false;
  Shell *shell = GetProductShell();
  Shell::Position at = shell ? shell->GetMenuBarPosition() : Shell::Position{0, 0};
  if (x)
    *x = at.x;
  if (y)
    *y = at.y;
  *records = IsSampler() ? SamplerMenuBar(IsGameMenuBar()) : ShellMenuBar(IsGameMenuBar());
  return true;
}

// Only the games are asked here, so false also comes back for a menu that exists just in the
// shell's own tables. On false the record is untouched; a null record turns the call into a plain
// test for existence.
bool Room::GetMenuInfo(int menuId, vokMenuBarRecord *record) {
  Shell *shell = GetProductShell();
  MenuBarEntry *entry = nullptr;
  if (shell)
    shell->OfferToGames([&](RoomInterface &game) { return (entry = game.GetMenuItem(menuId)) != nullptr; });
  if (!entry)
    return false;
  if (record)
    *record = {entry->menuId, entry->view, entry->width};
  return true;
}

// Looks for the definition in the games first, then in the table of the current form. An id found
// nowhere is reported as an assertion and returns false; a null list only asks whether the menu
// exists.
bool Room::GetMenuItems(int menuId, vokMenuItemList *list) {
  Shell *shell = GetProductShell();
  const MenuDefinition *found = nullptr;
  if (shell)
    shell->OfferToGames([&](RoomInterface &game) {
      return (found = FindDefinition(game.GetMenuDefinitions(), menuId)) != nullptr;
    });
  bool fromShell = false;
  if (!found && (found = FindDefinition(IsSampler() ? SamplerMenuDefinitions() : ShellMenuDefinitions(), menuId)))
    fromShell = true;
  if (!found) {
    if (IsSampler()) {
      DebugPrintf("The menu you are trying to show has most likely not been defined in productmenus");
      ReportAssert("false", "Demo/shell/room", kMenuDefinitionsLine);
    } else {
      ReportAssert("false", "Board/shell/room", kMenuDefinitionsLine);
    }
    return false;
  }
  if (!list)
    return true;
  list->menuId = found->menuId;
  // The whole fixed-size array is copied, not just the part before kEnd, so itemIds must have room
  // for as many entries as `commands` holds.
  std::copy(std::begin(found->commands), std::end(found->commands), list->itemIds);
  // In the shell's own tables everything from the first kEnd onward becomes kEnd: {a, b, kEnd, 0,
  // 0} turns into {a, b, kEnd, kEnd, kEnd}, so no leftover value can pass for an item. A list
  // without kEnd stays as it is, since std::find then returns the end. A game's list is passed on
  // exactly as the game wrote it.
  if (fromShell)
    std::fill(std::find(std::begin(list->itemIds), std::end(list->itemIds), kEnd), std::end(list->itemIds), kEnd);
  return true;
}

// A game can redefine an item of the product or the shell by using the same id, because the search
// ends at the first match. Without a shell only the built-in table is searched. An unknown id
// asserts and leaves the record alone.
bool Room::GetMenuItemRecord(int itemId, vokMenuItemRecord *record) {
  Shell *shell = GetProductShell();
  const MenuItemRecord *found = nullptr;
  if (shell) {
    shell->OfferToGames([&](RoomInterface &game) {
      return (found = FindMenuItemRecord(game.GetGameMenuItems(), itemId)) != nullptr;
    });
    if (!found)
      found = FindMenuItemRecord(shell->GetProductMenuItems(), itemId);
  }
  if (!found)
    found = FindMenuItemRecord(IsSampler() ? SamplerMenuItems() : ShellMenuItems(), itemId);
  if (!found) {
    const bool sampler = IsSampler();
    DebugPrintf(sampler ? "Menu item is not defined in productmenus.\n" : "Menu item not defined.\n");
    ReportAssert("false", sampler ? "Demo/shell/room" : "Board/shell/room", kMenuItemLine);
    return false;
  }
  if (record)
    CopyRecord(*found, record);
  return true;
}

// Switches off the game settings item for a room that has no such page; the item's number depends
// on the form.
bool Room::BuildMenus() {
  if (HasNoSettingsPage())
    DisableMenuItem(IsSampler() ? int{samplermenu::kGameSettings} : int{kGameSettings});
  return true;
}

// Fills in the menus whose contents are known only at run time and leaves others as their tables
// define them. It returns true in every case, even when there was nothing to add.
bool Room::UpdateMenu(vokMenu *menu, int menuId) {
  Shell *shell = GetProductShell();
  if (!menu || !shell)
    return true;
  if (IsSeatMenuWithCharacters(menuId)) {
    // The item's id is the character's command, which HandleMenuCommand later turns back into the
    // character with GetCharacterOfCommand.
    for (int i = 0; i < shell->GetNumAICharacters(); ++i)
      menu->AddItemById(shell->GetCommandOfCharacter(shell->GetAICharacterId(i)), -1, vokMenu::kAtEnd, true);
  } else if (IsGamesMenu(menuId)) {
    // The games menus list the demonstration too, first with its separator.
    const bool listedOnly = menuId == kListedGamesMenu;
    shell->ForEachGame([&](RoomInterface &game) {
      if (listedOnly && !game.IsListed())
        return;
      if (const MenuItemRecord *entries = game.GetMenuItems(); entries && entries->command != kEnd) {
        // At most 99 entries are copied, which keeps the last slot free for the terminator: a game
        // with 120 entries gives records 0 to 98 and kEnd in records[99].
        vokMenuItemRecord records[100];
        int count = 0;
        for (const MenuItemRecord *r = entries; r->command != kEnd && count < 99; ++r)
          CopyRecord(*r, &records[count++]);
        records[count] = {kEnd, "", -1, 0};
        // A drop list (the statistics dialog's games) chooses the entry itself.
        menu->AddItems(records, -1, vokMenu::kAtEnd, !menu->IsDropList());
      }
    });
    if (!listedOnly)
      MarkCurrentGame();
  }
  return true;
}

bool Room::AddMenuButton(int menuId, int advance, int position) {
  // -1 and -2 are the bar's ends, not menus.
  if (IsSampler() && (position >= 1000 || position <= -1000)) {
    // A position may be a menu number with a minus sign. The sign is taken off for the translation
    // and put back after it, so -5000 becomes minus the sampler's number for menu 5000. Values
    // from -999 to 999 pass through unchanged.
    const int sign = position < 0 ? -1 : 1;
    position = sign * SamplerMenuOfShell(sign * position);
  }
  return vokRoom::AddMenuButton(menuId, advance, position);
}

// The item follows the state the window reached: a switch that fails (no full screen
// here) leaves the item as it was.
void Room::ToggleFullScreen() {
  if (VWindow *window = TheWindow())
    window->IsFullScreen() ? window->LeaveFullScreen(true) : window->EnterFullScreen();
  ShowFullScreenItem();
}

// Reads the state from the window instead of keeping a copy, so it can be called at any time.
// Having no window is treated like a window that is not in full screen.
void Room::ShowFullScreenItem() {
  VWindow *window = TheWindow();
  const int fullScreen = IsSampler() ? int{samplermenu::kFullScreen} : int{kFullScreen};
  const int windowed = IsSampler() ? int{samplermenu::kWindow} : int{kWindow};
  if (window && window->IsFullScreen())
    UpdateMenuItem(windowed, fullScreen);
  else
    UpdateMenuItem(fullScreen, windowed);
}

// Each stage may claim the command and end the search: games, product, characters, then the form's
// own commands. The order lets a game answer even a shell command such as kNew in its own way. The
// handlers called from here use the shell without testing it, so the null test must stay ahead of
// them.
void Room::HandleMenuCommand(int command, int menuId) {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  if (shell->OfferToGames([&](RoomInterface &game) { return game.HandleMenuCommand(command, menuId); }))
    return;
  if (shell->HandleProductMenuCommand(command, menuId))
    return;
  if (IsCharacterCommand(command)) {
    // Acts on the seat that OpenSeatMenu remembered; without a pending seat the choice does
    // nothing.
    ChooseComputerCharacter(shell->GetCharacterOfCommand(command));
    return;
  }
  // The sampler leaves here, so its commands are never compared with the win animation range
  // below.
  if (IsSampler()) {
    HandleSamplerCommand(command);
    return;
  }
  // The debug menu's win animations: kinds 0 to 15, no client, seat 0.
  if (command >= kFirstWinAnimationCommand && command < kFirstWinAnimationCommand + 16) {
    // The offset from the first command is the kind: 100015 starts kind 2 and 100028 kind 15,
    // while 100029 goes on to RunShellCommand.
    StartWinAnimation(nullptr, 0, command - kFirstWinAnimationCommand);
    return;
  }
  RunShellCommand(command);
}

// The sampler's commands run the shell's, but for the few it answers its own way.
void Room::HandleSamplerCommand(int command) {
  Shell *shell = GetProductShell();
  switch (command) {
  case samplermenu::kNew:
    // The question comes up only if a game is still running and the room does not ask for itself;
    // otherwise the message box is never reached. Any answer but Yes keeps the game.
    if (!IsGameOver() && !ConfirmsOwnRestart() &&
        ShowMessageBox(shell->GetString("76"), shell->GetString("500040"), MB_YESNO) != IDYES)
      return;
    NewGame(!ConfirmsOwnRestart());
    return;
  case samplermenu::kSyncViewer:
    shell->NewRoom(1004);
    return;
  case samplermenu::kFaceTool:
    OpenKelvoDialog(nullptr);
    return;
  case samplermenu::kWebLink:
    shell->OpenWebLink(shell->GetString("500196"));
    return;
  }
  // Zero means the command has no counterpart in the shell, and it is then dropped silently.
  if (int shellCommand = ShellCommandOfSampler(command))
    RunShellCommand(shellCommand);
}

// Expects a shell to exist, which HandleMenuCommand has checked. Commands without a case are
// ignored.
void Room::RunShellCommand(int command) {
  Shell *shell = GetProductShell();
  switch (command) {
  case kExit:
    ConfirmQuit();
    break;
  case kStatistics:
    OpenStatistics();
    break;
  case kSignIn:
    OpenLoginDialog(0, 1, -1, -1, 0);
    break;
  case kSave:
    // The menu is closed and the window repainted before the dialog is made, so the menu is gone
    // from the window by the time saving starts.
    CloseMenu(kGameFileMenu);
    if (VWindow *window = TheWindow())
      window->RedrawAll();
    OpenSaveRestoreDialog(true);
    break;
  case kRestore:
    OpenSaveRestoreDialog(false);
    break;
  case kNew:
    if (!IsGameOver() && !ConfirmsOwnRestart() &&
        ShowMessageBox(shell->GetString("SID_GENERIC_CONFIRMRESTART"), shell->GetString("SID_SHELL_GAMEINPROGRESS"),
                       MB_YESNO) != IDYES)
      break;
    NewGame(!ConfirmsOwnRestart());
    break;
  case kSyncViewer:
    shell->NewRoom(1003);
    break;
  case kInternetGames:
    shell->OpenWebLink(shell->GetPlayUrl());
    break;
  case kFaceTool: {
    Player *player = shell->GetMainPlayer();
    GameSettings *settings = player ? player->GetSettings() : nullptr;
    // Only a player whose kind is kPersonWithOwnFace brings a face file along; a missing player,
    // missing settings or another kind opens the tool without one.
    OpenKelvoDialog(settings && settings->kind == kPersonWithOwnFace ? settings->faceFile : nullptr);
    break;
  }
  case kMainScreen:
    // Outside a game's room the first test is already true, so ConfirmLeave is not called and the
    // change happens at once.
    if (!shell->IsGameRoomNum(-1) || ConfirmLeave())
      shell->NewRoom(shell->GetMainRoom());
    break;
  case kEnvironment:
    OpenEnvironmentDialog();
    break;
  case kGamePlayers:
    OpenSettingsDialog(4);
    break;
  case kGameSettings:
    OpenSettingsDialog(3);
    break;
  case kFullScreen:
  case kWindow:
  case kToggleFullScreen:
    // All three commands flip the current state; neither kFullScreen nor kWindow forces a
    // particular one.
    ToggleFullScreen();
    break;
  case kBackgrounds:
    OpenBackgroundsDialog();
    break;
  case kCards:
    OpenCardsDialog();
    break;
  case kProductHelp:
    ShowHelpTopic(kProductHelpTopic);
    break;
  case kGameRules:
    ShowHelpTopic(static_cast<unsigned long>(shell->GetHelpContext(-1)));
    break;
  case kGettingStarted:
    // Forced, so the dialog opens even if the player has turned getting started off.
    OpenGettingStarted(true, 0);
    break;
  case kLegend:
    OpenLegend();
    break;
  case kSetupWizard:
    OpenSetupWizard(nullptr);
    break;
  case kCredits:
    shell->NewRoom(1002);
    break;
  case kAbout:
    OpenAbout();
    break;
  case kMorvaGames:
    shell->OpenWebLink(shell->GetString("SID_SHELL_MORVA_WEBSITE_URL"));
    break;
  case kClearSeat:
    ClearPendingSeat();
    break;
  case kRealPerson:
    // pendingSeat_ is left set here, unlike in the computer character and clear commands, which
    // both reset it.
    OpenLoginDialog(0, 0, -1, -1, 1);
    break;
  default: // print, timers, pause, undo and the rest are the games' own
    break;
  }
}
