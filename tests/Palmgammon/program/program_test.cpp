// The program started headless: splash, game form, a roll and a move, the record saved
// and resumed at the next start, refused when out of range, the menu commands and dialogs,
// and a screenshot of the game form.
#include "program_fixture.h"

#include "Palmgammon/rules/board_geometry.h"
#include "compat_png.h"
#include "handheld/kit/draw_engine.h"
#include "handheld/kit/kit_forms.h"
#include "wince/shell.h"

using namespace gammon;

namespace {
uint32_t ScreenAt(const std::vector<uint32_t> &screen, int x, int y) {
  return screen[size_t((y + kHandheldBarHeight) * kHandheldScreenWidth + x)];
}
} // namespace

TEST_F(ProgramTest, FirstStartShowsTheSplashThenATapOpensTheGameWithANewGameSaved) {
  Start();
  EXPECT_EQ(kit::GetActiveFormId(), kAboutFormId);
  EXPECT_EQ(kit::GetMenuBarId(), 104);
  EXPECT_FALSE(compat::CurrentMenuBar()[0].enabled) << "the splash's bar is disabled";
  EXPECT_EQ(StoredRecord(), PreferencesRecord{}) << "a first start stores a new game";

  Tap(120, 130);
  EXPECT_EQ(kit::GetActiveFormId(), kGameFormId);
  EXPECT_EQ(kit::GetMenuBarId(), kGameMenuBar);
  ASSERT_EQ(compat::CurrentMenuBar().size(), 2u);
  EXPECT_EQ(compat::CurrentMenuBar()[0].label, "File");
  EXPECT_EQ(compat::CurrentMenuBar()[0].items[0].text, "New Game");
  Ticks(2);
  EXPECT_EQ(game().board().turnState, kOpeningRoll);
  EXPECT_EQ(program().display.RollButton().frame, 1) << "ready";
}

TEST_F(ProgramTest, RollAndMoveAreSavedAndTheNextStartResumesThem) {
  Start();
  const Move *move = OpenGameAtAHumanMove();
  ASSERT_NE(move, nullptr);
  int from = move->from, to = move->to;
  int fromCount = game().board().Count(from), toCount = game().board().StonesOf(kHuman, to);

  StonePlace top = StackPlace(from, fromCount - 1);
  Tap(top.x + 7, top.y + 7);
  EXPECT_EQ(game().selected(), from) << "a tap on the top stone picks it up";
  Ticks(1);
  ScreenPoint target = IndexOrigin(to);
  Tap(target.x + 8, target.y + 43);
  EXPECT_EQ(game().board().Count(from), fromCount - 1);
  EXPECT_EQ(game().board().StonesOf(kHuman, to), toCount + 1);
  EXPECT_EQ(game().UndoDepth(), 1);
  Ticks(60); // the stone glides and settles
  EXPECT_EQ(StoredRecord(), program().prefs) << "the stored record is the current game";

  PreferencesRecord before = program().prefs;
  Stop();
  Start();
  EXPECT_EQ(program().prefs, before) << "resumed as it was";
  Tap(120, 130);
  EXPECT_EQ(kit::GetActiveFormId(), kGameFormId);
  EXPECT_EQ(program().prefs.board.entries, before.board.entries);
  EXPECT_EQ(program().prefs.board.dice, before.board.dice);
}

TEST_F(ProgramTest, AStoredGameOutOfRangeIsRefusedAndANewGameStarts) {
  PreferencesRecord sound;
  sound.stats.wins = 5;
  sound.settings.skill = kExpert;
  sound.board.turnState = kMoving;
  sound.board.UpdatePips();
  std::array<uint8_t, kPreferencesBytes> good = sound.Bytes();
  struct Case {
    const char *what;
    int offset; // -1: the record as it is
    uint8_t value;
    uint16_t size;
    bool kept;
  } cases[] = {
      {"a sound record", -1, 0, kPreferencesBytes, true},
      {"an owner past side 2", 4 + 8 * 3, 7, kPreferencesBytes, false},
      {"a point with 200 stones", 4 + 8 * 12 + 4, 200, kPreferencesBytes, false},
      {"a turn state past 8", 4 + 224, 9, kPreferencesBytes, false},
      {"a cube exponent of 7", 4 + 248, 7, kPreferencesBytes, false},
      {"five queued moves", 4 + 260, 5, kPreferencesBytes, false},
      {"a foreign marker", 0, 0x11, kPreferencesBytes, false},
      {"a short record", -1, 0, 200, false},
  };
  for (const Case &c : cases) {
    std::array<uint8_t, kPreferencesBytes> bytes = good;
    if (c.offset >= 0)
      bytes[size_t(c.offset)] = c.value;
    StoreRecord(bytes, c.size);
    Start();
    EXPECT_EQ(program().prefs, c.kept ? sound : PreferencesRecord{}) << c.what;
    EXPECT_EQ(StoredRecord(), program().prefs) << c.what << ": what the program stored";
    Stop();
  }
}

TEST_F(ProgramTest, NewGameClearsTheStatisticsButKeepsTheSettingsUnlessCancelled) {
  PreferencesRecord stored;
  stored.stats = {3, 2, 7, 4, 2};
  stored.settings.skill = kIntermediate;
  stored.settings.doublingEnabled = 1;
  StoreRecord(stored.Bytes(), kPreferencesBytes);
  Start();
  Tap(120, 130);
  AnswerDialogs({{IDCANCEL, nullptr}});
  Menu(kCommandNewGame);
  EXPECT_EQ(program().prefs.stats, stored.stats) << "Cancel does nothing";
  std::string text;
  AnswerDialogs({{IDOK, [&](HWND) { text = compat::DialogItemText(-1); }}});
  Menu(kCommandNewGame);
  EXPECT_EQ(DialogsLeft(), 0);
  EXPECT_EQ(text, "This will clear the statistics and start the game up from scratch.");
  EXPECT_EQ(program().prefs.stats, GammonStatistics{});
  EXPECT_EQ(program().prefs.settings, stored.settings);
  EXPECT_EQ(StoredRecord().stats, GammonStatistics{});
  Ticks(2);
  EXPECT_EQ(game().board().turnState, kOpeningRoll) << "the next idle step starts the new game";
}

TEST_F(ProgramTest, SettingsDialogStoresOnlyOnOkAndRecoloursTheStones) {
  Start();
  Tap(120, 130);
  Ticks(2);
  AnswerDialogs({{IDCANCEL, [](HWND d) { CheckDlgButton(d, 1002, BST_CHECKED); }}});
  Menu(kCommandSettings);
  EXPECT_EQ(program().prefs.settings, GammonSettings{}) << "Cancel leaves every setting";

  bool beginnerShown = false, destinationsShown = false;
  AnswerDialogs({{IDOK, [&](HWND d) {
                    beginnerShown = IsDlgButtonChecked(d, 1003) == BST_CHECKED;
                    destinationsShown = IsDlgButtonChecked(d, 1001) == BST_CHECKED;
                    CheckRadioButton(d, 1003, 1005, 1005);
                    CheckDlgButton(d, 1001, BST_UNCHECKED);
                    CheckDlgButton(d, 1002, BST_CHECKED);
                    CheckDlgButton(d, 1007, BST_CHECKED);
                  }}});
  Menu(kCommandSettings);
  EXPECT_TRUE(beginnerShown);
  EXPECT_TRUE(destinationsShown);
  GammonSettings expected;
  expected.skill = kExpert;
  expected.destinationsHidden = 1;
  expected.humanPlaysBlack = 1;
  expected.doublingEnabled = 1;
  EXPECT_EQ(program().prefs.settings, expected);
  EXPECT_EQ(StoredRecord().settings, expected);
  const StoneSprite &onPointOne = program().display.Stone(0); // index 1 comes first: the human's
  EXPECT_EQ(onPointOne.index, 1);
  EXPECT_EQ(onPointOne.frameTable, BoardDisplay::BlackStoneFrames());
}

TEST_F(ProgramTest, StatisticsShowsFourRowsAndResetStatisticsAsksFirst) {
  PreferencesRecord stored;
  stored.stats = {3, 2, 7, 4, 2};
  StoreRecord(stored.Bytes(), kPreferencesBytes);
  Start();
  Tap(120, 130);
  std::vector<std::string> shown;
  AnswerDialogs({{IDOK, [&](HWND) {
                    for (int id : {1017, 1005, 1006, 1007, 1012, 1008, 1013, 1009, 1014, 1010, 1015, 1011, 1016})
                      shown.push_back(compat::DialogItemText(id));
                  }}});
  Menu(kCommandStatistics);
  EXPECT_EQ(shown, (std::vector<std::string>{"Backgammon History", "", "", "Games Won", "3", "Points Won", "7",
                                             "Games Lost", "2", "Points Lost", "4", "", ""}));
  AnswerDialogs({{IDCANCEL, nullptr}});
  Menu(kCommandResetStatistics);
  EXPECT_EQ(program().prefs.stats, stored.stats);
  AnswerDialogs({{IDOK, nullptr}});
  Menu(kCommandResetStatistics);
  EXPECT_EQ(program().prefs.stats, GammonStatistics{});
  EXPECT_EQ(StoredRecord().stats, GammonStatistics{});
}

TEST_F(ProgramTest, ResignScoresALossAndShowsTheResult) {
  Start();
  Tap(120, 130);
  PlayUntilHumanMoves();
  std::string title, total;
  AnswerDialogs({{IDOK, nullptr}, {IDOK, [&](HWND) {
                                     title = compat::DialogItemText(1017);
                                     total = compat::DialogItemText(1012);
                                   }}});
  Menu(kCommandResign);
  EXPECT_EQ(title, "You resigned.");
  EXPECT_EQ(total, "1");
  EXPECT_EQ(program().prefs.stats.losses, 1u);
  EXPECT_EQ(StoredRecord().stats.losses, 1u);
}

TEST_F(ProgramTest, HelpAndCreditsShowTheirTexts) {
  Start();
  Tap(120, 130);
  std::string help, credits;
  AnswerDialogs({{IDOK, [&](HWND) { help = compat::DialogItemText(1013); }}});
  Menu(kCommandHelp);
  AnswerDialogs({{IDOK, [&](HWND) { credits = compat::DialogItemText(1013); }}});
  Menu(kCommandCredits);
  for (const char *section : {"Moving Pieces", "Playing Backgammon", "Like a rolling stone", "Sending blots to the bar",
                              "Gammon and Backgammon", "Doubling", "Menu Selections", "File/Undo"})
    EXPECT_NE(help.find(section), std::string::npos) << section;
  EXPECT_NE(help.find("\r\n"), std::string::npos) << "lines end CR LF";
  EXPECT_NE(credits.find("Palmgammon"), std::string::npos);
}

TEST_F(ProgramTest, WindowExitSuspendsTheGameUntilItIsEnteredAgain) {
  Start();
  Tap(120, 130);
  Ticks(2);
  Tap(kRollButtonPlace.x + 40, kRollButtonPlace.y + 16);
  uint32_t countdown = game().board().countdown;
  ASSERT_GT(countdown, 0u);
  SendMessageW(window_, WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_EQ(StoredRecord(), program().prefs) << "saved on exit";
  Ticks(5);
  EXPECT_EQ(game().board().countdown, countdown) << "no step while suspended";
  SendMessageW(window_, WM_ACTIVATE, WA_ACTIVE, 0);
  Ticks(1);
  EXPECT_LT(game().board().countdown, countdown);
}

TEST_F(ProgramTest, AboutShowsThePictureWithTheTitleLinesAndATapReturnsToTheGame) {
  Start();
  compat::PresentHandheldScreen();
  std::vector<uint32_t> splash = compat::HandheldScreenPixels();
  Tap(120, 130);
  Menu(kCommandAbout);
  EXPECT_EQ(kit::GetActiveFormId(), kAboutFormId);
  compat::PresentHandheldScreen();
  std::vector<uint32_t> about = compat::HandheldScreenPixels();
  int changed = 0, changedAbove = 0;
  for (int y = 0; y < 268; ++y)
    for (int x = 0; x < 240; ++x)
      (y >= 225 ? changed : changedAbove) += ScreenAt(splash, x, y) != ScreenAt(about, x, y);
  EXPECT_GT(changed, 50) << "the three lines";
  EXPECT_EQ(changedAbove, 0) << "the same picture";
  std::string path = std::string(VOK_BINARY_DIR) + "/palmgammon_about.png";
  EXPECT_TRUE(compat::WritePng(path, kHandheldScreenWidth, kHandheldScreenHeight, about.data()));
  Tap(120, 130);
  EXPECT_EQ(kit::GetActiveFormId(), kGameFormId);
}

TEST_F(ProgramTest, GameFormScreenshot) {
  Start();
  const Move *move = OpenGameAtAHumanMove();
  ASSERT_NE(move, nullptr);
  StonePlace top = StackPlace(move->from, game().board().Count(move->from) - 1);
  Tap(top.x + 7, top.y + 7); // a stone picked up, its destinations marked
  Ticks(1);
  compat::PresentHandheldScreen();
  std::vector<uint32_t> screen = compat::HandheldScreenPixels();
  StonePlace first = StackPlace(12, 0);
  EXPECT_EQ(ScreenAt(screen, first.x + 7, first.y + 7), 0xECE8DCu) << "a white stone on point 12";
  StonePlace black = StackPlace(13, 0);
  EXPECT_EQ(ScreenAt(screen, black.x + 7, black.y + 7), 0x181818u) << "a black stone on point 13";
  EXPECT_EQ(ScreenAt(screen, 112, 60), 0x5A3A1Au) << "the bar";
  bool marked = false;
  for (int y = 0; y < 268 && !marked; ++y)
    for (int x = 0; x < 240 && !marked; ++x)
      marked = ScreenAt(screen, x, y) == 0xFFE070u;
  EXPECT_TRUE(marked) << "a destination marker";
  std::string path = std::string(VOK_BINARY_DIR) + "/palmgammon_game_form.png";
  ASSERT_TRUE(compat::WritePng(path, kHandheldScreenWidth, kHandheldScreenHeight, screen.data()));
}
