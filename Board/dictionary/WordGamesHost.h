// What the word games and the look-up ask of the program: the one dictionary, the recent
// words and the look-up dialog, plus the random generator, trace and assertion report the
// dictionary uses. The board-games shell registers its host at start-up; a game or test
// without a registered host gets null from Get.
#pragma once

class OnlineDictionaryMRU;
class Random;
class WordDictionary;

class WordGamesHost {
public:
  virtual ~WordGamesHost() = default;
  virtual WordDictionary *GetDictionary() = 0;
  virtual OnlineDictionaryMRU *GetRecentWords() = 0;
  // False when the list refuses the word (empty, over 20 characters, already listed).
  virtual bool AddRecentWord(const char *word) = 0;
  // Opens "Look Up Word In Dictionary" on the word (null or empty: an empty entry field).
  virtual void OpenWordLookUp(const char *word) = 0;
  virtual Random *GetRandom() { return nullptr; }
  virtual void Trace(const char *) {}
  virtual void Assert(const char *, const char *, int) {}

  static void Register(WordGamesHost *host); // null unregisters
  static WordGamesHost *Get();
};
