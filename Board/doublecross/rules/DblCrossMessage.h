// A message from the Double Cross server to its room: a type and its own copy of the
// poster's payload; a play report keeps a copy of its step stream.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class DblCrossReport;

enum DblCrossMessageType : int32_t {
  DCM_GAME_STARTED = 0,    // the state record
  DCM_TURN_STARTED = 1,    // the state record
  DCM_RACK_EXCHANGED = 2,  // u16 player
  DCM_PLAY_REPORT = 3,     // DblCrossPlayReport
  DCM_GAME_OVER = 4,       // no payload
  DCM_RESTARTING = 5,      // u16 1
  DCM_RESTORED = 6,        // the saved state
  DCM_PLAYERS_CHANGED = 7, // the state record
  DCM_TILE_TAKEN_BACK = 8, // {i16 rackSlot, i32 x, i32 y}: 10 bytes
};

struct DblCrossPlayReport {
  uint16_t length = 0; // bytes up to and including the end byte
  int32_t stableX = -1, stableY = -1;
  uint16_t crossLength = 0;
  uint8_t canUndo = 0;
  std::vector<uint8_t> steps;
};

struct DblCrossTakeBack {
  int16_t rackSlot;
  int32_t x, y;
};

class DblCrossMessage {
public:
  // The payload of types 0-2 and 5-8 as its bytes (the records serialized); type 3 takes a
  // DblCrossReport; type 4 and types of 9 or more keep none.
  DblCrossMessage(int32_t type, const void *payload);
  int32_t GetType() const { return type_; }
  const uint8_t *GetPayload() const { return payload_.empty() ? nullptr : payload_.data(); }
  int GetPayloadSize() const { return static_cast<int>(payload_.size()); }
  const DblCrossPlayReport *GetReport() const { return report_.get(); }
  static int SizeOf(int32_t type);

private:
  int32_t type_;
  std::vector<uint8_t> payload_;
  std::unique_ptr<DblCrossPlayReport> report_;
};

class DblCrossQueue {
public:
  void AddToEnd(std::unique_ptr<DblCrossMessage> m) { items_.push_back(std::move(m)); }
  std::unique_ptr<DblCrossMessage> PopFront();
  const DblCrossMessage *At(int index) const;
  int Size() const { return static_cast<int>(items_.size()); }

private:
  std::deque<std::unique_ptr<DblCrossMessage>> items_;
};
