// The word look-up in a running Gamehall with the data set's word lists and definitions: the
// Help menu's Dictionary item, a word of several meanings, a game word without definition,
// a word that is no word, and the recent words the games add.
#include "dictionary/lookup/OnlineDictionaryDB.h"
#include "dictionary/lookup/OnlineDictionaryNMDB.h"
#include "dictionary/WordGamesHost.h"
#include "dictionary/wgdict.h"
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/menutables.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "voklib/voklistbox.h"
#include "voklib/voktext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A null list gives no rows, so a missing list box shows up as an empty result.
std::vector<std::string> Rows(vokListBox *list) {
  std::vector<std::string> rows;
  for (int i = 0; list && i < list->GetItemCount(); ++i)
    rows.emplace_back(list->GetItemTextAt(i));
  return rows;
}

class WordLookUpTest : public ::testing::Test {
protected:
  void SetUp() override {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    program.RunFrames(2);
  }
  // Null when no plane is modal or another kind of dialog is, so the result also tells which
  // dialog is on top.
  template <class Dialog> Dialog *Modal() { return dynamic_cast<Dialog *>(gShell->GetModalPlane()); }
  OnlineDictionaryDB *OpenFromTheMenu() {
    program.shell()->HandleProductMenuCommand(shellmenu::kDictionary, shellmenu::kHelpMenu);
    program.RunFrames(1);
    return Modal<OnlineDictionaryDB>();
  }
  // Gives no result: the caller sees the outcome by which dialog is modal afterwards. The look-up
  // dialog stays modal for a word with a definition, and an OnlineDictionaryNMDB comes over it
  // otherwise.
  void Find(OnlineDictionaryDB *lookUp, const char *word) {
    lookUp->SetEditBoxText(OnlineDictionaryDB::kEditBox, word);
    lookUp->ButtonPressed(OnlineDictionaryDB::kFindButton);
    program.RunFrames(1);
  }
  // Hands the event straight to the plane, not through the window's input. The key may close the
  // plane, as Escape does, so plane is not touched after HandleEvent.
  void Type(vokPlane *plane, uint8_t key) {
    vokEvent event;
    event.type = kEventKeyTyped;
    event.key = key;
    event.plane = plane;
    plane->HandleEvent(&event);
    program.RunFrames(1);
  }
  // The extra frame draws the latest change before the picture is taken. Without a window no
  // picture is saved and nothing fails.
  void SavePicture(const char *name) {
    program.RunFrames(1);
    if (VWindow *window = gApplication->GetWindow())
      SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath(name));
  }
  GamehallSandbox program;
};

TEST_F(WordLookUpTest, AWordOfSeveralMeaningsShowsThemAll) {
  OnlineDictionaryDB *lookUp = OpenFromTheMenu();
  ASSERT_NE(lookUp, nullptr);
  EXPECT_STREQ(lookUp->GetTitle()->GetText(), "Look Up Word In Dictionary");
  EXPECT_FALSE(lookUp->GetButton(OnlineDictionaryDB::kRecentButton)->IsEnabled()); // no word played yet
  lookUp->SetEditBoxText(OnlineDictionaryDB::kEditBox, "Cat");
  Type(lookUp, 13); // Return is Find
  ASSERT_EQ(Modal<OnlineDictionaryDB>(), lookUp);
  std::vector<std::string> rows = Rows(lookUp->GetListBox(OnlineDictionaryDB::kDefinitionList));
  ASSERT_GT(rows.size(), 10u);
  // rfind with position 0 can only match at the start, so 0 means that the row begins with this
  // text.
  EXPECT_EQ(rows.front().rfind("(noun) feline mammal", 0), 0u) << rows.front();
  // Empty rows stand between meanings, so the count starts at 1: nine empty rows make ten
  // meanings.
  int meanings = 1, verbs = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty()) {
      ++meanings;
      // An empty row at the very end would separate nothing, and rows[i + 1] would be out of
      // range.
      ASSERT_LT(i + 1, rows.size());
      EXPECT_EQ(rows[i + 1][0], '(') << "a meaning begins after the empty row";
    }
    verbs += rows[i].rfind("(verb)", 0) == 0;
  }
  EXPECT_EQ(meanings, 10); // eight nouns and two verbs
  EXPECT_EQ(verbs, 2);
  EXPECT_STREQ(lookUp->GetEditBoxText(OnlineDictionaryDB::kEditBox), "cat") << "the word found, lowered";
  SavePicture("wordlookup-definitions");
  Type(lookUp, 27); // Escape is Done
  program.RunFrames(1);
  EXPECT_EQ(Modal<OnlineDictionaryDB>(), nullptr);
}

TEST_F(WordLookUpTest, WordsWithoutDefinitionListTheClosestWords) {
  struct Case {
    const char *word, *title;
  } cases[] = {{"zebras", "No Definition Available"}, {"qzxv", "Word Not Found"}};
  for (const Case &c : cases) {
    // Each case opens the dialog from the menu and ends with Done, so the second begins with no
    // dialog left from the first.
    OnlineDictionaryDB *lookUp = OpenFromTheMenu();
    ASSERT_NE(lookUp, nullptr);
    Find(lookUp, c.word);
    auto *list = Modal<OnlineDictionaryNMDB>();
    ASSERT_NE(list, nullptr) << c.word;
    EXPECT_EQ(list->GetOwner(), lookUp);
    EXPECT_STREQ(list->GetTitle()->GetText(), c.title);
    // Copied as strings now, since the list is no longer the modal dialog once OK is pressed, and
    // the first word is needed after that.
    std::vector<std::string> closest = Rows(list->GetListBox(OnlineDictionaryNMDB::kWordList));
    EXPECT_GE(closest.size(), 4u) << c.word;
    EXPECT_LE(closest.size(), 6u) << c.word;
    if (std::string(c.word) == "zebras")
      SavePicture("wordlookup-nodefinition");
    // OK looks the selected (first) word up in the definition dialog.
    list->ButtonPressed(OnlineDictionaryNMDB::kOkButton);
    program.RunFrames(1);
    // The same pointer as before: the look-up dialog stayed alive under the word list and takes
    // the chosen word.
    ASSERT_EQ(Modal<OnlineDictionaryDB>(), lookUp);
    EXPECT_EQ(closest.front(), lookUp->GetEditBoxText(OnlineDictionaryDB::kEditBox));
    EXPECT_FALSE(Rows(lookUp->GetListBox(OnlineDictionaryDB::kDefinitionList)).empty());
    lookUp->ButtonPressed(OnlineDictionaryDB::kDoneButton);
    program.RunFrames(1);
  }
}

TEST_F(WordLookUpTest, RecentWordsTheGamesAdd) {
  WordGamesHost *host = WordGamesHost::Get();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetDictionary(), program.shell()->GetDictionary());
  // The repeated dog gives no second row and does not move to the top: the list below is fast,
  // dog.
  for (const char *word : {"dog", "fast", "dog"})
    host->AddRecentWord(word);
  OnlineDictionaryDB *lookUp = OpenFromTheMenu();
  ASSERT_NE(lookUp, nullptr);
  ASSERT_TRUE(lookUp->GetButton(OnlineDictionaryDB::kRecentButton)->IsEnabled());
  lookUp->ButtonPressed(OnlineDictionaryDB::kRecentButton);
  program.RunFrames(1);
  auto *list = Modal<OnlineDictionaryNMDB>();
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list->GetTitle()->GetText(), "Most Recently Used Words");
  EXPECT_EQ(Rows(list->GetListBox(OnlineDictionaryNMDB::kWordList)), (std::vector<std::string>{"fast", "dog"}));
  SavePicture("wordlookup-recentwords");
  list->ButtonPressed(OnlineDictionaryNMDB::kCancelButton);
  program.RunFrames(1);
  ASSERT_EQ(Modal<OnlineDictionaryDB>(), lookUp);
  // Cancel looks nothing up, so the definitions are still empty.
  EXPECT_TRUE(Rows(lookUp->GetListBox(OnlineDictionaryDB::kDefinitionList)).empty());
  lookUp->ButtonPressed(OnlineDictionaryDB::kRecentButton);
  program.RunFrames(1);
  // No row is picked here, so OK takes the first one, fast.
  Modal<OnlineDictionaryNMDB>()->ButtonPressed(OnlineDictionaryNMDB::kOkButton);
  program.RunFrames(1);
  EXPECT_STREQ(lookUp->GetEditBoxText(OnlineDictionaryDB::kEditBox), "fast");
  EXPECT_EQ(Rows(lookUp->GetListBox(OnlineDictionaryDB::kDefinitionList)).front().rfind("(noun) abstaining", 0), 0u);
}
} // namespace
