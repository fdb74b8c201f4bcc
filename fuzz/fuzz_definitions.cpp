// A definitions file from the fuzzer: find a few words with their closest words, then read
// the words and texts of the first records.
#include "dictionary/OnlineDictionary.h"
#include "win32/files.h"

#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static const std::string host = "/tmp/vok-fuzz-dictol-" + std::to_string(getpid()) + ".dat";
  static const std::string path = compat::WindowsPath(host);
  if (FILE *file = std::fopen(host.c_str(), "wb")) {
    std::fwrite(bytes, 1, size, file);
    std::fclose(file);
  }
  OnlineDictionary reader(path.c_str());
  for (const char *word : {"cat", "Cat's", "zzzz", "", "a"}) {
    WordBlock matches;
    reader.FindWord(word, &matches, 6);
  }
  for (uint32_t record = 0; record < 40 && record <= reader.GetRecordCount(); ++record) {
    char word[21] = {};
    reader.ReadWord(record, word);
    std::unique_ptr<char[]> text;
    reader.ReadDefinition(record, &text);
  }
  return 0;
}
