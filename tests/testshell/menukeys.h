// The keys a room offers a person, tried beside what they stand for: every item of the bar
// that shows a shortcut is chosen from its menu in one run of the room and its key pressed
// through the window in another run from the same start, and what each leaves behind (the
// room, its saved game, the dialog or box it opened, the menus' states) is compared.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace menukeys {

// A menu item of the current room's bar that shows a shortcut.
struct Shortcut {
  std::string path; // "Game > Pass"
  int command = 0;
  int barIndex = 0;                   // the bar button whose menu holds it
  std::vector<int> submenuPath;       // the items opened on the way to it
  std::string text;                   // the shortcut text it shows
  std::vector<std::string> keys;      // the keys the text stands for (helpmarks' names)
};

// Every item of the current room's bar, each menu opened from its button; `shortcuts` gets
// those that show a shortcut.
std::vector<int> ReadCommands(const std::map<int, std::string> &buttonNames, std::vector<Shortcut> *shortcuts,
                              const std::function<void()> &nextFrame);

// Whether a person finds the item enabled when the menu opens.
bool IsEnabled(int command);

// The item chosen as a person chooses it: its menu opened from the bar button, the item clicked.
bool Choose(const Shortcut &item, const std::function<void()> &nextFrame);

// The key pressed on the keyboard (helpmarks' name: "P", "Space", "Ctrl+Z", "Backspace"...):
// the window gets its key down, its character and its key up. False for a name it cannot press.
bool Press(const std::string &key);

// A place's name as a test's name: its letters and digits.
std::string TestName(const char *words);

// What a person finds after an act.
struct Outcome {
  int room = -1;
  std::vector<uint8_t> saved; // the room's saved game
  std::string dialog;         // the kind of the modal plane, empty for none
  std::vector<std::string> boxes;
  std::vector<bool> enabled; // the bar's items, in the order read
  bool operator==(const Outcome &other) const;
  bool operator!=(const Outcome &other) const { return !(*this == other); }
};
// Boxes shown since the last call are taken (and answered by their default buttons).
Outcome Observe(const std::vector<int> &commands);
// Where two outcomes differ, in words.
std::string Difference(const Outcome &a, const Outcome &b);

// Visits of one room, each from the same start: the random numbers seeded, the calendar
// and the millisecond clock at a whole second, the room entered, its getting-started page
// closed, the game made ready and, where an item needs it, other items chosen first.
struct Visits {
  std::function<void()> nextFrame;
  std::function<bool()> enter;            // enters the room afresh; true when it stands
  std::function<void()> ready = nullptr;  // puts the game where its items act; may be null
  std::function<void()> reseed = nullptr; // the program's own random generators seeded alike
  // Only every `parts`-th shortcut from the `part`-th (0 up) is checked: a long bar in parts.
  int part = 0, parts = 1;
  // Frames an act is given before what it left is read (a room whose acts end in a spoken
  // line before their dialog needs more).
  int settle = 90;
  // Every shortcut of the room's bar, by item and by key from the same start once the item
  // is enabled: the problems found, one a line; Checked() tells how each key came out.
  std::string CheckEveryShortcut(const std::map<int, std::string> &buttonNames);
  // A key beside a thing it stands for that is no menu item (a button's click): the problem
  // found, or empty. `act` does the thing; `enabled` says when it can be done.
  std::string CheckKey(const std::string &name, const std::string &key, const std::function<bool()> &enabled,
                       const std::function<void()> &act);
  const std::string &Checked() const { return checked_; }

private:
  bool Fresh();
  bool Reachable(int command);
  bool FindPrelude(const Shortcut &item, const std::vector<Shortcut> &shortcuts);
  int UntilEnabled(const std::function<bool()> &enabled);
  void Leave();
  std::string Compare(const std::string &name, const std::string &key, int barIndex,
                      const std::function<bool()> &enabled, const std::function<bool()> &act);
  std::vector<int> commands_;
  std::vector<const Shortcut *> prelude_; // items chosen first on every visit
  std::string checked_;
};

} // namespace menukeys
