// The count of the turn's words above the list.
#pragma once
#include "voklib/vokobject.h"

#include <cstdint>

class WYachtDisplay;
class vokText;

class WYachtWordTotal : public vokObject {
public:
  explicit WYachtWordTotal(WYachtDisplay *) {}
  ~WYachtWordTotal() override;
  // The destructor deletes text_, so a copy sharing that pointer would delete it twice.
  WYachtWordTotal(const WYachtWordTotal &) = delete;
  WYachtWordTotal &operator=(const WYachtWordTotal &) = delete;
  void Set(int16_t n) { count_ = n; }
  // The screen keeps the old number until Show is called.
  void Add(int16_t n) { count_ = int16_t(count_ + n); }
  int16_t Get() const { return count_; }
  void SetPosition(int x, int y);
  void Show();
  void Hide();
  // Null until the first Show, so callers must test it.
  vokText *Text() const { return text_; }

private:
  vokText *text_ = nullptr;
  int16_t count_ = 0;
  int32_t x_ = 0, y_ = 0;
};
