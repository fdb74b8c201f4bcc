// Text: building one outline font size (256 glyphs rendered twice, image built and
// coded), and redrawing a 2 KB paragraph wrapped in a sheet font and in the outline font.
#include "platform/VApplication.h"
#include "tests/testshell/headless.h"
#include "platform/resman.h"
#include "tests/Board/voklib/testfonts.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
struct Program {
  Program() {
    program.WriteSetting("FullScreen", "0");
    program.Start();
    program.RunFrames(1);
    InstallTestFonts();
  }
  HeadlessProgram program;
};

Program &Shared() {
  static Program program;
  return program;
}

void BuildOutlineFontSize(benchmark::State &state) {
  Shared();
  ResourceManager *manager = gApplication->GetResourceManager();
  vokText text;
  for (auto _ : state) {
    text.SetFont(80, 14, {255, 255, 255});
    TSprite *built = text.GetGlyphSprite();
    text.SetFont(31);
    manager->FreeResource(built); // the next round renders it again
  }
}
BENCHMARK(BuildOutlineFontSize)->Unit(benchmark::kMillisecond);

void RedrawParagraph(benchmark::State &state, int font) {
  Shared();
  std::string paragraph;
  while (paragraph.size() < 2048)
    paragraph += "The quick brown fox jumps over the lazy dog, again and again. ";
  paragraph.resize(2048);
  vokText *text = gShell->GetMainPlane()->AddText(nullptr, 99, paragraph.c_str(), font, 600, 460, 20, 10, 5,
                                                  kAlignLeft | kAlignTop, -1);
  if (font == 80)
    text->SetFont(80, 11, {255, 255, 255});
  for (auto _ : state)
    text->Draw(text->GetRect());
  gShell->GetMainPlane()->RemoveText(text, -1);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 2048);
}
BENCHMARK_CAPTURE(RedrawParagraph, sheet_font, 31)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RedrawParagraph, outline_font, 80)->Unit(benchmark::kMicrosecond);
} // namespace
