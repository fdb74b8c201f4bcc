/*
 * Keeps a short list of looked-up words, newest in front, and copies it out as a block of fixed
 * slots. The list owns its entries, which are freed on eviction or with the list.
 */
#include "dictionary/OnlineDictionaryMRU.h"

#include <cstring>
#include <new>

OnlineDictionaryMRUEntry::OnlineDictionaryMRUEntry(const char *word) { strncpy(text_, word, kWordSlot - 1); }

OnlineDictionaryMRU::~OnlineDictionaryMRU() {
  for (OnlineDictionaryMRUEntry *entry : words_)
    delete entry;
}

bool OnlineDictionaryMRU::AddWord(const char *word) {
  if (!word || !*word || strnlen(word, kWordSlot) > kWordSlot - 1)
    return false;
  // A listed word keeps its place; it does not move to the front.
  for (const OnlineDictionaryMRUEntry *entry : words_)
    if (strcmp(entry->GetText(), word) == 0)
      return false;
  auto *entry = new (std::nothrow) OnlineDictionaryMRUEntry(word);
  if (!entry)
    return false;
  // Evicting only after the allocation succeeds leaves the list unchanged on failure.
  if (words_.size() >= kMaxWords) {
    delete words_.back();
    words_.pop_back();
  }
  words_.push_front(entry);
  return true;
}

WordBlock OnlineDictionaryMRU::GetWords() const {
  if (words_.empty())
    return nullptr;
  WordBlock block(new (std::nothrow) char[words_.size() * kWordSlot + 1]());
  if (!block)
    return nullptr;
  size_t slot = 0;
  for (const OnlineDictionaryMRUEntry *entry : words_)
    memcpy(block.get() + kWordSlot * slot++, entry->GetText(), kWordSlot);
  return block;
}
