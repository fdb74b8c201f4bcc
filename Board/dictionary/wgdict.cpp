/*
 * Answers whether a text is in the word lists and draws random words from them, using one B-tree
 * per word length. Load opens all the lengths or none: short ones go into memory, long ones stay
 * as open files. The tests upper-case their text and descend the tree through FindInNode, which
 * gets its nodes from GetNode without knowing where they are stored. Lengths on disk share a
 * single node buffer, so fetching a node replaces the one fetched before. Before a load, look-ups
 * find nothing and draws give null.
 */
#include "dictionary/wgdict.h"
#include "dictionary/WordGamesHost.h"
#include "common/Random.h"
#include "win32/files.h"
#include "win32/time.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace {
// The node size of the longest words: 50 * (15 + 4) + 4 = 954. It must grow if kMaxLength or
// kSlots does.
const int kMaxNodeSize = 954;
// Stands in for a node that cannot be had. Its count of 0 ends a search and makes a random draw
// try again, so GetNode need not return null.
const uint8_t kEmptyNode[kMaxNodeSize] = {};
const long kReadChunk = 30000;
const char *const kFolders[] = {".\\", "data\\", "C:\\vokdev\\dict\\"};

// Low byte first, whatever the machine's byte order: the bytes 0x2C 0x01 give 300.
uint16_t Get16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Level 7 keeps lengths 2 to 7 in memory, filling the six entries of lists_. Level 5 leaves 6 to
// 15 on disk, filling the ten of files_.
bool InMemory(int length, int16_t level) { return length <= level; }

// A copy of the first length characters, upper-cased (a-z only).
std::string Upper(const char *text, size_t length) {
  std::string copy(text, length);
  for (char &c : copy)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return copy;
}

// The test a found record must pass at a vocabulary.
bool PassesVocabulary(uint8_t flags, bool needComputer, bool needWord, uint8_t vocabulary) {
  // needWord outranks needComputer, and vocabulary 0 ignores needComputer. Vocabulary 1 demands
  // 0x80 besides the specific bit: flags 0x88 pass as a word there, 0x08 alone does not. With
  // neither need set, vocabulary 2 takes any record.
  switch (vocabulary) {
  case 0:
    return needWord ? (flags & 0x04) != 0 : (flags & 0x01) != 0;
  case 1:
    if (!(flags & 0x80))
      return false;
    return needWord ? (flags & 0x08) != 0 : needComputer ? (flags & 0x02) != 0 : true;
  default:
    return needWord ? (flags & 0x20) != 0 : needComputer ? (flags & 0x10) != 0 : true;
  }
}

bool PassesFilter(uint8_t flags, uint16_t filter) {
  if ((flags & 0x40) && !(filter & 0x40))
    return false;
  // Bit 0x04 is tested before 0x08, so it wins when both are set. Filter 0x24 accepts a record
  // with just 0x01, while filter 0x04 refuses it.
  bool entries = (filter & 0x20) != 0;
  if (filter & 0x04)
    return (flags & 0x04) || (entries && (flags & 0x01));
  if (filter & 0x08)
    return (flags & 0x08) || (entries && (flags & 0x80));
  return (flags & 0x20) || entries;
}

void Trace(const char *text) {
  if (WordGamesHost *host = WordGamesHost::Get())
    host->Trace(text);
}
} // namespace

WordDictionary::WordDictionary(Random *random) : random_(random) {}

WordDictionary::~WordDictionary() {
  // Unload does nothing at level 0; the deletes after it are harmless on null. A generator passed
  // to the constructor is not owned and stays alive.
  Unload();
  delete[] nodeBuffer_;
  delete ownRandom_;
}

Random &WordDictionary::Generator() {
  if (random_)
    return *random_;
  // The host is asked on each call and its generator is not kept, so a host registered later is
  // still picked up.
  if (WordGamesHost *host = WordGamesHost::Get())
    if (Random *shared = host->GetRandom())
      return *shared;
  if (!ownRandom_)
    ownRandom_ = new Random(1);
  return *ownRandom_;
}

bool WordDictionary::Load(int16_t level) {
  // The list for length 2 serves as the loaded mark. Load(5) followed by Load(7) returns true and
  // stays at level 5; call Unload first to change the level.
  if (lists_[0])
    return true;
  if (level > 7 || level < 5)
    return false;
  // Reseeds whichever generator is in use, the host's shared one included.
  Generator().Seed(static_cast<uint32_t>(compat::CalendarSeconds()));
  for (int length = kMinLength; length <= kMaxLength; ++length)
    if (!LoadLength(length, level)) {
      // level_ is still 0 here, so Unload would skip the lists and files already taken; Release
      // frees them regardless.
      Release();
      return false;
    }
  level_ = level;
  return true;
}

bool WordDictionary::LoadLength(int length, int16_t level) {
  FILE *file = nullptr;
  // The first folder that has the file wins, separately for each length.
  for (const char *folder : kFolders) {
    std::string name = std::string(folder) + "dict" + std::to_string(length) + ".dat";
    if ((file = compat::OpenFile(name.c_str(), "rb")))
      break;
  }
  if (!file) {
    Trace("***** ERROR: Dictionary file not found!!! *****\n\n");
    if (WordGamesHost *host = WordGamesHost::Get())
      host->Assert("false", "wgdict", __LINE__);
    return false;
  }
  int index = length - kMinLength;
  long size = fseek(file, 0, SEEK_END) == 0 ? ftell(file) : -1;
  if (size < 0 || size > 0x7fffffffL) {
    fclose(file);
    return false;
  }
  sizes_[index] = static_cast<uint32_t>(size);
  if (!InMemory(length, level)) {
    // The file stays open for GetNode and is closed by Release. At level 7, length 8 goes to index
    // 0.
    files_[length - level - 1] = file;
    return true;
  }
  // At least one byte is allocated, so an empty file still gives a list that is not null.
  uint8_t *list = new (std::nothrow) uint8_t[size > 0 ? size : 1];
  bool read = list && fseek(file, 0, SEEK_SET) == 0;
  for (long done = 0; read && done < size;) {
    // Reads in pieces of at most kReadChunk: 70000 bytes take 30000, 30000 and 10000, or more
    // turns if a read comes back short.
    size_t got = fread(list + done, 1, static_cast<size_t>(std::min(kReadChunk, size - done)), file);
    read = got > 0; // a read that yields nothing before the end ends the load
    done += static_cast<long>(got);
  }
  fclose(file);
  if (!read) {
    delete[] list;
    return false;
  }
  lists_[index] = list;
  return true;
}

void WordDictionary::Unload() {
  if (level_ != 0)
    Release();
}

void WordDictionary::Release() {
  for (uint8_t *&list : lists_) {
    delete[] list;
    list = nullptr;
  }
  for (FILE *&file : files_)
    if (file) {
      fclose(file);
      file = nullptr;
    }
  for (uint32_t &size : sizes_)
    size = 0;
  level_ = 0;
  delete[] nodeBuffer_;
  nodeBuffer_ = nullptr;
}

uint32_t WordDictionary::GetNodeCount(int length) const {
  if (length < kMinLength || length > kMaxLength)
    return 0;
  // Counts whole nodes and drops a partial one at the end. For length 2 a node is 304 bytes, so
  // 1000 bytes hold 3 nodes.
  return sizes_[length - kMinLength] / static_cast<uint32_t>(NodeSize(length));
}

// A node in memory stays valid until the lists are released. A node from disk lies in the shared
// buffer and lasts until the next fetch from disk.
const uint8_t *WordDictionary::GetNode(uint16_t node, int lengthIndex) {
  if (lengthIndex < 0 || lengthIndex >= kLengths || level_ == 0)
    return kEmptyNode;
  int length = lengthIndex + kMinLength;
  size_t size = static_cast<size_t>(NodeSize(length));
  if (node >= GetNodeCount(length))
    return kEmptyNode;
  if (InMemory(length, level_))
    return lists_[lengthIndex] ? lists_[lengthIndex] + node * size : kEmptyNode;
  FILE *file = files_[length - level_ - 1];
  if (!nodeBuffer_ && !(nodeBuffer_ = new (std::nothrow) uint8_t[kMaxNodeSize]))
    return kEmptyNode;
  // A failed or short read leaves a zeroed buffer, which callers see as an empty node, not as half
  // of an old one.
  if (!file || fseek(file, static_cast<long>(node * size), SEEK_SET) != 0 || fread(nodeBuffer_, 1, size, file) != size)
    memset(nodeBuffer_, 0, kMaxNodeSize);
  return nodeBuffer_;
}

// The text must be upper-case and exactly as long as lengthIndex implies. A node holds a 2-byte
// count, 50 slots of child (2 bytes), flags (1) and zero-ended text (length + 1), then one last
// child. For length 5 the stride is 9, so slot 3 starts at 29, with its flags at 31 and its text
// at 32.
bool WordDictionary::FindInNode(const char *text, int lengthIndex, bool needComputer, bool needWord,
                                bool allowFlagged, uint8_t vocabulary) {
  if (lengthIndex < 0 || lengthIndex >= kLengths)
    return false;
  int length = lengthIndex + kMinLength, stride = length + 4;
  uint32_t nodes = GetNodeCount(length);
  uint16_t node = 0;
  // A well-formed tree visits each node at most once, so a longer descent is a loop.
  for (uint32_t visits = 0; visits < nodes; ++visits) {
    const uint8_t *p = GetNode(node, lengthIndex);
    int count = Get16(p);
    if (count == 0 || count > kSlots)
      return false;
    int low = 0, high = count - 1, mid = 0, order = 0;
    while (high >= low) {
      mid = (low + high) / 2;
      // Comparing length + 1 characters includes the terminator, so a slot matches just when it
      // ends where the text does.
      order = strncmp(text, reinterpret_cast<const char *>(p + 5 + mid * stride), static_cast<size_t>(length + 1));
      if (order == 0)
        break;
      if (order < 0)
        high = mid - 1;
      else
        low = mid + 1;
    }
    if (order == 0) {
      uint8_t flags = p[4 + mid * stride];
      if ((flags & 0x40) && !allowFlagged)
        return false;
      return PassesVocabulary(flags, needComputer, needWord, vocabulary);
    }
    // mid is the last slot compared and order tells the side to go down. A slot's child holds the
    // smaller texts, so a larger text takes the child of the next slot. Past the last used slot
    // the child sits behind all 50 slots: with count 10 and mid 9 it is read at slot position 50,
    // not 10.
    uint16_t child;
    if (order < 0)
      child = Get16(p + 2 + mid * stride);
    else if (mid == count - 1)
      child = Get16(p + 2 + kSlots * stride);
    else
      child = Get16(p + 2 + (mid + 1) * stride);
    // Node 0 is the root and no one's child, so 0 marks a missing branch.
    if (child == 0)
      return false;
    node = child;
  }
  return false;
}

bool WordDictionary::IsEntry(const char *text, uint16_t length, uint8_t vocabulary) {
  if (!text)
    return false;
  // Looking at one character beyond kMaxLength is enough to recognise a text that is too long.
  size_t whole = strnlen(text, kMaxLength + 1);
  // A length beyond the text means the whole text: "CATS" with 3 looks up "CAT", "CAT" with 9
  // looks up "CAT".
  size_t used = (length == 0 || length > whole) ? whole : length;
  if (used > kMaxLength || used < kMinLength)
    return false;
  std::string copy = Upper(text, used);
  return FindInNode(copy.c_str(), static_cast<int>(used) - kMinLength, false, false, true, vocabulary);
}

bool WordDictionary::IsWord(const char *word, uint16_t minLength, bool allowFlagged, uint8_t vocabulary) {
  if (!word)
    return false;
  size_t length = strnlen(word, 20);
  if (length < minLength || length >= 20 || length > kMaxLength || length < kMinLength)
    return false;
  std::string copy = Upper(word, length);
  return FindInNode(copy.c_str(), static_cast<int>(length) - kMinLength, false, true, allowFlagged, vocabulary);
}

bool WordDictionary::IsComputerWord(const char *characters, uint16_t length, uint8_t vocabulary) {
  // The characters need no terminator, as no more than length of them are read. A zero among them
  // refuses the text.
  if (!characters || length > kMaxLength || length < kMinLength || strnlen(characters, length) < length)
    return false;
  std::string copy = Upper(characters, length);
  return FindInNode(copy.c_str(), length - kMinLength, true, false, false, vocabulary);
}

const char *WordDictionary::GetRandomWord(uint16_t lenStart, uint16_t lenEnd, uint16_t filter) {
  if (lenEnd && lenEnd < lenStart) {
    if (WordGamesHost *host = WordGamesHost::Get())
      host->Assert("!lenEnd || (lenEnd >= lenStart)", "wgdict", __LINE__);
    return nullptr;
  }
  if (lenStart > kMaxLength || lenEnd > kMaxLength || lenStart < kMinLength || level_ == 0)
    return nullptr;
  // Draws are bounded so that a filter no record passes ends with null.
  const int kDraws = 200000;
  Random &random = Generator();
  for (int draw = 0; draw < kDraws; ++draw) {
    // lenEnd 0 fixes the length at lenStart. For 4 to 6 the generator is asked for one of 3
    // values, which is added to 4.
    int length = lenEnd ? lenStart + static_cast<int>(random.Next(lenEnd - lenStart + 1u)) : lenStart;
    uint32_t nodes = GetNodeCount(length);
    if (nodes == 0)
      continue;
    // Node numbers are 16 bits wide, so nodes from 65536 on are not drawn.
    const uint8_t *p = GetNode(static_cast<uint16_t>(random.Next(std::min<uint32_t>(nodes, 65536))), length - kMinLength);
    int count = Get16(p);
    if (count == 0 || count > kSlots)
      continue;
    const uint8_t *slot = p + 2 + static_cast<int>(random.Next(static_cast<uint32_t>(count))) * (length + 4);
    // The terminator is checked because the caller gets a pointer straight into the node and reads
    // it as a C string. The pointer must not be freed.
    if (PassesFilter(slot[2], filter) && slot[3 + length] == 0)
      return reinterpret_cast<const char *>(slot + 3);
  }
  return nullptr;
}
