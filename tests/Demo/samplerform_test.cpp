// The shell in the sampler's older form: its 864-byte settings record, its 31-byte seat
// records in saved games, and its own menu tables and commands.
#include "python_check.h"
#include "sampler_sandbox.h"
#include "Demo/shell/shelltextnumbers.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonOptionsPage.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgammonRoomInterface.h"
#include "Demo/shell/util.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "shell/menutables.h"
#include "shell/samplermenutables.h"
#include "shell/savedgamefile.h"
#include "shell/AboutDialog.h"
#include "shell/vokmessagebox.h"
#include "voklib/vokbutton.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokmenubutton.h"
#include "voklib/voktext.h"
#include "win32/input.h"
#include "win32/window.h"
#include "shell/shellglobals.h"
#include "tests/testshell/headless.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
using namespace samplermenu;
const int kMainRoom = 1000;

// A record whose neighbouring fields differ, so that two exchanged or shifted fields show in the
// decoded values. The four one-byte switches run from 1 to 4, and the long tables are marked at
// chosen places, the first and last entry in the case of playersWanted.
GameSettings Distinct() {
  GameSettings s{};
  s.kind = kPersonWithOwnFace;
  // Fifteen characters and the ending zero exactly fill the 16 bytes that the record gives a name.
  std::snprintf(s.name, sizeof s.name, "Fifteen letters");
  std::snprintf(s.faceFile, sizeof s.faceFile, "face07.fac");
  s.builtInFace = -7;
  s.animationsOn = 1, s.soundEffectsOn = 2, s.speechOn = 3, s.speed = 4, s.attitude = 9;
  s.samplerValue = 2.5;
  s.playersWanted[0] = 2, s.playersWanted[255] = 4;
  s.preferredOpponent[1] = 7;
  s.musicOn = 1;
  s.musicChoice = -1;
  s.showGettingStarted[4] = 1;
  s.cardBack = 3100361, s.cardFront = 2800, s.background = -1;
  // These eight bytes have no ending zero: the field is raw data and is carried whole, not as a
  // string.
  std::memcpy(s.reserved, "RESERVED", 8);
  return s;
}

// The stream is a temporary that closes at the end of its statement, so the whole file is on disk
// before Python opens it by the returned path.
std::string WriteTemporary(const std::filesystem::path &folder, const std::string &name, const uint8_t *bytes,
                           size_t size) {
  const std::string path = (folder / name).string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes), static_cast<std::streamsize>(size));
  return path;
}

// Python's struct module serves as a second, independent reader of the layout, so an error made
// alike in the encoder and the decoder still shows.
TEST(SamplerSettingsRecord, FieldsLieWherePythonsStructReadsThem) {
  uint8_t bytes[kSamplerGameSettingsBytes];
  EncodeSamplerGameSettings(Distinct(), bytes);
  const auto folder = NewTemporaryTestFolder("vok-samplersettings-");
  const std::string path = WriteTemporary(folder, "record.bin", bytes, sizeof bytes);
  // The '<' turns off struct's own alignment, so gaps are spelled out as 2x and 4x. Adding up the
  // fields puts the name at 4, the face file at 20, the double at 56, attitude at 64, musicChoice
  // at 580 and the reserved bytes at 856, which ends the record at 864.
  const std::string out = RunPython(
      "import struct\n"
      "f = '<I16s28si4BdB256s256sB2xi256s3i4x8s'\n"
      "assert struct.calcsize(f) == 864\n"
      "v = struct.unpack(f, open('" + path + "', 'rb').read())\n"
      "txt = lambda b: b.split(b'\\0')[0].decode()\n"
      "print(v[0], txt(v[1]), txt(v[2]), v[3], v[4:8], v[8], v[9], v[10][0], v[10][255], v[11][1], v[12], v[13],\n"
      "      v[14][4], v[15:18], v[18])\n",
      folder.string());
  EXPECT_EQ(out, "3 Fifteen letters face07.fac -7 (1, 2, 3, 4) 2.5 9 2 4 7 1 -1 1 (3100361, 2800, -1) b'RESERVED'\n");

  // The comparison covers the whole record, gaps included, so the bytes at 578 and 852 that belong
  // to no field must also come out the same from both encodings.
  GameSettings back;
  DecodeSamplerGameSettings(bytes, back);
  uint8_t again[kSamplerGameSettingsBytes];
  EncodeSamplerGameSettings(back, again);
  EXPECT_EQ(std::memcmp(bytes, again, sizeof bytes), 0) << "read and written again unchanged";
  std::filesystem::remove_all(folder);
}

TEST(SamplerSettingsRecord, NamesAreCutToFifteenAndEndWithinTheirField) {
  GameSettings s = Distinct();
  std::snprintf(s.name, sizeof s.name, "A name of twenty one");
  uint8_t bytes[kSamplerGameSettingsBytes];
  EncodeSamplerGameSettings(s, bytes);
  // The name field is bytes 4 to 19. Fifteen of the twenty characters fit, which leaves byte 19
  // for the ending zero.
  EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes + 4)), "A name of twent");
  EXPECT_EQ(bytes[19], 0) << "ended";

  // With 16 letters and no zero, a plain string read from byte 4 would go on into "face07.fac" at
  // byte 20. The decoder has to stop at 15 letters and still find the face file at its own place.
  std::memset(bytes + 4, 'x', 16); // an unended name runs into the face file
  GameSettings back;
  DecodeSamplerGameSettings(bytes, back);
  EXPECT_EQ(std::string(back.name), std::string(15, 'x'));
  EXPECT_EQ(std::string(back.faceFile), "face07.fac");
}

// A seat is one byte of kind, one of character, 16 of name and 13 of file, 31 in all. The test
// checks the size, reads the seats with Python, decodes them again and then damages them one byte
// at a time.
TEST(SamplerSeatRecord, SeatsTakeThirtyOneBytesAndReadBackOrAreRefused) {
  SavedGame game;
  game.gameId = 1;
  std::snprintf(game.name, sizeof game.name, "Close one");
  game.seats.resize(2);
  game.seats[0].kind = kPerson;
  game.seats[0].characterId = -1;
  std::snprintf(game.seats[0].name, sizeof game.seats[0].name, "Ann");
  std::snprintf(game.seats[0].file, sizeof game.seats[0].file, "user12.log");
  game.seats[1].kind = kComputerPlayer;
  game.seats[1].characterId = 9;
  std::snprintf(game.seats[1].name, sizeof game.seats[1].name, "Juno Marsh");
  game.block = {1, 2, 3};
  game.blob = {9, 8};
  const std::vector<uint8_t> bytes = EncodeSavedGame(game, ShellForm::kSampler);
  // After the header and two seats, the block and the blob each take four bytes besides their own
  // three and two.
  ASSERT_EQ(bytes.size(), savedgame::kHeaderBytes + 2 * 31 + 4 + 3 + 4 + 2);

  const auto folder = NewTemporaryTestFolder("vok-samplerseats-");
  const std::string path =
      WriteTemporary(folder, "seats.bin", bytes.data() + savedgame::kHeaderBytes, 2 * savedgame::kSamplerSeatBytes);
  const std::string out = RunPython("import struct\n"
                                    "b = open('" + path + "', 'rb').read()\n"
                                    "for k, c, n, f in struct.iter_unpack('<BB16s13s', b):\n"
                                    "    print(k, c, n.split(b'\\0')[0].decode(), f.split(b'\\0')[0].decode())\n",
                                    folder.string());
  // Character -1 is stored as the byte 255 and must come back as -1 below. The space before the
  // last line's end is print's separator in front of the computer player's empty file name.
  EXPECT_EQ(out, "2 255 Ann user12.log\n1 9 Juno Marsh \n");
  std::filesystem::remove_all(folder);

  SavedGame back;
  ASSERT_TRUE(DecodeSavedGame(bytes.data(), bytes.size(), 2, back, ShellForm::kSampler));
  EXPECT_EQ(back.seats[0].characterId, -1);
  EXPECT_STREQ(back.seats[0].file, "user12.log");
  EXPECT_EQ(back.seats[1].characterId, 9);
  EXPECT_STREQ(back.seats[1].name, "Juno Marsh");
  EXPECT_EQ(back.blob, game.blob);

  struct Damage {
    size_t at;
    uint8_t value;
    const char *what;
  };
  // Offsets count from the first seat. 0 is its kind, 31 + 1 is the second seat's character, and
  // 18 is the first letter of the first seat's file (2 + 16), which turns "user12.log" into
  // "xser12.log".
  const Damage damages[] = {{0, 4, "a kind above 3"},
                            {31 + 1, 33, "a character past 32"},
                            {18, 'x', "a person's file that is no player file"}};
  for (const Damage &d : damages) {
    // Each damage goes into a fresh copy, so a refusal can be put down to that one byte. Decoding
    // the header alone already has to refuse it.
    std::vector<uint8_t> damaged = bytes;
    damaged[savedgame::kHeaderBytes + d.at] = d.value;
    EXPECT_FALSE(DecodeSavedGameHeader(damaged.data(), damaged.size(), 2, back, ShellForm::kSampler)) << d.what;
  }
  // The 5 bytes kept after the seats are the block's four leading bytes and one of its three data
  // bytes, so the data ends in the middle of the block.
  EXPECT_FALSE(DecodeSavedGame(bytes.data(), savedgame::kHeaderBytes + 2 * 31 + 5, 2, back, ShellForm::kSampler))
      << "a cut block";
}

// Runs the whole program with a signed-in player for each test and waits for the main screen. The
// player's file gets the fixed name user0.log, which the player file test opens again by that
// name.
class SamplerFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ann");
    ASSERT_TRUE(program_.shell()->GetMainPlayer()->SetFileName("user0.log"));
    ASSERT_TRUE(program_.shell()->GetMainPlayer()->Write());
    program_.RunUntilRoom(kMainRoom);
  }
  // Goes to a room and allows it 60 frames to come up. A failed ASSERT here leaves Enter alone,
  // not the test that called it, so a test carries on after the reported failure.
  void Enter(int room) {
    program_.shell()->NewRoom(room);
    program_.RunUntilRoom(room, 60);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), room);
  }
  // Opens a menu, takes the ids of its items in shown order and closes it, with two frames for the
  // closing before another menu is opened. A bar has the id -2. A menu that does not open gives an
  // empty list, the same as one without items.
  std::vector<int> Items(int menuId) {
    std::vector<int> ids;
    if (vokMenu *menu = gCurrentShellRoom->OpenMenu(menuId, 0, 0, 0, nullptr, false)) {
      for (int i = 0; i < menu->GetItemCount(); ++i)
        ids.push_back(menu->GetItemAt(i)->GetItemId());
      menu->Close();
      program_.RunFrames(2);
    }
    return ids;
  }
  SamplerSandbox program_;
};

TEST_F(SamplerFormTest, ThePlayerFileBeginsWithTheSmallerRecordAndReadsBack) {
  Player *me = program_.shell()->GetMainPlayer();
  me->GetSettings()->attitude = 12;
  me->GetSettings()->samplerValue = 0.75;
  ASSERT_TRUE(me->Write());
  std::ifstream in(program_.ProgramFolder() / "user0.log", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Guards the reads below: a four-byte length and 864 bytes of settings, then a four-byte length
  // and 48 bytes more, 920 in all.
  ASSERT_GE(bytes.size(), 4u + 864 + 4 + 48);
  // The length is put together from its lowest byte up, so the check does not hang on the byte
  // order of the machine that runs it. The record starts at 4, and its own first four bytes are
  // the kind, which is why the name is found at 4 + 4.
  EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24, 864);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes.data() + 4 + 4)), "Ann");
  EXPECT_EQ(bytes[4 + 64], 12) << "attitude at 64";
  EXPECT_EQ(bytes[4 + 864] | bytes[4 + 864 + 1] << 8, 48) << "the casino block follows";

  // A second player reads the file, so the values compared come from disk and not from the first
  // player's memory. The test owns this player and deletes it.
  Player *again = program_.shell()->NewPlayer();
  ASSERT_TRUE(again->Read("user0.log"));
  EXPECT_STREQ(again->GetSettings()->name, "Ann");
  EXPECT_EQ(again->GetSettings()->attitude, 12);
  EXPECT_EQ(again->GetSettings()->samplerValue, 0.75);
  delete again;
  EXPECT_FALSE(std::filesystem::exists(program_.ProgramFolder() / "user0.log.damaged")) << "read cleanly";
}

TEST_F(SamplerFormTest, TheScreensMenusAreTheSamplersWithItsChanges) {
  EXPECT_EQ(Items(kFileMenu), (std::vector<int>{kExit})) << "no sign-in, statistics or bar";
  EXPECT_EQ(Items(kHelpMenu), (std::vector<int>{kProductHelp, -2, kWebLink, kAbout}))
      << "the web link in place of the wizard and the credits";
  EXPECT_EQ(Items(kOptionsMenu), (std::vector<int>{kEnvironment, -2, kFullScreen}));
  EXPECT_EQ(Items(kGamesMenu), (std::vector<int>{kInternetGames, -2, kFaceTool, -2, 3305000,
                                                 BackgammonRoomInterface::kBaseNumber, 3103000, 3014000, 3208000}))
      << "the five samples by name, Anagrams no demonstration";
}

// Both games are compared with one expected list. For Hearts the card item goes in at index 1,
// between the environment item and the first bar, and the rest keeps its order.
TEST_F(SamplerFormTest, OnlyHeartsOffersTheCardDesignsInItsOptionsMenu) {
  const std::vector<int> plain{kEnvironment, -2, kFullScreen, -2, kGamePlayers, kGameSettings};
  Enter(DemoShell::kBackgammon);
  std::vector<int> bar;
  for (int i = 0; i < gCurrentShellRoom->GetMenuBarSize(); ++i)
    bar.push_back(gCurrentShellRoom->GetMenuBarButton(i)->GetMenuId());
  EXPECT_EQ(bar, (std::vector<int>{kGameFileMenu, kGameGamesMenu, kGameOptionsMenu, BackgammonRoomInterface::kGameMenu,
                                   kGameHelpMenu}))
      << "Backgammon's own button after Options";
  EXPECT_EQ(Items(kGameOptionsMenu), plain);
  EXPECT_EQ(Items(kGameFileMenu), (std::vector<int>{kNew, kSave, kRestore, -2, kExit}));
  Enter(DemoShell::kHearts);
  std::vector<int> hearts = plain;
  hearts.insert(hearts.begin() + 1, kCards);
  EXPECT_EQ(Items(kGameOptionsMenu), hearts);
}

// The rooms that the two sweeps below go through: the main screen, the games, the casino floor and
// the casino about screen. A room added here is covered by both.
const int kEveryRoom[] = {kMainRoom,          DemoShell::kAnagrams,    DemoShell::kBackgammon,
                          DemoShell::kHearts, DemoShell::kRavuroZuziv, DemoShell::kVideoPoker,
                          DemoShell::kCasinoFloor, DemoShell::kCasinoAbout};

// Rooms take items out of the shell's menus and the shell adds its own: what shows of
// every menu of every room's bar neither begins nor ends with a bar nor shows two in a row.
TEST_F(SamplerFormTest, NoMenuOfAnyRoomBeginsOrEndsWithABarOrShowsTwoInARow) {
  for (int room : kEveryRoom) {
    Enter(room);
    std::vector<int> menus;
    // The ids are gathered before any menu opens, because Items runs frames and the bar is then no
    // longer being walked.
    for (int i = 0; i < gCurrentShellRoom->GetMenuBarSize(); ++i)
      menus.push_back(gCurrentShellRoom->GetMenuBarButton(i)->GetMenuId());
    ASSERT_FALSE(menus.empty()) << "room " << room;
    for (int menuId : menus) {
      const std::vector<int> items = Items(menuId);
      SCOPED_TRACE("room " + std::to_string(room) + ", menu " + std::to_string(menuId));
      // An empty list has to stop the test here, since front and back are undefined on an empty
      // vector.
      ASSERT_FALSE(items.empty());
      EXPECT_NE(items.front(), -2) << "begins with a bar";
      EXPECT_NE(items.back(), -2) << "ends with a bar";
      // Finds the first pair of neighbours that are both bars. Ids 5, -2, 7, -2, 9 give end and
      // pass, while 5, -2, -2, 9 stop at the second entry and fail.
      EXPECT_EQ(std::adjacent_find(items.begin(), items.end(), [](int a, int b) { return a == -2 && b == -2; }),
                items.end())
          << "two bars in a row";
    }
  }
}

// Every shortcut text of every room's menus, right-aligned, ends 10 pixels inside its item's
// right edge, clear of the frame, and begins after the label's end (left margin 10).
TEST_F(SamplerFormTest, EveryShortcutOfEveryRoomsMenusStandsInsideItsItemAfterTheLabel) {
  int shortcuts = 0;
  for (int room : kEveryRoom) {
    Enter(room);
    for (int b = 0; b < gCurrentShellRoom->GetMenuBarSize(); ++b) {
      const int menuId = gCurrentShellRoom->GetMenuBarButton(b)->GetMenuId();
      vokMenu *menu = gCurrentShellRoom->OpenMenu(menuId, 0, 0, 0, nullptr, false);
      ASSERT_NE(menu, nullptr) << "room " << room << ", menu " << menuId;
      for (int i = 0; i < menu->GetItemCount(); ++i) {
        vokMenuItem *item = menu->GetItemAt(i);
        const vokText *shortcut = item->GetShortcutText(), *label = item->GetLabel();
        // Bars and items without a shortcut are passed over. The null checks stand before the text
        // is read, so their order matters.
        if (item->IsSeparator() || !label || !shortcut || !*shortcut->GetText())
          continue;
        SCOPED_TRACE("room " + std::to_string(room) + ", " + label->GetText() + " " + shortcut->GetText());
        ++shortcuts;
        // The shortcut's box ends at its left plus its width. The text is right-aligned, so it
        // begins at that end less its single-line width: with an end at 190 and a width of 60 it
        // begins at 130, and a label ending at 110 is clear of it.
        const int end = shortcut->GetLeft() + shortcut->GetTextWidth();
        EXPECT_EQ(end, item->GetRect().right - 10);
        EXPECT_GT(end - shortcut->GetSingleLineWidth(), label->GetLeft() + 10 + label->GetSingleLineWidth());
      }
      menu->Close();
      program_.RunFrames(2);
    }
  }
  // Without this count the test would also pass if the loop had skipped each item and compared
  // nothing.
  EXPECT_GT(shortcuts, 0) << "Full screen shows Alt+Enter";
}

// The floor drops its game's pages with the bar before them; Video Poker drops getting
// started, whose bar then leads nothing, and puts the tutor's two items at the end with no
// bar of their own.
TEST_F(SamplerFormTest, TheFloorAndVideoPokerMenusKeepTheBarsBetweenTheirItems) {
  Enter(DemoShell::kCasinoFloor);
  EXPECT_EQ(Items(kGameOptionsMenu), (std::vector<int>{kEnvironment, -2, kFullScreen}));
  // The separators are placed after commands these menus lack (3207012, the set-up wizard),
  // so they are not added; About goes where the separator's id places it, at the end.
  EXPECT_EQ(Items(kGameFileMenu), (std::vector<int>{kExit}));
  EXPECT_EQ(Items(kGameHelpMenu), (std::vector<int>{kProductHelp, kAbout}));
  Enter(DemoShell::kVideoPoker);
  EXPECT_EQ(Items(kGameHelpMenu),
            (std::vector<int>{kGameRules, kProductHelp, DemoShell::kAdviceCommand, DemoShell::kTutorialCommand}));
}

// The casino about screen is no game: it carries the screens' bar, trimmed, finds its two
// slide views, and none of its items opens an empty dialog or reports an assertion.
TEST_F(SamplerFormTest, TheAboutScreenCarriesTheScreensMenusAndEachItemWorks) {
  Enter(DemoShell::kCasinoAbout);
  std::vector<int> bar;
  for (int i = 0; i < gCurrentShellRoom->GetMenuBarSize(); ++i)
    bar.push_back(gCurrentShellRoom->GetMenuBarButton(i)->GetMenuId());
  ASSERT_EQ(bar, (std::vector<int>{kFileMenu, kGamesMenu, kOptionsMenu, kHelpMenu}));
  EXPECT_EQ(Items(kFileMenu), (std::vector<int>{kExit}));
  EXPECT_EQ(Items(kOptionsMenu), (std::vector<int>{kEnvironment, -2, kFullScreen}));
  EXPECT_EQ(Items(kHelpMenu), (std::vector<int>{kProductHelp, -2, kAbout})) << "no wizard, credits or web link";
  // DebugLines holds what was written since the sandbox was made, so a failed load during start-up
  // or on the main screen is caught here as well.
  for (const std::string &line : program_.DebugLines())
    EXPECT_EQ(line.find("failed to load"), std::string::npos) << line;

  int chosen = 0;
  for (int menuId : bar)
    for (int command : Items(menuId)) {
      // Game commands such as 3305000 lie above this limit. The internet games and face tool
      // commands lie below it and are tried, as they leave this screen in place.
      if (command == -2 || command >= 3000000) // a bar, or a game that leaves the screen
        continue;
      SCOPED_TRACE("command " + std::to_string(command));
      compat::ScriptMessageBoxAnswers({IDNO, IDOK}); // stay when asked to quit; help's box
      vokMenu *menu = gCurrentShellRoom->OpenMenu(menuId, 0, 0, 0, nullptr, false);
      ASSERT_NE(menu, nullptr);
      ASSERT_NE(menu->GetItem(command), nullptr);
      menu->GetItem(command)->DoClick();
      program_.RunFrames(2);
      ++chosen;
      EXPECT_EQ(gSettingsDialog, nullptr) << "the settings dialog has no page here";
      EXPECT_EQ(program_.shell()->GetCurrentRoomNum(), DemoShell::kCasinoAbout);
      auto *room = dynamic_cast<Room *>(gCurrentShellRoom);
      ASSERT_NE(room, nullptr);
      // The loop does not track which dialog a command opened, so it asks for all three to close
      // before the next menu is opened.
      room->CloseEnvironmentDialog();
      room->CloseAbout();
      room->CloseKelvoDialog();
      program_.RunFrames(2);
    }
  // One item from the file menu and two each from the games, options and help menus. The count
  // shows that the skip above has not swallowed a command unseen.
  EXPECT_EQ(chosen, 7) << "exit, internet games, face tool, environment, full screen, help, about";
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

// Backgammon's seat colour lists name the collection's Brown and White items: the players
// page offers both, and the colour chosen there is the one the seat plays.
TEST_F(SamplerFormTest, BackgammonsColourListsOfferBrownAndWhiteAndTheChoicePlays) {
  using namespace backgammon::page;
  Enter(DemoShell::kBackgammon);
  auto *room = dynamic_cast<BackgammonRoom *>(gCurrentShellRoom);
  ASSERT_NE(room, nullptr);
  ASSERT_NE(room->theGame, nullptr);
  ASSERT_EQ(room->theGame->ShownColour(0), 0) << "seat 0 starts brown";
  vokMenu *options = gCurrentShellRoom->OpenMenu(kGameOptionsMenu, 0, 0, 0, nullptr, false);
  ASSERT_NE(options, nullptr);
  ASSERT_NE(options->GetItem(kGamePlayers), nullptr);
  options->GetItem(kGamePlayers)->DoClick();
  program_.RunFrames(2);
  ASSERT_NE(gSettingsDialog, nullptr);
  // These buttons belong to the settings dialog, so they are used while it is open and not after
  // OK has closed it.
  vokDropListButton *lists[2] = {};
  for (int seat = 0; seat < 2; ++seat) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    // A page's controls are numbered from kFirstGameId, with one colour list for each seat next to
    // the other. The menus that the lists open are numbered separately, from the room's base
    // number plus 6.
    lists[seat] = gSettingsDialog->GetDropListButton(SettingsDialog::kFirstGameId + kColourList + seat);
    ASSERT_NE(lists[seat], nullptr);
    EXPECT_STREQ(lists[seat]->GetLabelText(), seat == 0 ? "Brown" : "White");
    lists[seat]->DoClick();
    vokMenu *list = gCurrentShellRoom->FindMenu(BackgammonRoomInterface::kBaseNumber + 6 + seat);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(gCurrentShellRoom->IsMenuOpen(BackgammonRoomInterface::kBaseNumber + 6 + seat));
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemAt(0)->GetItemId(), kBrown);
    EXPECT_STREQ(list->GetItemAt(0)->GetLabelText(), "Brown");
    EXPECT_EQ(list->GetItemAt(1)->GetItemId(), kWhite);
    EXPECT_STREQ(list->GetItemAt(1)->GetLabelText(), "White");
    lists[seat]->DoClick(); // closed again without a choice
    EXPECT_FALSE(gCurrentShellRoom->IsMenuOpen(BackgammonRoomInterface::kBaseNumber + 6 + seat));
  }
  // The same button opens the list again after the loop closed it, and this time White is chosen.
  // One frame later both labels are read, because the two seats cannot share a colour and the
  // choice for seat 0 also changes seat 1.
  lists[0]->DoClick();
  vokMenu *seat0 = gCurrentShellRoom->FindMenu(BackgammonRoomInterface::kBaseNumber + 6);
  ASSERT_NE(seat0, nullptr);
  ASSERT_NE(seat0->GetItem(kWhite), nullptr);
  seat0->GetItem(kWhite)->DoClick();
  program_.RunFrames(1);
  EXPECT_STREQ(lists[0]->GetLabelText(), "White");
  EXPECT_STREQ(lists[1]->GetLabelText(), "Brown") << "the other seat follows";
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(2);
  EXPECT_EQ(gSettingsDialog, nullptr);
  // ShownColour gives 0 for brown and 1 for white. It is read after OK and two frames, when the
  // dialog is gone and the choice has reached the game.
  EXPECT_EQ(room->theGame->ShownColour(0), 1) << "seat 0 plays white";
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

TEST_F(SamplerFormTest, TheSeatMenusOfferTheSamplersThreeCharacters) {
  Enter(DemoShell::kBackgammon);
  EXPECT_EQ(Items(5000), (std::vector<int>{kClearSeat, -2, kRealPerson, -2, 100049, 100050, 100055}));
  EXPECT_EQ(program_.shell()->GetCharacterOfCommand(100055), 9);
  EXPECT_EQ(program_.shell()->GetCharacterOfCommand(100071), -1) << "past the last character";
}

TEST_F(SamplerFormTest, InternetGamesSaysTheSamplerHasNone) {
  compat::ScriptMessageBoxAnswers({IDOK});
  gCurrentShellRoom->HandleMenuCommand(kInternetGames, kGamesMenu);
  // The box has already been shown and answered when HandleMenuCommand returns, so its record is
  // read without running a frame.
  const std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, GetStringById(3300008));
  EXPECT_EQ(boxes[0].caption, GetStringById(3300009));
  // The low four bits of the type choose the buttons, and icon flags lie above them. A type of
  // 0x40, an information icon with OK, gives 0 after the mask, which is MB_OK.
  EXPECT_EQ(boxes[0].type & 0xFu, static_cast<UINT>(MB_OK)) << "OK only";
}

TEST_F(SamplerFormTest, TheSamplersCommandsLeadToTheirRooms) {
  struct Case {
    int command, room;
  };
  // Each command starts from Backgammon again, so a command that does nothing leaves the shell
  // there and fails instead of passing on the room reached by the one before.
  for (const Case c : {Case{samplermenu::kMainScreen, 1000}, Case{kCredits, 1002}, Case{kSyncViewer, 1004}}) {
    Enter(DemoShell::kBackgammon);
    gCurrentShellRoom->HandleMenuCommand(c.command, kGameGamesMenu);
    program_.RunUntilRoom(c.room, 60);
    EXPECT_EQ(program_.shell()->GetCurrentRoomNum(), c.room) << c.command;
  }
}

TEST_F(SamplerFormTest, TheDialogsTakeTheSamplersPicturesAndNumberedTexts) {
  gCurrentShellRoom->HandleMenuCommand(kAbout, kHelpMenu);
  vokPlane *about = gShell->GetModalPlane();
  ASSERT_NE(dynamic_cast<AboutDialog *>(about), nullptr);
  EXPECT_EQ(about->GetPicture(), 3300243);
  EXPECT_STREQ(about->GetText(0)->GetText(), "About Gamesampler Games");
  EXPECT_STREQ(about->GetText(2)->GetText(), GetStringById(2));
  EXPECT_STREQ(about->GetText(3)->GetText(), GetStringById(3));
  EXPECT_STREQ(about->GetButton(0)->GetLabelText(), GetStringById(5));
  // The picture is taken from the frame buffer, so a frame has to draw the dialog first.
  program_.RunFrames(1);
  program_.SavePicture("sampler-about-box");
  gCurrentShellRoom->CloseAbout();
  program_.RunFrames(2);

  vokMessageBox box(true, nullptr);
  // Run does not return until the box is answered, so the keys must already be waiting when it
  // starts. Return takes the first button, which is Yes here. The box is a local object, so its
  // picture, labels and answer can still be read afterwards.
  compat::InjectKey(nullptr, VK_RETURN, true);
  compat::InjectKey(nullptr, VK_RETURN, false);
  box.Run("Caption", "Two buttons", MB_YESNO, -1);
  EXPECT_EQ(box.GetPicture(), 3300224);
  EXPECT_STREQ(box.GetButton(0)->GetLabelText(), GetStringById(19));
  EXPECT_STREQ(box.GetButton(1)->GetLabelText(), GetStringById(20));
  EXPECT_EQ(box.GetAnswer(), IDYES);
}

// Whatever picture is asked, the sampler's box shows its own, with its texts at fixed
// places and sizes; the buttons stand by the picture's size.
TEST_F(SamplerFormTest, TheMessageBoxHasItsFixedLayout) {
  for (int asked : {-1, 3000224, 3300243}) {
    vokMessageBox box(true, nullptr);
    // Escape answers with Cancel, so this also covers the second button's answer, next to the
    // Return key in the test above.
    compat::InjectKey(nullptr, VK_ESCAPE, true);
    compat::InjectKey(nullptr, VK_ESCAPE, false);
    box.Run("A caption", "A longer message that wraps over more than one line of the box", MB_OKCANCEL, asked);
    EXPECT_EQ(box.GetPicture(), 3300224) << asked;
    EXPECT_EQ(box.GetAnswer(), IDCANCEL) << asked;
    const vokText *caption = box.GetText(0), *message = box.GetText(1);
    ASSERT_TRUE(caption && message);
    // The caption covers 3 to 28 from the top and the message 30 to 130, so the two do not
    // overlap.
    EXPECT_EQ(caption->GetLeft(), 3);
    EXPECT_EQ(caption->GetTop(), 3);
    EXPECT_EQ(caption->GetTextWidth(), 251);
    EXPECT_EQ(caption->GetTextHeight(), 25);
    EXPECT_EQ(message->GetLeft(), 13);
    EXPECT_EQ(message->GetTop(), 30);
    EXPECT_EQ(message->GetTextWidth(), 230);
    EXPECT_EQ(message->GetTextHeight(), 100);
    const vokButton *first = box.GetButton(0), *second = box.GetButton(1);
    ASSERT_TRUE(first && second);
    // The buttons are placed from the box's size: the first ends 13 pixels above the bottom edge,
    // and the second begins 5 pixels right of the middle, at 135 in a box 260 wide.
    EXPECT_EQ(first->GetY(), box.GetHeight() - first->GetHeight() - 13);
    EXPECT_EQ(second->GetX(), box.GetWidth() / 2 + 5);
    EXPECT_STREQ(first->GetLabelText(), GetStringById(5));
    EXPECT_STREQ(second->GetLabelText(), GetStringById(6));
    // One picture is enough, as the checks above demand the same layout whatever was asked, and
    // further rounds would write over the same file name.
    if (asked == -1) {
      program_.RunFrames(1);
      program_.SavePicture("sampler-message-box");
    }
  }
}

TEST_F(SamplerFormTest, AShellTextThatBeginsWithANumberKeepsItsKeysNumber) {
  EXPECT_STREQ(GetStringById(ShellTextNumber("SID_BACKGAMMON_MENU_2DOUBLES")), "2 doubles");
  EXPECT_STREQ(GetStringById(2), "Copyright 2026") << "the sampler's own text 2 is not overwritten";
  EXPECT_STREQ(GetStringById(1), "?");
}

// Walks the sampler's table to its end record, whose command is -1, and looks up each label. Text
// 1, the "?", stands for a missing text here, so a label that gives it counts as a failure.
TEST_F(SamplerFormTest, EveryItemOfTheTablesHasItsText) {
  const std::string missing = GetStringById(1);
  int items = 0;
  for (const MenuItemRecord *r = SamplerMenuItems(); r->command != -1; ++r) {
    if (r->command == -2)
      continue;
    ++items;
    // Label keys in this table are decimal ids kept as text. A key that is no number would become
    // 0 in atol.
    const std::string text = GetStringById(static_cast<uint32_t>(std::atol(r->labelKey)));
    EXPECT_TRUE(!text.empty() && text != missing) << r->command << " text " << r->labelKey;
  }
  // Pins the table's length, so an item that is dropped or added shows here even if its text is in
  // order.
  EXPECT_EQ(items, 73) << "75 records with the separator and the end";
  const MenuItemRecord *separator = FindMenuItemRecord(SamplerMenuItems(), -2);
  ASSERT_NE(separator, nullptr);
  EXPECT_STREQ(program_.shell()->GetString(separator->labelKey), "") << "a separator shows no text";
}
} // namespace
