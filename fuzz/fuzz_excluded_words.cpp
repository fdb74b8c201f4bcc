// The data-set builder's list of excluded words from the fuzzer, read as the builder reads
// data/excluded-words.txt: a list read holds words of a to z with its names among them, and
// an error says what is wrong in a short text, however long the bad line.
#include "tools/discbuilder/excludedwords.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static const std::string path = "/tmp/vok-fuzz-excluded-" + std::to_string(getpid()) + ".txt";
  if (FILE *file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes, 1, size, file);
    std::fclose(file);
  }
  discbuilder::ExcludedWords excluded;
  const std::string error = discbuilder::ReadExcludedWords(path, excluded);
  if (error.size() > path.size() + 200)
    std::abort();
  if (!error.empty())
    return 0;
  if (excluded.words.empty())
    std::abort();
  for (const std::string &word : excluded.words) {
    for (char c : word)
      if (c < 'a' || c > 'z')
        std::abort();
    std::string upper = word;
    for (char &c : upper)
      c = static_cast<char>(c - 'a' + 'A');
    if (!excluded.Has(upper))
      std::abort();
  }
  for (const std::string &name : excluded.names)
    if (!excluded.words.count(name))
      std::abort();
  return 0;
}
