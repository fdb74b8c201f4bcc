// Dedudu Rudoz played whole in Gamehall headless, in a shell whose registry has an entry for
// game 20 (player files then keep its block and the shell loads its table 3020000): solo
// and challenge games by a player who remembers every face seen, to the showdown; the
// peek and blackout rounds; saves mid-round and during a removal; damaged saves refused;
// the options page and the statistics page. Pictures go to build/test-pictures/memory-*.png.
#include "mahjong/MJMemoryDisplay.h"
#include "mahjong/MJMemoryGame.h"
#include "mahjong/MJMemoryMessageDisplay.h"
#include "mahjong/MJMemoryPlayerDisplay.h"
#include "mahjong/MJMemoryRemoveMatchScript.h"
#include "mahjong/MJMemoryRoom.h"
#include "mahjong/MJMemoryRoomInterface.h"
#include "mahjong/MJMemoryShowdownDialog.h"
#include "mahjong/MJMemoryTileDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongSettingsHelpText.h"
#include "mahjong/rules/MJMemoryState.h"
#include "mahjong/rules/MemoryTilesSettings.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {
// Plays the tile-matching game through the window with a simulated player who knows only what the
// screen has shown. LookAtBoard notes the faces that are up, PlayTurn picks two tiles from those
// notes, and PlayToShowdown repeats turns until the showdown dialog opens. The fixture first
// installs a shell that knows game 20, since the program builds its shell while starting. Other
// tests save and restore at chosen moments or work the options and statistics pages, reading
// results from the state, the display and each seat's settings block.
const int kGameId = 20;
MJMemoryRoomInterface gMemoryDescriptor;

// Gamehall with a registry entry for Dedudu Rudoz.
class MemoryShell : public SandboxShell {
public:
  RoomInterface *GetRoomInterface(int gameId) override {
    if (gameId == kGameId)
      return &gMemoryDescriptor;
    return gameId < BoardShell::GetNumberOfGames() ? BoardShell::GetRoomInterface(gameId) : nullptr;
  }
  // A count, not the highest id: 21 makes 20 the last valid one.
  int GetNumberOfGames() override { return kGameId + 1; }
};

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }
MJMemoryState &State() { return *gMahjong.memoryState; }
MJMemoryDisplay &Display() { return *gMahjong.memoryDisplay; }

class MemoryInGamehall : public ::testing::Test {
protected:
  // makeShell has to be set before Start, which would otherwise build the usual shell without game
  // 20.
  void SetUp() override {
    GamehallSandbox::makeShell = [] { return static_cast<SandboxShell *>(new MemoryShell); };
    program_.Start();
    program_.SignInMainPlayer("Ada");
    program_.shell()->NewRoom(1000);
    program_.RunFrames(3);
  }
  // makeShell is static and outlives the fixture; left set, it would give this shell to later
  // tests in the same program.
  void TearDown() override { GamehallSandbox::makeShell = nullptr; }

  uint8_t *Block(int seat = 0) { return program_.shell()->GetSeatPlayer(seat)->GetGameSettings(kGameId); }
  // Hands out a decoded copy. A change to it has no effect until SetOptions writes it back to the
  // block of seat 0.
  MemoryTilesSettings Options() { return ReadMemorySettings(Block()); }
  void SetOptions(const MemoryTilesSettings &o) { WriteMemorySettings(o, Block()); }
  void SetAnimations(bool on) { program_.shell()->GetMainPlayer()->GetSettings()->animationsOn = on; }
  void SeatSecond() {
    SeatPerson(*program_.shell()->GetSeatPlayer(1), 1, "Bea");
  }

  bool RunUntil(const std::function<bool()> &done, int limit = 4000) {
    for (int i = 0; i < limit; ++i) {
      if (done())
        return true;
      program_.RunFrames(1);
    }
    return done();
  }
  bool Waiting() { return gMahjong.memoryState && State().GetPhase() == 2 && !gMahjong.memoryGame->IsBusy(); }

  // Unlike a wait for play, this returns after two frames, so a test can still watch the
  // announcement and the peek that open a round. Callers that want to click wait for Waiting
  // themselves.
  void Enter(int option) {
    program_.shell()->StartGame(kGameId, option);
    program_.RunFrames(2);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kGameId);
    ASSERT_NE(dynamic_cast<MJMemoryRoom *>(program_.shell()->GetCurrentGameRoom()), nullptr);
  }

  // The tiles face up on the screen, remembered by cell; a new round's board is new.
  void LookAtBoard() {
    // The same cells hold other faces in a new round, so notes from the old one would lead the
    // player to wrong pairs.
    if (State().GetRound() != seenRound_)
      seen_.clear(), seenRound_ = State().GetRound();
    for (int n = 0; n < MJMemoryDisplay::kTiles; ++n) {
      const MJMemoryTileDisplay *tile = Display().GetTile(n);
      if (!tile || tile->IsHidden() || tile->GetColumn() < 0)
        continue;
      // Only tiles showing one of these two views are noted, so the player learns nothing from the
      // state that the screen does not show. Cels count from 0 and faces from 1, hence the + 1.
      if (tile->GetView() == 2061 || tile->GetView() == 1043)
        seen_[{tile->GetColumn(), tile->GetRow()}] = tile->GetCel() + 1;
    }
  }
  // Clicks the middle of the tile and looks at the board after one frame, so that a face turned up
  // is noted before the game can turn it down again.
  void Click(int x, int y) {
    const MJMemoryTileDisplay *tile = Display().FindTile({x, y});
    ASSERT_NE(tile, nullptr) << x << "," << y;
    InjectClick(Handle(), tile->GetLeft() + tile->GetWidth() / 2, tile->GetTop() + tile->GetHeight() / 2);
    program_.RunFrames(1);
    LookAtBoard();
  }
  // The notes keep removed tiles, so a remembered partner must pass this test before it is
  // clicked.
  bool Left(std::pair<int, int> c) { return !State().IsTileRemoved(c.first, c.second); }
  // One turn of a player who remembers every face seen: a known pair if there is one, else
  // an unknown tile, then its known partner or another unknown tile.
  void PlayTurn() {
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < State().GetRows(); ++y)
      for (int x = 0; x < State().GetColumns(); ++x)
        if (!State().IsTileRemoved(x, y))
          cells.push_back({x, y});
    // The count test stands before seen_[c], because the map's index operator would add an entry
    // with face 0 for a cell never seen. Faces are compared with FacesMatch, the game's own rule,
    // and {-1, -1} means that no partner is known.
    auto partnerOf = [&](std::pair<int, int> c) -> std::pair<int, int> {
      for (auto &[other, face] : seen_)
        if (other != c && Left(other) && seen_.count(c) && MJMemoryState::FacesMatch(face, seen_[c]))
          return other;
      return {-1, -1};
    };
    // Prefers a cell not seen yet and falls back to any other one left. The excepted cell is the
    // first pick, which must not be clicked twice in a turn.
    auto unknown = [&](std::pair<int, int> except) -> std::pair<int, int> {
      for (auto c : cells)
        if (!seen_.count(c) && c != except)
          return c;
      for (auto c : cells)
        if (c != except)
          return c;
      return {-1, -1};
    };
    std::pair<int, int> first{-1, -1};
    for (auto c : cells)
      if (seen_.count(c) && partnerOf(c).first >= 0) {
        first = c;
        break;
      }
    if (first.first < 0)
      first = unknown({-1, -1});
    Click(first.first, first.second);
    // The second click has to wait until the game has finished with the first one and takes input
    // again.
    ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
    // Looked up only after the first click, since that click may have shown a face whose partner
    // is already in the notes. If so the turn makes a pair; if not, another unknown tile is tried.
    std::pair<int, int> second = partnerOf(first);
    if (second.first < 0)
      second = unknown(first);
    Click(second.first, second.second);
  }
  // Turns until the showdown dialog shows.
  void PlayToShowdown(int limit, const std::function<void()> &eachTurn = {}) {
    for (int turns = 0; turns < limit; ++turns) {
      ASSERT_TRUE(RunUntil([&] { return Waiting() || Display().GetShowdownDialog(); }));
      if (Display().GetShowdownDialog())
        return;
      LookAtBoard();
      PlayTurn();
      if (eachTurn)
        eachTurn();
    }
    FAIL() << "no showdown after " << limit << " turns";
  }
  void Snap(const char *name) {
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  GamehallSandbox program_;
  std::map<std::pair<int, int>, int> seen_;
  // No round has the number -1, so the first look always starts with empty notes.
  int seenRound_ = -1;
};
} // namespace

// A 4 x 4 board has 16 tiles, so a cleared board means 8 matches. The settings block is then
// compared with the state, which still holds the finished game while the dialog is open.
TEST_F(MemoryInGamehall, ASoloGameByARememberingPlayerEndsInTheShowdownAndItsStatistics) {
  SetAnimations(true);
  Enter(4);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_EQ(State().GetColumns(), 4);
  EXPECT_EQ(State().GetRound(), 1);
  EXPECT_EQ(Display().FindTile({0, 0})->GetLeft(), 260);
  EXPECT_EQ(Display().FindTile({3, 3})->GetTop(), 375);
  EXPECT_EQ(Display().GetTile(0)->GetView(), 2044) << "dealt face down";
  EXPECT_EQ(Display().GetPanel(1), nullptr) << "no panel for an empty seat";
  EXPECT_EQ(gMahjong.room->FindMenu(3005001), nullptr) << "no room menu of its own";
  EXPECT_NE(gMahjong.room->FindMenu(100035), nullptr);
  Snap("memory-solo-dealt");
  PlayToShowdown(40);
  ASSERT_NE(Display().GetShowdownDialog(), nullptr);
  Snap("memory-showdown-solo");
  const int score = State().GetScore();
  EXPECT_TRUE(State().IsBoardCleared());
  EXPECT_EQ(State().GetMatches(0), 8);
  const MemoryTilesSettings o = Options();
  EXPECT_EQ(o.soloPlayed, 1);
  EXPECT_EQ(o.soloTotal, score);
  // The best score starts at 0, so a first game that ends below 0 leaves it there, while the total
  // does take the negative score.
  EXPECT_EQ(o.soloBest, score > 0 ? score : 0);
  EXPECT_EQ(o.soloBestRun, State().GetBestRunEver(0));
  // The panel reads matches for turns, so 8 pairs in 12 turns show as "8 for 12".
  EXPECT_EQ(Display().GetPanel(0)->GetScoreText(),
            std::to_string(State().GetMatches(0)) + " for " + std::to_string(State().GetTurns(0)));
  // Counts the markers that are shown; there has to be one for each triplet of the seat, and none
  // when there was no triplet.
  int shown = 0;
  for (int i = 0; i < MJMemoryDisplay::kMarkers; ++i)
    shown += !Display().GetMarker(i)->IsHidden();
  EXPECT_EQ(shown, State().GetTriplets(0));
  if (shown > 0) {
    EXPECT_EQ(Display().GetMarker(0)->GetLeft(), 5);
    EXPECT_EQ(Display().GetMarker(0)->GetTop(), 160);
  }
  // OK: the board empties at once and the next game deals.
  Display().GetShowdownDialog()->ButtonPressed(MJMemoryShowdownDialog::kOk);
  program_.RunFrames(2);
  EXPECT_EQ(State().GetPhase(), 0);
  EXPECT_TRUE(Display().GetTile(0)->IsHidden());
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_EQ(State().GetMatches(0), 0);
  EXPECT_EQ(State().GetGamesStarted(), 2u);
}

// The second player sits down and the options are stored before Enter, as the game takes both at
// its start. The same routine plays for both seats from one set of notes.
TEST_F(MemoryInGamehall, AChallengeWithPeeksPlaysItsRoundsToTheShowdown) {
  SetAnimations(false);
  SeatSecond();
  MemoryTilesSettings o = Options();
  o.peek = 1;
  o.pairsToWin = 20;
  SetOptions(o);
  Enter(5);
  EXPECT_EQ(State().GetNumPlayersInGame(), 2);
  bool peekSeen = false, blackoutSeen = false, lookInBlackout = false;
  int lastRound = 0;
  // Each round opens with the announcement; the look shows every tile face up but in a
  // blackout round (every third).
  auto watchOpening = [&] {
    ASSERT_TRUE(RunUntil([&] { return State().GetPhase() == 1 || Waiting() || Display().GetShowdownDialog(); }));
    while (State().GetPhase() == 1 && !Display().GetShowdownDialog()) {
      // lastRound limits these checks to the first frame in which a round's message is shown.
      if (State().GetRound() != lastRound && Display().GetMessage()->IsShown()) {
        lastRound = State().GetRound();
        const std::string line = Display().GetMessage()->GetPeekText();
        EXPECT_EQ(line, State().IsBlackoutRound() ? "Blackout round: no peeking!" : "Get ready to peek!") << lastRound;
        EXPECT_TRUE(Display().GetMessage()->IsBeginnerShown());
        blackoutSeen = blackoutSeen || State().IsBlackoutRound();
        EXPECT_EQ(program_.shell()->GetCurrentGameRoom()->GetTalkingCharacter(), nullptr) << "none during the peek";
      }
      const MJMemoryTileDisplay *tile = Display().GetTile(0);
      // The first tile stands for the whole board. While it is face up the player notes what is
      // shown, so rounds with a peek are played from full notes and a blackout round from none.
      if (!tile->IsHidden() && tile->GetView() == 2061) {
        if (!peekSeen)
          Snap("memory-peek");
        peekSeen = true;
        lookInBlackout = lookInBlackout || State().IsBlackoutRound();
        LookAtBoard();
      }
      program_.RunFrames(1);
    }
  };
  // The opening is watched before each turn, since a turn that clears the board starts a new
  // round. The dialog is checked after each wait because the last pair may end the game there.
  for (int turns = 0; turns < 200 && !Display().GetShowdownDialog(); ++turns) {
    watchOpening();
    if (Display().GetShowdownDialog())
      break;
    ASSERT_TRUE(RunUntil([&] { return Waiting() || Display().GetShowdownDialog(); }));
    if (Display().GetShowdownDialog())
      break;
    if (State().GetTurnCount() == 1 || turns == 0) {
      EXPECT_NE(program_.shell()->GetCurrentGameRoom()->GetTalkingCharacter(), nullptr);
    }
    LookAtBoard();
    PlayTurn();
  }
  ASSERT_NE(Display().GetShowdownDialog(), nullptr)
      << "phase " << State().GetPhase() << " round " << State().GetRound() << " matches " << State().GetMatches(0)
      << "/" << State().GetMatches(1) << " left " << State().CountTilesLeft() << " busy "
      << gMahjong.memoryGame->IsBusy();
  Snap("memory-showdown-challenge");
  EXPECT_TRUE(peekSeen);
  EXPECT_TRUE(blackoutSeen);
  EXPECT_FALSE(lookInBlackout) << "no look in a blackout round";
  // Two rounds give 8 + 8 = 16 pairs for both seats together, so nobody can have 20 before the
  // third round.
  EXPECT_GE(State().GetRound(), 3) << "8 pairs a 4 x 4 round: 20 take three rounds";
  EXPECT_TRUE(State().GetMatches(0) >= 20 || State().GetMatches(1) >= 20);
  // Read as a signed byte, 0xFF becomes -1 and fits neither seat; both would then be expected to
  // have no win.
  const int winner = static_cast<int8_t>(State().GetWinner());
  for (int seat = 0; seat < 2; ++seat) {
    const MemoryTilesSettings st = ReadMemorySettings(Block(seat));
    EXPECT_EQ(st.challengePlayed, 1) << seat;
    EXPECT_EQ(st.challengeWins, seat == winner ? 1 : 0) << seat;
  }
  EXPECT_EQ(Options().soloPlayed, 0);
}

// Takes one save with a single tile picked and one during a removal, then restores each. The first
// is restored in a newly entered room, whose own deal must give way to the saved one.
TEST_F(MemoryInGamehall, SavesResumeMidRoundAndDuringARemovalAndDamagedOnesAreRefused) {
  SetAnimations(true);
  Enter(4);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  auto *room = dynamic_cast<MJMemoryRoom *>(program_.shell()->GetCurrentGameRoom());
  // One tile picked: the copy holds it; restored in a fresh room it is face up and picked.
  Click(1, 2);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_FALSE(room->IsGameOver());
  std::array<uint8_t, kMemorySaveSize> picked{};
  room->GetSaveData(picked.data());
  const int face = State().GetTileFace(1, 2);
  program_.shell()->NewRoom(1000);
  program_.RunFrames(2);
  Enter(4);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  // The room was left and entered again, so the pointer to the old room must be fetched anew
  // before it is used.
  room = dynamic_cast<MJMemoryRoom *>(program_.shell()->GetCurrentGameRoom());
  EXPECT_TRUE(room->CheckSaveData(picked.data()));
  room->SetSaveData(picked.data());
  EXPECT_FALSE(room->RefusedLastMemorySave());
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_TRUE(State().IsTileSelected(1, 2));
  EXPECT_EQ(State().GetTileFace(1, 2), face);
  EXPECT_EQ(Display().FindTile({1, 2})->GetCel(), face - 1) << "face up";
  // During a removal: restored, the same pair is removed again and counted once.
  int x2 = -1, y2 = -1;
  // Searches the state, not the screen, for the partner of the picked tile. The picked cell is
  // left out because its face would match itself.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      if ((x != 1 || y != 2) && MJMemoryState::FacesMatch(State().GetTileFace(x, y), face))
        x2 = x, y2 = y;
  ASSERT_GE(x2, 0);
  Click(x2, y2);
  // The judge's wait, then the removal's effects: the copy is the step's, from before them.
  ASSERT_TRUE(RunUntil([&] {
    return dynamic_cast<MJMemoryRemoveMatchScript *>(gMahjong.room->GetScript()->GetChild()) != nullptr;
  }));
  program_.RunFrames(1);
  std::array<uint8_t, kMemorySaveSize> removing{};
  room->GetSaveData(removing.data());
  // Lets the first removal finish and count its match before the save from its middle is restored.
  // Since that save is from before the count, running the removal a second time must give 1 again,
  // not 2.
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_EQ(State().GetMatches(0), 1);
  room->SetSaveData(removing.data());
  EXPECT_EQ(State().GetPhase(), 4);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_TRUE(State().IsTileRemoved(1, 2) && State().IsTileRemoved(x2, y2));
  EXPECT_EQ(State().GetMatches(0), 1) << "counted once";
  // Damaged copies are refused and change nothing.
  std::array<uint8_t, kMemorySaveSize> now{};
  room->GetSaveData(now.data());
  struct Damage {
    int offset;
    uint8_t value;
  };
  // Each case damages a new copy of a good save. At offset 24 the next byte is changed as well, so
  // two neighbouring bytes both read 0x7F.
  for (Damage d : {Damage{20, 9}, Damage{13, 5}, Damage{24, 0x7F}, Damage{171, 0x80}}) {
    std::array<uint8_t, kMemorySaveSize> bad = now;
    bad[static_cast<size_t>(d.offset)] = d.value;
    if (d.offset == 24)
      bad[25] = 0x7F;
    EXPECT_FALSE(room->CheckSaveData(bad.data())) << d.offset << ": a restore asks first";
    room->SetSaveData(bad.data());
    EXPECT_TRUE(room->RefusedLastMemorySave()) << d.offset;
    // Compares a complete new save with the one taken before the damage, which covers more of the
    // game than single getters would.
    std::array<uint8_t, kMemorySaveSize> after{};
    room->GetSaveData(after.data());
    EXPECT_EQ(after, now) << d.offset;
  }
}

TEST_F(MemoryInGamehall, TheOptionsPageDealsAFreshGameAgainAndTheStatisticsPageReadsItsBlock) {
  SetAnimations(false);
  Enter(4);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  auto *room = dynamic_cast<MJMemoryRoom *>(program_.shell()->GetCurrentGameRoom());
  room->OpenSettingsDialog(3);
  program_.RunFrames(1);
  ASSERT_NE(gSettingsDialog, nullptr);
  EXPECT_EQ(gSettingsDialog->GetRadioButtonGroup(MJMemoryRoom::kPairsGroup), nullptr) << "solo: no pairs to win";
  // The help box: the grid's buttons keep their own texts without the pairs-to-win row.
  auto help = [&](const vokFeature *control) {
    auto *text = dynamic_cast<MahjongSettingsHelpText *>(gSettingsDialog->GetText(SettingsDialog::kFirstGameId + 16));
    vokEvent e;
    e.type = kEventMouseMoved;
    e.x = control->GetLeft() + 4, e.y = control->GetTop() + 4;
    text->HandleEvent(&e);
    return std::string(text->GetText());
  };
  const std::string gridHelp = program_.shell()->GetString("SID_MAHJONG_ROLLOVER20");
  vokRadioButtonGroup *grid = gSettingsDialog->GetRadioButtonGroup(MJMemoryRoom::kGridGroup);
  EXPECT_EQ(help(grid->GetAt(2)), gridHelp);
  EXPECT_EQ(help(gSettingsDialog->GetCheckBox(SettingsDialog::kFirstGameId + MJMemoryRoom::kPeek)),
            program_.shell()->GetString("SID_MAHJONG_ROLLOVER12"));
  // Pretends that a move was made, so the help for the grid must add the restart warning. The tile
  // set's help must not, as changing it restarts nothing.
  State().SetFresh(false);
  EXPECT_EQ(help(grid->GetAt(2)), gridHelp + " " + program_.shell()->GetString("SID_GENERIC_OPTIONWILLRESTART"));
  EXPECT_EQ(help(gSettingsDialog->GetRadioButtonGroup(MJMemoryRoom::kTileSetGroup)->GetAt(1)),
            program_.shell()->GetString("SID_MAHJONG_ROLLOVER14"))
      << "a tile set restarts nothing";
  // Set back before the choices are applied; with the flag still off the grid change would ask for
  // a restart instead of dealing at once.
  State().SetFresh(true);
  gSettingsDialog->GetRadioButtonGroup(MJMemoryRoom::kGridGroup)
      ->SelectById(SettingsDialog::kFirstGameId + MJMemoryRoom::kGridFirst + 2);
  gSettingsDialog->GetRadioButtonGroup(MJMemoryRoom::kTileSetGroup)
      ->SelectById(SettingsDialog::kFirstGameId + MJMemoryRoom::kTileSetFirst + 1);
  EXPECT_FALSE(room->SettingsNeedRestart(gSettingsDialog, SettingsDialog::kFirstGameId)) << "fresh";
  room->ApplySettings(gSettingsDialog, SettingsDialog::kFirstGameId);
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_EQ(Options().columns, 6);
  EXPECT_EQ(Options().rows, 6);
  EXPECT_EQ(Display().FindTile({0, 0})->GetLeft(), 190);
  EXPECT_EQ(Display().FindTile({5, 5})->GetTop(), 445);
  EXPECT_EQ(Display().FindTile({5, 5})->GetView(), 1050) << "the Egyptian back";
  Snap("memory-egyptian-6x6");
  // After a click a change of the grid needs a restart.
  Click(0, 0);
  room->OpenSettingsDialog(3);
  program_.RunFrames(1);
  gSettingsDialog->GetRadioButtonGroup(MJMemoryRoom::kGridGroup)
      ->SelectById(SettingsDialog::kFirstGameId + MJMemoryRoom::kGridFirst + 0);
  EXPECT_TRUE(room->SettingsNeedRestart(gSettingsDialog, SettingsDialog::kFirstGameId));
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
  // The statistics page of the block, a negative score included.
  MemoryTilesSettings st = Options();
  // Chosen so that the average is negative too: a total of -16 over 2 games shows as -8, the
  // second value in the list below.
  st.soloPlayed = 2, st.soloTotal = -16, st.soloBest = -8, st.soloBestRun = 3, st.challengePlayed = 4,
  st.challengeWins = 1;
  SetOptions(st);
  StatisticsDialog dialog;
  ASSERT_TRUE(gMemoryDescriptor.FillStatistics(&dialog, program_.shell()->GetMainPlayer()));
  std::vector<std::string> values;
  for (int id : {2, 4, 6, 8, 10, 12})
    values.push_back(dialog.GetText(id) ? dialog.GetText(id)->GetText() : "<none>");
  EXPECT_EQ(values, (std::vector<std::string>{"2", "-8", "-8", "3", "4", "1"}));
  // Cleared, the page reads as the page of a cleared block.
  gMemoryDescriptor.LayoutStatistics(&dialog);
  std::vector<std::string> cleared;
  for (int id : {2, 4, 6, 8, 10, 12})
    cleared.push_back(dialog.GetText(id)->GetText());
  ClearMemoryStatistics(Block());
  StatisticsDialog fresh;
  gMemoryDescriptor.FillStatistics(&fresh, program_.shell()->GetMainPlayer());
  for (size_t i = 0; i < cleared.size(); ++i)
    EXPECT_STREQ(fresh.GetText(2 * static_cast<int>(i) + 2)->GetText(), cleared[i].c_str()) << i;
}
