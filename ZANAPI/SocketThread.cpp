#include "ZANAPI/SocketThread.h"
#include "ZANAPI/ZANSocket/SocketThreadEx.h"
#include "ZANAPI/ZANSocket/SocketThreadSimple.h"

namespace ZANAPI {
SocketThread *CreateSocketThread(bool extended) {
  if (extended)
    return new SocketThreadEx;
  return new SocketThreadSimple;
}
} // namespace ZANAPI
