// A bounded copy into a fixed text field: cut to fit, always terminated, null taken as "".
#pragma once
#include <cstddef>
#include <cstdio>

template <std::size_t N> void CopyText(char (&to)[N], const char *from) {
  std::snprintf(to, N, "%s", from ? from : "");
}
