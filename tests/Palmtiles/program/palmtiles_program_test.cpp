// The program end to end: start, title, taps, the saved game, menus and dialogs, and
// pictures of both tile sets.
#include "program_fixture.h"

#include <set>

#include "Palmtiles/dialogs/TilesDialogs.h"
#include "Palmtiles/rules/BuiltInLayouts.h"
#include "handheld/kit/kit_forms.h"
#include "wince/screen.h"
#include "handheld/kit/kit_prefs.h"
#include "win32/msgbox.h"
#include "wince/shell.h"
#include "wince/window.h"
#include "tests/testshell/contrast.h"

#include <array>

namespace tiles_program_test {
namespace {
constexpr uint32_t kTitleGreen = 0x1d5a3a, kChineseFelt = 0x2a6846, kEasyReadFelt = 0x98bcdc;
constexpr uint32_t kChineseFace = 0xf6eed6, kEasyReadFace = 0xffffff;
enum : uint16_t { kChangeLayout = 40004, kSettings = 40005, kStatistics = 40014, kCredits = 40020, kAbout = 40019 };

std::array<uint8_t, kTilesRecordBytes> StoredRecord() {
  std::array<uint8_t, kTilesRecordBytes> stored{};
  uint16_t size = kTilesRecordBytes;
  EXPECT_EQ(kit::GetAppPreferences(kTilesCreator, 0, stored.data(), &size), kTilesRecordVersion);
  return stored;
}

// A point of a tile's face (up and right of its side) that its symbols leave plain.
std::pair<int, int> FacePoint(const TileSlot &t) { return {t.screenX + 4, t.screenY + 1}; }
} // namespace

class Palmtiles : public ProgramTest {
protected:
  // What the screen shows where a tile's picture goes.
  std::vector<uint32_t> ScreenOf(const TileSlot &t) const {
    const std::vector<uint32_t> screen = compat::HandheldScreenPixels();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kTilePictureHeight; ++y)
      for (int x = 0; x < kTilePictureWidth; ++x)
        pixels.push_back(ScreenAt(screen, t.screenX + x, t.screenY + y));
    return pixels;
  }
  void StartOnTheBoard() {
    Start();
    Tap(120, 250); // the title gives way to the board
  }
  void MatchHintPair() {
    auto [first, second] = HintPair();
    ASSERT_NE(first, kNoTile);
    auto a = TapPoint(first), b = TapPoint(second);
    Tap(a.first, a.second);
    ASSERT_EQ(R().selected[0], first);
    Tap(b.first, b.second);
    Run(100); // the pending match is carried out on a tick
    EXPECT_FALSE(R().tiles[std::size_t(first)].OnBoard());
    EXPECT_FALSE(R().tiles[std::size_t(second)].OnBoard());
  }
};

TEST_F(Palmtiles, FirstStartShowsTheTitleAndATapShowsAFreshClassicDeal) {
  Start();
  EXPECT_EQ(P().currentForm, &P().titleForm);
  EXPECT_EQ(ScreenAt(4, 200), kTitleGreen);
  SaveScreen("palmtiles_title");
  Tap(120, 250);
  EXPECT_EQ(P().currentForm, &P().boardForm);
  EXPECT_EQ(R().gameState, kStatePlaying);
  EXPECT_EQ(R().layoutIndex, 0);
  EXPECT_EQ(R().tileCount, 144);
  EXPECT_EQ(ScreenAt(4, 250), kChineseFelt);
  auto [x, y] = FacePoint(R().tiles[R().levelStart[R().topLevel]]);
  EXPECT_EQ(ScreenAt(x, y), kChineseFace) << "the top tile is drawn";
  ASSERT_FALSE(compat::CurrentMenuBar().empty());
  EXPECT_TRUE(compat::CurrentMenuBar()[0].enabled);
}

TEST_F(Palmtiles, AMatchedPairIsSavedAndTheGameGoesOnAtTheNextStart) {
  StartOnTheBoard();
  const int removed = HintPair().first;
  const std::vector<uint32_t> before = ScreenOf(R().tiles[std::size_t(removed)]);
  MatchHintPair();
  EXPECT_EQ(R().removedCount, 2);
  EXPECT_EQ(StoredRecord(), R().Bytes()) << "written after the match";
  ASSERT_FALSE(compat::PlayedSounds().empty());
  EXPECT_EQ(compat::PlayedSounds().back().id, kSoundMatch);

  Stop();
  const TilesRecord saved = *TilesRecord::Parse(StoredRecord());
  R() = TilesRecord{}; // nothing survives in memory
  Start();
  EXPECT_EQ(P().currentForm, &P().boardForm) << "no title: the saved game goes on";
  EXPECT_EQ(R().removalOrder, saved.removalOrder);
  EXPECT_EQ(R().tiles, saved.tiles);
  EXPECT_EQ(R().removalOrder[0], removed);
  EXPECT_EQ(P().view.Tile(removed).flags & kit::kSpriteVisible, 0);
  EXPECT_NE(ScreenOf(R().tiles[std::size_t(removed)]), before) << "the removed tile is not drawn";
  EXPECT_EQ(ScreenAt(4, 250), kChineseFelt);
}

TEST_F(Palmtiles, ABadStoredRecordStartsANewGameOnTheTitle) {
  std::array<uint8_t, kTilesRecordBytes> bad = TilesRecord{}.Bytes();
  bad[34] = 200; // a tile count no layout has
  kit::SetAppPreferences(kTilesCreator, 0, kTilesRecordVersion, bad.data(), uint16_t(bad.size()), true);
  Start();
  EXPECT_EQ(P().currentForm, &P().titleForm);
  EXPECT_EQ(R().tileCount, 144);
}

TEST_F(Palmtiles, ScreenshotsOfBothTileSets) {
  StartOnTheBoard();
  auto [first, second] = HintPair();
  auto a = TapPoint(first);
  Tap(a.first, a.second);
  Run(100);
  SaveScreen("palmtiles_chinese");
  const std::vector<TileSlot> before(R().tiles.begin(), R().tiles.end());

  AnswerDialogs({[](HWND dialog) {
    CheckRadioButton(dialog, 1002, 1003, 1003);
    Press(dialog, IDOK);
  }});
  Menu(kSettings);
  Run(100);
  EXPECT_EQ(R().tileSet, 1);
  EXPECT_EQ(R().tileSetBase, 1000);
  EXPECT_EQ(std::vector<TileSlot>(R().tiles.begin(), R().tiles.end()), before) << "nothing is dealt again";
  EXPECT_EQ(P().view.Tile(second).picture, 3500 + 10 * R().tiles[std::size_t(second)].face);
  EXPECT_EQ(ScreenAt(4, 250), kEasyReadFelt);
  auto [x, y] = FacePoint(R().tiles[std::size_t(second)]);
  EXPECT_EQ(ScreenAt(x, y), kEasyReadFace);
  SaveScreen("palmtiles_easyread");
}

TEST_F(Palmtiles, SettingsClosedWithoutOkChangeNothingAndTheTimerQuestionCanBeDeclined) {
  StartOnTheBoard();
  AnswerDialogs({[](HWND dialog) {
    CheckDlgButton(dialog, 1008, BST_UNCHECKED);
    Press(dialog, IDCANCEL);
  }});
  Menu(kSettings);
  EXPECT_TRUE(P().sounds.on);

  const auto deal = R().tiles;
  AnswerDialogs({[](HWND dialog) {
                   CheckDlgButton(dialog, 1001, BST_CHECKED);
                   CheckDlgButton(dialog, 1008, BST_UNCHECKED);
                   Press(dialog, IDOK);
                 },
                 [](HWND alert) {
                   EXPECT_EQ(compat::DialogItemText(-1).find("Turning on the timer"), 0u);
                   Press(alert, IDCANCEL);
                 }});
  Menu(kSettings);
  EXPECT_EQ(R().timerOn, 0) << "Cancel leaves the timer off";
  EXPECT_EQ(R().tiles, deal);
  EXPECT_FALSE(P().sounds.on);
  auto before = compat::PlayedSounds().size();
  MatchHintPair();
  EXPECT_EQ(compat::PlayedSounds().size(), before) << "sounds are off";
  EXPECT_EQ(TilesRecord::Parse(StoredRecord())->soundOn, 0);
}

TEST_F(Palmtiles, ADeadEndStateShowsTheQuestionAtTheNextTick) {
  StartOnTheBoard();
  MatchHintPair();
  R().gameState = kStateDeadEnd; // as a saved dead end comes back
  int shown = 0;
  AnswerDialogs({[&](HWND dialog) {
    ++shown;
    EXPECT_EQ(compat::DialogItemText(1010), "1");
    EXPECT_EQ(compat::DialogItemText(1012), "72");
    EXPECT_FALSE(compat::CurrentMenuBar()[0].enabled);
    SaveScreen("palmtiles_dead_end");
    Press(dialog, 1006); // Undo
  }});
  Run(100);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(R().gameState, kStatePlaying);
  EXPECT_EQ(R().removedCount, 0) << "the last pair is back";
  EXPECT_TRUE(compat::CurrentMenuBar()[0].enabled);
}

TEST_F(Palmtiles, TheDeadEndQuestionAfterATapIsNotAskedAgainWhileItIsUp) {
  StartOnTheBoard();
  auto [first, second] = HintPair();
  for (int i = 0; i < R().tileCount; ++i) // every other tile of a kind of its own: no move after this pair
    if (i != first && i != second)
      R().tiles[std::size_t(i)].matchKind = uint8_t(50 + i);
  auto a = TapPoint(first), b = TapPoint(second);
  Tap(a.first, a.second);
  int asked = 0;
  AnswerDialogs({[&](HWND dialog) {
                   ++asked;
                   // Ticks run while the question is up.
                   for (DWORD until = clock_.Now() + 300; clock_.Now() < until;)
                     if (MSG m; PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
                       DispatchMessageW(&m);
                   EXPECT_EQ(compat::OpenDialog(), dialog);
                   Press(dialog, 1005); // Replay
                 },
                 [&](HWND again) {
                   ++asked;
                   Press(again, 1007);
                 }});
  for (int tap = 0; tap < 2; ++tap) { // the second tap on the highlighted pair carries out the match at once
    compat::TapHandheldScreen(b.first, b.second + kHandheldBarHeight, true);
    compat::TapHandheldScreen(b.first, b.second + kHandheldBarHeight, false);
    Pump();
  }
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(R().removedCount, 0);
  EXPECT_EQ(R().gameState, kStatePlaying);
}

TEST_F(Palmtiles, StatisticsBoxDisablesTheMenuBarUntilATap) {
  StartOnTheBoard();
  Menu(kStatistics);
  EXPECT_EQ(R().gameState, kStateStatistics);
  EXPECT_FALSE(compat::CurrentMenuBar()[0].enabled);
  EXPECT_NE(ScreenAt(40, 150), kChineseFelt) << "the box is drawn";
  SaveScreen("palmtiles_statistics");
  Tap(100, 100);
  Run(60);
  EXPECT_EQ(R().gameState, kStatePlaying);
  EXPECT_TRUE(compat::CurrentMenuBar()[0].enabled);
}

// After a solved deal, every line of the statistics box ends inside its inner border (the
// box at (30, 60), 158 x 136, its borders 2 pixels apart at its right edge), with counts and
// times from small to the largest the record holds: the three columns of the right border
// show the picture's colours on every row inside the inner border, as on its first, which
// no text reaches.
TEST_F(Palmtiles, TheStatisticsOfASolvedDealStayInsideTheBoxsBorder) {
  StartOnTheBoard();
  for (uint16_t count : {uint16_t(1), uint16_t(100), uint16_t(9999), uint16_t(65535)}) {
    R().gamesPlayed = R().gamesSolved = count;
    R().averageTime = R().bestTime = 65534;
    R().gameState = kStateCleared;
    P().board.ShowGameStatistics();
    for (int x = 30 + 155; x < 30 + 158; ++x)
      for (int y = 60 + 3; y < 60 + 133; ++y)
        ASSERT_EQ(ScreenAt(x, y), ScreenAt(x, 60 + 3)) << count << ": x " << x << ", y " << y;
    int inked = 0;
    for (int x = 40; x < 30 + 155; ++x)
      inked += ScreenAt(x, 60 + 3) != ScreenAt(x, 110 + 8); // through "Games Solved"
    EXPECT_GT(inked, 20) << "the lines are drawn";
    SaveScreen("palmtiles_solved_statistics_" + std::to_string(count));
    Tap(100, 100);
    Run(60);
  }
}

TEST_F(Palmtiles, CreditsTurnTheirPagesAndAMenuCommandClosesThem) {
  StartOnTheBoard();
  Menu(kCredits);
  // Every line of a page fits its box, and the box the page.
  auto expectLinesFit = [this](int page) {
    for (const kit::TextSprite &line : P().credits.Lines()) {
      if (!(line.flags & kit::kSpriteVisible) || !line.text)
        continue;
      const int width = kit::GetCharsWidth(line.text, 0) + (line.style == 2 || line.style == 3);
      EXPECT_LE(width, line.bounds.width) << "page " << page << ": " << compat::NarrowOf(line.text);
      EXPECT_LE(line.bounds.x + line.bounds.width, kHandheldScreenWidth) << "page " << page;
    }
  };
  EXPECT_EQ(P().credits.Page(), 1);
  expectLinesFit(1);
  SaveScreen("palmtiles_credits");
  for (int page = 2; page <= 6; ++page) {
    Tap(100, 100);
    EXPECT_EQ(P().credits.Page(), page);
    expectLinesFit(page);
    SaveScreen("palmtiles_credits_" + std::to_string(page));
  }
  Tap(100, 100);
  EXPECT_FALSE(P().credits.Shown());
  EXPECT_EQ(R().selected[0], -1) << "the closing tap selects nothing";

  Menu(kCredits);
  Tap(100, 100);
  Menu(kCredits);
  EXPECT_EQ(P().credits.Page(), 1) << "closed first, then shown again from page 1";
  Menu(kAbout);
  EXPECT_FALSE(P().credits.Shown());
  EXPECT_EQ(R().gameState, kStateAbout);
  SaveScreen("palmtiles_about");
  Tap(100, 100);
  EXPECT_EQ(R().gameState, kStatePlaying);
}

TEST_F(Palmtiles, ChangeLayoutDealsTheTappedLayout) {
  StartOnTheBoard();
  Menu(kChangeLayout);
  EXPECT_EQ(R().gameState, kStateChoosingLayout);
  SaveScreen("palmtiles_layouts");
  Tap(130, 16 + 16 * 2 + 5); // row 2, right column: layout 5
  EXPECT_EQ(R().layoutIndex, 5);
  EXPECT_EQ(R().gameState, kStatePlaying);
  EXPECT_EQ(R().tileCount, BuiltInLayout(5).TileCount());
}

// The layout list in either tile set: its names (the text's main colour, the one farthest
// from the background) stand out from the background by at least 4.5 to 1.
TEST_F(Palmtiles, TheLayoutListReadsInBothTileSets) {
  StartOnTheBoard();
  for (int set : {0, 1}) {
    SCOPED_TRACE(set);
    AnswerDialogs({[set](HWND dialog) {
      CheckRadioButton(dialog, 1002, 1003, 1002 + set);
      Press(dialog, IDOK);
    }});
    Menu(kSettings);
    Run(10);
    Menu(kChangeLayout);
    ASSERT_EQ(R().gameState, kStateChoosingLayout);
    compat::PresentHandheldScreen();
    const std::vector<uint32_t> screen = compat::HandheldScreenPixels();
    std::vector<uint32_t> row; // the first row of names
    for (int y = 16; y < 32; ++y)
      for (int x = 0; x < kHandheldScreenWidth; ++x)
        row.push_back(ScreenAt(screen, x, y));
    EXPECT_GE(contrast::TextRatio(row), 4.5);
    SaveScreen(set ? "palmtiles_layouts_easyread" : "palmtiles_layouts_chinese");
    Tap(8, 16 + 5); // layout 0 again, back to play
    ASSERT_EQ(R().gameState, kStatePlaying);
  }
}

TEST_F(Palmtiles, HelpShowsTheBuiltInTextUntilOk) {
  StartOnTheBoard();
  std::string shown;
  AnswerDialogs({[&](HWND dialog) {
    shown = compat::DialogItemText(1007);
    Press(dialog, IDOK);
  }});
  Menu(40018);
  EXPECT_EQ(shown.rfind("Mahjong Tiles Controls\r\n", 0), 0u);
  for (const char *heading : {"Gameplay Notes and Tips", "Game Rules", "Game Settings"})
    EXPECT_NE(shown.find(std::string("\r\n") + heading + "\r\n"), std::string::npos) << heading;
  EXPECT_EQ(compat::OpenDialog(), nullptr);
}

TEST_F(Palmtiles, AQuitMessageDuringAMenuCommandStillEndsTheProgram) {
  StartOnTheBoard();
  PostMessageW(window_, WM_COMMAND, 40014, 0);
  PostQuitMessage(3); // taken by the wait that repaints the closed menu
  EXPECT_FALSE(Pump()) << "put back for the main loop";
  EXPECT_EQ(R().gameState, kStateStatistics) << "the command ran all the same";
}

TEST_F(Palmtiles, WithTheWindowInactiveNoTickRuns) {
  StartOnTheBoard();
  Run(1000);
  const uint16_t elapsed = R().elapsedSeconds;
  EXPECT_GE(elapsed, 1);
  SendMessageW(window_, WM_ACTIVATE, WA_INACTIVE, 0);
  Run(3000);
  EXPECT_EQ(R().elapsedSeconds, elapsed);
  SendMessageW(window_, WM_ACTIVATE, WA_ACTIVE, 0);
  Run(1000);
  EXPECT_GT(R().elapsedSeconds, elapsed);
}
TEST_F(Palmtiles, ASecondTapOnTheSelectedTileDeselectsIt) {
  StartOnTheBoard();
  auto [first, second] = HintPair();
  (void)second;
  auto a = TapPoint(first);
  Tap(a.first, a.second);
  Run(100);
  ASSERT_EQ(R().selected[0], first);
  Tap(a.first, a.second);
  Run(100);
  EXPECT_EQ(R().selected[0], -1);
}

// With the timer on, the time box shows the game's time once a tile was tapped.
TEST_F(Palmtiles, TheTimeBoxShowsTheTimeOfATimedGame) {
  StartOnTheBoard();
  AnswerDialogs({[](HWND dialog) {
                   CheckDlgButton(dialog, 1001, BST_CHECKED);
                   Press(dialog, IDOK);
                 },
                 [](HWND dialog) { Press(dialog, IDOK); }});
  Menu(kSettings);
  ASSERT_TRUE(R().timerOn);
  auto box = [] {
    const std::vector<uint32_t> screen = compat::HandheldScreenPixels();
    std::set<uint32_t> colours;
    for (int y = 21; y < 33; ++y)
      for (int x = 8; x < 50; ++x)
        colours.insert(ScreenAt(screen, x, y));
    return colours;
  };
  const std::set<uint32_t> empty = box();
  auto a = TapPoint(HintPair().first);
  Tap(a.first, a.second);
  Run(2500);
  ASSERT_TRUE(R().gameStarted);
  SaveScreen("palmtiles_timer");
  EXPECT_GT(box().size(), empty.size()) << "the time is drawn in the box";
}

// The title's menu: Help, About and Credits are there before the first tap.
TEST_F(Palmtiles, HelpAboutAndCreditsWorkOnTheTitleScreen) {
  Start();
  ASSERT_EQ(P().currentForm, &P().titleForm);
  bool helped = false;
  AnswerDialogs({[&](HWND dialog) {
    helped = true;
    Press(dialog, IDOK);
  }});
  Menu(40018);
  EXPECT_TRUE(helped);
  Menu(40019);
  EXPECT_EQ(R().gameState, kStateAbout);
  Tap(100, 100);
  EXPECT_EQ(R().gameState, kStatePlaying);
  Menu(40020);
  EXPECT_TRUE(P().credits.Shown());
  Tap(100, 100);
  EXPECT_TRUE(P().credits.Shown()) << "the tap turns the page";
}


// Every dialog on the real screen lies inside the program area between the two bars: its
// frame there, nothing outside it changed.
TEST_F(Palmtiles, EveryDialogLiesInsideTheProgramArea) {
  StartOnTheBoard();
  const std::pair<const char *, std::function<void()>> cases[] = {
      {"settings", [] { SettingsChoice c{true, false, 0}; AskSettings(c); }},
      {"dead end", [] { AskAfterDeadEnd(3, 10); }},
      {"help", [] { ShowHelp(); }},
      {"new game", [] { kit::ShowAlert(1060); }},
      {"reset", [] { kit::ShowAlert(108); }},
      {"timer", [] { kit::ShowAlert(109); }},
  };
  const int width = kHandheldScreenWidth, menuBar = kHandheldScreenHeight - kHandheldBarHeight;
  for (const auto &[name, open] : cases) {
    SCOPED_TRACE(name);
    compat::PresentHandheldScreen();
    const std::vector<uint32_t> before = compat::HandheldScreenPixels();
    std::vector<uint32_t> shown;
    RECT frame{};
    AnswerDialogs({[&](HWND dialog) {
      compat::PresentHandheldScreen();
      shown = compat::HandheldScreenPixels();
      GetWindowRect(dialog, &frame);
      for (const std::string &text : compat::DialogTextsCut())
        ADD_FAILURE() << "cut: " << text;
      Press(dialog, IDOK);
    }});
    open();
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(frame.left, 0);
    EXPECT_GE(frame.top, kHandheldBarHeight);
    EXPECT_LE(frame.right, width);
    EXPECT_LE(frame.bottom, menuBar);
    int outside = 0;
    for (int y = kHandheldBarHeight; y < kHandheldScreenHeight; ++y)
      for (int x = 0; x < width; ++x) {
        bool inFrame = x >= frame.left && x < frame.right && y >= frame.top && y < frame.bottom;
        outside += !inFrame && before[size_t(y * width + x)] != shown[size_t(y * width + x)];
      }
    EXPECT_EQ(outside, 0) << "pixels changed outside the frame";
    EXPECT_EQ(shown[size_t(frame.top * width + frame.left)], 0u) << "the frame's black corner";
    EXPECT_EQ(shown[size_t((frame.bottom - 1) * width + frame.right - 1)], 0u);
  }
}

// The about box (the title picture) taken away by a tap after the window was left and
// entered again: the tap only closes it.
TEST_F(Palmtiles, TheTapThatClosesTheAboutBoxAfterAResumeSelectsNoTile) {
  StartOnTheBoard();
  auto a = TapPoint(HintPair().first);
  Menu(kAbout);
  ASSERT_EQ(R().gameState, kStateAbout);
  SendMessageW(window_, WM_ACTIVATE, WA_INACTIVE, 0);
  Run(200);
  SendMessageW(window_, WM_ACTIVATE, WA_ACTIVE, 0);
  Run(200);
  Tap(a.first, a.second);
  EXPECT_EQ(R().selected[0], -1);
  EXPECT_EQ(R().gameState, kStatePlaying);
}
} // namespace tiles_program_test
