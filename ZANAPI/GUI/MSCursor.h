// A cursor of the platform: a Win32 cursor handle, destroyed with the cursor when owned.
#pragma once
#include "ZANAPI/GUI/Cursor.h"
#include "win32/types.h"

namespace ZANAPI {
class MSCursor : public Cursor {
public:
  MSCursor(HCURSOR cursor, bool owned);
  ~MSCursor() override;
  HCURSOR GetHandle() const { return cursor_; }

private:
  HCURSOR cursor_;
  bool owned_;
};
} // namespace ZANAPI
