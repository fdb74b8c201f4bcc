// Resolves one host name on a thread of its own, so a caller learns within the
// operation's timeout whether name resolution works at all.
#pragma once
#include "ZANAPI/AsyncOp.h"
#include "ZANAPI/ZANSocket/IPAddr.h"

#include <mutex>
#include <string>

namespace ZANAPI {
class DNSTestOp : public AsyncOp {
public:
  // The name did not resolve (the code has no name of its own).
  static constexpr int kNotResolved = 100014;

  explicit DNSTestOp(const std::string &host) : host_(host) {}

  const std::string &GetHost() const { return host_; }
  // Valid once the op finished with 0.
  IPAddr GetAddress();

protected:
  void RunHook() override;

private:
  friend class DNSTestThread;
  void Resolve();

  std::string host_;
  std::mutex addressLock_; // a look-up that outlasts the timeout still stores its result
  IPAddr address_;
};
} // namespace ZANAPI
