// The look-up's recent words: most recent first, at most 20 words of at most 20 characters.
#pragma once
#include "common/Object.h"
#include "dictionary/OnlineDictionary.h"

#include <list>

class OnlineDictionaryMRUEntry : public Object {
public:
  explicit OnlineDictionaryMRUEntry(const char *word);
  const char *GetText() const { return text_; }

private:
  char text_[kWordSlot] = {};
};

class OnlineDictionaryMRU : public Object {
public:
  static const int kMaxWords = 20;
  OnlineDictionaryMRU() = default;
  ~OnlineDictionaryMRU() override;

  // False for a null or empty word, one over 20 characters or one already listed (exact).
  bool AddWord(const char *word);
  // Null when the list is empty.
  WordBlock GetWords() const;
  int GetCount() const { return static_cast<int>(words_.size()); }

private:
  std::list<OnlineDictionaryMRUEntry *> words_;
};
