#include "SocketThread.h"
#include "SocketThreadEx.h"
#include "SocketThreadSimple.h"

namespace ZANAPI {
SocketThread *CreateSocketThread(bool extended) {
  if (extended)
    return new SocketThreadEx;
  return new SocketThreadSimple;
}
} // namespace ZANAPI
