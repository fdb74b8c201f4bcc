/*
 * Turns a word list into B-tree files, one per word length, and definitions into a scrambled file
 * with an offset table. For the lists, ListRecordsOfWords derives the flagged letter runs,
 * BuildListFile sorts them and picks the lowest tree that holds them, and TreeWriter lays out the
 * nodes that WriteListFiles saves. Numbers are stored low byte first, and the layouts must agree
 * with what the readers expect.
 */
#include "dictionary/DictionaryFiles.h"
#include "dictionary/OnlineDictionary.h"
#include "dictionary/wgdict.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace {
void Put16(uint8_t *p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t> &out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Records a tree of the given height can hold: 51^height - 1.
uint64_t Capacity(int height) {
  // With 50 slots a node, height 1 holds 50 records, height 2 holds 2600 and height 3 holds
  // 132650.
  uint64_t c = 1;
  for (int i = 0; i < height; ++i)
    c *= WordDictionary::kSlots + 1;
  return c - 1;
}

struct TreeWriter {
  int length;
  const std::vector<ListRecord> &records;
  std::vector<std::vector<uint8_t>> nodes;

  // Writes the sorted records [begin, end) as a subtree and returns its root's node number. A node
  // is numbered before its children, so the root of the file is node 0.
  uint32_t Build(size_t begin, size_t end, int height) {
    uint32_t index = static_cast<uint32_t>(nodes.size());
    nodes.emplace_back(static_cast<size_t>(WordDictionary::NodeSize(length)), 0);
    int stride = length + 4;
    // A slot is a 2-byte child number, the flags, the text and one byte left zero. For length 5
    // the stride is 9: slot 0 starts at 2, its flags are at 4 and its text at 5. The node is
    // looked up by index each time because the recursion grows nodes and can move its elements.
    auto slot = [&](int j, const ListRecord &r) {
      uint8_t *p = nodes[index].data() + 2 + j * stride;
      p[2] = r.flags;
      memcpy(p + 3, r.text.data(), static_cast<size_t>(length));
    };
    size_t n = end - begin;
    if (height <= 1) {
      for (size_t j = 0; j < n; ++j)
        slot(static_cast<int>(j), records[begin + j]);
      Put16(nodes[index].data(), static_cast<uint32_t>(n));
      return index;
    }
    // Children of even size around as few separators as the height below allows.
    uint64_t below = Capacity(height - 1);
    // Rounds (n + 1) / (below + 1) up. For 120 records at height 2, below is 50, giving 3 children
    // and 2 separators; the other 118 records split into 40, 39 and 39.
    size_t children = static_cast<size_t>((n + 1 + below) / (below + 1));
    size_t inChildren = n - (children - 1), at = begin;
    Put16(nodes[index].data(), static_cast<uint32_t>(children - 1));
    for (size_t c = 0; c < children; ++c) {
      size_t size = inChildren / children + (c < inChildren % children ? 1 : 0);
      uint32_t child = size ? Build(at, at + size, height - 1) : 0;
      at += size;
      // The last child has no separator after it, so its number goes behind all 50 slots, however
      // few are filled.
      size_t childField = c + 1 < children ? 2 + c * stride : 2 + WordDictionary::kSlots * stride;
      Put16(nodes[index].data() + childField, child);
      if (c + 1 < children)
        slot(static_cast<int>(c), records[at++]);
    }
    return index;
  }
};
} // namespace

std::vector<uint8_t> BuildListFile(int length, std::vector<ListRecord> records) {
  for (const ListRecord &r : records)
    if (static_cast<int>(r.text.size()) != length)
      return {};
  std::sort(records.begin(), records.end(), [](const ListRecord &a, const ListRecord &b) { return a.text < b.text; });
  int height = 1;
  while (Capacity(height) < records.size())
    ++height;
  TreeWriter writer{length, records, {}};
  writer.Build(0, records.size(), height);
  // Child fields are 16 bits wide, so the highest node number is 65535.
  if (writer.nodes.size() > 65536)
    return {};
  std::vector<uint8_t> out;
  for (const auto &node : writer.nodes)
    out.insert(out.end(), node.begin(), node.end());
  return out;
}

std::vector<uint8_t> BuildDefinitionsFile(const std::vector<DefinitionRecord> &records) {
  size_t tableEnd = 4 + 4 * records.size();
  std::vector<uint8_t> out(tableEnd, 0);
  // The head holds the table's size in bytes, not the record count; the reader divides it by 4.
  Put32(out, 0, static_cast<uint32_t>(4 * records.size()));
  for (size_t i = 0; i < records.size(); ++i) {
    Put32(out, 4 + 4 * i, static_cast<uint32_t>(out.size()));
    uint8_t word[OnlineDictionary::kWordField] = {};
    memcpy(word, records[i].word.data(), std::min<size_t>(records[i].word.size(), sizeof word));
    OnlineDictionary::Scramble(word, sizeof word, OnlineDictionary::kWordSeed);
    std::vector<uint8_t> text(records[i].text.begin(), records[i].text.end());
    text.push_back(0);
    OnlineDictionary::Scramble(text.data(), text.size(), OnlineDictionary::kTextSeed);
    size_t at = out.size();
    out.insert(out.end(), word, word + sizeof word);
    out.resize(out.size() + 4);
    // The length counts the terminator and is stored negated. A single record with a 5-letter text
    // has its word at 8, the length -6 at 28 and the text from 32 to 37.
    Put32(out, at + sizeof word, static_cast<uint32_t>(-static_cast<int32_t>(text.size())));
    out.insert(out.end(), text.begin(), text.end());
  }
  return out;
}

std::vector<ListRecord> ListRecordsOfWords(const std::map<std::string, int> &words, int length) {
  const uint8_t kComputerBit[] = {0x01, 0x02, 0x10}, kWordBit[] = {0x04, 0x08, 0x20};
  std::map<std::string, uint8_t> records;
  // emplace keeps an existing entry, so bits from several words gather in one record, and map
  // references survive later insertions.
  auto record = [&](const std::string &text) -> uint8_t & { return records.emplace(text, 0).first->second; };
  size_t L = static_cast<size_t>(length);
  for (const auto &[word, v] : words) {
    for (size_t at = 0; at + L <= word.size(); ++at)
      record(word.substr(at, L));
    if (v >= 3 || word.size() < L)
      continue;
    uint8_t &prefix = record(word.substr(0, L));
    // A word belongs to its own vocabulary and the larger ones. At length 3, CATS of vocabulary 1
    // gives CAT 0x02 | 0x10 | 0x80 and ATS no bits; CAT itself in vocabulary 0 would add the rest,
    // making 0xBF.
    for (int k = std::max(v, 0); k < 3; ++k) {
      prefix |= kComputerBit[k];
      if (word.size() == L)
        prefix |= kWordBit[k];
    }
    if (v <= 1)
      prefix |= 0x80;
  }
  // A second pass, because the computer bits are complete only after every unflagged word is seen.
  // A flagged CAT keeps its prefix bits if CATS is unflagged; otherwise it becomes 0x60.
  for (const auto &[word, v] : words)
    if (v >= 3 && word.size() == L) {
      uint8_t &flags = record(word);
      if (!(flags & (0x01 | 0x02 | 0x10)))
        flags = 0x20 | 0x40;
    }
  std::vector<ListRecord> list;
  list.reserve(records.size());
  for (const auto &[text, flags] : records)
    list.push_back({text, flags});
  return list;
}

bool WriteListFiles(const std::string &folder, const std::map<std::string, int> &words) {
  for (int length = WordDictionary::kMinLength; length <= WordDictionary::kMaxLength; ++length) {
    std::vector<uint8_t> bytes = BuildListFile(length, ListRecordsOfWords(words, length));
    std::ofstream out(folder + "/dict" + std::to_string(length) + ".dat", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Even a length without words yields one empty node, so no bytes means that BuildListFile
    // refused the records. The flush brings out write errors before the result is returned.
    if (bytes.empty() || !out.flush())
      return false;
  }
  return true;
}
