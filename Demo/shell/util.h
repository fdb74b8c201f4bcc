// The sampler's numbered texts: "strings.txt" read once at start-up, each line
// "NAME number text"; every text the sampler shows is asked for by its number.
#pragma once
#include <cstddef>
#include <cstdint>

// From the program's folder, else the folder above it; false (after the missing-file box)
// when neither holds the file.
bool LoadStringsFile();
// The table from a file's bytes (the start-up's second half; tests call it directly).
bool LoadStringsFromBytes(const char *bytes, size_t size);
void FreeStringsFile();
bool HasStringsFile();

// The text of a number with its placeholders filled in (%P, %p, %g, %k, %r). An expanded
// text lives in one of three buffers and stays valid for two more expansions; a missing
// number is an assertion report and gives the text of 1 (empty when that is missing too).
const char *GetStringById(uint32_t id);
const char *ExpandStringById(uint32_t id);
// The stored text, unexpanded; null when the number has no text.
const char *FindStringById(uint32_t id);

struct StringEntry {
  uint32_t id;
  const char *text;
};
int CompareStringEntries(const void *a, const void *b);
