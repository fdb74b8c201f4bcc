/*
 * Runs a room twice from the same start, once choosing a menu item and once pressing its key, and
 * reports where the results differ. CheckEveryShortcut reads the bar into a list of shortcuts and
 * into commands_, lets FindPrelude look for items that have to be chosen first, and passes what
 * can be tried to Compare. For either way Compare goes through Fresh, UntilEnabled, Observe, the
 * act, Observe again and Leave. Both ways must spend the same frames and seed the random numbers
 * at the same point, or a difference would say nothing about the key. The room, shell and
 * application are reached through globals.
 */
#include "tests/testshell/menukeys.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "shell/Room.h"
#include "tests/testshell/helpmarks.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenubutton.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"
#include "win32/input.h"
#include "win32/msgbox.h"
#include "win32/time.h"
#include "win32/window.h"

#include "common/Random.h"

#include <cctype>
#include <typeinfo>

namespace menukeys {
namespace {
// kMostWait counts frames, not milliseconds. kMostDepth counts levels below a bar button's own
// menu, which is depth 0.
const int kMostDepth = 4, kSeed = 9215, kMostWait = 1500;
const int64_t kCalendar = 1767225600; // a fixed day for seeds taken from the date

// Walks one menu and, depth first, its submenus. An id that finds no menu adds nothing. The depth
// limit also ends the walk if a submenu leads back to a menu above it.
void ReadMenu(int menuId, const std::string &path, int barIndex, const std::vector<int> &opened, int depth,
              std::vector<int> &commands, std::vector<Shortcut> *shortcuts) {
  vokMenu *menu = gCurrentRoom ? gCurrentRoom->FindMenu(menuId) : nullptr;
  for (int i = 0; menu && i < menu->GetItemCount(); ++i) {
    vokMenuItem *item = menu->GetItemAt(i);
    if (item->IsSeparator())
      continue;
    const std::string own = path + " > " + (item->GetLabelText() ? item->GetLabelText() : "");
    // Items without a shortcut and items that open a submenu are collected too, since Observe
    // compares the enabled state of them all, by position.
    commands.push_back(item->GetID());
    const vokText *text = item->GetShortcutText();
    if (shortcuts && text && text->GetText() && *text->GetText()) {
      Shortcut shortcut{own, item->GetID(), barIndex, opened, text->GetText(), {}};
      // ShortcutKeys returns a set, so "1-6" gives six keys here and "Ctrl+Z" one.
      // CheckEveryShortcut compares just the items with exactly one.
      for (const std::string &key : helpmarks::ShortcutKeys(shortcut.text))
        shortcut.keys.push_back(key);
      shortcuts->push_back(shortcut);
    }
    if (item->GetSubmenuId() != -1 && depth < kMostDepth) {
      item->OpenSubmenu();
      // A copy, so that the items after this one keep their own path. Choose later opens these ids
      // again, outermost first.
      std::vector<int> further = opened;
      further.push_back(item->GetID());
      ReadMenu(item->GetSubmenuId(), own, barIndex, further, depth + 1, commands, shortcuts);
    }
  }
}

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// Pumps no messages, unlike Chord: the caller's next frame or pump lets the window take the key.
void Tap(int virtualKey) {
  compat::InjectKey(Handle(), virtualKey, true);
  compat::InjectKey(Handle(), virtualKey, false);
}

// The key taken by the window while the modifier is held.
void Chord(int modifier, int virtualKey) {
  compat::InjectKey(Handle(), modifier, true);
  compat::InjectKey(Handle(), virtualKey, true);
  gApplication->PumpMessages();
  compat::InjectKey(Handle(), virtualKey, false);
  compat::InjectKey(Handle(), modifier, false);
}
} // namespace

// A button whose view is not in buttonNames is called by its number, so view 12 gives paths such
// as "view 12 > Pass". `shortcuts` may be null when just the commands are wanted.
std::vector<int> ReadCommands(const std::map<int, std::string> &buttonNames, std::vector<Shortcut> *shortcuts,
                              const std::function<void()> &nextFrame) {
  std::vector<int> commands;
  for (int i = 0; gCurrentRoom && i < gCurrentRoom->GetMenuBarSize(); ++i) {
    vokMenuButton *button = gCurrentRoom->GetMenuBarButton(i);
    const auto name = buttonNames.find(button->GetView());
    button->DoClick();
    nextFrame();
    ReadMenu(button->GetMenuId(), name == buttonNames.end() ? "view " + std::to_string(button->GetView()) : name->second,
             i, {}, 0, commands, shortcuts);
    gCurrentRoom->CloseAllMenus();
    nextFrame();
  }
  return commands;
}

// The item's own state is passed through the room's adjustment, so the answer needs no open menu.
// Without a room it is false.
bool IsEnabled(int command) {
  return gCurrentRoom && gCurrentRoom->AdjustMenuItemEnabled(command, gCurrentRoom->IsMenuItemEnabled(command));
}

bool Choose(const Shortcut &item, const std::function<void()> &nextFrame) {
  if (!gCurrentRoom || item.barIndex >= gCurrentRoom->GetMenuBarSize())
    return false;
  gCurrentRoom->GetMenuBarButton(item.barIndex)->DoClick();
  nextFrame();
  // An opener that is not found is skipped; the lookup of the item itself then decides whether the
  // choice fails.
  for (int step : item.submenuPath)
    if (vokMenuItem *opener = gCurrentRoom->FindMenuItem(step))
      opener->OpenSubmenu();
  vokMenuItem *chosen = gCurrentRoom->FindMenuItem(item.command);
  if (!chosen || chosen->IsHidden() || !chosen->IsEnabled()) {
    gCurrentRoom->CloseAllMenus();
    return false;
  }
  // Seeded after the menu's frame and right before the click, because that frame may draw random
  // numbers. Compare seeds at the same point before it presses the key.
  gApplication->GetRandom()->Seed(kSeed);
  chosen->DoClick();
  return true;
}

bool Press(const std::string &key) {
  const struct {
    const char *name;
    int virtualKey;
  } kKeys[] = {{"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Tab", VK_TAB},   {"Backspace", VK_BACK},
               {"Left", VK_LEFT},    {"Right", VK_RIGHT}, {"Up", VK_UP},    {"Down", VK_DOWN},
               {"Delete", VK_DELETE}, {"Del", VK_DELETE}};
  for (const auto &k : kKeys)
    if (key == k.name) {
      Tap(k.virtualKey);
      return true;
    }
  // "F5" gives VK_F1 + 4, which is VK_F5. "F10" has three characters, so it falls through to the
  // end and is refused.
  if (key.size() == 2 && key[0] == 'F' && key[1] >= '1' && key[1] <= '9') {
    Tap(VK_F1 + key[1] - '1');
    return true;
  }
  if (key == "Alt+Enter") {
    Chord(VK_MENU, VK_RETURN);
    return true;
  }
  // The virtual key codes of letters and digits equal their upper-case ASCII codes, so the sixth
  // character of "Ctrl+Z" serves as the key directly.
  if (key.size() == 6 && key.rfind("Ctrl+", 0) == 0 && std::isalnum(static_cast<unsigned char>(key[5]))) {
    Chord(VK_CONTROL, std::toupper(static_cast<unsigned char>(key[5])));
    return true;
  }
  // A letter is typed as without Shift: "P" sends the key code 'P' with the character 'p'. An
  // empty name or an unknown longer one gives 0, and nothing is injected.
  const char c = key == "Space" ? ' ' : key.size() == 1 ? static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))) : 0;
  if (!c)
    return false;
  const int virtualKey = c == ' ' ? VK_SPACE : std::toupper(static_cast<unsigned char>(c));
  compat::InjectKey(Handle(), virtualKey, true);
  compat::InjectText(Handle(), std::string(1, c));
  compat::InjectKey(Handle(), virtualKey, false);
  return true;
}

bool Outcome::operator==(const Outcome &other) const {
  return room == other.room && saved == other.saved && dialog == other.dialog && boxes == other.boxes &&
         enabled == other.enabled;
}

// "Rules & Help" becomes "RulesHelp". The cast matters because isalnum is undefined for negative
// char values. `words` must not be null.
std::string TestName(const char *words) {
  std::string name;
  for (const char *c = words; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c)))
      name += *c;
  return name;
}

Outcome Observe(const std::vector<int> &commands) {
  Outcome outcome;
  Room *room = gCurrentShellRoom;
  outcome.room = gShell ? gShell->GetCurrentRoomNum() : -1;
  const int size = room ? room->GetSaveDataSize() : 0;
  if (size > 0) {
    outcome.saved.resize(static_cast<size_t>(size));
    room->GetSaveData(outcome.saved.data());
  }
  // Just the dialog's class is recorded, so two dialogs of one class with different contents
  // compare equal here.
  if (vokPlane *modal = gShell ? gShell->GetModalPlane() : nullptr)
    outcome.dialog = typeid(*modal).name();
  for (const compat::MessageBoxRecord &box : compat::ShownMessageBoxes())
    outcome.boxes.push_back(box.text);
  // Must follow the loop above, which copies the texts before the record is started anew.
  compat::ScriptMessageBoxAnswers({});
  for (int command : commands)
    outcome.enabled.push_back(IsEnabled(command));
  return outcome;
}

std::string Difference(const Outcome &a, const Outcome &b) {
  std::string out;
  if (a.room != b.room)
    out += " room " + std::to_string(a.room) + " / " + std::to_string(b.room) + ";";
  // Bytes 1 2 3 against 1 5 3 read "from byte 1 (2 / 5)". When one save is the beginning of the
  // other, the position is the shorter length and no values are given.
  if (a.saved != b.saved) {
    size_t at = 0;
    while (at < a.saved.size() && at < b.saved.size() && a.saved[at] == b.saved[at])
      ++at;
    out += " saved game differs from byte " + std::to_string(at);
    if (at < a.saved.size() && at < b.saved.size())
      out += " (" + std::to_string(a.saved[at]) + " / " + std::to_string(b.saved[at]) + ")";
    out += ";";
  }
  if (a.dialog != b.dialog)
    out += " dialog '" + a.dialog + "' / '" + b.dialog + "';";
  // Gives counts, not texts, so one box with a different wording reads "1 / 1".
  if (a.boxes != b.boxes)
    out += " boxes " + std::to_string(a.boxes.size()) + " / " + std::to_string(b.boxes.size()) + ";";
  if (a.enabled != b.enabled)
    out += " menu items' states differ;";
  return out.empty() ? " nothing" : out;
}

bool Visits::Fresh() {
  gApplication->GetRandom()->Seed(kSeed);
  if (reseed)
    reseed();
  compat::SetCalendarClock([] { return int64_t{kCalendar}; });
  // Aligns the millisecond clock so that both visits enter the room at the same phase of a second.
  // After 1000 frames it goes on even if no whole second was met.
  for (int frame = 0; frame < 1000 && GetTickCount() % 1000 != 0; ++frame)
    nextFrame();
  if (!enter())
    return false;
  // A page that opens behind the closed one gets its own Esc. If the same plane is still modal
  // after two frames, the visit fails rather than looping forever.
  for (vokPlane *modal = gShell->GetModalPlane(); modal; modal = gShell->GetModalPlane()) {
    Press("Esc"); // the getting-started page
    nextFrame();
    nextFrame();
    if (gShell->GetModalPlane() == modal)
      return false;
  }
  if (ready)
    ready();
  // Runs after ready, since these items too may act just in a game made ready. Each gets its
  // settle frames, and Leave closes what it opened before the next is tried.
  for (const Shortcut *step : prelude_) {
    if (UntilEnabled([step] { return IsEnabled(step->command); }) < 0 || !Choose(*step, nextFrame))
      return false;
    for (int frame = 0; frame < settle; ++frame)
      nextFrame();
    Leave();
  }
  return true;
}

bool Visits::Reachable(int command) {
  const bool reached = Fresh() && UntilEnabled([command] { return IsEnabled(command); }) >= 0;
  Leave();
  return reached;
}

// Items that only other items enable (a deal after a bet) are reached by choosing up to two
// of the room's other shortcut items first.
bool Visits::FindPrelude(const Shortcut &item, const std::vector<Shortcut> &shortcuts) {
  // On success prelude_ stays set, and Compare's visits repeat it through Fresh. Shorter preludes
  // are tried first. With 10 other items the search can take 1 + 10 + 100 = 111 visits, each with
  // its own waits.
  prelude_.clear();
  if (Reachable(item.command))
    return true;
  std::vector<const Shortcut *> steps;
  for (const Shortcut &other : shortcuts)
    if (other.command != item.command && other.text != "Alt+Enter")
      steps.push_back(&other);
  for (const Shortcut *first : steps) {
    prelude_ = {first};
    if (Reachable(item.command))
      return true;
  }
  // Pairs are tried in both orders, and an item may also be paired with itself.
  for (const Shortcut *first : steps)
    for (const Shortcut *second : steps) {
      prelude_ = {first, second};
      if (Reachable(item.command))
        return true;
    }
  prelude_.clear();
  return false;
}

// The frames until the thing can be done; -1 when it never can.
int Visits::UntilEnabled(const std::function<bool()> &enabled) {
  // The test comes before the frame, so 0 means enabled at once and 1499 is the longest wait that
  // succeeds.
  for (int frame = 0; frame < kMostWait; ++frame) {
    if (enabled())
      return frame;
    nextFrame();
  }
  return -1;
}

void Visits::Leave() {
  if (gCurrentRoom)
    gCurrentRoom->CloseAllMenus();
  // Bounded, so a dialog that Esc does not close cannot hang the run.
  for (int i = 0; i < 3 && gShell->GetModalPlane(); ++i) {
    Press("Esc");
    nextFrame();
    nextFrame();
  }
  compat::ScriptMessageBoxAnswers({});
}

// Returns a problem, or an empty string both when the key agrees and when nothing could be
// compared; checked_ tells these apart.
std::string Visits::Compare(const std::string &name, const std::string &key, int barIndex,
                            const std::function<bool()> &enabled, const std::function<bool()> &act) {
  Outcome outcomes[2][2]; // [by the thing, by the key][before, after]
  int waited[2] = {-1, -1};
  for (int way = 0; way < 2; ++way) {
    if (!Fresh())
      return name + ": the room does not open afresh";
    waited[way] = UntilEnabled(enabled);
    if (waited[way] < 0) {
      Leave();
      checked_ += name + " [" + key + "]: never enabled by waiting; not tried\n";
      return "";
    }
    outcomes[way][0] = Observe(commands_);
    if (way == 0) {
      if (!act()) {
        Leave();
        return name + ": cannot be chosen although enabled";
      }
    } else {
      // The frame a menu stands open runs as the item's visit runs it.
      if (gCurrentRoom && gCurrentRoom->GetMenuBarSize() > barIndex)
        gCurrentRoom->GetMenuBarButton(barIndex)->DoClick();
      // Matches the frame Choose spends with the menu open, so the key arrives after as many
      // frames as the click.
      nextFrame();
      if (gCurrentRoom)
        gCurrentRoom->CloseAllMenus();
      gApplication->GetRandom()->Seed(kSeed);
      if (!Press(key)) {
        Leave();
        return name + ": the key " + key + " cannot be pressed";
      }
      gApplication->PumpMessages(); // the window hands the key over where the item's click came
    }
    for (int frame = 0; frame < settle; ++frame)
      nextFrame();
    outcomes[way][1] = Observe(commands_);
    Leave();
  }
  const bool changes = outcomes[0][1] != outcomes[0][0], keyActs = outcomes[1][1] != outcomes[1][0];
  // Unequal starts would show up as differences in the end states too, so such a pair is noted and
  // not judged.
  const bool same = waited[0] == waited[1] && outcomes[0][0] == outcomes[1][0];
  if (!same) {
    checked_ += name + " [" + key + "]: the two visits did not start alike (" +
                (waited[0] != waited[1] ? "waits " + std::to_string(waited[0]) + " / " + std::to_string(waited[1])
                                        : Difference(outcomes[0][0], outcomes[1][0])) +
                "); not compared\n";
    return "";
  }
  if (!changes) {
    checked_ += name + " [" + key + "]: " + (keyActs ? "the key changes what the item leaves alone" : "neither changes what the test sees") + "\n";
    return keyActs ? name + ": the key " + key + " changes what the item leaves alone:" +
                         Difference(outcomes[0][1], outcomes[1][1])
                   : "";
  }
  if (outcomes[0][1] == outcomes[1][1]) {
    checked_ += name + " [" + key + "]: acts as the item\n";
    return "";
  }
  checked_ += name + " [" + key + "]: " + (keyActs ? "acts otherwise" : "does nothing") + "\n";
  // If the item moves from room 3 to 5 and the key does nothing, this reads "room 5 / 3": the
  // item's after, then its before.
  return name + ": the key " + key + (keyActs ? " does otherwise than the item:" : " does nothing; the item changes:") +
         Difference(outcomes[0][1], keyActs ? outcomes[1][1] : outcomes[0][0]);
}

std::string Visits::CheckEveryShortcut(const std::map<int, std::string> &buttonNames) {
  if (!Fresh())
    return "the room does not open\n";
  std::vector<Shortcut> shortcuts;
  commands_ = ReadCommands(buttonNames, &shortcuts, nextFrame);
  Leave();
  std::string problems;
  for (size_t index = 0; index < shortcuts.size(); ++index) {
    const Shortcut &item = shortcuts[index];
    // With parts = 3 and part = 1, the shortcuts at 1, 4 and 7 are checked, so runs with parts 0,
    // 1 and 2 together cover the bar.
    if (int(index % size_t(parts)) != part)
      continue;
    if (item.keys.size() != 1) {
      checked_ += item.path + " [" + item.text + "]: a range of keys, each an act of its own; not compared\n";
      continue;
    }
    if (!FindPrelude(item, shortcuts)) {
      checked_ += item.path + " [" + item.keys[0] + "]: never enabled, by waiting or after other items; not tried\n";
      continue;
    }
    for (const Shortcut *step : prelude_)
      checked_ += "(after " + step->path + ") ";
    const std::string problem = Compare(
        item.path, item.keys[0], item.barIndex, [&] { return IsEnabled(item.command); }, [&] { return Choose(item, nextFrame); });
    if (!problem.empty())
      problems += problem + "\n";
  }
  return problems;
}

std::string Visits::CheckKey(const std::string &name, const std::string &key, const std::function<bool()> &enabled,
                             const std::function<void()> &act) {
  // Must come before Fresh: the pointers CheckEveryShortcut leaves here refer to its local list,
  // which is gone once it returns.
  prelude_.clear();
  if (commands_.empty() && Fresh()) {
    commands_ = ReadCommands({}, nullptr, nextFrame);
    Leave();
  }
  return Compare(name, key, 0, enabled, [&] {
    // Stands for the frame the key's visit spends with a menu open, so both acts fall on the same
    // frame.
    nextFrame();
    act();
    return true;
  });
}

} // namespace menukeys
