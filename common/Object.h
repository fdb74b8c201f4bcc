// Root of the platform classes, with a serial number and a count of live objects.
#pragma once
#include <cstdint>

class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object &) = delete;
  Object &operator=(const Object &) = delete;
  uint32_t GetSerialNumber() const { return serial_; }
  static uint32_t LiveObjects();

private:
  uint32_t serial_;
};
