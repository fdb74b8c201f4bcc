// Writes LundarUp's built-in skin: the collection from data/LundarUp/builtin.txt with its
// three pictures drawn here, saved as a WRS file and as a C++ source that embeds it as the
// program's RCDATA resource 10152.
#include "ZANAPI/ByteBuffer.h"
#include "ZANAPI/GUI/ResourceCollectionWriter.h"
#include "ZANAPI/GUI/Window.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace ZANAPI;

namespace {
using Bytes = std::vector<uint8_t>;
using Pixel = std::function<uint8_t(int x, int y)>; // a palette index

void Put16(Bytes &b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes &b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A bottom-up BMP of 4 or 8 bits a pixel with the given palette (0xRRGGBB).
Bytes Bmp(int width, int height, int bits, const std::vector<uint32_t> &palette, const Pixel &pixel) {
  int colours = 1 << bits;
  int rowBytes = ((width * bits + 31) / 32) * 4;
  uint32_t offset = 14 + 40 + 4 * colours;
  Bytes b;
  b.push_back('B');
  b.push_back('M');
  Put32(b, offset + rowBytes * height);
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, width);
  Put32(b, height);
  Put16(b, 1);
  Put16(b, bits);
  Put32(b, 0);
  Put32(b, rowBytes * height);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, colours);
  Put32(b, 0);
  for (int i = 0; i < colours; ++i) {
    uint32_t c = i < static_cast<int>(palette.size()) ? palette[i] : 0;
    b.push_back(c & 0xFF);
    b.push_back((c >> 8) & 0xFF);
    b.push_back((c >> 16) & 0xFF);
    b.push_back(0);
  }
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(rowBytes, 0);
    for (int x = 0; x < width; ++x) {
      uint8_t p = pixel(x, y);
      if (bits == 8)
        row[x] = p;
      else
        row[x / 2] |= x % 2 ? (p & 0xF) : static_cast<uint8_t>((p & 0xF) << 4);
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

const std::vector<uint32_t> kSixteen = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                        0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                        0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// A blue disc with a yellow down arrow on white: the updater's icon.
Bytes Icon() {
  return Bmp(32, 32, 4, kSixteen, [](int x, int y) -> uint8_t {
    int dx = x - 16, dy = y - 16;
    if (dx * dx + dy * dy > 15 * 15)
      return 15;
    bool shaft = x >= 13 && x <= 18 && y >= 6 && y <= 18;
    bool head = y >= 18 && y <= 26 && std::abs(dx) <= 26 - y;
    return shaft || head ? 11 : 12;
  });
}

// A tall panel: teal to navy bands with a row of light tiles.
Bytes GameLogo() {
  return Bmp(122, 262, 4, kSixteen, [](int x, int y) -> uint8_t {
    if (x < 2 || y < 2 || x >= 120 || y >= 260)
      return 8;
    if (y > 20 && y < 240 && (y - 20) % 44 < 30 && x > 30 && x < 92)
      return (y - 20) / 44 % 2 ? 15 : 7;
    return y < 131 ? 6 : 4;
  });
}

// A wide strip in 256 colours: a grey-blue ramp with a white bar.
Bytes BrandLogo() {
  std::vector<uint32_t> ramp;
  for (int i = 0; i < 256; ++i)
    ramp.push_back(static_cast<uint32_t>((i / 2) << 16 | (i / 2 + 64) << 8 | (255 - i / 4)));
  return Bmp(155, 50, 8, ramp, [](int x, int y) -> uint8_t {
    if (y >= 21 && y <= 28 && x >= 20 && x <= 134)
      return 255;
    return static_cast<uint8_t>(x * 254 / 154);
  });
}

std::string Unescape(const std::string &text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool WriteSource(const std::string &wrsPath, const std::string &cppPath) {
  std::ifstream in(wrsPath, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty())
    return false;
  std::ostringstream out;
  out << "// Generated from data/LundarUp/builtin.txt; do not edit.\n"
      << "#include \"ZANAPI/ZANUpdate/ResourceIds.h\"\n#include \"win32/resources.h\"\n\nnamespace {\n"
      << "alignas(8) const unsigned char kBuiltIn[] = {";
  for (size_t i = 0; i < bytes.size(); ++i)
    out << (i % 24 ? "" : "\n") << static_cast<int>(static_cast<uint8_t>(bytes[i])) << ',';
  out << "};\nstruct Register {\n  Register() { compat::AddEmbeddedResource(10 /* RCDATA */, ZANUpdate::kBuiltInCollectionResource, kBuiltIn, \n"
         "sizeof kBuiltIn); }\n} "
         "registerBuiltIn;\n} // namespace\n";
  std::ofstream cpp(cppPath + ".new", std::ios::binary);
  cpp << out.str();
  cpp.close();
  return cpp.good() && std::rename((cppPath + ".new").c_str(), cppPath.c_str()) == 0;
}
} // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::cerr << "usage: updaterres builtin.txt out.wrs out.cpp\n";
    return 2;
  }
  std::ifstream list(argv[1]);
  if (!list) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  std::remove(argv[2]);
  ResourceCollectionWriter writer;
  if (!writer.OpenNew(GUIString(std::string(argv[2])))) {
    std::cerr << "cannot create " << argv[2] << "\n";
    return 1;
  }
  std::string line;
  int count = 0;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#')
      continue;
    std::istringstream fields(line);
    std::string id, name, text;
    std::getline(fields, id, '\t');
    std::getline(fields, name, '\t');
    std::getline(fields, text);
    bool image = name.compare(0, 4, "IDB_") == 0;
    SmartPtr<ByteBuffer> data;
    if (image && !text.empty()) {
      Bytes bmp = std::stoi(id) == 11 ? Icon() : std::stoi(id) == 1302 ? GameLogo() : BrandLogo();
      data = new ByteBuffer(bmp.data(), static_cast<uint32_t>(bmp.size()));
    }
    ResourceEntry *entry = writer.AddEntry(image ? ResourceEntry::ImageType : ResourceEntry::StringType, GUIString(name),
                                           GUIString(Unescape(text)), data);
    if (!entry || !writer.SetEntryId(entry, std::stoi(id))) {
      std::cerr << "bad entry: " << line << "\n";
      return 1;
    }
    ++count;
  }
  if (!writer.SaveAs(GUIString(std::string(argv[2])))) {
    std::cerr << writer.GetErrorText().ToStdString() << "\n";
    return 1;
  }
  if (!WriteSource(argv[2], argv[3])) {
    std::cerr << "cannot write " << argv[3] << "\n";
    return 1;
  }
  std::cout << count << " entries\n";
  return 0;
}
