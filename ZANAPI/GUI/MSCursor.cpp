/*
 * Marks the cursor native, and frees its handle at destruction only when owned.
 */
#include "ZANAPI/GUI/MSCursor.h"
#include "win32/user.h"

namespace ZANAPI {
MSCursor::MSCursor(HCURSOR cursor, bool owned) : cursor_(cursor), owned_(owned) { SetNative(true); }

MSCursor::~MSCursor() {
  if (owned_ && cursor_)
    DestroyCursor(cursor_);
}
} // namespace ZANAPI
