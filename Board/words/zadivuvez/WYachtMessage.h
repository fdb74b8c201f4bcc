// A message from Zadi Vuvez's server to its room: a type and a copy of the poster's payload.
#pragma once
#include <cstdint>
#include <vector>

enum WYachtMessageType : int32_t {
  WYM_GAME_STARTED = 0,   // the state record
  WYM_TURN_STARTED = 1,   // u16 curPlayer of the turn that begins
  WYM_DICE_ROLLED = 2,    // ten faces 0..5
  WYM_WORD_CHECKED = 3,   // WYachtWordResult
  WYM_GAME_OVER = 4,      // no payload
  WYM_RESTARTING = 5,     // u16 1
  WYM_RESTORED = 6,       // the state record
  WYM_PLAYERS_CHANGED = 7,// the state record
  WYM_COMPUTER_WORDS = 8, // text: words each followed by '#', NUL-terminated
  WYM_COMPUTER_SCORED = 9,// {i16 points; i16 category; i16 player}
};

struct WYachtWordResult {
  char word[11];
  uint8_t isWord;
  uint8_t rejected;
};

struct WYachtScoreResult {
  int16_t points;
  int16_t category;
  int16_t player;
};

class WYachtMessage {
public:
  WYachtMessage(int32_t type, const void *payload);
  int32_t Type() const { return type_; }
  // The copy of the payload (null for a type without one); the state record's copy is its
  // 988 serialized bytes.
  const uint8_t *Payload() const { return payload_.empty() ? nullptr : payload_.data(); }
  int PayloadSize() const { return static_cast<int>(payload_.size()); }
  // Payload size of a type (type 8: its text's length plus one); 0 for no payload.
  static int SizeOf(int32_t type, const void *payload);

private:
  int32_t type_;
  std::vector<uint8_t> payload_;
};
