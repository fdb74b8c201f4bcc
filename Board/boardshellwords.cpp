// The word games' services of the board-games shell: the one word dictionary, the recent
// words of the look-up, and the host through which the games and the look-up reach them.
#include "Board/boardshell.h"
#include "common/Random.h"
#include "dictionary/OnlineDictionaryMRU.h"
#include "dictionary/WordGamesHost.h"
#include "dictionary/wgdict.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"

#include <new>

namespace {
// Forwards each request to the shell at the time of the call and keeps no pointers to the
// services, so it reports null once the shell has cleared them.
class BoardWordGamesHost : public WordGamesHost {
public:
  explicit BoardWordGamesHost(BoardShell &shell) : shell_(shell) {}
  WordDictionary *GetDictionary() override { return shell_.GetDictionary(); }
  OnlineDictionaryMRU *GetRecentWords() override { return shell_.GetRecentWords(); }
  bool AddRecentWord(const char *word) override { return shell_.AddRecentWord(word); }
  void OpenWordLookUp(const char *word) override { shell_.OpenWordLookUp(word); }
  // Null as long as there is no application object.
  Random *GetRandom() override { return gApplication ? gApplication->GetRandom() : nullptr; }
  // The text goes in as an argument, so a percent sign in it is not read as a format.
  void Trace(const char *text) override { DebugPrintf("%s", text); }
  void Assert(const char *expression, const char *file, int line) override { ReportAssert(expression, file, line); }

private:
  BoardShell &shell_;
};
} // namespace

// A failed allocation leaves a null pointer instead of throwing, so users of the getters must
// expect null.
void BoardShell::CreateWordServices() {
  dictionary_ = new (std::nothrow) WordDictionary;
  recentWords_ = new (std::nothrow) OnlineDictionaryMRU;
  wordGamesHost_ = new (std::nothrow) BoardWordGamesHost(*this);
  WordGamesHost::Register(wordGamesHost_);
}

// The host is unregistered before it is deleted, and only if it is still the registered one, so
// another host stays in place. Clearing the pointers makes a second call harmless.
void BoardShell::DeleteWordServices() {
  if (WordGamesHost::Get() == wordGamesHost_)
    WordGamesHost::Register(nullptr);
  delete wordGamesHost_;
  delete recentWords_;
  delete dictionary_;
  wordGamesHost_ = nullptr;
  recentWords_ = nullptr;
  dictionary_ = nullptr;
}

// Also false when the list could not be created.
bool BoardShell::AddRecentWord(const char *word) { return recentWords_ && recentWords_->AddWord(word); }
