// Double Cross's reader of the excluded-words list in its data folder, from the fuzzer: the
// file read answers as its text parsed (up to the reader's megabyte); a list read holds
// upper-case words of A to Z from the text, each one found by Has; a list refused keeps the
// words read before it.
#include "doublecross/rules/DblCrossExcludedWords.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
const size_t kMostBytes = 1 << 20; // the reader refuses a longer file
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static const std::string path = "/tmp/vok-fuzz-dblcross-excluded-" + std::to_string(getpid()) + ".txt";
  const std::string text(reinterpret_cast<const char *>(bytes), size);
  if (FILE *file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes, 1, size, file);
    std::fclose(file);
  }
  DblCrossExcludedWords read;
  bool fromFile = false;
  if (FILE *file = std::fopen(path.c_str(), "rb")) {
    fromFile = read.Read(file);
    std::fclose(file);
  }
  DblCrossExcludedWords parsed;
  if (!parsed.Parse("before\n"))
    std::abort();
  const bool fromText = parsed.Parse(text);
  if (fromFile != (fromText && size <= kMostBytes))
    std::abort();
  if (!fromFile) {
    if (!read.Words().empty() || (!fromText && (parsed.Words().size() != 1 || !parsed.Has("BEFORE"))))
      std::abort();
    return 0;
  }
  if (read.Words() != parsed.Words())
    std::abort();
  for (const std::string &word : parsed.Words()) {
    if (word.empty())
      std::abort();
    std::string lower = word;
    for (char &c : lower) {
      if (c < 'A' || c > 'Z')
        std::abort();
      c = static_cast<char>(c - 'A' + 'a');
    }
    if (!parsed.Has(word) || parsed.Has(lower) || text.find(lower) == std::string::npos)
      std::abort();
  }
  return 0;
}
