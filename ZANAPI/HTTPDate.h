// The date forms of HTTP/1.1 headers, in seconds since 1970 UTC.
#pragma once
#include <cstdint>
#include <string>

namespace ZANAPI {
// RFC 1123, RFC 850 and asctime forms; 0 when the text does not parse. The time is taken as GMT.
uint32_t ParseHTTPDate(const std::string &text);
// RFC 1123: "Sun, 06 Nov 1994 08:49:37 GMT".
std::string FormatHTTPDate(uint32_t when);
} // namespace ZANAPI
