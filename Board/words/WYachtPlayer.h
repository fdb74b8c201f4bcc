// One seat at the Zadi Vuvez table: its small sheet, its name and the score on its plaque.
#pragma once
#include <cstdint>

class Character;
class Player;
class WYachtDisplay;
class WYachtMiniSheet;

class WYachtPlayer {
public:
  explicit WYachtPlayer(WYachtDisplay *owner = nullptr) : m_owner(owner) {}
  ~WYachtPlayer();
  WYachtPlayer(const WYachtPlayer &) = delete;
  WYachtPlayer &operator=(const WYachtPlayer &) = delete;
  void Init(int seat, WYachtDisplay *display);
  void ShowScore();
  // The plaque in Zadi Vuvez's dress: view 12049, 12 pixels left, name and score texts.
  static void DressPlaque(Character *character, const char *score);

  int16_t m_seat = 0;
  WYachtMiniSheet *m_sheet = nullptr;
  WYachtDisplay *m_owner = nullptr;
  Player *m_player = nullptr;
  char m_name[52] = {};
  int16_t m_score = 0;
};

