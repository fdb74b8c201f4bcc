// A bounded copy into a fixed text field: cut to fit, always terminated, null taken as "".
#pragma once
#include <cstddef>
#include <cstdio>

template <std::size_t N> void CopyText(char (&to)[N], const char *from) {
  if (std::snprintf(to, N, "%s", from ? from : "") < 0) // cut to fit is the intent
    to[0] = 0;
}
