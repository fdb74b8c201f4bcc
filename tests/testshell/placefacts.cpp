/*
 * Gathers what the current room offers by operating it: menus, dialogs and keys are driven through
 * the same objects the program uses, and their labels and texts are copied into plain strings.
 * ReadPlace ties the readers together, taking the bar first, then the screen, then the settings
 * dialog, and trying keys last because a key may change the game. The readers share the globals
 * for the current room, shell and settings dialog, and they run a frame after opening or closing
 * something so that the program can catch up. ReadTopics stands apart and reads help topics
 * through message boxes.
 */
#include "tests/testshell/placefacts.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenubutton.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"
#include "win32/help.h"
#include "win32/msgbox.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace helpmarks {
namespace {
// The depth at which ReadItems stops opening submenus. Counting from 0, a bar menu is read with up
// to four levels of submenus below it, so menus that refer to each other cannot recurse for ever.
const int kMostDepth = 4;

std::string Text(const char *text) { return text ? text : ""; }

// Copies a menu's items in order, leaving out separators, and recurses into submenus. A menu that
// the room does not find gives an empty list, the same answer as a menu without items.
std::vector<Item> ReadItems(int menuId, const std::set<std::string> &gameNames, int depth) {
  std::vector<Item> items;
  vokMenu *menu = gCurrentRoom ? gCurrentRoom->FindMenu(menuId) : nullptr;
  if (!menu)
    return items;
  for (int i = 0; i < menu->GetItemCount(); ++i) {
    vokMenuItem *menuItem = menu->GetItemAt(i);
    if (menuItem->IsSeparator())
      continue;
    Item item;
    item.label = Text(menuItem->GetLabelText());
    if (vokText *shortcut = menuItem->GetShortcutText())
      item.shortcut = Text(shortcut->GetText());
    item.gameEntry = gameNames.count(item.label) != 0;
    if (menuItem->GetSubmenuId() != -1 && depth < kMostDepth) {
      menuItem->OpenSubmenu();
      item.submenu = ReadItems(menuItem->GetSubmenuId(), gameNames, depth + 1);
    }
    items.push_back(std::move(item));
  }
  return items;
}

// Texts and button labels go into `words` in cast order; other members are passed over. The check
// box test sits inside the button branch, so a box gives both a word and a choice. Choices are
// keyed by label, so of two boxes with the same label the later one wins.
void AddPlaneWords(const vokPlane &plane, std::vector<std::string> &words,
                   std::map<std::string, bool> *choices = nullptr) {
  for (int i = 0; i < plane.GetCastSize(); ++i) {
    vokFeature *member = plane.GetCastMember(i);
    if (auto *text = dynamic_cast<vokText *>(member))
      words.push_back(Text(text->GetText()));
    else if (auto *button = dynamic_cast<vokButton *>(member)) {
      words.push_back(Text(button->GetLabelText()));
      if (auto *box = dynamic_cast<vokCheckBox *>(button); box && choices)
        (*choices)[words.back()] = box->IsChecked();
    }
  }
}

// The choices of the dialog's drop lists, each opened as a click opens it.
void AddDropListWords(vokPlane &plane, std::vector<std::string> &words, const std::function<void()> &nextFrame) {
  for (int i = 0; i < plane.GetCastSize(); ++i) {
    auto *list = dynamic_cast<vokDropListButton *>(plane.GetCastMember(i));
    if (!list || !gCurrentRoom)
      continue;
    list->DoClick();
    nextFrame();
    // Starting at kMostDepth keeps ReadItems from opening submenus, and the empty set of game
    // names marks no entry as a game.
    for (const Item &item : ReadItems(list->GetMenuId(), {}, kMostDepth))
      words.push_back(item.label);
    gCurrentRoom->CloseMenu(list->GetMenuId());
    nextFrame();
  }
}

struct KeyEvent {
  int type;
  uint8_t key;
  int modifiers;
};

// The events the window posts for the key: a typed key, as a character comes or a
// navigation key goes down (control characters carry the Ctrl bit), and the key down
// of navigation keys.
std::vector<KeyEvent> EventsOf(const std::string &key) {
  // Arrow keys give two events, typed and then down, and both carry these modifiers; Backspace
  // gives only the typed one.
  const int navigation = kModCtrl | kModNavigation;
  const struct {
    const char *name;
    uint8_t code;
  } kNavigation[] = {{"Left", kKeyLeft}, {"Right", kKeyRight}, {"Up", kKeyUp}, {"Down", kKeyDown}};
  for (const auto &n : kNavigation)
    if (key == n.name)
      return {{kEventKeyTyped, n.code, navigation}, {kEventKeyDown, n.code, navigation}};
  if (key == "Backspace")
    return {{kEventKeyTyped, kKeyBackspace, navigation}};
  const struct {
    const char *name;
    uint8_t code;
  } kCharacters[] = {{"Space", ' '}, {"Enter", 13}, {"Esc", 27}, {"Tab", 9}};
  // Codes up to 26 are the control letters, so Tab (9) and Enter (13) carry kModCtrl while Esc
  // (27) and Space (32) carry nothing.
  for (const auto &c : kCharacters)
    if (key == c.name)
      return {{kEventKeyTyped, c.code, c.code <= 26 ? kModCtrl : 0}};
  // A control letter is sent as its place in the alphabet: "Ctrl+S" becomes 'S' - 'A' + 1 = 19.
  if (key.size() == 6 && key.rfind("Ctrl+", 0) == 0 && std::isalpha(static_cast<unsigned char>(key[5])))
    return {{kEventKeyTyped, static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(key[5])) - 'A' + 1), kModCtrl}};
  // A single character is typed without Shift, so "F" arrives as 'f'.
  if (key.size() == 1)
    return {{kEventKeyTyped, static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(key[0]))), 0}};
  // A name that fits no form gives no events, which RoomTakesKey answers with false.
  return {};
}

// The room's saved bytes, used as a fingerprint of the game. Without a room or save data it is
// empty, so two such readings compare equal.
std::vector<uint8_t> SavedState() {
  std::vector<uint8_t> state;
  Room *room = gCurrentShellRoom;
  const int size = room ? room->GetSaveDataSize() : 0;
  if (size > 0) {
    state.resize(static_cast<size_t>(size));
    room->GetSaveData(state.data());
  }
  return state;
}
} // namespace

std::map<int, std::string> BarButtonNames(const std::string &manifestPath) {
  std::map<int, std::string> names;
  std::ifstream in(manifestPath);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string step, package, size, colour, cels, label;
    int number = 0;
    // Fields are split at white space, which is why a label writes its spaces as underscores.
    // Lines with fewer than seven fields or another step are skipped, and emplace keeps the first
    // label when a number comes twice.
    if (fields >> step >> package >> number >> size >> colour >> cels >> label && step == "labelbevel") {
      std::replace(label.begin(), label.end(), '_', ' ');
      names.emplace(number, label);
    }
  }
  return names;
}

std::vector<Menu> ReadBar(const std::map<int, std::string> &buttonNames, const std::set<std::string> &gameNames,
                          const std::function<void()> &nextFrame) {
  std::vector<Menu> bar;
  for (int i = 0; gCurrentRoom && i < gCurrentRoom->GetMenuBarSize(); ++i) {
    vokMenuButton *button = gCurrentRoom->GetMenuBarButton(i);
    const auto name = buttonNames.find(button->GetView());
    Menu menu;
    // A button whose picture has no known label is still listed, as "view " and its view number.
    menu.name = name == buttonNames.end() ? "view " + std::to_string(button->GetView()) : name->second;
    button->DoClick();
    nextFrame();
    menu.items = ReadItems(button->GetMenuId(), gameNames, 0);
    // The menus are closed before the next button is clicked, so each reading starts from a closed
    // bar.
    gCurrentRoom->CloseAllMenus();
    nextFrame();
    bar.push_back(std::move(menu));
  }
  return bar;
}

// Needs a shell room, and returns no words if the dialog has not appeared after one frame. Each
// tab is shown and drawn before its members are read, then its drop lists are opened one by one.
// The dialog is left through its Cancel button.
std::vector<std::string> ReadSettingsWords(const std::function<void()> &nextFrame,
                                           std::map<std::string, bool> *choices) {
  std::vector<std::string> words;
  if (!gCurrentShellRoom)
    return words;
  gCurrentShellRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  nextFrame();
  if (!gSettingsDialog)
    return words;
  for (int tab : {SettingsDialog::kSettingsTab, SettingsDialog::kPlayersTab}) {
    gSettingsDialog->ShowOnTab(tab);
    nextFrame();
    AddPlaneWords(*gSettingsDialog, words, choices);
    AddDropListWords(*gSettingsDialog, words, nextFrame);
  }
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  nextFrame();
  return words;
}

std::vector<std::string> ReadScreenWords() {
  std::vector<std::string> words;
  for (int p = 0; gShell && p < gShell->GetPlanes().Size(); ++p)
    if (const vokPlane *plane = gShell->GetPlaneAt(p))
      AddPlaneWords(*plane, words);
  return words;
}

// Sends the events to the plane found at (0, 0), one after another, even when an earlier one was
// claimed. The state is taken once before the first event, so a change made by either event of an
// arrow key counts. The key really acts: whatever it did to the game stays done.
bool RoomTakesKey(const std::string &key) {
  const std::vector<KeyEvent> events = EventsOf(key);
  vokPlane *plane = gShell ? gShell->GetEventPlane(0, 0) : nullptr;
  if (events.empty() || !plane)
    return false;
  const std::vector<uint8_t> before = SavedState();
  bool claimed = false;
  for (const KeyEvent &k : events) {
    vokEvent e;
    e.type = k.type;
    e.key = k.key;
    e.modifiers = k.modifiers;
    e.plane = plane;
    gShell->HandleEvent(&e);
    claimed = claimed || e.claimed;
  }
  return claimed || SavedState() != before;
}

Place ReadPlace(const std::string &name, const std::string &topicText, const Reading &reading,
                const std::function<void()> &beforeKey) {
  Place place;
  place.name = name;
  place.bar = ReadBar(reading.buttonNames, reading.gameNames, reading.nextFrame);
  place.words = ReadScreenWords();
  Shell *shell = GetProductShell();
  // Only a game room has its settings read; their words follow those of the screen.
  if (shell && shell->IsGameRoomNum(-1)) {
    const std::vector<std::string> settings = ReadSettingsWords(reading.nextFrame, &place.choices);
    place.words.insert(place.words.end(), settings.begin(), settings.end());
  }
  std::set<std::string> shortcuts;
  for (const Menu &menu : place.bar)
    for (const Item &item : menu.items) {
      const std::set<std::string> keys = ShortcutKeys(item.shortcut);
      shortcuts.insert(keys.begin(), keys.end());
    }
  for (const std::string &key : FindMarks(topicText).keys) {
    // A key that already stands beside an item of a bar menu is not tried.
    if (shortcuts.count(key))
      continue;
    // Runs before each tried key, not once, since the key before it may have moved the game on.
    if (beforeKey)
      beforeKey();
    if (RoomTakesKey(key))
      place.keys.insert(key);
  }
  return place;
}

// Finds the topic numbers in the file's own "[topic " lines, then asks WinHelpA for each and keeps
// the text of the message box it shows. The OK answer is scripted before the call so that the box
// does not wait for a person. A topic that shows no box is kept with an empty text.
std::map<unsigned long, std::string> ReadTopics(const std::string &hostPath) {
  std::map<unsigned long, std::string> topics;
  std::ifstream in(hostPath);
  // The help call takes a Windows path, so "/tmp/a.hlp" becomes "Z:\tmp\a.hlp".
  std::string windowsPath = "Z:" + hostPath;
  std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("[topic ", 0) != 0)
      continue;
    // The prefix is seven characters long and stoul stops at the first non-digit, so "[topic 120]"
    // gives 120. A line without a number there throws.
    const unsigned long topic = std::stoul(line.substr(7));
    compat::ScriptMessageBoxAnswers({IDOK});
    WinHelpA(nullptr, windowsPath.c_str(), HELP_CONTEXT, topic);
    const auto shown = compat::ShownMessageBoxes();
    topics[topic] = shown.empty() ? std::string() : shown[0].text;
  }
  // Leaves no scripted answer or recorded help request behind for whatever runs next.
  compat::ScriptMessageBoxAnswers({});
  compat::TakeHelpRequests();
  return topics;
}

} // namespace helpmarks
