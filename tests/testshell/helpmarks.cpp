/*
 * Compares help texts with the menus, keys and settings they describe. FindMarks extracts from one
 * topic the names, menu paths, keys and first choices it mentions; CheckMarks looks each of them
 * up in a set of places and reports those found in none. CheckHelp does this for every topic that
 * is visited, then goes the other way and reports menu items that no relevant topic names. Both
 * sides pass through Bare and ShortcutKeys first, so that spelling differences such as a trailing
 * "..." do not count.
 */
#include "tests/testshell/helpmarks.h"

#include <cctype>
#include <functional>
#include <regex>

namespace helpmarks {
namespace {
const char kArrow[] = " > ";

// A label or a quoted name as it is compared: without a trailing "..." or ":".
std::string Bare(std::string s) {
  // "Options..." becomes "Options". A label made only of these characters becomes empty, which the
  // searches below treat as no label.
  while (!s.empty() && (s.back() == '.' || s.back() == ':' || s.back() == ' '))
    s.pop_back();
  return s;
}

// One line of words: the topic's line breaks and runs of blanks become one blank.
std::string OneLine(const std::string &text) {
  std::string out;
  // Blanks at the start vanish, while a run at the end leaves one: "\n A  B\n" becomes "A B ".
  for (char c : text) {
    const bool blank = c == '\n' || c == '\r' || c == ' ' || c == '\t';
    if (!blank)
      out += c;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  return out;
}

// The cast matters because isalnum is undefined for negative values, which a plain char can hold
// for bytes above 127.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

void AddArrows(const std::string &list, std::set<std::string> &keys) {
  for (const char *name : {"Left", "Right", "Up", "Down"})
    if (list.find(name) != std::string::npos)
      keys.insert(name);
}

// The keys named outside quotes.
std::set<std::string> FindKeys(std::string text) {
  std::set<std::string> keys;
  // Each pattern blanks out what it matched, so later and looser patterns cannot read the same
  // words again. The calls below therefore depend on their order, from the most specific to the
  // most general.
  auto take = [&](const std::regex &pattern, const std::function<void(const std::smatch &)> &add) {
    std::string rest;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.cbegin(), text.cend(), pattern), end; it != end; ++it) {
      add(*it);
      rest.append(from, (*it)[0].first);
      rest.append(static_cast<size_t>((*it)[0].length()), ' '); // a key is named once
      from = (*it)[0].second;
    }
    rest.append(from, text.cend());
    // Replaced only after the loop, since the iterators point into the old text.
    text = rest;
  };
  // Adds no key; it only removes quoted names, so that a label like "Enter" is not taken for a
  // key.
  take(std::regex(R"("[^"]*")"), [](const std::smatch &) {});
  // Runs before the single keys, or "Ctrl+Enter" would also count as plain Enter.
  take(std::regex(R"(\b(Ctrl|Alt)\+(Enter|[A-Z0-9])\b)"), [&](const std::smatch &m) { keys.insert(m.str(0)); });
  take(std::regex(R"(\b(Spacebar|Enter|Esc|Backspace|Tab)\b)"),
       [&](const std::smatch &m) { keys.insert(m.str(1) == "Spacebar" ? "Space" : m.str(1)); });
  const std::string arrow = "(?:Left|Right|Up|Down)";
  // Reads "Left arrow key", "Left or Right arrow keys" and "Left, Right and Up arrow keys", adding
  // only the directions named.
  take(std::regex("\\b" + arrow + "(?:(?:, " + arrow + ")*,? (?:and|or) " + arrow + ")? arrow keys?\\b"),
       [&](const std::smatch &m) { AddArrows(m.str(0), keys); });
  // "arrow keys" still standing here had no directions before it and means all four.
  take(std::regex(R"(\barrow keys\b)"), [&](const std::smatch &) { AddArrows("Left Right Up Down", keys); });
  // "keys 1 to 4" gives 1, 2, 3 and 4. It has to precede the next pattern, which would read only
  // the 1.
  take(std::regex(R"(\bkeys ([0-9]) to ([0-9])\b)"), [&](const std::smatch &m) {
    for (char c = m.str(1)[0]; c <= m.str(2)[0]; ++c)
      keys.insert(std::string(1, c));
  });
  // In "keys A, B and C" the first group is A, the second ", B" and the third C; the second still
  // holds commas and blanks, hence the filter on word characters.
  take(std::regex(R"(\bkeys? ([A-Z0-9])((?:, [A-Z0-9])*)(?:,? (?:and|or) ([A-Z0-9]))?\b)"),
       [&](const std::smatch &m) {
         keys.insert(m.str(1));
         for (char c : m.str(2))
           if (IsWordChar(c))
             keys.insert(std::string(1, c));
         if (m[3].matched)
           keys.insert(m.str(3));
       });
  return keys;
}

const Menu *FindMenu(const Place &place, const std::string &name) {
  for (const Menu &menu : place.bar)
    if (menu.name == name)
      return &menu;
  return nullptr;
}

// The item whose label the text at `at` begins with, the longest of them; `length` is the
// label's length in the text (its "..." included when the text writes it).
const Item *ItemAt(const std::vector<Item> &items, const std::string &text, size_t at, size_t &length) {
  // With items "New" and "New Game", the text "New Game" gives the second. Between labels of equal
  // length the first in the menu stays.
  const Item *found = nullptr;
  length = 0;
  for (const Item &item : items) {
    const std::string label = Bare(item.label);
    if (label.empty() || text.compare(at, label.size(), label) != 0)
      continue;
    size_t end = at + label.size();
    if (text.compare(end, 3, "...") == 0)
      end += 3;
    // A label that only begins a longer word does not count: "Sound" is not found in "Sounds".
    if (end < text.size() && IsWordChar(text[end]))
      continue;
    if (!found || end - at > length) {
      found = &item;
      length = end - at;
    }
  }
  return found;
}

std::string Labels(const std::vector<Item> &items) {
  std::string out;
  for (const Item &item : items)
    if (!item.label.empty())
      out += (out.empty() ? "" : ", ") + item.label;
  return out;
}

struct Resolved {
  size_t end = 0;       // where the path's text ends
  std::string path;     // "Menu > Item > Item" as far as it went
  std::string problem;  // empty when the whole path was found
};

// Follows one path through the menus; `arrow` must be the first " > " at or after `start`. In
// "File > Sound > Music" the arrow is at 4, "Sound" is looked up at 7 and ends at 12, where
// another arrow leads into its submenu. On failure, `end` and `path` still tell how far it got.
Resolved Resolve(const Place &place, const std::string &text, size_t start, size_t arrow) {
  Resolved r;
  const std::string name = text.substr(start, arrow - start);
  const Menu *menu = FindMenu(place, name);
  r.end = arrow;
  r.path = name;
  if (!menu) {
    r.problem = "no menu \"" + name + "\" on the bar";
    return r;
  }
  const std::vector<Item> *items = &menu->items;
  // std::size counts the closing null of kArrow, so the step is 3 characters.
  size_t at = arrow + std::size(kArrow) - 1;
  for (;;) {
    size_t length = 0;
    const Item *item = ItemAt(*items, text, at, length);
    if (!item) {
      r.problem = "\"" + r.path + " > " + text.substr(at, 30) + "\": no such item (the menu has " + Labels(*items) + ")";
      return r;
    }
    r.path += std::string(kArrow) + Bare(item->label);
    r.end = at + length;
    // Without a further arrow the path is complete, even if the item opens a submenu.
    if (text.compare(r.end, std::size(kArrow) - 1, kArrow) != 0)
      return r;
    if (item->submenu.empty()) {
      r.problem = "\"" + r.path + "\" opens no submenu";
      return r;
    }
    items = &item->submenu;
    at = r.end + std::size(kArrow) - 1;
  }
}

void AddShortcutKeys(const std::vector<Item> &items, std::set<std::string> &keys) {
  for (const Item &item : items) {
    const std::set<std::string> own = ShortcutKeys(item.shortcut);
    keys.insert(own.begin(), own.end());
    AddShortcutKeys(item.submenu, keys);
  }
}

void AddLabels(const std::vector<Item> &items, std::set<std::string> &words) {
  for (const Item &item : items) {
    words.insert(Bare(item.label));
    AddLabels(item.submenu, words);
  }
}

// An item is named by its full path or by any one key of its shortcut. Its submenu is examined
// either way, so naming a parent does not cover its children; a game entry or an item without a
// label is skipped together with its submenu.
void CollectUnnamed(const std::vector<Item> &items, const std::string &path, const std::set<std::string> &namedPaths,
                    const std::set<std::string> &namedKeys, std::vector<std::string> &unnamed) {
  for (const Item &item : items) {
    if (item.gameEntry || Bare(item.label).empty())
      continue;
    const std::string own = path + kArrow + Bare(item.label);
    bool named = namedPaths.count(own) != 0;
    for (const std::string &key : ShortcutKeys(item.shortcut))
      named = named || namedKeys.count(key) != 0;
    if (!named)
      unnamed.push_back(own);
    CollectUnnamed(item.submenu, own, namedPaths, namedKeys, unnamed);
  }
}
} // namespace

Marks FindMarks(const std::string &text) {
  Marks marks;
  marks.line = OneLine(text);
  const std::string &line = marks.line;
  // The delimiter x is needed because the pattern itself contains )" and would end a plain raw
  // string there.
  const std::regex quoted(R"x("([^"]*)")x"), menu(R"(\bthe ([A-Z][A-Za-z]*) menu\b)");
  for (std::sregex_iterator it(line.begin(), line.end(), quoted), end; it != end; ++it)
    marks.quoted.push_back((*it)[1]);
  for (std::sregex_iterator it(line.begin(), line.end(), menu), end; it != end; ++it)
    marks.menus.push_back((*it)[1]);
  // Each " > " begins a path at the word before it; the resolver skips those inside a path.
  for (size_t arrow = line.find(kArrow); arrow != std::string::npos; arrow = line.find(kArrow, arrow + 1)) {
    // "File > Sound > Music" gives the starts 0 and 7. Only the single word before an arrow is
    // taken, so a menu name must be one word for its path to resolve.
    size_t start = arrow;
    while (start > 0 && IsWordChar(line[start - 1]))
      --start;
    marks.pathStarts.push_back(start);
  }
  marks.keys = FindKeys(line);
  const std::regex first(R"x("([^"]*)" \((?:(on|off) )?at first)x");
  // Both "(on at first)" and a bare "(at first)" mean chosen, as the missing group compares as
  // empty text; only "off" gives false. A name mentioned twice keeps its last value.
  for (std::sregex_iterator it(line.begin(), line.end(), first), end; it != end; ++it)
    marks.firstChoices[Bare((*it)[1])] = (*it)[2] != "off";
  return marks;
}

// Brings a menu's shortcut to the names FindKeys uses: "<Spacebar>" gives "Space", "1-4" gives 1,
// 2, 3 and 4, "n" gives "N", and "Ctrl+N" stays whole. An empty shortcut gives no keys.
std::set<std::string> ShortcutKeys(const std::string &shortcut) {
  std::string s = shortcut;
  if (s.size() > 2 && s.front() == '<' && s.back() == '>')
    s = s.substr(1, s.size() - 2);
  if (s.empty())
    return {};
  if (s == "Spacebar")
    return {"Space"};
  if (s.size() == 3 && s[1] == '-' && IsWordChar(s[0]) && IsWordChar(s[2])) {
    std::set<std::string> range;
    for (char c = s[0]; c <= s[2]; ++c)
      range.insert(std::string(1, c));
    return range;
  }
  if (s.size() == 1)
    return {std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(s[0]))))};
  return {s};
}

std::vector<std::string> CheckMarks(const Marks &marks, const std::vector<const Place *> &places,
                                    std::set<std::string> *named) {
  // A mark passes when at least one of the places has it, so a topic shared by several places may
  // describe what only one of them offers. With no places, every mark is a problem.
  std::vector<std::string> problems;
  // Paths: a later path that starts inside one already read is part of it.
  const std::string &whole = marks.line;
  size_t readTo = 0;
  for (size_t start : marks.pathStarts) {
    if (start < readTo)
      continue;
    const size_t arrow = whole.find(kArrow, start);
    Resolved best;
    bool found = false;
    for (const Place *place : places) {
      Resolved r = Resolve(*place, whole, start, arrow);
      if (r.problem.empty()) {
        found = true;
        // Records the item and each item on the way to it: "File > Sound > Music" adds "File >
        // Sound" and the whole path, but not "File" alone. The last round has `cut` at npos, which
        // makes substr take everything.
        if (named)
          for (size_t cut = r.path.find(kArrow, r.path.find(kArrow) + 1);; cut = r.path.find(kArrow, cut + 1)) {
            named->insert(r.path.substr(0, cut));
            if (cut == std::string::npos)
              break;
          }
        best = r;
        break;
      }
      // Keeps the attempt that got furthest, whose message is the most useful. The test for an
      // empty problem lets the first failure replace the blank start value.
      if (r.end > best.end || best.problem.empty())
        best = r;
    }
    // Starts before this point belong to the path just read. Going at least past the arrow ensures
    // progress when not even the menu was found.
    readTo = std::max(best.end, arrow + 1);
    if (!found)
      problems.push_back(best.problem);
  }
  for (const std::string &name : marks.menus) {
    bool found = false;
    for (const Place *place : places)
      found = found || FindMenu(*place, name);
    if (!found)
      problems.push_back("no menu \"" + name + "\" on the bar");
  }
  // A quoted name may be one of the place's words or an item label at any depth; the name of a
  // menu on the bar counts only if it is among those words.
  for (const std::string &quoted : marks.quoted) {
    bool found = false;
    for (const Place *place : places) {
      std::set<std::string> words;
      for (const std::string &word : place->words)
        words.insert(Bare(word));
      for (const Menu &menu : place->bar)
        AddLabels(menu.items, words);
      found = found || words.count(Bare(quoted)) != 0;
    }
    if (!found)
      problems.push_back("\"" + quoted + "\" is not a word of the game's menus, settings or screen");
  }
  for (const auto &[name, ticked] : marks.firstChoices) {
    bool found = false;
    // The name must match and so must its state: a setting that exists but starts the other way is
    // still reported.
    for (const Place *place : places)
      for (const auto &[label, on] : place->choices)
        found = found || (Bare(label) == name && on == ticked);
    if (!found)
      problems.push_back("\"" + name + "\" is not " + (ticked ? "chosen" : "off") + " for a new player");
  }
  for (const std::string &key : marks.keys) {
    bool found = false;
    for (const Place *place : places) {
      // A copy, since the shortcuts of the place's menus are added to the keys it handles itself.
      std::set<std::string> keys = place->keys;
      for (const Menu &menu : place->bar)
        AddShortcutKeys(menu.items, keys);
      found = found || keys.count(key) != 0;
    }
    if (!found)
      problems.push_back("the key " + key + " does nothing here");
  }
  return problems;
}

std::vector<std::string> UnnamedItems(const Place &place, const std::set<std::string> &namedPaths,
                                      const std::set<std::string> &namedKeys) {
  std::vector<std::string> unnamed;
  for (const Menu &menu : place.bar)
    CollectUnnamed(menu.items, menu.name, namedPaths, namedKeys, unnamed);
  return unnamed;
}

std::vector<std::string> CheckHelp(const std::map<unsigned long, std::string> &topics, const std::vector<Visit> &visits) {
  std::vector<std::string> problems;
  auto note = [&](const std::string &where, const std::vector<std::string> &found) {
    for (const std::string &problem : found)
      problems.push_back(where + ": " + problem);
  };
  const auto productTopic = topics.find(1);
  // Nothing else is checked without topic 1, because its paths and keys are the basis for all the
  // other topics.
  if (productTopic == topics.end())
    return {"the help has no topic 1"};
  const Marks productMarks = FindMarks(productTopic->second);
  // Topic 1 is checked against every visited place, the other topics only against the places that
  // show them. The pointers refer into `visits`, which stays unchanged throughout.
  std::vector<const Place *> all;
  for (const Visit &visit : visits)
    all.push_back(&visit.place);
  std::set<std::string> productPaths;
  note("topic 1", CheckMarks(productMarks, all, &productPaths));
  // Places are grouped so that each topic is checked once, and an absent topic is reported once,
  // under the first place that asks for it.
  std::map<unsigned long, std::vector<const Place *>> byTopic;
  for (const Visit &visit : visits)
    byTopic[visit.topic].push_back(&visit.place);
  for (const auto &[topic, places] : byTopic) {
    const auto text = topics.find(topic);
    if (text == topics.end()) {
      problems.push_back(places.front()->name + ": the help has no topic " + std::to_string(topic));
      continue;
    }
    const Marks marks = FindMarks(text->second);
    // What topic 1 names counts as named in every place; the topic's own paths and keys are added
    // to these copies.
    std::set<std::string> paths = productPaths, keys = productMarks.keys;
    // Topic 1 was checked above, and a second check would report its problems twice.
    if (topic != 1)
      note("topic " + std::to_string(topic), CheckMarks(marks, places, &paths));
    keys.insert(marks.keys.begin(), marks.keys.end());
    for (const Place *place : places)
      for (const std::string &item : UnnamedItems(*place, paths, keys))
        problems.push_back(place->name + ": " + item + " is named in no topic");
  }
  return problems;
}

} // namespace helpmarks
