// The shared list of equivalent servers of one kind: shuffled once after Clear, and
// servers that failed recently moved to its end.
#pragma once
#include "ZANAPI/CriticalSection.h"
#include "ZANAPI/ZANSocket/IPAddr.h"
#include "ZANAPI/RefCount.h"

#include <list>
#include <map>
#include <vector>

namespace ZANAPI {
class ServerContext : public RefCount {
public:
  void Clear();
  // False for an invalid address or one already listed (same address and port).
  bool AddAddress(const IPAddr &address);
  void GetAddresses(std::vector<IPAddr> &out);
  void MoveToBack(const IPAddr &address);
  void SetShuffle(bool on);

private:
  bool shuffle_ = true;
  bool shuffled_ = false;
  CriticalSection lock_;
  std::map<IPAddr, std::list<IPAddr>::iterator> index_;
  std::list<IPAddr> addresses_;
};
} // namespace ZANAPI
