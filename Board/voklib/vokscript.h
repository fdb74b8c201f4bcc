// Tick-timed state machine. So far only what the shell's loop calls: the framework's
// rooms-and-scripts work fills in states, ticks and cueing.
#pragma once
#include "vokobject.h"

class vokScript : public vokObject {
public:
  virtual void Init(vokObject *client) { client_ = client; }
  virtual void Doit() {}
  vokObject *GetClient() const { return client_; }

private:
  vokObject *client_ = nullptr;
};
