// wordquery: the word games' four questions asked of a folder of word lists.
//   wordquery [-d FOLDER] entry TEXT [VOCABULARY]
//   wordquery [-d FOLDER] word WORD [VOCABULARY] [--person] [--min N]
//   wordquery [-d FOLDER] computer TEXT [VOCABULARY]
//   wordquery [-d FOLDER] random LENSTART [LENEND [FILTER]]
// FOLDER holds dict2.dat .. dict15.dat (default: the current folder); VOCABULARY is 0, 1 or
// 2 (default 2); FILTER is the random word's filter bits (default 0x20). Prints "yes" or
// "no" (exit 0 or 1) or the word; 2 on a usage or load error.
#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "win32/files.h"
#include "win32/time.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {
int Usage() {
  std::fprintf(stderr, "usage: wordquery [-d FOLDER] entry|word|computer TEXT [VOCABULARY] [--person] [--min N]\n"
                       "       wordquery [-d FOLDER] random LENSTART [LENEND [FILTER]]\n");
  return 2;
}

long Number(const std::string &text, long fallback) {
  if (text.empty())
    return fallback;
  char *end = nullptr;
  long value = std::strtol(text.c_str(), &end, 0);
  return *end == 0 ? value : fallback;
}

int Answer(bool yes) {
  std::puts(yes ? "yes" : "no");
  return yes ? 0 : 1;
}
} // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string folder;
  bool person = false;
  long minLength = 2;
  std::vector<std::string> plain;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-d" && i + 1 < args.size())
      folder = args[++i];
    else if (args[i] == "--person")
      person = true;
    else if (args[i] == "--min" && i + 1 < args.size())
      minLength = Number(args[++i], 2);
    else
      plain.push_back(args[i]);
  }
  if (plain.size() < 2)
    return Usage();
  if (!folder.empty() && !SetCurrentDirectoryA(compat::WindowsPath(std::filesystem::absolute(folder).string()).c_str())) {
    std::fprintf(stderr, "wordquery: no folder %s\n", folder.c_str());
    return 2;
  }
  Random random(static_cast<uint32_t>(compat::CalendarSeconds()));
  WordDictionary dictionary(&random);
  if (!dictionary.Load(7)) {
    std::fprintf(stderr, "wordquery: the word lists dict2.dat .. dict15.dat cannot be loaded\n");
    return 2;
  }
  const std::string &query = plain[0];
  std::string third = plain.size() > 2 ? plain[2] : "", fourth = plain.size() > 3 ? plain[3] : "";
  uint8_t vocabulary = static_cast<uint8_t>(Number(third, 2));
  const char *text = plain[1].c_str();
  if (query == "entry")
    return Answer(dictionary.IsEntry(text, 0, vocabulary));
  if (query == "word")
    return Answer(dictionary.IsWord(text, static_cast<uint16_t>(minLength), person, vocabulary));
  if (query == "computer")
    return Answer(dictionary.IsComputerWord(text, static_cast<uint16_t>(strlen(text)), vocabulary));
  if (query == "random") {
    const char *word = dictionary.GetRandomWord(static_cast<uint16_t>(Number(plain[1], 0)),
                                                static_cast<uint16_t>(Number(third, 0)),
                                                static_cast<uint16_t>(Number(fourth, 0x20)));
    if (!word) {
      std::puts("(none)");
      return 1;
    }
    std::puts(word);
    return 0;
  }
  return Usage();
}
