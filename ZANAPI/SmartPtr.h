// Holder of one counted reference; the size of a pointer, passed by value.
#pragma once
#include "ZANAPI/RefCount.h"

#include <utility>

namespace ZANAPI {
template <typename T> class SmartPtr {
public:
  SmartPtr() = default;
  SmartPtr(T *p) : p_(p) { // NOLINT: implicit, as raw pointers are handed over everywhere
    if (p_)
      p_->AddRef();
  }
  SmartPtr(const SmartPtr &other) : SmartPtr(other.p_) {}
  template <typename U> SmartPtr(const SmartPtr<U> &other) : SmartPtr(other.Get()) {}
  SmartPtr(SmartPtr &&other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ~SmartPtr() {
    if (p_)
      p_->Release();
  }

  T *operator=(T *p) {
    if (p != p_) {
      if (p)
        p->AddRef();
      T *old = std::exchange(p_, p);
      if (old)
        old->Release();
    }
    return p_;
  }
  SmartPtr &operator=(const SmartPtr &other) {
    *this = other.p_;
    return *this;
  }
  SmartPtr &operator=(SmartPtr &&other) noexcept {
    if (this != &other) {
      T *old = std::exchange(p_, std::exchange(other.p_, nullptr));
      if (old)
        old->Release();
    }
    return *this;
  }

  T *Get() const { return p_; }
  T *operator->() const { return p_; }
  T &operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const SmartPtr &other) const { return p_ == other.p_; }
  bool operator==(const T *p) const { return p_ == p; }

private:
  T *p_ = nullptr;
};
} // namespace ZANAPI
