// The handheld model's event records and the program's event queue.
#pragma once
#include "common/LittleEndian.h"

#include <cstdint>
#include <mutex>

namespace kit {

enum KitEventKind : uint32_t {
  EVENT_IDLE = 0,
  EVENT_PEN_DOWN = 1,
  EVENT_PEN_UP = 2,
  EVENT_WINDOW_ENTER = 5,
  EVENT_WINDOW_EXIT = 6,
  EVENT_MENU = 21,
  EVENT_APP_STOP = 22,
  EVENT_FORM_LOAD = 23,
  EVENT_FORM_OPEN = 24,
  EVENT_FORM_UPDATE = 26,
  EVENT_FORM_CLOSE = 28,
};

// 32 bytes. Senders fill only the fields their kind uses. The data area is read and
// written little-endian at its byte offsets within the record (12 to 31).
struct KitEvent {
  uint32_t kind = 0;
  uint16_t reserved0 = 0;
  int16_t x = 0;
  uint16_t y = 0;
  uint16_t reserved1 = 0;
  uint8_t data[20] = {};

  uint16_t Word(int offset) const { return GetLE16(data + offset - 12); }
  uint32_t Long(int offset) const { return GetLE32(data + offset - 12); }
  void SetWord(int offset, uint16_t v) { PutLE16(data + offset - 12, v); }
  void SetLong(int offset, uint32_t v) { PutLE32(data + offset - 12, v); }
  uint16_t MenuCommand() const { return Word(12); }
  uint16_t FormId() const { return Word(12); }
};
static_assert(sizeof(KitEvent) == 32);

// A ring of 100 slots; one slot stays free, so it holds the 99 newest records.
struct EventQueue {
  static constexpr int kSlots = 100;
  KitEvent slots[kSlots];
  int head = 0; // oldest record
  int tail = 0; // next slot to write
  std::mutex lock;
};

void InitEventQueue(EventQueue *queue);
void EnqueueEvent(EventQueue *queue, const KitEvent *event);
// The oldest record, removed; on an empty queue a record of kind 0. Never waits.
const KitEvent *DequeueEvent(EventQueue *queue);
const KitEvent *PeekEvent(EventQueue *queue); // null when empty

EventQueue *GetEventQueue(); // the program's one queue
void QueueEvent(const KitEvent *event);
void GetEvent(KitEvent *event, int32_t timeout); // the timeout is not used
} // namespace kit
