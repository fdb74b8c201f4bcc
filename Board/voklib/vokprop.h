// A view with a script and a cycle, run every tick by its plane. So far only what the
// plane calls; views, props and actors fill it in.
#pragma once
#include "vokfeature.h"

class vokProp : public vokFeature {
public:
  ~vokProp() override;
  virtual void Doit() {}
};
