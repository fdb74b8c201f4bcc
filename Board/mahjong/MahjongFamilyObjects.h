// The Mahjong family's current objects: the room sets them, owns them and clears them, and
// every part of the family reaches the others through them.
#pragma once

class MahjongRoom;
class MJMahjongGame;
class MJMahjongState;
class MJMahjongDisplay;
class MJLayoutMakerGame;
class MJLayoutMakerDisplay;
class vokObject;
class MJGravityGame;
class MJGravityState;
class MJGravityDisplay;
class MJMemoryGame;
class MJMemoryState;
class MJMemoryDisplay;

struct MahjongFamilyObjects {
  MahjongRoom *room = nullptr;
  MJMahjongGame *classicGame = nullptr;
  MJMahjongState *classicState = nullptr;
  MJMahjongDisplay *classicDisplay = nullptr;
  MJLayoutMakerGame *makerGame = nullptr;
  MJLayoutMakerDisplay *makerDisplay = nullptr;
  bool autoPlay = false; // the settings key "TileAutoPlay"
  MJGravityGame *gravityGame = nullptr;
  MJGravityState *gravityState = nullptr;
  MJGravityDisplay *gravityDisplay = nullptr;
  MJMemoryGame *memoryGame = nullptr;
  MJMemoryState *memoryState = nullptr;
  MJMemoryDisplay *memoryDisplay = nullptr;
};

extern MahjongFamilyObjects gMahjong;
