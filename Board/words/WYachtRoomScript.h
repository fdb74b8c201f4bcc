// The room script of Zadi Vuvez: set-up, restart, the roll animation, a computer's roll,
// the change of turn, a computer typing its words letter by letter, the entry of a
// category and the end of the game.
#pragma once
#include "voklib/vokscript.h"

#include <cstdint>
#include <string>

class vokActor;

class WYachtRoomScript : public vokScript {
public:
  static const int kEffort[4];
  WYachtRoomScript();
  ~WYachtRoomScript() override;
  void ChangeState(int state) override;

  static int CountWords(const char *text);
  void StopRollAnimation();
  // The computer's words, each followed by '#'; null forgets them.
  void SetWords(const char *text);
  // The pace 1..5 of a raw speed setting, and the letter and word delays of a typing start.
  static int Pace(int rawSpeed);
  static void TypingDelays(int ticksLeft, int level, int pace, int letters, int words, int16_t *letterDelay,
                           int16_t *wordDelay);

  vokActor *m_rollView = nullptr;
  int16_t m_step = -1;
  uint8_t m_faces[10] = {};
  struct {
    int16_t points = 0, category = -1, player = -1;
  } m_compScore;
  std::string m_compWords;
  bool m_hasWords = false;
  size_t m_typePos = std::string::npos;
  int16_t m_letterDelay = 0, m_wordDelay = 0, m_wordCount = 0, m_letterCount = 0;
  uint8_t m_rolling = 0, m_fastTyping = 0;
  int16_t m_commentSeat = -1;
  int32_t m_commentLine = -1;

private:
  bool Held();
  void Roll();
  void Type();
  void Category();
  void GameEnd();
  void ShowFaces();
  void Comment(int32_t situation); // says the chosen line by m_commentSeat
};
