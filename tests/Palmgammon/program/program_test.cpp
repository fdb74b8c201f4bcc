// The program started headless: splash, game form, a roll and a move, the record saved
// and resumed at the next start, refused when out of range, the menu commands and dialogs,
// and a screenshot of the game form.
#include "program_fixture.h"

#include "Palmgammon/program/gammon_dialogs.h"
#include "Palmgammon/rules/board_geometry.h"
#include "compat_png.h"
#include "handheld/kit/draw_engine.h"
#include "handheld/kit/kit_forms.h"
#include "win32/input.h"
#include "wince/shell.h"

using namespace gammon;

namespace {
// Takes coordinates of the display window and adds the title bar's height, since the pixel array
// covers the whole screen.
uint32_t ScreenAt(const std::vector<uint32_t> &screen, int x, int y) {
  return screen[size_t((y + kHandheldBarHeight) * kHandheldScreenWidth + x)];
}
} // namespace

// The default record stands for a new game, so finding it in the store before any tap shows that
// the start itself saved it.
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
  // Opening the form only shows it; the idle steps in these ticks bring the game to the opening
  // roll.
  Ticks(2);
  EXPECT_EQ(game().board().turnState, kOpeningRoll);
  EXPECT_EQ(program().display.RollButton().frame, 1) << "ready";
}

TEST_F(ProgramTest, RollAndMoveAreSavedAndTheNextStartResumesThem) {
  Start();
  const Move *move = OpenGameAtAHumanMove();
  ASSERT_NE(move, nullptr);
  // Copied now because the pointer leads into the game's move list, which the move below may
  // change.
  int from = move->from, to = move->to;
  int fromCount = game().board().Count(from), toCount = game().board().StonesOf(kHuman, to);

  // Stack positions count from 0, so the top stone of a stack of five is number 4.
  StonePlace top = StackPlace(from, fromCount - 1);
  Tap(top.x + 7, top.y + 7);
  EXPECT_EQ(game().selected(), from) << "a tap on the top stone picks it up";
  Ticks(1);
  ScreenPoint target = IndexOrigin(to);
  Tap(target.x + 8, target.y + 43);
  EXPECT_EQ(game().board().Count(from), fromCount - 1);
  // Counted as the human's stones only, so a computer stone hit on the target point does not
  // disturb the sum.
  EXPECT_EQ(game().board().StonesOf(kHuman, to), toCount + 1);
  EXPECT_EQ(game().UndoDepth(), 1);
  // Sixty ticks are three seconds of fake time.
  Ticks(60); // the stone glides and settles
  EXPECT_EQ(StoredRecord(), program().prefs) << "the stored record is the current game";

  // A copy, because Stop discards the program's state and Start builds it anew from the stored
  // record.
  PreferencesRecord before = program().prefs;
  Stop();
  Start();
  EXPECT_EQ(program().prefs, before) << "resumed as it was";
  Tap(120, 130);
  EXPECT_EQ(kit::GetActiveFormId(), kGameFormId);
  // With the form open the game runs again, so only the stones and dice are compared from here on,
  // not the whole record.
  EXPECT_EQ(program().prefs.board.entries, before.board.entries);
  EXPECT_EQ(program().prefs.board.dice, before.board.dice);
}

TEST_F(ProgramTest, AStoredGameOutOfRangeIsRefusedAndANewGameStarts) {
  // Differs from a new game in wins, skill and turn state, so a kept record cannot be mistaken for
  // a fresh one.
  PreferencesRecord sound;
  sound.stats.wins = 5;
  sound.settings.skill = kExpert;
  sound.board.turnState = kMoving;
  sound.board.UpdatePips();
  std::array<uint8_t, kPreferencesBytes> good = sound.Bytes();
  // Each case changes at most one byte of the good record. The board follows the 4-byte marker
  // with 8 bytes per entry, the owner first and the count 4 bytes in: 4 + 8 * 12 + 4 is the count
  // of point 12. The 28 entries take 224 bytes, so the turn state lies at 4 + 224.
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
    // Overwrites whatever the previous case left in the store, so the cases do not depend on each
    // other.
    StoreRecord(bytes, c.size);
    Start();
    EXPECT_EQ(program().prefs, c.kept ? sound : PreferencesRecord{}) << c.what;
    // A refused record is also replaced in the store, so the next start does not meet it again.
    EXPECT_EQ(StoredRecord(), program().prefs) << c.what << ": what the program stored";
    Stop();
  }
}

TEST_F(ProgramTest, NewGameClearsTheStatisticsButKeepsTheSettingsUnlessCancelled) {
  PreferencesRecord stored;
  // In order: games won, games lost, points won, points lost, and a last value that the statistics
  // dialog leaves blank.
  stored.stats = {3, 2, 7, 4, 2};
  stored.settings.skill = kIntermediate;
  stored.settings.doublingEnabled = 1;
  StoreRecord(stored.Bytes(), kPreferencesBytes);
  Start();
  Tap(120, 130);
  // Answers go in before the command, because Menu returns only when the dialog it opened has
  // closed.
  AnswerDialogs({{IDCANCEL, nullptr}});
  Menu(kCommandNewGame);
  EXPECT_EQ(program().prefs.stats, stored.stats) << "Cancel does nothing";
  std::string text;
  // The text has to be read while the dialog is open, so the look function copies it out.
  AnswerDialogs({{IDOK, [&](HWND) { text = compat::DialogItemText(-1); }}});
  Menu(kCommandNewGame);
  EXPECT_EQ(DialogsLeft(), 0);
  EXPECT_EQ(text, "This will clear the statistics and start the game up from scratch.");
  EXPECT_EQ(program().prefs.stats, GammonStatistics{});
  // The stored settings differ from the defaults, so this would fail if the new game had reset
  // them as well.
  EXPECT_EQ(program().prefs.settings, stored.settings);
  EXPECT_EQ(StoredRecord().stats, GammonStatistics{});
  Ticks(2);
  EXPECT_EQ(game().board().turnState, kOpeningRoll) << "the next idle step starts the new game";
}

TEST_F(ProgramTest, SettingsDialogStoresOnlyOnOkAndRecoloursTheStones) {
  Start();
  Tap(120, 130);
  Ticks(2);
  // The box is ticked before Cancel, so the test covers a changed dialog and not just an untouched
  // one.
  AnswerDialogs({{IDCANCEL, [](HWND d) { CheckDlgButton(d, 1002, BST_CHECKED); }}});
  Menu(kCommandSettings);
  EXPECT_EQ(program().prefs.settings, GammonSettings{}) << "Cancel leaves every setting";

  bool beginnerShown = false, destinationsShown = false;
  // The look function first notes what the dialog showed and then edits it; OK is sent after it
  // returns.
  AnswerDialogs({{IDOK, [&](HWND d) {
                    beginnerShown = IsDlgButtonChecked(d, 1003) == BST_CHECKED;
                    destinationsShown = IsDlgButtonChecked(d, 1001) == BST_CHECKED;
                    // Controls 1003 to 1005 are one radio group, from Beginner to Expert. Checking
                    // 1005 clears the other two.
                    CheckRadioButton(d, 1003, 1005, 1005);
                    // This box is the reverse of its setting: ticked means shown, so clearing it
                    // must store destinationsHidden as 1.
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
  // The sprite is checked as well as the setting, because the stones on screen must change colour
  // without a restart.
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
                    // Read in the order title, two lines of text, then label and value pairs: 1007
                    // with 1012, 1008 with 1013, up to 1011 with 1016.
                    for (int id : {1017, 1005, 1006, 1007, 1012, 1008, 1013, 1009, 1014, 1010, 1015, 1011, 1016})
                      shown.push_back(compat::DialogItemText(id));
                  }}});
  Menu(kCommandStatistics);
  // The four counters fill four rows. The fifth pair stays empty although the fifth stored value
  // is 2.
  EXPECT_EQ(shown, (std::vector<std::string>{"Backgammon History", "", "", "Games Won", "3", "Points Won", "7",
                                             "Games Lost", "2", "Points Lost", "4", "", ""}));
  // Cancel comes first, while the numbers are still there to be lost.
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
  // Resigning opens two dialogs in a row: the first OK confirms, and the second closes the result
  // after its texts have been read.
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
  // Headings from the beginning to the end of the help, so a text cut short would miss some of
  // them.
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
  // The roll starts a countdown, which then serves as the sign of whether idle steps run.
  Tap(kRollButtonPlace.x + 40, kRollButtonPlace.y + 16);
  uint32_t countdown = game().board().countdown;
  ASSERT_GT(countdown, 0u);
  SendMessageW(window_, WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_EQ(StoredRecord(), program().prefs) << "saved on exit";
  // A quarter of a second of fake time passes, in which a running game would have counted down.
  Ticks(5);
  EXPECT_EQ(game().board().countdown, countdown) << "no step while suspended";
  SendMessageW(window_, WM_ACTIVATE, WA_ACTIVE, 0);
  Ticks(1);
  // Proves that the standstill came from the suspension and not from a countdown that never moves.
  EXPECT_LT(game().board().countdown, countdown);
}

TEST_F(ProgramTest, AboutShowsThePictureWithTheTitleLinesAndATapReturnsToTheGame) {
  Start();
  compat::PresentHandheldScreen();
  // Kept from the first start as the reference picture: the same form, but without the lines that
  // About adds.
  std::vector<uint32_t> splash = compat::HandheldScreenPixels();
  Tap(120, 130);
  Menu(kCommandAbout);
  EXPECT_EQ(kit::GetActiveFormId(), kAboutFormId);
  compat::PresentHandheldScreen();
  std::vector<uint32_t> about = compat::HandheldScreenPixels();
  // Differences are counted separately above and below row 225. The title lines may change only
  // the lower part, so the upper count has to stay 0.
  int changed = 0, changedAbove = 0;
  for (int y = 0; y < 268; ++y)
    for (int x = 0; x < 240; ++x)
      (y >= 225 ? changed : changedAbove) += ScreenAt(splash, x, y) != ScreenAt(about, x, y);
  // A loose lower bound that does not depend on the exact shapes of the letters.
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
  // Any legal move will do, since the picture needs only a selected stone and the marks for its
  // destinations.
  StonePlace top = StackPlace(move->from, game().board().Count(move->from) - 1);
  Tap(top.x + 7, top.y + 7); // a stone picked up, its destinations marked
  Ticks(1);
  compat::PresentHandheldScreen();
  std::vector<uint32_t> screen = compat::HandheldScreenPixels();
  StonePlace first = StackPlace(12, 0);
  // Seven pixels in from the corner of the stone's place falls on its body and not on its edge.
  EXPECT_EQ(ScreenAt(screen, first.x + 7, first.y + 7), 0xECE8DCu) << "a white stone on point 12";
  StonePlace black = StackPlace(13, 0);
  EXPECT_EQ(ScreenAt(screen, black.x + 7, black.y + 7), 0x181818u) << "a black stone on point 13";
  EXPECT_EQ(ScreenAt(screen, 112, 60), 0x5A3A1Au) << "the bar";
  // Where the markers lie depends on the roll, so the whole form is searched for their colour and
  // the scan stops at the first hit.
  bool marked = false;
  for (int y = 0; y < 268 && !marked; ++y)
    for (int x = 0; x < 240 && !marked; ++x)
      marked = ScreenAt(screen, x, y) == 0xFFE070u;
  EXPECT_TRUE(marked) << "a destination marker";
  std::string path = std::string(VOK_BINARY_DIR) + "/palmgammon_game_form.png";
  ASSERT_TRUE(compat::WritePng(path, kHandheldScreenWidth, kHandheldScreenHeight, screen.data()));
}

namespace {
// The bounds of the pixels that differ between two screens in rows first to last - 1.
RECT ChangedBounds(const std::vector<uint32_t> &before, const std::vector<uint32_t> &after, int first, int last) {
  // Starts inside out, so the first differing pixel sets all four sides. With no difference right
  // and bottom stay -1, which callers can test for.
  RECT r{kHandheldScreenWidth, kHandheldScreenHeight, -1, -1};
  for (int y = first; y < last; ++y)
    for (int x = 0; x < kHandheldScreenWidth; ++x)
      if (before[size_t(y * kHandheldScreenWidth + x)] != after[size_t(y * kHandheldScreenWidth + x)]) {
        r.left = std::min<LONG>(r.left, x), r.top = std::min<LONG>(r.top, y);
        // Right and bottom lie one past the last changed pixel, as is usual for a RECT: one
        // changed pixel at x 10 gives left 10 and right 11.
        r.right = std::max<LONG>(r.right, x + 1), r.bottom = std::max<LONG>(r.bottom, y + 1);
      }
  return r;
}
} // namespace

// Every dialog on the real screen: its frame (the black border the dialog draws round its
// window) lies inside the program area between the two bars, the bars are untouched, and
// every control's text fits its control.
TEST_F(ProgramTest, EveryDialogLiesInsideTheProgramArea) {
  Start();
  Tap(120, 130);
  struct Case {
    const char *name;
    std::function<void()> open;
  };
  // The calls open the dialogs directly, so the game need not be brought into a state that would
  // show them.
  const Case cases[] = {
      {"settings", [] { GammonSettings s; EditSettings(s); }},
      {"statistics", [this] { ShowStatistics(program().prefs, 0); }},
      {"result", [this] { ShowStatistics(program().prefs, 3); }},
      {"help", [] { ShowText(kHelpText); }},
      {"credits", [] { ShowText(kCreditsText); }},
      {"double offer", [] { ShowDoubleOfferWithRedouble(); }},
  };
  std::vector<std::pair<std::string, uint16_t>> alerts;
  for (uint16_t id : {104, 109, 111, 112, 113, 114, 115, 116, 117, 119})
    alerts.push_back({"alert " + std::to_string(id), id});
  // Photographs the screen, opens one dialog, photographs it again from inside the dialog's loop
  // and compares the two pictures once it has closed.
  auto check = [&](const std::string &name, const std::function<void()> &open) {
    SCOPED_TRACE(name);
    compat::PresentHandheldScreen();
    std::vector<uint32_t> before = compat::HandheldScreenPixels(), shown;
    RECT frame{};
    AnswerDialogs({{IDOK, [&](HWND dialog) {
                      compat::PresentHandheldScreen();
                      shown = compat::HandheldScreenPixels();
                      GetWindowRect(dialog, &frame);
                      for (const std::string &text : compat::DialogTextsCut())
                        ADD_FAILURE() << "cut: " << text;
                    }}});
    open();
    // The look function fills shown, so without an answered dialog there is no picture to index
    // below. The assertion leaves only this lambda, and the remaining dialogs are still checked.
    ASSERT_EQ(DialogsLeft(), 0);
    std::string path = std::string(VOK_BINARY_DIR) + "/palmgammon_dialog_" + name + ".png";
    EXPECT_TRUE(compat::WritePng(path, kHandheldScreenWidth, kHandheldScreenHeight, shown.data()));
    EXPECT_GE(frame.left, 0);
    EXPECT_GE(frame.top, kHandheldBarHeight);
    EXPECT_LE(frame.right, kHandheldScreenWidth);
    EXPECT_LE(frame.bottom, kHandheldScreenHeight - kHandheldBarHeight);
    // The title bar shows the dialog's title; below it nothing outside the frame changes.
    const int menuBar = kHandheldScreenHeight - kHandheldBarHeight;
    // Only rows between the bars are compared, because the title bar changes with the dialog.
    RECT changed = ChangedBounds(before, shown, kHandheldBarHeight, menuBar);
    EXPECT_GE(changed.top, frame.top);
    EXPECT_LE(changed.bottom, frame.bottom);
    EXPECT_GE(changed.left, frame.left);
    EXPECT_LE(changed.right, frame.right);
    // A right side of -1 means that not one pixel of the menu bar changed.
    EXPECT_EQ(ChangedBounds(before, shown, menuBar, kHandheldScreenHeight).right, -1) << "the menu bar stays";
    // The frame's corners are the border's black.
    EXPECT_EQ(shown[size_t(frame.top * kHandheldScreenWidth + frame.left)], 0u);
    // The frame's bottom and right are exclusive, so its last pixel lies one before each of them.
    EXPECT_EQ(shown[size_t((frame.bottom - 1) * kHandheldScreenWidth + frame.right - 1)], 0u);
  };
  for (const Case &c : cases)
    check(c.name, c.open);
  // The init capture copies the id, since a structured binding cannot be captured by plain name
  // before C++20.
  for (auto &[name, id] : alerts)
    check(name, [id = id] { ShowGameAlert(id); });
}

TEST_F(ProgramTest, TheTextBoxScrollsByKeysWheelAndDragAndEscapeOrEnterEndEveryDialog) {
  Start();
  Tap(120, 130);
  constexpr int kTextBox = 1013;
  // The key is posted, not sent, so the dialog's own loop picks it up after the callback returns.
  // Control 0 is no button, so the answer itself leaves the dialog open.
  auto key = [this](WPARAM k) { return Answer{0, [this, k](HWND) { PostMessageW(window_, WM_KEYDOWN, k, 0); }}; };
  std::vector<int> lines;
  // Notes the first visible line and only then acts, so each entry shows the effect of the answers
  // before it.
  auto note = [&](std::function<void(HWND)> then) {
    return Answer{0, [&lines, then](HWND dialog) {
                    lines.push_back(compat::DialogItemFirstLine(kTextBox));
                    then(dialog);
                  }};
  };
  // The four notes see the text after Page Down, after the Down key, after the wheel and after the
  // drag. Escape comes last because it ends the dialog.
  AnswerDialogs({key(VK_NEXT), note([](HWND) {}), key(VK_DOWN),
                 note([](HWND dialog) { PostMessageW(dialog, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0); }),
                 note([](HWND dialog) { // pressed on the text and dragged up
                   // From y 180 up to 80 is 100 pixels of travel, and the check below asks for at
                   // least five lines of it.
                   PostMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 180));
                   PostMessageW(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 80));
                   PostMessageW(dialog, WM_LBUTTONUP, 0, MAKELPARAM(100, 80));
                 }),
                 note([](HWND) {}), key(VK_ESCAPE)});
  ShowText(kHelpText);
  EXPECT_EQ(DialogsLeft(), 0);
  EXPECT_EQ(compat::OpenDialog(), nullptr) << "Escape ended the text dialog";
  EXPECT_EQ(lines[0], 5) << "a page down";
  EXPECT_EQ(lines[1], 6) << "a line down";
  // One notch of the wheel takes the text three lines back, from 6 to 3.
  EXPECT_EQ(lines[2], 3) << "the wheel up";
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_GE(lines[3], lines[2] + 5) << "the text follows the stylus, a line per line height";

  for (WPARAM k : {WPARAM(VK_RETURN), WPARAM(VK_ESCAPE)}) {
    AnswerDialogs({key(k)});
    ShowStatistics(program().prefs, 0);
    EXPECT_EQ(compat::OpenDialog(), nullptr) << "the statistics end on " << k;
  }
  GammonSettings settings = program().prefs.settings, edited = settings;
  // The first answer ticks the box and leaves the dialog open; the second ends it by key. So
  // Escape has a real change to discard, and below Enter has the same change to keep.
  AnswerDialogs({{0, [](HWND dialog) { CheckDlgButton(dialog, 1002, BST_CHECKED); }}, key(VK_ESCAPE)});
  EditSettings(edited);
  EXPECT_EQ(edited, settings) << "Escape is Cancel";
  AnswerDialogs({{0, [](HWND dialog) { CheckDlgButton(dialog, 1002, BST_CHECKED); }}, key(VK_RETURN)});
  EditSettings(edited);
  EXPECT_EQ(edited.humanPlaysBlack, 1) << "Enter is OK";
}

// The help's text box has a vertical scroll bar at its right: its arrows move the text a line,
// the track below the thumb a page, and the thumb moves down the track as the text does.
// The settings' skill buttons are round, its check boxes square.
TEST_F(ProgramTest, TheTextBoxHasAScrollBarAndTheSkillButtonsAreRound) {
  Start();
  Tap(120, 130);
  constexpr int kTextBox = 1013;
  // The box is 4, 4, 142 x 148 dialog units: pixels 6 to 219 across, 6 to 228 down; the bar
  // is the 11 pixels inside its right edge, an arrow square at each end.
  constexpr int kBarX = 212, kUpArrowY = 12, kDownArrowY = 222, kTrackTopY = 19;
  std::vector<int> lines;
  // White at the track's top means that the thumb lies there, so this follows the thumb without
  // measuring its length.
  std::vector<uint32_t> thumbRow; // the pixel at the track's top, each time
  // Takes a point relative to the dialog's window and adds the frame's corner. The screen is drawn
  // afresh first, so the pixel shows the current state.
  auto at = [](HWND dialog, int x, int y) {
    RECT frame{};
    GetWindowRect(dialog, &frame);
    compat::PresentHandheldScreen();
    return compat::HandheldScreenPixels()[size_t((frame.top + y) * kHandheldScreenWidth + frame.left + x)];
  };
  // Press and release are posted together and handled in the dialog's loop, after the callback
  // that posted them has returned.
  auto tap = [](HWND dialog, int x, int y) {
    PostMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(dialog, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  };
  // Records the line and the thumb before tapping, so entry 1 shows the effect of the first tap. A
  // negative x records without a tap.
  auto note = [&](int x, int y) {
    return Answer{0, [&, x, y](HWND dialog) {
                    lines.push_back(compat::DialogItemFirstLine(kTextBox));
                    thumbRow.push_back(at(dialog, kBarX, kTrackTopY) & 0xFFFFFF);
                    if (x >= 0)
                      tap(dialog, x, y);
                  }};
  };
  // Down arrow, then the track at y 200 below the thumb, then the up arrow, then a last look at
  // what that did. The final answer closes the dialog.
  AnswerDialogs({note(kBarX, kDownArrowY), note(kBarX, 200), note(kBarX, kUpArrowY), note(-1, 0),
                 {0, [](HWND dialog) { PostMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 0); }}});
  ShowText(kHelpText);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], 1) << "the down arrow: a line";
  // Compared with the line before the tap and not with a fixed number, so the exact length of a
  // page may vary.
  EXPECT_GT(lines[2], lines[1] + 5) << "the track below the thumb: a page";
  EXPECT_EQ(lines[3], lines[2] - 1) << "the up arrow: a line back";
  EXPECT_EQ(thumbRow[0], 0xFFFFFFu) << "at the top the thumb fills the track's first row";
  EXPECT_NE(thumbRow[2], 0xFFFFFFu) << "a page down, the thumb has moved off it";

  // Starts at 1, which is neither black nor white, so a dialog that never opened would fail the
  // checks.
  uint32_t radioCorner = 1, radioSide = 1, checkCorner = 1;
  AnswerDialogs({{IDCANCEL, [&](HWND dialog) {
                    // "Beginner": 12, 16, 110 x 11 units, its button 11 pixels square at (18, 26);
                    // "Show Destinations": 6, 58, its box at (9, 89).
                    radioCorner = at(dialog, 18, 26) & 0xFFFFFF;
                    // Row 31 is five below the button's top at 26, the middle of its 11 rows,
                    // where a circle touches the left side of its square.
                    radioSide = at(dialog, 18, 31) & 0xFFFFFF;
                    checkCorner = at(dialog, 9, 89) & 0xFFFFFF;
                  }}});
  // A local copy, so the program's own settings stay out of it.
  GammonSettings settings;
  EditSettings(settings);
  EXPECT_EQ(radioCorner, 0xFFFFFFu) << "a radio button has no corners";
  EXPECT_EQ(radioSide, 0u) << "its round edge";
  EXPECT_EQ(checkCorner, 0u) << "a check box is square";
}
