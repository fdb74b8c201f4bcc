// Made faces: a face's whole redraw (27 props over sprites in memory), a page of twelve
// previews, and the face folder's list read from 1000 face files.
#include "platform/VApplication.h"
#include "platform/resman.h"
#include "platform/texlayout.h"
#include "platform/tsprite.h"
#include "shell/FaceSettings.h"
#include "shell/KelvoFace.h"
#include "win32/files.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {
class BenchApplication : public VApplication {
public:
  // Publishes itself as the global application, so only one may live at a time. The benchmarks
  // declare it before their faces, which are therefore destroyed while it and its resources still
  // exist.
  BenchApplication() {
    resourceManager_ = new ResourceManager("none");
    gApplication = this;
  }
  ~BenchApplication() override {
    // The global pointer is cleared first, so nothing can reach the manager through it during the
    // delete.
    gApplication = nullptr;
    delete resourceManager_;
    resourceManager_ = nullptr;
  }
  VWindow *NewWindow() override { return nullptr; }
  VPrintJob *NewPrintJob() override { return nullptr; }
  VIniFile *NewIniFile(const char *, const char *) override { return nullptr; }
  int GetNumJoysticks() override { return 0; }
  // Every part's views: n + layer, four cels of 30 x 20 with offsets.
  void AddParts(const KelvoRecord &record) {
    uint8_t palette[768] = {};
    for (int kind = 0; kind < kFaceKinds; ++kind)
      for (int layer = 0; layer < KelvoFace::GetLayerCount(kind); ++layer) {
        std::vector<TexCel> cels(5);
        for (TexCel &cel : cels) {
          cel.width = 30, cel.height = 20, cel.xOffset = 2, cel.yOffset = 3;
          // One byte a pixel: 30 * 20 = 600.
          cel.pixels.assign(600, 1);
        }
        std::vector<uint8_t> bytes = WriteTexLayout(palette, {cels});
        // The sprite's number is the part's number plus the layer, so a face finds its sprites
        // only if its record was passed to AddParts first.
        auto number = static_cast<uint32_t>(record.parts[kind] + layer);
        resourceManager_->AddResource(
            new TSprite(kResTEX, number, bytes.data(), static_cast<uint32_t>(bytes.size()), resourceManager_));
      }
  }
};

// Kind 2 at shift 3, for example, gets 1000000 + 200 + 30 = 1000230, and its layer 1 is sprite
// 1000231.
KelvoRecord Sample(int shift) {
  KelvoRecord record;
  for (int kind = 0; kind < kFaceKinds; ++kind)
    record.parts[kind] = 1000000 + 100 * kind + 10 * shift;
  record.colour = 1;
  return record;
}

void FaceRefresh(benchmark::State &state) {
  BenchApplication application;
  application.AddParts(Sample(0));
  KelvoFace face;
  face.Attach(nullptr, nullptr);
  face.record = Sample(0);
  for (auto _ : state) {
    face.MovePart(kMouth, true, 1);
    // Reading the offset back makes the result count as used.
    benchmark::DoNotOptimize(face.GetXOffset(kMouth));
  }
}
BENCHMARK(FaceRefresh);

void PageOfTwelvePreviews(benchmark::State &state) {
  BenchApplication application;
  for (int n = 0; n < 12; ++n)
    application.AddParts(Sample(n));
  std::vector<std::unique_ptr<KelvoFace>> faces;
  for (int n = 0; n < 12; ++n) {
    faces.push_back(std::make_unique<KelvoFace>());
    faces.back()->Attach(nullptr, nullptr);
  }
  // One iteration is the whole page, so the reported time covers twelve faces. Records and
  // positions are set again each time, the last face at x = 11 * 110 = 1210.
  for (auto _ : state)
    for (int n = 0; n < 12; ++n) {
      faces[static_cast<size_t>(n)]->record = Sample(n);
      faces[static_cast<size_t>(n)]->SetPosition(n * 110, 0);
      faces[static_cast<size_t>(n)]->Refresh();
    }
}
BENCHMARK(PageOfTwelvePreviews);

void FaceListOf1000Files(benchmark::State &state) {
  // The clock value in the name gives each call a folder of its own; the library may call this
  // function several times while it settles the iteration count.
  auto root = std::filesystem::temp_directory_path() /
              ("vok-bench-faces-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(root);
  // Drive C is mapped to the temporary folder before the face folder is set to it, so the files
  // written below land there.
  compat::SetDriveTable({{'C', root.string(), DRIVE_FIXED}});
  SetKelvoFolder("C:");
  // The names 0.fac to 999.fac are all different, which is why the count must come to exactly
  // 1000; the contents repeat after seven.
  for (int n = 0; n < 1000; ++n)
    WriteFaceFile((std::to_string(n) + ".fac").c_str(), Sample(n % 7));
  for (auto _ : state) {
    // A new object each time makes the list be read again; its destruction is timed too.
    FaceSettings faces;
    if (faces.GetCount() != 1000)
      state.SkipWithError("a face was not listed");
  }
  // The folder and drive table are global and would otherwise still point at the deleted
  // directory. The removal takes an error code, so a failed clean-up does not throw.
  SetKelvoFolder("");
  compat::SetDriveTable({});
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}
BENCHMARK(FaceListOf1000Files)->Unit(benchmark::kMillisecond);
} // namespace
