// A word list file and queries from the fuzzer: byte 0 picks the level, byte 1 the length
// of the fuzzed file (the other lengths are empty trees), byte 2 the number of 17-byte
// queries (kind, then a text) that follow; the rest is the file.
#include "dictionary/DictionaryFiles.h"
#include "dictionary/wgdict.h"
#include "win32/files.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static const std::string folder = [] {
    std::string host = "/tmp/vok-fuzz-wordlists-" + std::to_string(getpid());
    mkdir(host.c_str(), 0700);
    for (int length = 2; length <= 15; ++length) {
      std::vector<uint8_t> empty = BuildListFile(length, {});
      if (FILE *file = std::fopen((host + "/dict" + std::to_string(length) + ".dat").c_str(), "wb")) {
        std::fwrite(empty.data(), 1, empty.size(), file);
        std::fclose(file);
      }
    }
    SetCurrentDirectoryA(compat::WindowsPath(host).c_str());
    return host;
  }();
  if (size < 3)
    return 0;
  int16_t level = static_cast<int16_t>(4 + bytes[0] % 5); // 4 to 8, the bad ones too
  int length = 2 + bytes[1] % 14;
  size_t queries = bytes[2] % 16, at = 3;
  const uint8_t *query = bytes + at;
  at += queries * 17;
  if (at > size)
    return 0;
  std::string name = folder + "/dict" + std::to_string(length) + ".dat";
  if (FILE *file = std::fopen(name.c_str(), "wb")) {
    std::fwrite(bytes + at, 1, size - at, file);
    std::fclose(file);
  }
  WordDictionary dictionary;
  dictionary.Load(level);
  for (size_t q = 0; q < queries; ++q, query += 17) {
    char text[17] = {};
    std::memcpy(text, query + 1, 16);
    uint8_t kind = query[0], vocabulary = static_cast<uint8_t>(kind >> 4);
    switch (kind % 4) {
    case 0:
      dictionary.IsEntry(text, static_cast<uint16_t>(kind >> 2), vocabulary);
      break;
    case 1:
      dictionary.IsWord(text, static_cast<uint16_t>(kind >> 5), (kind & 4) != 0, vocabulary);
      break;
    case 2:
      dictionary.IsComputerWord(text, static_cast<uint16_t>(strlen(text)), vocabulary);
      break;
    default:
      if (const char *word = dictionary.GetRandomWord(static_cast<uint16_t>(query[1] % 17),
                                                      static_cast<uint16_t>(query[2] % 17), query[3]))
        (void)strlen(word);
      break;
    }
  }
  // Put the empty tree back so the next input starts from a known set of files.
  std::vector<uint8_t> empty = BuildListFile(length, {});
  if (FILE *file = std::fopen(name.c_str(), "wb")) {
    std::fwrite(empty.data(), 1, empty.size(), file);
    std::fclose(file);
  }
  return 0;
}
