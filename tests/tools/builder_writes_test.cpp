// A data-set builder write that fails part-way (a file-size limit in a child process: the
// write refused, or the child killed by the limit's signal) leaves the file of the last good
// build as it was, and no file of the builder's own beside it.
#include "tools/discbuilder/excludedwords.h"
#include "tools/discbuilder/manifest.h"
#include "tools/discbuilder/wordlists.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const char kOld[] = "the last good build\n";
const rlim_t kLimit = 512; // bytes: below every file the cases write

void WriteText(const fs::path &file, const std::string &text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Child {
  bool exited;   // else killed by a signal
  int status;    // the exit code or the signal
};

// Runs WRITE in a child whose files may not grow past kLimit; with KILLED the limit's
// signal ends the child, else the write is refused. The child exits 0 when WRITE reported
// an error.
Child RunLimited(const std::function<std::string()> &write, bool killed) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
    const rlimit limit{kLimit, kLimit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
      _exit(3);
    _exit(write().empty() ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? Child{true, WEXITSTATUS(status)} : Child{false, WTERMSIG(status)};
}

fs::path Root() {
  static const fs::path root =
      fs::path(testing::TempDir()) / ("builder_writes_" + std::to_string(std::random_device{}()));
  return root;
}
} // namespace

TEST(BuilderWrites, AFailedWriteLeavesTheOldFile) {
  const fs::path data = Root() / "data";
  std::string big;
  for (int i = 0; i < 400; ++i)
    big += "line " + std::to_string(i) + " of a text longer than the limit\n";
  WriteText(data / "big.txt", big);
  WriteText(data / "layouts.txt", ReadText(VOK_SOURCE_DIR "/data/palmtiles/layouts.txt"));
  // A word list's sources: one size of SCOWL's lists holds the words, the others are empty.
  const fs::path scowl = Root() / "scowl";
  for (int size : {10, 20, 35, 40, 50, 55, 60, 70})
    for (const char *kind : {"english-words.", "american-words."})
      WriteText(scowl / (kind + std::to_string(size)), "");
  std::string words;
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b)
      words += std::string("ca") + a + b + "\n";
  WriteText(scowl / "english-words.10", words);
  // WordNet with one long gloss.
  const fs::path wordnet = Root() / "wordnet";
  WriteText(wordnet / "index.noun", "zebra n 1 0 1 0 00000000\n");
  WriteText(wordnet / "data.noun", "00000000 05 n 01 zebra 0 000 | " + std::string(2000, 'z') + "\n");
  for (const char *part : {"verb", "adj", "adv"}) {
    WriteText(wordnet / (std::string("index.") + part), "");
    WriteText(wordnet / (std::string("data.") + part), "");
  }
  discbuilder::ExcludedWords excluded;
  excluded.words = {"zorp"};
  const fs::path out = Root() / "out";

  const struct {
    const char *name;
    fs::path target;
    std::function<std::string()> write;
  } cases[] = {
      {"a manifest's copy", out / "cd" / "big.txt",
       [&] { return discbuilder::RunSteps(discbuilder::ParseManifest("copy big.txt cd/big.txt\n"), data, out); }},
      {"a Mahjong layout", out / "Layouts" / "Layout00.mjl",
       [&] {
         return discbuilder::RunSteps(discbuilder::ParseManifest("mjlayout Layouts/Layout00.mjl layouts.txt 0\n"),
                                      data, out);
       }},
      {"a package", out / "cd" / "strings.prf",
       [&] { return discbuilder::RunSteps(discbuilder::ParseManifest("txt cd/strings.prf 7 big.txt\n"), data, out); }},
      {"a word list", out / "dict4.dat",
       [&] {
         size_t left = 0;
         return discbuilder::WriteWordList(scowl, out / "dict4.dat", excluded, left);
       }},
      {"the definitions", out / "dictol.dat",
       [&] {
         size_t left = 0, cut = 0, marked = 0;
         return discbuilder::WriteDefinitions(wordnet, out / "dictol.dat", excluded, left, cut, marked);
       }},
  };
  for (const auto &c : cases) {
    // Unlimited, each writes a file past the limit.
    fs::remove_all(out);
    ASSERT_EQ(c.write(), "") << c.name;
    ASSERT_GT(fs::file_size(c.target), kLimit) << c.name;
    for (bool killed : {false, true}) {
      fs::remove_all(out);
      WriteText(c.target, kOld);
      const Child child = RunLimited(c.write, killed);
      if (killed)
        EXPECT_TRUE(!child.exited && child.status == SIGXFSZ) << c.name << ": " << child.status;
      else
        EXPECT_TRUE(child.exited && child.status == 0) << c.name << ": the error is reported (" << child.status << ")";
      EXPECT_EQ(ReadText(c.target), kOld) << c.name << (killed ? ", killed" : ", refused");
      if (!killed) {
        for (const auto &entry : fs::recursive_directory_iterator(out))
          EXPECT_TRUE(entry.is_directory() || entry.path() == c.target) << c.name << " left " << entry.path();
      }
    }
  }
  fs::remove_all(Root());
}
