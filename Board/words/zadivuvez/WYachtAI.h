// Zadi Vuvez's computer player, and the server's keeper of each seat's sheet and of the word
// list of the turn in progress. For a computer turn it builds words from the ten rolled
// letters with a randomized search guided by the dictionary, then chooses a category.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class WYachtSheet;
class WYachtWordList;
struct WYachtState;
namespace wytsrv {
class Server;
}

enum WYachtAIStep : int32_t { WYAI_START = 0, WYAI_IDLE = 1, WYAI_FIND = 2, WYAI_SCORE = 3, WYAI_DONE = 4 };

constexpr int WYACHT_AI_TEXT_SIZE = 350;
constexpr int16_t WYACHT_TURN_TICKS = 7200;

class WYachtAI {
public:
  explicit WYachtAI(wytsrv::Server *server);
  ~WYachtAI();
  WYachtAI(const WYachtAI &) = delete;
  WYachtAI &operator=(const WYachtAI &) = delete;

  void Reset();
  void Restore(const WYachtState &state); // list from turnWords, sheets from the scores
  void EndTurn();
  void Doit();
  // Records a word of the turn in wordText (of capacity bytes) and the word list; 1 when it is
  // already there or no longer fits (nothing changes), else 0.
  int AddWord(const char *word, bool trackSlam, char *slamLetters, char *wordText, int capacity);
  void BuildWords();
  bool PickLetters(const char *letters, char out[2], bool lastChance);
  void ChooseCategory();
  int16_t MarkTurnLetters(char *letters);
  static bool JoinWords(char *out, const char *word, const char *freeLetters, const char *affix, bool isPrefix);
  static void StripDashes(char *text);
  static bool AllDashes(const char *text);

  int32_t GetStep() const { return step; }
  void SetStep(int32_t s) { step = s; }
  int16_t GetTimeLeft() const { return timeLeft; }
  void SetTimeLeft(int16_t t) { timeLeft = t; }
  WYachtWordList *WordList() const { return wordList.get(); }
  WYachtSheet *Sheet(int seat) const { return seat >= 0 && seat < 4 ? sheets[seat].get() : nullptr; }
  const char *Text() const { return text.get() ? text.get() : ""; }

private:
  void MakeSheets(const WYachtState &state);
  int Level() const;

  int32_t step = WYAI_START;
  int16_t timeLeft = WYACHT_TURN_TICKS;
  wytsrv::Server *server;
  std::unique_ptr<WYachtWordList> wordList;
  std::unique_ptr<WYachtSheet> sheets[4];
  std::unique_ptr<char[]> text;
  bool dictionaryLoaded = false;
};
