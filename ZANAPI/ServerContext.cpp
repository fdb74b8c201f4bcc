#include "ZANAPI/ServerContext.h"

#include <algorithm>
#include <ctime>
#include <random>

namespace ZANAPI {
void ServerContext::Clear() {
  AutoCrit lock(lock_);
  addresses_.clear();
  index_.clear();
  shuffle_ = true;
  shuffled_ = false;
}

void ServerContext::SetShuffle(bool on) {
  AutoCrit lock(lock_);
  shuffle_ = on;
}

bool ServerContext::AddAddress(const IPAddr &address) {
  if (!address.IsValid())
    return false;
  AutoCrit lock(lock_);
  if (index_.count(address))
    return false;
  index_.emplace(address, addresses_.insert(addresses_.end(), address));
  return true;
}

// A generator of its own, seeded with the time, so the process's rand() is left alone.
void ServerContext::GetAddresses(std::vector<IPAddr> &out) {
  AutoCrit lock(lock_);
  if (shuffle_ && !shuffled_) {
    std::vector<IPAddr> order(addresses_.begin(), addresses_.end());
    std::minstd_rand generator(static_cast<unsigned>(std::time(nullptr)));
    std::shuffle(order.begin(), order.end(), generator);
    addresses_.clear();
    index_.clear();
    for (const IPAddr &a : order)
      index_.emplace(a, addresses_.insert(addresses_.end(), a));
    shuffled_ = true;
  }
  out.assign(addresses_.begin(), addresses_.end());
}

void ServerContext::MoveToBack(const IPAddr &address) {
  AutoCrit lock(lock_);
  auto found = index_.find(address);
  if (found == index_.end())
    return;
  addresses_.splice(addresses_.end(), addresses_, found->second);
}
} // namespace ZANAPI
