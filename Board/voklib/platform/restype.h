// Four-character resource type codes: a 32-bit value whose bytes, in memory order, are
// the code's characters ("TEX ", "WAV ", "TXT ", ...).
#pragma once
#include <cstdint>

constexpr uint32_t MakeResType(const char (&code)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(code[0])) |
         static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[3])) << 24;
}

// The code's character i (0 to 3), for messages that print it as four characters.
constexpr char ResTypeChar(uint32_t type, int i) { return static_cast<char>((type >> (8 * i)) & 0xFF); }

constexpr uint32_t kResTEX = MakeResType("TEX ");
constexpr uint32_t kResWAV = MakeResType("WAV ");
constexpr uint32_t kResCMP = MakeResType("CMP ");
constexpr uint32_t kResSONG = MakeResType("SONG");
constexpr uint32_t kResTXT = MakeResType("TXT ");
constexpr uint32_t kResCDS = MakeResType("CDS ");
