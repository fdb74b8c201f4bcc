// The layout maker in Gamehall headless with the data set: entering it from the selection
// dialog and the games menu, building a heap with the mouse under the stacking and overlap
// rules, the checks before saving, the name dialog, a saved layout read back and dealt in
// Var Urar Ezuze. Pictures go to build/test-pictures/mahjong-maker-*.png.
#include "common/MJLayoutRecord.h"
#include "mahjong/LayoutNameDialog.h"
#include "mahjong/LoadLayoutDialog.h"
#include "mahjong/MJLayoutMakerDisplay.h"
#include "mahjong/MJLayoutMakerGame.h"
#include "mahjong/MJMahjongGame.h"
#include "mahjong/MJMahjongRoomInterface.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/MahjongSelectionDialog.h"
#include "mahjong/MahjongTileDisplay.h"
#include "mahjong/rules/MahjongLayoutStore.h"
#include "mahjong/rules/MahjongTilesSettings.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokmenu.h"
#include "win32/input.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {
// The shell takes this number both to look up the room's interface and as the current room number,
// so the tests compare GetCurrentRoomNum() with it.
const int kGameId = 10;

// The cast is unchecked: it holds only while the application's window is a Window.
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }
// The maker edits the same state object that the classic game plays on, so this serves the tests
// of both. It dereferences a pointer, so a room must have created the state first.
MJMahjongState &State() { return *gMahjong.classicState; }

// The pointer that centres a new tile on ground place (column, row).
int PointerX(int column) { return 83 + 16 * column; }
// Columns and rows are half-tile steps: place (4, 4) gives the pointer (147, 181), and the next
// whole tile to the right is column 6, at 179.
int PointerY(int row) { return 97 + 21 * row; }

// A column, a row and a layer. Layers count downwards: 6 is the ground and 0 the highest, so a
// tile on top of another has the smaller z.
struct Place {
  int x, y, z;
};

class MakerInGamehall : public ::testing::Test {
protected:
  // Quick presses on one spot would be a double click, which the shell also delivers as a
  // right click (and a right click removes a tile).
  void SetUp() override {
    compat::SetDoubleClickTime(1);
    program_.Start();
    program_.SignInMainPlayer("Ada");
    program_.shell()->NewRoom(1000);
    program_.RunFrames(3);
  }
  void TearDown() override { compat::SetDoubleClickTime(0); }

  // Null both when the shell has no interface for the room and when it is of another type;
  // Choose() asserts on it before clicking.
  MahjongSelectionDialog *Selection() {
    auto *d = dynamic_cast<MJMahjongRoomInterface *>(program_.shell()->GetRoomInterface(kGameId));
    return d ? d->GetSelectionDialog() : nullptr;
  }

  // Injected input takes effect only when the program runs, so at least one frame has to follow
  // before a test looks at the result.
  void Click(int x, int y, int frames = 1) {
    InjectClick(Handle(), x, y);
    program_.RunFrames(frames);
  }

  // Clicks a button of the selection dialog by its index in ys; button 3 is pressed at (320, 275).
  // A failed ASSERT leaves only this helper, not the test that called it, so EnterMaker() checks
  // the outcome again.
  void Choose(int button) {
    program_.shell()->GoToRoom(kGameId);
    program_.RunFrames(2);
    ASSERT_NE(Selection(), nullptr);
    const int ys[] = {0, 80, 132, 184, 248};
    Click(70 + 250, 91 + ys[button], 3);
  }

  void EnterMaker() {
    Choose(3);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kGameId);
    ASSERT_NE(gMahjong.makerDisplay, nullptr);
    program_.RunFrames(12); // the room script's first maker step
  }

  // The tiles in the layout, as places.
  std::vector<Place> Layout() {
    // Tiles come out in slot order, which lets a test take the last one as the newest after Put()
    // has filled the slots from 0 up.
    std::vector<Place> out;
    for (const MJTileRecord &t : State().GetTiles())
      if (t.state == 0 && t.face != 0)
        out.push_back({t.x, t.y, t.z});
    return out;
  }

  void Put(const std::vector<Place> &places) {
    // Blank all slots first, or tiles of an earlier heap beyond the new size would stay in the
    // layout.
    for (MJTileRecord &t : State().GetTiles())
      t.x = t.y = t.z = t.state = -1;
    // The record is filled as face, x, y, z, state; face 1 with state 0 is what Layout() counts as
    // present. The caller must not pass more places than there are slots.
    for (size_t i = 0; i < places.size(); ++i)
      State().GetTiles()[i] = {1, static_cast<int8_t>(places[i].x), static_cast<int8_t>(places[i].y),
                               static_cast<int8_t>(places[i].z), 0};
    // The records were written behind the display's back, so its count text has to be refreshed by
    // hand.
    gMahjong.makerDisplay->UpdateTileCount();
  }

  // The condition is tested before each frame and once more at the end, so it must be harmless to
  // call repeatedly. It returns at once if already true, and false after the limit, which callers
  // turn into a failure instead of a hang.
  bool RunUntil(const std::function<bool()> &done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i)
      program_.RunFrames(1);
    return done();
  }

  // Save Layout from the menu with the name typed and OK; the message boxes answered.
  void SaveAs(const char *name, std::vector<int> answers = {}) {
    // The answers have to be in place before the command, because a box can come up as soon as it
    // or the OK press is handled.
    compat::ScriptMessageBoxAnswers(std::move(answers));
    gMahjong.room->HandleMenuCommand(3005009, 3005006);
    LayoutNameDialog *dialog = gMahjong.makerGame->GetNameDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetTypedName(name);
    dialog->ButtonPressed(LayoutNameDialog::kOk);
    // The dialog pointer is not used after these frames, since closing takes the dialog away from
    // the game.
    program_.RunFrames(2);
  }

  // Redraws everything first so the picture shows the present state; the picture is only written,
  // not compared with anything.
  void Snap(const char *name) {
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  // A file that does not exist yields an empty vector, not an error, which the saving test uses to
  // show that a slot was left unwritten.
  std::vector<uint8_t> FileBytes(const char *name) {
    std::ifstream in(program_.ProgramFolder() / "Layouts" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The test framework builds a new fixture for every test, so each one starts its own program.
  GamehallSandbox program_;
};
} // namespace

TEST_F(MakerInGamehall, TheSelectionDialogAndTheGamesMenuOpenTheMaker) {
  EnterMaker();
  EXPECT_EQ(gMahjong.room->GetGameMode(), 3);
  EXPECT_EQ(gMahjong.classicGame, nullptr);
  EXPECT_STREQ(gMahjong.makerDisplay->GetCountText(), "0 tiles in layout");
  EXPECT_FALSE(State().IsFresh()) << "entering clears the fresh flag";
  EXPECT_EQ(gMahjong.room->GetPicture(), 3005102);
  EXPECT_NE(gMahjong.room->FindMenuButton(3005006), nullptr) << "the layout menu";
  EXPECT_EQ(gMahjong.room->FindMenuButton(100001), nullptr) << "in place of the game menu";
  vokMenu *options = gMahjong.room->FindMenu(100035);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->GetItem(100037), nullptr) << "no players item";
  EXPECT_EQ(options->GetItem(100038), nullptr) << "no game settings item";
  Snap("mahjong-maker-empty");
  // Leaving an unsaved layout asks; No stays.
  compat::ScriptMessageBoxAnswers({IDNO});
  EXPECT_FALSE(gMahjong.room->ConfirmLeave());
  // Back to the room the fixture started in, so the second entry goes through the menu command and
  // not the selection dialog.
  program_.shell()->NewRoom(1000);
  program_.RunFrames(3);
  ASSERT_TRUE(program_.shell()->GetRoomInterface(kGameId)->HandleMenuCommand(3005012, 0));
  program_.RunFrames(3);
  EXPECT_EQ(program_.shell()->GetCurrentRoomNum(), kGameId);
  EXPECT_NE(gMahjong.makerDisplay, nullptr);
}

// Two tiles overlap when both their columns and their rows differ by less than two. A new tile
// goes one layer above the highest tile it overlaps: pressing (5, 5) over {4, 4, 6} and {5, 4, 5}
// meets layer 5 as the highest and gives layer 4.
TEST_F(MakerInGamehall, PressesStackTilesOnTopOfWhatTheyOverlap) {
  EnterMaker();
  // A full-height stack, ground to layer 0. A tile overlapping it would need a layer above 0,
  // which does not exist, so the press adds nothing.
  const std::vector<Place> stack = {{10, 4, 6}, {10, 4, 5}, {10, 4, 4}, {10, 4, 3}, {10, 4, 2}, {10, 4, 1}, {10, 4, 0}};
  struct Case {
    const char *what;
    std::vector<Place> before;
    int column, row;
    bool added;
    Place expected;
  } const cases[] = {
      {"an empty spot takes a ground tile", {}, 4, 4, true, {4, 4, 6}},
      {"half a tile beside a ground tile goes on layer 5", {{4, 4, 6}}, 5, 4, true, {5, 4, 5}},
      {"half a tile below, on the layer above the highest overlapped", {{4, 4, 6}, {5, 4, 5}}, 5, 5, true, {5, 5, 4}},
      {"next to a tile, a whole tile away, the ground", {{4, 4, 6}}, 6, 4, true, {6, 4, 6}},
      {"beside a layer-0 tile nothing is added", stack, 10, 5, false, {}},
      {"column 30 is the last", {}, 31, 16, true, {30, 16, 6}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Put(c.before);
    Click(PointerX(c.column), PointerY(c.row));
    const std::vector<Place> after = Layout();
    ASSERT_EQ(after.size(), c.before.size() + (c.added ? 1 : 0));
    if (c.added) {
      // Put() used the lowest slots, so the added tile is expected last.
      const Place &p = after.back();
      EXPECT_EQ(p.x, c.expected.x);
      EXPECT_EQ(p.y, c.expected.y);
      EXPECT_EQ(p.z, c.expected.z);
    }
    for (int i = 0; i < MAHJONG_MAXTILES; ++i)
      EXPECT_FALSE(gMahjong.makerDisplay->GetTileActor(i)->IsPressed()) << "no tile stays pressed";
  }
}

TEST_F(MakerInGamehall, DraggingMovesRemovesAndKeepsCoveredTiles) {
  EnterMaker();
  Click(PointerX(4), PointerY(4));
  ASSERT_EQ(Layout().size(), 1u);
  EXPECT_STREQ(gMahjong.makerDisplay->GetCountText(), "1 tile in layout");
  // A drag to another place moves the tile there.
  compat::InjectMouseButton(Handle(), PointerX(4), PointerY(4), 0, true);
  program_.RunFrames(1);
  // Press, move and release each get their own frame, so the program sees the drag as separate
  // steps.
  compat::InjectMouseMove(Handle(), PointerX(12), PointerY(8));
  program_.RunFrames(1);
  compat::InjectMouseButton(Handle(), PointerX(12), PointerY(8), 0, false);
  program_.RunFrames(1);
  ASSERT_EQ(Layout().size(), 1u);
  EXPECT_EQ(Layout()[0].x, 12);
  EXPECT_EQ(Layout()[0].y, 8);
  EXPECT_EQ(Layout()[0].z, 6);
  // A covered tile stays where it is; released off the grid it goes.
  Put({{4, 4, 6}, {5, 4, 5}});
  // Ten pixels left of the centre is on the half of the lower tile that the tile at column 5
  // leaves visible; a press at the centre's right would pick the upper one.
  compat::InjectMouseButton(Handle(), PointerX(4) - 10, PointerY(4), 0, true);
  program_.RunFrames(1);
  compat::InjectMouseButton(Handle(), PointerX(20), PointerY(10), 0, false);
  program_.RunFrames(1);
  EXPECT_EQ(Layout()[0].x, 4) << "a covered tile is not moved";
  compat::InjectMouseButton(Handle(), PointerX(4) - 10, PointerY(4), 0, true);
  program_.RunFrames(1);
  // This point lies beyond the last column and row. Pointers only slightly past the edge are still
  // pulled back to column 30, so the release has to be well outside.
  compat::InjectMouseMove(Handle(), 620, 470);
  program_.RunFrames(1);
  compat::InjectMouseButton(Handle(), 620, 470, 0, false);
  program_.RunFrames(1);
  ASSERT_EQ(Layout().size(), 1u);
  EXPECT_STREQ(gMahjong.makerDisplay->GetCountText(), "1 tile in layout");
  // A right click removes.
  MahjongTileDisplay *top = nullptr;
  // One tile is left, but its slot depends on which one was removed, so it is looked up by state
  // and the click is aimed from its actor's own position.
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    if (State().GetTileState(i) == 0)
      top = gMahjong.makerDisplay->GetTileActor(i);
  ASSERT_NE(top, nullptr);
  compat::InjectMouseButton(Handle(), top->GetX() + 20, top->GetY() + 20, 1, true);
  program_.RunFrames(1);
  compat::InjectMouseButton(Handle(), top->GetX() + 20, top->GetY() + 20, 1, false);
  program_.RunFrames(1);
  EXPECT_TRUE(Layout().empty());
  EXPECT_STREQ(gMahjong.makerDisplay->GetCountText(), "0 tiles in layout");
}

// Dropping a tile back on its own place must not make it climb on itself. PlaceForPoint() takes
// the slot of the tile being moved, or -1 for a new one.
TEST_F(MakerInGamehall, TheSameColumnAndRowKeepsTheLayer) {
  EnterMaker();
  Put({{4, 4, 6}, {5, 4, 5}});
  int upper = -1;
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    if (State().GetTileState(i) == 0 && State().GetTileZ(i) == 5)
      upper = i;
  MJGridPlace place{};
  // With its own slot passed, the tile keeps layer 5; the call below passes -1 for the same point,
  // so the tile there counts as an obstacle and the answer is layer 4.
  ASSERT_TRUE(gMahjong.makerDisplay->PlaceForPoint(PointerX(5), PointerY(4), upper, place));
  EXPECT_EQ(place.z, 5);
  ASSERT_TRUE(gMahjong.makerDisplay->PlaceForPoint(PointerX(5), PointerY(4), -1, place));
  EXPECT_EQ(place.z, 4);
  EXPECT_FALSE(gMahjong.makerDisplay->PlaceForPoint(40, 40, -1, place)) << "off the grid";
}

TEST_F(MakerInGamehall, PressesStopAt144Tiles) {
  EnterMaker();
  // Stacks of seven in rows 0, 8 and 16 leave row 4 open.
  std::vector<Place> full;
  // Three rows of eight stacks of seven would be 168 tiles, so the size check cuts the list at
  // 144, partway up a stack in row 16.
  for (int y : {0, 8, 16})
    for (int x = 0; x <= 28; x += 4)
      for (int z = 6; z >= 0; --z)
        if (full.size() < 144)
          full.push_back({x, y, z});
  Put(full);
  ASSERT_EQ(State().CountTilesInLayout(), 144);
  // Row 4 is clear of the stacks, so only the tile count can refuse this press. The same press
  // with 143 tiles below succeeds, which confirms it.
  Click(PointerX(2), PointerY(4));
  EXPECT_EQ(State().CountTilesInLayout(), 144);
  // The last tile in the list is the top of the unfinished stack, so dropping it leaves no tile
  // hanging.
  Put(std::vector<Place>(full.begin(), full.end() - 1));
  Click(PointerX(2), PointerY(4));
  EXPECT_EQ(State().CountTilesInLayout(), 144) << "the 144th tile is placed";
}

TEST_F(MakerInGamehall, LayoutsThatCannotBeSavedAreRefused) {
  EnterMaker();
  // The eight-tile heap passes the multiple-of-four check: two ground tiles at columns 0 and 2,
  // and six more at column 1 covering both. Only the one on layer 0 is free, so the free-tile
  // check is what refuses it.
  struct Case {
    const char *what;
    std::vector<Place> tiles;
    std::string message;
  } const cases[] = {
      {"empty", {}, "There are no tiles in the layout."},
      {"three tiles", {{0, 0, 6}, {2, 0, 6}, {4, 0, 6}}, "The layout has 3 tiles; it needs a multiple of 4."},
      {"eight tiles, one free",
       {{0, 0, 6}, {2, 0, 6}, {1, 0, 5}, {1, 0, 4}, {1, 0, 3}, {1, 0, 2}, {1, 0, 1}, {1, 0, 0}},
       "The layout has only one free tile."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Put(c.tiles);
    // Scripting answers also restarts the list of shown boxes, so the count of one below belongs
    // to this case alone.
    compat::ScriptMessageBoxAnswers({IDOK});
    gMahjong.room->HandleMenuCommand(3005009, 3005006);
    const auto shown = compat::ShownMessageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.message);
    EXPECT_EQ(shown[0].caption, "Var Urar Ezuze Layout Maker");
    EXPECT_EQ(gMahjong.makerGame->GetNameDialog(), nullptr) << "no name dialog";
    EXPECT_EQ(Layout().size(), c.tiles.size()) << "the layout is left as it was";
  }
  // A closed row of eight: the inner tiles are blocked on both sides and the two ends are free,
  // the smallest number of free tiles that passes.
  Put({{0, 0, 6}, {2, 0, 6}, {4, 0, 6}, {6, 0, 6}, {8, 0, 6}, {10, 0, 6}, {12, 0, 6}, {14, 0, 6}});
  compat::ScriptMessageBoxAnswers({});
  gMahjong.room->HandleMenuCommand(3005009, 3005006);
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
  ASSERT_NE(gMahjong.makerGame->GetNameDialog(), nullptr) << "eight tiles with two free tiles save";
}

TEST_F(MakerInGamehall, ABuiltLayoutIsSavedListedAndDealt) {
  EnterMaker();
  // Three tiles side by side, then a gap before column 8, so the saved file has to hold one run of
  // three and one single tile.
  for (int column : {0, 2, 4, 8})
    Click(PointerX(column), PointerY(3));
  ASSERT_EQ(Layout().size(), 4u);
  Snap("mahjong-maker-built");
  // A provided name in other letter case and an empty name are refused; the dialog stays.
  const struct {
    const char *name, *message;
  } refused[] = {{"cLASSIC", "A provided layout has that name. Please choose another."},
                 {"", "Please type a name for the layout."}};
  // One command opens the dialog for both refused names; it is not sent again in the loop because
  // a refusal leaves the dialog open.
  gMahjong.room->HandleMenuCommand(3005009, 3005006);
  for (const auto &r : refused) {
    SCOPED_TRACE(r.name);
    compat::ScriptMessageBoxAnswers({IDOK});
    LayoutNameDialog *dialog = gMahjong.makerGame->GetNameDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetTypedName(r.name);
    dialog->ButtonPressed(LayoutNameDialog::kOk);
    ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(compat::ShownMessageBoxes()[0].text, r.message);
    EXPECT_TRUE(dialog->IsShown());
  }
  Snap("mahjong-maker-name");
  // Cancel brings back the name chosen before.
  gMahjong.makerGame->GetNameDialog()->ButtonPressed(LayoutNameDialog::kCancel);
  program_.RunFrames(2);
  EXPECT_EQ(gMahjong.makerGame->GetNameDialog(), nullptr);
  EXPECT_STREQ(State().GetLayoutName(), "Classic");
  EXPECT_FALSE(State().IsFresh());
  SaveAs("Mine");
  EXPECT_TRUE(State().IsFresh());
  EXPECT_STREQ(State().GetLayoutName(), "Mine");
  // The file, read by the record type of the handheld games and by an independent reader.
  const std::vector<uint8_t> bytes = FileBytes("User00.mjl");
  // A header of 22 bytes (5 + 16 + 1, as the script below unpacks it) and 1024 bytes after it; the
  // size does not depend on the number of tiles.
  ASSERT_EQ(bytes.size(), 1046u);
  const auto record = MJLayoutRecord::Parse(bytes);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->name, "Mine");
  EXPECT_EQ(record->userFlag, 1);
  // An entry is column, row, layer and run length: {0, 3, 6, 3} stands for tiles at columns 0, 2
  // and 4 of row 3 on the ground.
  EXPECT_EQ(record->entries, (std::vector<MJLayoutEntry>{{0, 3, 6, 3}, {8, 3, 6, 1}}));
  // The "<" in the format turns off padding, so the fields are read at their exact offsets. Twelve
  // bytes cover three entries, the third showing that unused entries are zero.
  const std::string script = "import struct,sys; d=open(sys.argv[1],'rb').read(); m,n,k=struct.unpack('<5s16sB',d[:22]);"
                             "print(n.split(b'\\0')[0].decode(), k, struct.unpack('<12B',d[22:34]), len(d))";
  const std::string command =
      "python3 -c \"" + script + "\" '" + (program_.ProgramFolder() / "Layouts" / "User00.mjl").string() + "'";
  FILE *pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[200] = {};
  // When python3 cannot run, nothing reaches the pipe and fgets returns null, so the test fails
  // here.
  ASSERT_NE(fgets(line, sizeof line, pipe), nullptr);
  pclose(pipe);
  EXPECT_STREQ(line, "Mine 1 (0, 3, 6, 3, 8, 3, 6, 1, 0, 0, 0, 0) 1046\n");
  // Saved again under its own name: offered for overwriting, same slot.
  SaveAs("MINE", {IDYES});
  EXPECT_EQ(FileBytes("User01.mjl").size(), 0u) << "the same slot is written";
  EXPECT_EQ(MJLayoutRecord::Parse(FileBytes("User00.mjl"))->name, "MINE");
  EXPECT_TRUE(gMahjong.room->ConfirmLeave()) << "a saved layout leaves without a question";
  // Listed and dealt in Var Urar Ezuze.
  program_.shell()->NewRoom(1000);
  program_.RunFrames(3);
  Choose(1);
  // The chooser appears some frames after the room is entered; the tests for null come first
  // because the game and its dialog may not exist yet.
  ASSERT_TRUE(RunUntil([&] { return gMahjong.classicGame && gMahjong.classicGame->GetLoadDialog() &&
                                    gMahjong.classicGame->GetLoadDialog()->IsShown(); }));
  LoadLayoutDialog *chooser = gMahjong.classicGame->GetLoadDialog();
  ASSERT_TRUE(chooser->SelectByName("MINE"));
  chooser->ButtonPressed(LoadLayoutDialog::kOk);
  ASSERT_TRUE(RunUntil([&] { return State().GetGamePhase() == 2; }));
  // Four tiles, not the 144 of Classic, show that the chosen user layout was dealt.
  EXPECT_EQ(State().CountTilesRemaining(), 4);
}

TEST_F(MakerInGamehall, LoadingALayoutForEditingAndCancellingTheChooser) {
  EnterMaker();
  Put({{0, 0, 6}});
  gMahjong.room->HandleMenuCommand(3005008, 3005006);
  LoadLayoutDialog *chooser = gMahjong.makerGame->GetLoadDialog();
  ASSERT_NE(chooser, nullptr);
  chooser->ButtonPressed(LoadLayoutDialog::kCancel);
  program_.RunFrames(2);
  EXPECT_EQ(gMahjong.makerGame->GetLoadDialog(), nullptr);
  ASSERT_EQ(Layout().size(), 1u) << "cancel puts the tiles back";
  gMahjong.room->HandleMenuCommand(3005008, 3005006);
  // Fetched again because the cancelled chooser is gone and the old pointer must not be used.
  chooser = gMahjong.makerGame->GetLoadDialog();
  ASSERT_TRUE(chooser->SelectByName("Classic"));
  chooser->ButtonPressed(LoadLayoutDialog::kOk);
  program_.RunFrames(2);
  EXPECT_EQ(State().CountTilesInLayout(), 144);
  EXPECT_STREQ(gMahjong.makerDisplay->GetCountText(), "144 tiles in layout");
  // In the maker the tiles have no dealt faces: a loaded layout gives the same face 1 to all of
  // them.
  for (const MJTileRecord &t : State().GetTiles())
    EXPECT_EQ(t.face, 1);
  Snap("mahjong-maker-classic");
  // New Layout asks first; No keeps the tiles, Yes clears them.
  compat::ScriptMessageBoxAnswers({IDNO});
  gMahjong.room->HandleMenuCommand(3005007, 3005006);
  EXPECT_EQ(State().CountTilesInLayout(), 144);
  compat::ScriptMessageBoxAnswers({IDYES});
  gMahjong.room->HandleMenuCommand(3005007, 3005006);
  EXPECT_EQ(State().CountTilesInLayout(), 0);
}

// Writes the layout file directly, because the maker's own checks refuse a heap with a single free
// tile. With no pair to take, the game must reach its end phase without a move.
TEST_F(MakerInGamehall, ADealWithoutAPairEndsAtOnceWithNoTimeSpent) {
  // A stack of four: only its top is ever free.
  MJMahjongState stack;
  for (int i = 0; i < 4; ++i)
    stack.GetTiles()[i] = {1, 4, 4, static_cast<int8_t>(6 - i), 0};
  // Unused slots must be marked absent, or they would be encoded along with the four tiles.
  for (int i = 4; i < MAHJONG_MAXTILES; ++i)
    stack.GetTiles()[i].state = -1;
  ASSERT_TRUE(MahjongLayoutStore::WriteLayout(MahjongLayoutStore::GetUserLayoutPath(0),
                                              MahjongLayoutStore::EncodeLayout(stack, "Tower")));
  program_.RunFrames(600); // ten seconds of the program's life before the game
  Choose(1);
  ASSERT_TRUE(RunUntil([&] { return gMahjong.classicGame && gMahjong.classicGame->GetLoadDialog() &&
                                    gMahjong.classicGame->GetLoadDialog()->IsShown(); }));
  ASSERT_TRUE(gMahjong.classicGame->GetLoadDialog()->SelectByName("Tower"));
  gMahjong.classicGame->GetLoadDialog()->ButtonPressed(LoadLayoutDialog::kOk);
  ASSERT_TRUE(RunUntil([&] { return State().GetGamePhase() >= 5; }));
  EXPECT_EQ(State().CountTilesRemaining(), 4);
  // If play time were counted from the start of the program, the ten seconds run above would show
  // up here.
  EXPECT_LT(gMahjong.classicGame->PlayTicks(), 120);
}

TEST_F(MakerInGamehall, WithEveryUserSlotTakenSavingIsRefusedAndLeavingStillWarns) {
  MJMahjongState row;
  for (int i = 0; i < 4; ++i)
    row.GetTiles()[i] = {1, static_cast<int8_t>(2 * i), 0, 6, 0};
  for (int i = 4; i < MAHJONG_MAXTILES; ++i)
    row.GetTiles()[i].state = -1;
  // Fills slots 0 to 99 with valid four-tile layouts named U0 to U99, so no name clashes with
  // "Another" and only the lack of a slot can stop the save.
  for (int n = 0; n < 100; ++n)
    ASSERT_TRUE(MahjongLayoutStore::WriteLayout(MahjongLayoutStore::GetUserLayoutPath(n),
                                                MahjongLayoutStore::EncodeLayout(row, ("U" + std::to_string(n)).c_str())));
  // Scripted before entering, because the warning comes up during EnterMaker().
  compat::ScriptMessageBoxAnswers({IDOK});
  EnterMaker();
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u) << "entering warns";
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, "Too Many Layouts");
  Put({{0, 0, 6}, {2, 0, 6}, {4, 0, 6}, {6, 0, 6}});
  // The name is accepted by the dialog and the save itself fails; the name typed must then be
  // undone and the layout stay unsaved, as checked below.
  SaveAs("Another", {IDOK});
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "All 100 places for your own layouts are taken. Delete one first.");
  EXPECT_STREQ(State().GetLayoutName(), "Classic") << "the name from before the dialog";
  EXPECT_FALSE(State().IsFresh()) << "nothing was saved, so leaving still warns";
  // A freed slot is the one the next save takes.
  ASSERT_TRUE(MahjongLayoutStore::DeleteLayout(MahjongLayoutStore::GetUserLayoutPath(42)));
  // No answers are scripted: with slot 42 free, the save has to go through without a question, and
  // the file must land in that gap.
  SaveAs("Another");
  EXPECT_EQ(MJLayoutRecord::Parse(FileBytes("User42.mjl"))->name, "Another");
  EXPECT_TRUE(State().IsFresh());
}
