// A thing on a plane. So far only what the shell's key capture calls; position, size,
// priority and drawing come with the features work.
#pragma once
#include "vokobject.h"

class vokEvent;

class vokFeature : public vokObject {
public:
  virtual void HandleEvent(vokEvent *) {}
};
