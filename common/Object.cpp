/*
 * Numbers objects from 1 as they are built and counts those not yet destroyed.
 */
#include "common/Object.h"

namespace {
uint32_t objectsCreated = 0;
uint32_t objectsLive = 0;
} // namespace

Object::Object() : serial_(++objectsCreated) { ++objectsLive; }

Object::~Object() {
  serial_ = 0;
  --objectsLive;
}

uint32_t Object::LiveObjects() { return objectsLive; }
