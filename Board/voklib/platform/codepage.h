// The system's single-byte texts are Windows-1252: the code point of each byte.
#pragma once
#include <cstdint>

// 0x80 to 0x9F become their typographic characters; the five unassigned codes U+FFFE.
uint32_t Windows1252ToUnicode(int c);
