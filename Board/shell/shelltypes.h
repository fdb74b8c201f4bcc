// Records that the shell, its rooms and the game descriptors pass between them.
#pragma once
#include <cstdint>

// Players wanted, then fewest and most players, humans and computer players.
struct PlayerCounts {
  int32_t wanted;
  int32_t minPlayers, maxPlayers;
  int32_t minHumans, maxHumans;
  int32_t minComputers, maxComputers;
};

// One menu item; a list ends with command -1. The submenu is a menu id, -1 for none.
struct MenuItemRecord {
  int32_t command;
  const char *labelKey;
  int32_t submenuId;
  int32_t shortcutKey;
};

// One menu and its commands; a list ends with menu id -1.
struct MenuDefinition {
  int32_t menuId;
  int32_t commands[100];
};

// The menu-bar button of a game's own menu.
struct MenuBarEntry {
  int32_t menuId;
  int32_t view;
  int32_t width;
};
