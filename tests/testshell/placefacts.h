// What a running program offers a person in its current room, read as the person meets
// it, for the help's marks (helpmarks.h): the menus of the bar opened from their buttons,
// the settings dialog's pages, the texts on the screen and the keys the room takes; and
// the help file's topics as the help viewer shows them.
#pragma once
#include "tests/testshell/helpmarks.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace helpmarks {

// The bar buttons' names: the labels the data set's manifest draws on their pictures.
std::map<int, std::string> BarButtonNames(const std::string &manifestPath);

// The current room's bar, each menu opened from its button (and its submenus from their
// items); an item labelled as one of `gameNames` is an entry of the games list.
std::vector<Menu> ReadBar(const std::map<int, std::string> &buttonNames, const std::set<std::string> &gameNames,
                          const std::function<void()> &nextFrame);

// The texts of the current game room's settings dialog, both pages and the choices of its
// drop lists, and, when asked, whether each check box and radio button is ticked; the
// dialog is closed again.
std::vector<std::string> ReadSettingsWords(const std::function<void()> &nextFrame,
                                           std::map<std::string, bool> *choices = nullptr);

// Every text on the shell's planes and every label of their buttons.
std::vector<std::string> ReadScreenWords();

// True when the current room takes the key (a canonical name of helpmarks): the key's event,
// posted as the window posts it, is claimed or changes the room's saved state.
bool RoomTakesKey(const std::string &key);

// How places are read in a program: the bar buttons' names, the names of its games and a
// step of its main loop.
struct Reading {
  std::map<int, std::string> buttonNames;
  std::set<std::string> gameNames;
  std::function<void()> nextFrame;
};

// The current room as a place: its bar, its words (the settings pages in a game room) and
// the keys `topicText` names beyond the shortcuts that the room takes, each tried after
// `beforeKey` (which may put the game where the key acts; null for none).
Place ReadPlace(const std::string &name, const std::string &topicText, const Reading &reading,
                const std::function<void()> &beforeKey);

// The topics of a help file (a host path) as the help viewer shows them, by number.
std::map<unsigned long, std::string> ReadTopics(const std::string &hostPath);

} // namespace helpmarks
