// The chess weights file from the fuzzer: every line gives one slot at most, what is read
// is written and read back the same, and the engine scores and moves on the weights read.
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {
std::string Folder() {
  static std::string folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("vok-fuzz-weights-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(f);
    return f.string();
  }();
  return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static auto engine = [] {
    auto e = std::make_unique<ChessEngine>();
    e->Init();
    return e;
  }();
  const std::string path = Folder() + "/weights.txt", copy = Folder() + "/again.txt";
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char *>(bytes), std::streamsize(size));
  ChessCore *core = engine->GetCore();
  core->weights.RegisterWeights();
  if (!core->weights.LoadWeights(path.c_str()))
    std::abort();
  ChessWeights reread = core->weights;
  if (!core->weights.SaveWeights(copy.c_str()) || !reread.LoadWeights(copy.c_str()))
    std::abort();
  for (int slot = 0; slot < MAX_TVAR; ++slot)
    if (reread.slots[slot].value != core->weights.slots[slot].value)
      std::abort();
  engine->NewGame();
  core->SetLevel(0);
  core->SetSearchDepth(2);
  (void)core->weights.ScoreLeaf(0);
  (void)engine->GetWhiteMove();
  return 0;
}
