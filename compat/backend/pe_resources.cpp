/*
 * Reads a PE module held in memory into a flat list of its resources and searches that list.
 * ReadPeModule checks the headers, collects the section table and hands both to a Walker, which
 * goes down the type, name and language levels and adds one PeResource per leaf. Places in the
 * file are found by Locate, which turns virtual addresses into file offsets. The results hold
 * offsets, not data, so the caller needs the same bytes to read a resource.
 */
#include "backend/pe_resources.h"

namespace compat {
namespace {
// More leaves than this, or more directory entries walked, and the rest is left out: a
// hostile file can point many entries at one directory.
constexpr size_t kMostResources = 1 << 16;
constexpr size_t kMostSteps = 1 << 20;
// In an entry's first word this bit marks a text name, in its second a subdirectory; the other 31
// bits are then an offset from the resource root.
constexpr uint32_t kHighBit = 0x80000000u;

// Names are compared as the system compares them: letters of the ASCII range without case.
char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

// A text matches only a text and a number only a number: if either name is empty, both must be
// before the ids are compared.
bool Matches(const PeResourceKey &key, uint32_t id, const std::u16string &name) {
  if (key.name.empty() || name.empty())
    return key.name.empty() && name.empty() && key.id == id;
  if (key.name.size() != name.size())
    return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (Upper(key.name[i]) != Upper(name[i]))
      return false;
  return true;
}

// Little-endian reads over bytes owned by the caller. U16 and U32 check nothing, so the range must
// first pass Fits or Locate.
struct Reader {
  const uint8_t *bytes;
  size_t size;
  // Comparing by subtraction after the first test cannot wrap, where offset + length could.
  bool Fits(uint64_t offset, uint64_t length) const { return offset <= size && length <= size - offset; }
  uint16_t U16(size_t at) const { return uint16_t(bytes[at] | bytes[at + 1] << 8); }
  uint32_t U32(size_t at) const { return uint32_t(U16(at)) | uint32_t(U16(at + 2)) << 16; }
};

struct Section {
  uint32_t virtualAddress, virtualSize, rawSize, rawOffset;
};

class Walker {
public:
  Walker(const Reader &r, std::vector<Section> sections, uint32_t root)
      : r_(r), sections_(std::move(sections)), root_(root) {}

  // The file offset of length bytes at a virtual address, inside one section's raw data.
  std::optional<size_t> Locate(uint64_t rva, uint64_t length) const {
    for (const Section &s : sections_) {
      if (rva < s.virtualAddress)
        continue;
      uint64_t inside = rva - s.virtualAddress;
      // The raw size is the limit, as bytes beyond it exist only in memory. With a section at
      // 0x1000, raw size 0x200 and raw offset 0x400, address 0x1010 gives file offset 0x410.
      uint64_t span = s.rawSize;
      if (inside > span || length > span - inside)
        continue;
      uint64_t offset = uint64_t(s.rawOffset) + inside;
      if (r_.Fits(offset, length))
        return size_t(offset);
    }
    return std::nullopt;
  }

  // Levels 0, 1 and 2 are types, names and languages. Recursion stops at level 2, because entries
  // there must point at data, so a directory that points at itself cannot loop for ever.
  void Walk(uint32_t directory, int level, const PeResource &above, std::vector<PeResource> &out) {
    auto head = Locate(uint64_t(root_) + directory, 16);
    if (!head)
      return;
    // The 16-byte head ends with the counts of named and numbered entries; the 8-byte entries
    // follow it directly.
    uint32_t named = r_.U16(*head + 12), numbered = r_.U16(*head + 14);
    uint64_t count = uint64_t(named) + numbered;
    auto entries = Locate(uint64_t(root_) + directory + 16, count * 8);
    if (!entries)
      return;
    for (uint64_t i = 0; i < count; ++i) {
      // The step count is shared by the whole walk, so skipped entries and nested directories use
      // up the same allowance.
      if (++steps_ > kMostSteps || out.size() >= kMostResources)
        return;
      size_t at = *entries + size_t(i) * 8;
      uint32_t name = r_.U32(at), target = r_.U32(at + 4);
      bool isDirectory = (target & kHighBit) != 0;
      if (isDirectory != (level < 2))
        continue; // types and names hold directories, languages hold data
      // Each entry starts from a fresh copy, so nothing from a sibling carries over.
      PeResource here = above;
      std::u16string text;
      if (name & kHighBit) {
        if (level == 2 || !NameAt(name & ~kHighBit, &text))
          continue; // languages are numbers; a name outside the file is left out
        name = 0;
      }
      if (level == 0)
        here.type = name, here.typeName = text, Walk(target & ~kHighBit, 1, here, out);
      else if (level == 1)
        here.id = name, here.name = text, Walk(target & ~kHighBit, 2, here, out);
      else
        here.language = name, AddLeaf(target, here, out);
    }
  }

private:
  // A directory entry's name: a 16-bit count of UTF-16 units, then the units.
  bool NameAt(uint32_t offset, std::u16string *text) const {
    auto length = Locate(uint64_t(root_) + offset, 2);
    if (!length)
      return false;
    uint32_t units = r_.U16(*length);
    auto chars = Locate(uint64_t(root_) + offset + 2, uint64_t(units) * 2);
    // An empty text is refused because an empty name in PeResource means a number.
    if (!chars || units == 0)
      return false;
    for (uint32_t i = 0; i < units; ++i)
      text->push_back(char16_t(r_.U16(*chars + i * 2)));
    return true;
  }

  // The entry leads to a 16-byte record whose first two words are the data's address and size.
  // That address is relative to the image, not to the resource root, so root_ is not added.
  void AddLeaf(uint32_t entry, PeResource leaf, std::vector<PeResource> &out) {
    auto record = Locate(uint64_t(root_) + entry, 16);
    if (!record)
      return;
    uint32_t dataRva = r_.U32(*record), dataSize = r_.U32(*record + 4);
    auto data = Locate(dataRva, dataSize);
    if (!data)
      return;
    leaf.offset = *data, leaf.size = dataSize;
    out.push_back(std::move(leaf));
  }

  // Held by reference: the Reader must outlive the Walker.
  const Reader &r_;
  std::vector<Section> sections_;
  uint32_t root_;
  size_t steps_ = 0;
};
} // namespace

const PeResource *PeModuleImage::Find(uint32_t type, uint32_t id) const {
  return Find(PeResourceKey{type, {}}, PeResourceKey{id, {}});
}

// The first match in file order wins. The pointer points into resources and lasts only until that
// vector changes or goes away.
const PeResource *PeModuleImage::Find(const PeResourceKey &type, const PeResourceKey &name) const {
  for (const PeResource &r : resources)
    if (Matches(type, r.type, r.typeName) && Matches(name, r.id, r.name))
      return &r;
  return nullptr;
}

bool StartsLikePeModule(const uint8_t *bytes, size_t size) {
  return bytes && size >= 2 && bytes[0] == 'M' && bytes[1] == 'Z';
}

std::optional<PeModuleImage> ReadPeModule(const uint8_t *bytes, size_t size) {
  if (!StartsLikePeModule(bytes, size) || size < 0x40)
    return std::nullopt;
  Reader r{bytes, size};
  // The size test of 0x40 above is what makes these four bytes readable.
  uint64_t pe = r.U32(0x3C);
  // 24 bytes are the 4-byte signature and the 20-byte file header.
  if (!r.Fits(pe, 24) || bytes[pe] != 'P' || bytes[pe + 1] != 'E' || bytes[pe + 2] || bytes[pe + 3])
    return std::nullopt;
  uint32_t sectionCount = r.U16(size_t(pe) + 6), optionalSize = r.U16(size_t(pe) + 20);
  uint64_t optional = pe + 24;
  if (!r.Fits(optional, 2) || !r.Fits(optional, optionalSize) || optionalSize < 2)
    return std::nullopt;
  PeModuleImage image;
  uint16_t magic = r.U16(size_t(optional));
  if (magic != 0x10B && magic != 0x20B)
    return std::nullopt;
  image.wide = magic == 0x20B;
  // The 64-bit layout has wider fields, so its directory count sits at 108 instead of 92.
  uint64_t countAt = optional + (image.wide ? 108 : 92), directories = countAt + 4;
  uint64_t sectionsAt = optional + optionalSize;
  if (!r.Fits(sectionsAt, uint64_t(sectionCount) * 40))
    return image; // a module whose resources cannot be found has none
  std::vector<Section> sections;
  for (uint32_t i = 0; i < sectionCount; ++i) {
    size_t at = size_t(sectionsAt) + size_t(i) * 40;
    // The file stores the virtual size before the virtual address, hence 12 ahead of 8.
    sections.push_back(Section{r.U32(at + 12), r.U32(at + 8), r.U32(at + 16), r.U32(at + 20)});
  }
  // The resource directory is the third of the optional header's data directories.
  if (directories + 24 > optional + optionalSize || r.U32(size_t(countAt)) < 3)
    return image;
  // Directory entries are 8 bytes, so the third starts at 16; the test above made sure that all 24
  // bytes lie in the optional header.
  uint32_t root = r.U32(size_t(directories) + 16);
  if (root == 0)
    return image;
  Walker walker(r, std::move(sections), root);
  walker.Walk(0, 0, PeResource{}, image.resources);
  return image;
}
} // namespace compat
