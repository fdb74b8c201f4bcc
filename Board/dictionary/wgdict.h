// The word lists of the word games: fourteen B-tree files "dict2.dat" .. "dict15.dat", one
// per word length. Lengths up to the load level are held in memory, the longer ones are
// read from their open files one node at a time.
#pragma once
#include <cstdint>
#include <cstdio>

class Random;

class WordDictionary {
public:
  static const int kMinLength = 2, kMaxLength = 15, kLengths = kMaxLength - kMinLength + 1;
  static const int kSlots = 50;
  static int NodeSize(int length) { return kSlots * (length + 4) + 4; }

  // A null random generator means the one of the host (WordGamesHost), else an own one.
  explicit WordDictionary(Random *random = nullptr);
  ~WordDictionary();
  WordDictionary(const WordDictionary &) = delete;
  WordDictionary &operator=(const WordDictionary &) = delete;

  // Level 5 to 7: the lengths held in memory. True at once when already loaded.
  bool Load(int16_t level);
  void Unload();
  bool IsLoaded() const { return level_ != 0; }
  int16_t GetLevel() const { return level_; }

  // Length 0: the whole text. Vocabulary 0, 1 or 2 (any other value counts as 2).
  bool IsEntry(const char *text, uint16_t length, uint8_t vocabulary);
  bool IsWord(const char *word, uint16_t minLength, bool allowFlagged, uint8_t vocabulary);
  bool IsComputerWord(const char *characters, uint16_t length, uint8_t vocabulary);
  // Filter bits: 0x40 flagged allowed; 0x04 vocabulary 0, 0x08 vocabulary 1, else 2; 0x20
  // widens the word test to entries. For a length on disk the text lives in the node
  // buffer until the next look-up: copy it at once. Null when nothing can be drawn.
  const char *GetRandomWord(uint16_t lenStart, uint16_t lenEnd, uint16_t filter);

  bool FindInNode(const char *text, int lengthIndex, bool needComputer, bool needWord, bool allowFlagged,
                  uint8_t vocabulary);
  const uint8_t *GetNode(uint16_t node, int lengthIndex);
  uint32_t GetNodeCount(int length) const;

private:
  bool LoadLength(int length, int16_t level);
  void Release(); // lists, files, node buffer; level 0
  Random &Generator();

  uint8_t *lists_[6] = {};
  FILE *files_[10] = {};
  uint8_t *nodeBuffer_ = nullptr;
  int16_t level_ = 0;
  uint32_t sizes_[kLengths] = {};
  Random *random_;
  Random *ownRandom_ = nullptr;
};
