// A waiter for the context's certificate request: bodiless, finished by the context
// with the request's status and result.
#pragma once
#include "ZANAPI/AuthPeerData.h"
#include "ZANAPI/AsyncOp.h"

namespace ZANAPI {
class LightGetCertOp : public AsyncOp {
public:
  void SetResult(const SmartPtr<AuthPeerData> &result) { result_ = result; }
  const SmartPtr<AuthPeerData> &GetResult() const { return result_; }

private:
  SmartPtr<AuthPeerData> result_;
};
} // namespace ZANAPI
