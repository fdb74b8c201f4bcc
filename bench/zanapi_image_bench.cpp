// GIF and BMP decoding in megapixels per second: the toolkit's decoders against Pillow on
// the same files, made once by ImageMagick. Pillow's figure comes from python3 runs of its
// own just before and just after ours, with every GIF frame kept in palette mode as ours
// are (a palette BMP stays indexed in both); the ratio is ours over the mean of those two.
#include "ZANAPI/FileReader.h"
#include "ZANAPI/GUI/BMPDecoder.h"
#include "ZANAPI/GUI/GIFDecoder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace ZANAPI;

namespace {
struct Sample {
  const char *name;
  const char *convert; // ImageMagick arguments before the output file
  const char *file;    // the output file, its format's prefix first where it needs one
};
const Sample kSamples[] = {
    {"photo", "-size 640x480 plasma:fractal -colors 256", "photo.gif"},
    {"interlaced", "-size 640x480 plasma:fractal -colors 128 -interlace GIF", "interlaced.gif"},
    {"animation", "-delay 5 -size 320x240 plasma:fractal plasma:fractal plasma:fractal plasma:fractal -colors 64",
     "animation.gif"},
    {"bmp24", "-size 640x480 plasma:fractal -type TrueColor", "BMP3:bmp24.bmp"},
    {"bmp8", "-size 640x480 plasma:fractal -colors 256 -type Palette -compress None", "BMP3:bmp8.bmp"},
};

struct Files {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "zanapi_image_bench";
  std::map<std::string, std::vector<uint8_t>> bytes;
  std::map<std::string, std::string> paths;
  Files() {
    std::filesystem::create_directories(folder);
    for (const Sample &s : kSamples) {
      const std::string file = s.file, prefix = file.substr(0, file.find(':') + 1);
      const std::string path = (folder / file.substr(prefix.size())).string();
      // The plain tool, not a wrapper earlier on the path.
      std::string command = std::string("/usr/bin/convert -seed 3 ") + s.convert + " '" + prefix + path + "'";
      if (std::system(command.c_str()) != 0)
        continue;
      std::ifstream in(path, std::ios::binary);
      bytes[s.name] = std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
      paths[s.name] = path;
    }
  }
  ~Files() { std::filesystem::remove_all(folder); }

  // Pillow decodes every frame for a third of a second; its rate in megapixels per second.
  // Pillow turns GIF frames after the first into RGB unless told to keep a shared palette.
  static double Pillow(const std::string &path) {
    std::string script =
        "import sys,time\nfrom PIL import Image, GifImagePlugin as g\n"
        "if hasattr(g,'LoadingStrategy'): g.LOADING_STRATEGY=g.LoadingStrategy.RGB_AFTER_DIFFERENT_PALETTE_ONLY\n"
        "px=0\nt=time.perf_counter()\n"
        "while time.perf_counter()-t<0.3:\n im=Image.open(sys.argv[1])\n"
        " for i in range(getattr(im,'n_frames',1)):\n  im.seek(i); im.load(); px+=im.size[0]*im.size[1]\n"
        "print(px/(time.perf_counter()-t)/1e6)\n";
    std::string scriptPath = path + ".py";
    std::ofstream(scriptPath) << script;
    std::string command = "/usr/bin/python3 '" + scriptPath + "' '" + path + "'";
    double rate = 0;
    if (FILE *pipe = popen(command.c_str(), "r")) {
      if (std::fscanf(pipe, "%lf", &rate) != 1)
        rate = 0;
      pclose(pipe);
    }
    return rate;
  }
};

Files &Samples() {
  static Files files;
  return files;
}

// The pixels of one decoding: every frame of an animation, else the one picture.
double GifPixels(GIFDecoder &decoder, FileReader &reader) {
  benchmark::DoNotOptimize(decoder.DecodeRaw(reader));
  double pixels = 0;
  for (const auto &frame : decoder.GetAnimation()->GetFrames())
    pixels += double(frame->image->GetWidth()) * frame->image->GetHeight();
  return pixels;
}

double BmpPixels(BMPDecoder &decoder, FileReader &reader) {
  SmartPtr<RawImage> image = decoder.DecodeRaw(reader);
  return image ? double(image->GetWidth()) * image->GetHeight() : 0;
}

template <class Decoder, class Pixels> void Decode(benchmark::State &state, const char *name, Pixels decoded) {
  Files &files = Samples();
  auto it = files.bytes.find(name);
  if (it == files.bytes.end()) {
    state.SkipWithError("ImageMagick made no file");
    return;
  }
  Decoder decoder;
  FileReader reader;
  double pixels = 0;
  const double pillowBefore = Files::Pillow(files.paths[name]);
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    reader.Open(it->second.data(), uint32_t(it->second.size()));
    pixels += decoded(decoder, reader);
  }
  if (pixels == 0) {
    state.SkipWithError("the decoder refused the file");
    return;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double pillowAfter = Files::Pillow(files.paths[name]);
  double ours = seconds > 0 ? pixels / seconds / 1e6 : 0, pillow = (pillowBefore + pillowAfter) / 2;
  state.counters["MPix/s"] = ours;
  state.counters["PillowMPix/s"] = pillow;
  state.counters["ratio"] = pillow > 0 ? ours / pillow : 0;
}

void BM_GifDecode(benchmark::State &state, const char *name) { Decode<GIFDecoder>(state, name, GifPixels); }
void BM_BmpDecode(benchmark::State &state, const char *name) { Decode<BMPDecoder>(state, name, BmpPixels); }
} // namespace

// A fixed count: every run of the function samples Pillow, so no calibration runs.
BENCHMARK_CAPTURE(BM_GifDecode, photo, "photo")->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GifDecode, interlaced, "interlaced")->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GifDecode, animation, "animation")->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BmpDecode, truecolour, "bmp24")->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BmpDecode, palette, "bmp8")->Iterations(200)->Unit(benchmark::kMillisecond);
