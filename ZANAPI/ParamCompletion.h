// A completion that calls a plain function with the operation and a parameter.
#pragma once
#include "ZANAPI/AsyncOp.h"

namespace ZANAPI {
template <typename OpPtr, typename ParamPtr> class ParamCompletion : public CompletionBase<OpPtr> {
public:
  using Callback = void (*)(OpPtr op, ParamPtr param);
  ParamCompletion(Callback callback, ParamPtr param) : callback_(callback), param_(param) {}
  void Complete(OpPtr op) override { callback_(op, param_); }

private:
  Callback callback_;
  ParamPtr param_;
};

using OpParamCompletion = ParamCompletion<SmartPtr<AsyncOp>, SmartPtr<RefCount>>;
} // namespace ZANAPI
