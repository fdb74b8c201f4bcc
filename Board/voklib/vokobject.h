// Root of the framework's objects: everything is deleted through this virtual destructor.
#pragma once

class vokObject {
public:
  vokObject() = default;
  virtual ~vokObject() = default;
};
