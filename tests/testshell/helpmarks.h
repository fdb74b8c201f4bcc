// The names a help topic gives a person, read from the marks the help files use, and their
// check against what a place of the program (a screen or a game room) has:
//   - a menu path "Menu > Item > Item" names a menu of the bar by its button's name and an
//     item of it by its label (a trailing "..." left out);
//   - "the X menu" names a menu of the bar;
//   - a quoted "name" is one of the place's own words: a menu item's label, a text of its
//     settings pages or a text it shows;
//   - keys: "Spacebar", "Enter", "Esc", "Backspace", "Tab", "Ctrl+Z", "Alt+Enter", "the Left
//     and Right arrow keys", "key B", "keys A, R and C", "keys 1 to 5" (in quotes a key is a
//     name, not a key);
//   - a choice's state for a new player: "Name" (on at first), "Name" (off at first) for a
//     check box, "Name" (at first) for the check box or radio button chosen.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace helpmarks {

struct Item {
  std::string label;    // as the menu shows it
  std::string shortcut; // the shortcut text shown beside it ("Ctrl+Z", "1-6"); empty when none
  std::vector<Item> submenu;
  bool gameEntry = false; // an entry of the games list, with its own choices
};

struct Menu {
  std::string name; // the bar button's label
  std::vector<Item> items;
};

struct Place {
  std::string name;
  std::vector<Menu> bar;
  std::vector<std::string> words; // settings pages and shown texts
  std::map<std::string, bool> choices; // the settings pages' check boxes and radio buttons: ticked
  std::set<std::string> keys;     // keys the room takes besides its shortcuts (canonical names)
};

struct Marks {
  std::string line;               // the topic's words on one line
  std::vector<size_t> pathStarts; // where a menu's name before a " > " begins in `line`
  std::vector<std::string> menus;
  std::vector<std::string> quoted;
  std::set<std::string> keys; // canonical: "Space", "Enter", "Esc", "Ctrl+Z", "Left", "B", "1"...
  std::map<std::string, bool> firstChoices; // a choice named with "at first": ticked or not
};

Marks FindMarks(const std::string &text);

// The keys a shortcut text stands for: "Spacebar" is Space, "1-6" the digits 1 to 6.
std::set<std::string> ShortcutKeys(const std::string &shortcut);

// The problems of a topic's marks against the places it describes (each mark must hold in
// one of them); every item a path reaches is added to `named` as "Menu > Item".
std::vector<std::string> CheckMarks(const Marks &marks, const std::vector<const Place *> &places,
                                    std::set<std::string> *named);

// The items of the place's bar that no named path and no named key reaches (the games
// list's entries aside).
std::vector<std::string> UnnamedItems(const Place &place, const std::set<std::string> &namedPaths,
                                      const std::set<std::string> &namedKeys);

// A place with the number of the topic its Rules and Help opens (1 on the screens).
struct Visit {
  Place place;
  unsigned long topic;
};

// Every problem of a help file against the places a person visits: each place's topic is
// there, its marks hold in the place, topic 1's marks hold in one of the places, and every
// item of each place's bar is named by its topic or by topic 1.
std::vector<std::string> CheckHelp(const std::map<unsigned long, std::string> &topics, const std::vector<Visit> &visits);

} // namespace helpmarks
