#include "ZANAPI/Status.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace ZANAPI {
namespace {
struct StatusName {
  int code;
  const char *name;
};

constexpr StatusName kNames[] = {
#define ZAN_STATUS(name, code) {code, #name},
#include "ZANAPI/StatusList.h"
#undef ZAN_STATUS
};

struct SortedNames {
  StatusName entries[std::size(kNames)];
  constexpr SortedNames() : entries() {
    std::copy(std::begin(kNames), std::end(kNames), entries);
    std::sort(std::begin(entries), std::end(entries), [](const StatusName &a, const StatusName &b) { return a.code < b.code; });
  }
};
constexpr SortedNames kSorted;

constexpr int kGameSpecificFirst = -2999, kGameSpecificLast = -2900;
} // namespace

const char *StatusToString(int status) {
  const StatusName *begin = std::begin(kSorted.entries), *end = std::end(kSorted.entries);
  const StatusName *found =
      std::lower_bound(begin, end, status, [](const StatusName &entry, int code) { return entry.code < code; });
  if (found != end && found->code == status)
    return found->name;
  // Each thread formats into its own buffer, so callers on different threads never see each other's text.
  thread_local char formatted[48];
  if (status >= kGameSpecificFirst && status <= kGameSpecificLast)
    std::snprintf(formatted, sizeof formatted, "DBProxyServ_GameSpecificError%d", status);
  else
    std::snprintf(formatted, sizeof formatted, "%d", status);
  return formatted;
}
} // namespace ZANAPI
