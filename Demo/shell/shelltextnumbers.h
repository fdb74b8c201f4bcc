// The number under which "strings.txt" holds a text that the game shell asks for by its
// key: the data set's builder numbers the shell's texts by the same rule, so both agree
// without a table. The numbers lie from 1000000000 up, clear of the sampler's own.
#pragma once
#include <cstdint>

constexpr uint32_t kFirstShellTextNumber = 1000000000u;

constexpr uint32_t ShellTextNumber(const char *key) {
  uint32_t hash = 2166136261u; // FNV-1a
  for (; key && *key; ++key)
    hash = (hash ^ static_cast<uint8_t>(*key)) * 16777619u;
  return kFirstShellTextNumber + hash % 1147483647u;
}
