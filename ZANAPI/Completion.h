// Base of every completion: called once when an operation is over.
#pragma once
#include "ZANAPI/RefCount.h"

namespace ZANAPI {
template <typename T> class CompletionBase : public RefCount {
public:
  virtual void Complete(T value) = 0;
};
} // namespace ZANAPI
