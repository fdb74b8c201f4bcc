// Writers of the two file formats the readers take: a word list file of one length (a
// B-tree of full nodes) and the definitions file. The data-set builder, the tests and the
// command-line tool make their files with them.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ListRecord {
  std::string text; // upper-case A-Z, the file's length
  uint8_t flags;
};

// The records (any order, texts unique) as the bytes of "dict<length>.dat"; no records
// give one empty root. Empty (no bytes) when a text has another length or there are more
// records than 16-bit node numbers can reach.
std::vector<uint8_t> BuildListFile(int length, std::vector<ListRecord> records);

// Words (upper-case A-Z, 2 to 15 letters) with the vocabulary that first holds them: 0, 1
// or 2, or 3 for a flagged word (people may play it, computers not). Gives every record of
// one length with its bits: the computer bit of each vocabulary whose word it is or begins,
// the word bit of each vocabulary whose word it is, 0x80 when it is or begins a word of
// vocabulary 0 or 1, 0x20 | 0x40 for a flagged word that begins no other word, and no bits
// for any other run of letters inside a word.
std::vector<ListRecord> ListRecordsOfWords(const std::map<std::string, int> &words, int length);
// Writes "dict2.dat" .. "dict15.dat" of the words into a host folder; false on a failed write.
bool WriteListFiles(const std::string &folder, const std::map<std::string, int> &words);

struct DefinitionRecord {
  std::string word; // at most 20 characters
  std::string text; // the definition, without its terminator
};

// The records in the given order (the caller sorts them) as the bytes of "dictol.dat".
std::vector<uint8_t> BuildDefinitionsFile(const std::vector<DefinitionRecord> &records);
