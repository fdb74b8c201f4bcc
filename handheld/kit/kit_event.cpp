/*
 * Passes event records through a fixed ring guarded by a mutex: senders copy in at the tail, and
 * the reader takes from the head.
 */
#include "handheld/kit/kit_event.h"

namespace kit {

namespace {
int Next(int index) { return (index + 1) % EventQueue::kSlots; }
} // namespace

void InitEventQueue(EventQueue *queue) {
  std::lock_guard<std::mutex> guard(queue->lock);
  queue->head = queue->tail = 0;
}

void EnqueueEvent(EventQueue *queue, const KitEvent *event) {
  std::lock_guard<std::mutex> guard(queue->lock);
  queue->slots[queue->tail] = *event;
  queue->tail = Next(queue->tail);
  // With head 0, filling slot 99 wraps the tail to 0; the head moves to 1, leaving slots 1 to 99.
  if (queue->tail == queue->head)
    queue->head = Next(queue->head); // full: the oldest record goes
}

const KitEvent *DequeueEvent(EventQueue *queue) {
  static const KitEvent idle{};
  std::lock_guard<std::mutex> guard(queue->lock);
  if (queue->head == queue->tail)
    return &idle;
  // Points into the ring, where later events will reuse the slot, so copy the record promptly as
  // GetEvent does.
  const KitEvent *record = &queue->slots[queue->head];
  queue->head = Next(queue->head);
  return record;
}

const KitEvent *PeekEvent(EventQueue *queue) {
  std::lock_guard<std::mutex> guard(queue->lock);
  return queue->head == queue->tail ? nullptr : &queue->slots[queue->head];
}

EventQueue *GetEventQueue() {
  static EventQueue queue;
  return &queue;
}

void QueueEvent(const KitEvent *event) { EnqueueEvent(GetEventQueue(), event); }

void GetEvent(KitEvent *event, int32_t) { *event = *DequeueEvent(GetEventQueue()); }
} // namespace kit
