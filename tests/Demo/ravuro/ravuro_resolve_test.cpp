// Shot resolution: matched groups and the clusters that lose their hold, checked against an
// independent breadth-first sketch in Python over random boards; bombs, wild cards,
// wipe-outs, pieces sent and the dead zone.
#include "tests/Demo/python_check.h"
#include "tests/Demo/ravuro/ravuro_fixture.h"
#include "tests/testshell/scratchfile.h"

#include <fstream>
#include <sstream>

namespace {
// Resolves landed pieces and checks which ones leave, how many are sent and when the dead zone is
// reported. The first test writes random boards to a file, resolves each with the game, and has
// this script resolve the same file; the two outputs are compared as text, so both must keep the
// same line format. The script takes a board of 96 characters with the landing row and column, and
// prints the board afterwards with the matched and fallen counts. The remaining tests use small
// boards set by hand.
const char *kClusters = R"(
import sys
from collections import deque
def nbrs(r, c, shift):
    s = shift[r]
    for dr, cc in [(-1, c if s else c - 1), (-1, c + 1 if s else c), (0, c - 1), (0, c + 1), (1, c if s else c - 1), (1, c + 1 if s else c)]:
        if 0 <= r + dr < 12 and 0 <= cc < 8:
            yield r + dr, cc
out = []
for line in open(sys.argv[1]):
    rows, lr, lc = line.split()
    g = [list(rows[i * 8:i * 8 + 8]) for i in range(12)]
    lr, lc = int(lr), int(lc)
    shift = [1 if r % 2 == 0 else 0 for r in range(12)]
    kind = g[lr][lc]
    group, todo = {(lr, lc)}, deque([(lr, lc)])
    while todo:
        r, c = todo.popleft()
        for n in nbrs(r, c, shift):
            if n not in group and g[n[0]][n[1]] == kind:
                group.add(n); todo.append(n)
    if len(group) >= 3:
        anchored, todo = set(), deque()
        for c in range(8):
            if g[0][c] != '-' and (0, c) not in group:
                anchored.add((0, c)); todo.append((0, c))
        while todo:
            r, c = todo.popleft()
            for n in nbrs(r, c, shift):
                if n not in anchored and n not in group and g[n[0]][n[1]] != '-':
                    anchored.add(n); todo.append(n)
        touching = set()
        for m in group:
            todo = deque([m])
            seen = {m}
            while todo:
                r, c = todo.popleft()
                for n in nbrs(r, c, shift):
                    if n not in seen and n not in group and g[n[0]][n[1]] != '-':
                        seen.add(n); todo.append(n); touching.add(n)
        falling = {n for n in touching if n not in anchored}
        for r, c in group | falling:
            g[r][c] = '-'
    else:
        falling = set()
    out.append(''.join(''.join(row) for row in g) + ' %d %d' % (len(group) if len(group) >= 3 else 0, len(falling)))
print('\n'.join(out))
)";
} // namespace

// Even rows are shifted: the cell at row 0, column 3 touches columns 3 and 4 of row 1, while row
// 1, column 3 touches columns 2 and 3 of row 0. Random boards can hold loose pieces from the
// start; those fall only if they connect to the removed group.
TEST(RavuroResolve, MatchesAndFallsAgreeWithABreadthFirstSketchOnRandomBoards) {
  const std::string folder = testing::TempDir();
  const ScratchFile boardsFile("ravuro-boards.txt"); // suites of two checkouts may run at once
  const std::string &boards = boardsFile.path();
  std::ofstream out(boards);
  std::ostringstream mine;
  // The fixed seed gives the same boards on each run. Another random draw anywhere in the loop
  // would change all boards after it.
  Random random(777);
  for (int n = 0; n < 3000; n++) {
    RavuroBoard t;
    // Two to nine rows are filled, so rows 9 to 11 stay empty and the dead zone plays no part.
    const int depth = 2 + int(random.Next(8));
    std::vector<std::string> rows;
    for (int r = 0; r < depth; r++) {
      std::string row;
      // Three kinds at 70 percent make groups of three common and still leave holes that let
      // clusters hang.
      for (int c = 0; c < 8; c++)
        row += random.Next(100) < 70 ? char('0' + random.Next(3)) : '-';
      rows.push_back(row);
    }
    t.Fill(rows);
    std::string before;
    for (int r = 0; r < 12; r++)
      before += t.Row(r);
    int lr = int(random.Next(uint32_t(depth))), lc = int(random.Next(8));
    PRGrid *g = t.board.GetGrid(lr, lc);
    // The board text was taken before this piece is placed, so it is patched too: row 2, column 3
    // is character 19. A cell already filled keeps its own piece as the landed one.
    if (!g->HasPiece())
      t.board.PlaceNew(lr, lc, 0, false), before[size_t(lr * 8 + lc)] = '0';
    out << before << ' ' << lr << ' ' << lc << '\n';
    // The grid is emptied at once, while the animation waits among the effects, so no tick is
    // needed before reading the rows.
    t.board.ResolveMatches(g);
    std::string after;
    for (int r = 0; r < 12; r++)
      after += t.Row(r);
    // Both stay 0 when no removal was started, which is what the script prints for a group below
    // three. The matched count includes the landed piece.
    int matched = 0, falling = 0;
    for (auto &e : t.board.effects)
      if (auto *removal = dynamic_cast<RemoveFromBoard *>(e.get()))
        matched = removal->MatchedCount(), falling = removal->FallingCount();
    mine << after << ' ' << matched << ' ' << falling << '\n';
  }
  // Closing flushes the last boards to the file before Python reads it.
  out.close();
  std::string script = kClusters;
  // 11 is the length of the text replaced; the path goes in as a quoted Python string.
  script.replace(script.find("sys.argv[1]"), 11, "'" + boards + "'");
  EXPECT_EQ(mine.str(), RunPython(script, folder));
}

TEST(RavuroResolve, GroupsOfTwoAndThreeAndThePiecesSentAfterTheAnimation) {
  struct Case {
    const char *name;
    std::vector<std::string> rows;
    int landRow, landColumn, kind;
    bool removed;
    // Three less than the pieces that leave: four matched and two hanging make 6, so 3 are sent. A
    // group of exactly three still reports 0, while -1 means no report at all.
    int sent;
  } cases[] = {
      {"two of a colour stay", {"1-------"}, 0, 1, 1, false, -1},
      {"three are removed and send none", {"11------"}, 0, 2, 1, true, 0},
      {"four with two hanging send three", {"111-----", "-22-----"}, 0, 3, 1, true, 3},
      {"four with three hanging send four", {"111-----", "-22-----", "--3-----"}, 0, 3, 1, true, 4},
  };
  for (const Case &c : cases) {
    RavuroBoard t(false, "", -2, -3, 0);
    t.Fill(c.rows);
    t.board.PlaceNew(c.landRow, c.landColumn, c.kind, false);
    // Set as during a shot, to show that resolving frees the board at once, before the animation
    // has ended.
    t.board.busy = true;
    t.board.ResolveMatches(t.board.GetGrid(c.landRow, c.landColumn));
    EXPECT_FALSE(t.board.busy) << c.name;
    EXPECT_EQ(t.board.GetGrid(c.landRow, c.landColumn)->IsEmpty(), c.removed) << c.name;
    // The send is reported when the animation ends, so the effects must run out first.
    t.Settle();
    if (c.sent < 0)
      EXPECT_TRUE(t.host.sent.empty()) << c.name;
    else
      EXPECT_EQ(t.host.sent, std::vector<int>{c.sent}) << c.name;
  }
}

TEST(RavuroResolve, BombsWildCardsAndWipeOuts) {
  { // a bomb shot takes itself and its six neighbours
    RavuroBoard t;
    // 15 pieces, and the bomb makes 16. The bomb and two neighbours go, which leaves 13.
    t.Fill({"12345670", "1234567"});
    t.SetCurrent(100);
    t.ShootAt(35);
    t.Settle();
    // It rests under row 1 and takes its two upper neighbours with it.
    EXPECT_EQ(t.board.pieceTotal, 13);
    EXPECT_TRUE(std::find(t.host.sounds.begin(), t.host.sounds.end(), 3014408) != t.host.sounds.end());
  }
  { // a wild card shot takes the colour it touches and completes the group
    RavuroBoard t;
    // The wild card becomes a 3 and joins all eight, so nine pieces leave.
    t.Fill({"33333333"});
    t.SetCurrent(101);
    t.ShootAt(35);
    t.Settle();
    EXPECT_EQ(t.board.pieceTotal, 0);
  }
  { // a wild card reaching the top alone stays
    RavuroBoard t;
    t.Fill({"-------5"});
    // Aim 20 lies left of the middle, 35, and so keeps away from the piece in column 7.
    t.SetCurrent(101);
    t.ShootAt(20);
    t.Settle();
    EXPECT_EQ(t.board.pieceTotal, 2);
  }
  { // touching a wipe-out piece in column 7 sweeps its row leftward, never column 7
    RavuroBoard t;
    t.Fill({"0123456P"});
    t.SetCurrent(1);
    PRGrid *wipe = t.board.GetGrid(0, 7);
    t.board.busy = true;
    t.board.effects.push_back(std::make_unique<WipeOut>(t.board, nullptr, wipe));
    // The list owns the effect, so this pointer is used before Settle, which may remove it.
    auto *w = static_cast<WipeOut *>(t.board.effects.back().get());
    EXPECT_TRUE(w->SweepsLeft());
    EXPECT_EQ(w->TakenCount(), 7);
    t.Settle();
    // The seven taken pieces and the wipe-out piece itself are gone.
    EXPECT_EQ(t.board.pieceTotal, 0);
    EXPECT_FALSE(t.board.busy);
  }
}

TEST(RavuroResolve, TheDeadZoneIsCheckedAfterTheGroupLeaves) {
  RavuroBoard t;
  std::vector<std::string> rows(11, "12121212");
  t.Fill(rows);
  // A shot into row 11 that completes no group loses the board.
  t.board.PlaceNew(11, 0, 5, false);
  // The piece placed by hand is cleared away again, so that the cell is empty for the landing.
  t.board.flyingPiece.reset();
  t.board.GetGrid(11, 0)->RemovePiece();
  t.SetCurrent(5);
  // Moving the piece over and setting busy gives the state of a fired shot, which PieceLanded
  // expects. Kind 5 matches neither 1 nor 2, so it stays in row 11.
  t.board.flyingPiece = std::move(t.board.currentPiece);
  t.board.busy = true;
  t.board.PieceLanded(t.board.GetGrid(11, 0));
  // Comparing the whole list also shows that seat 0 was reported exactly once.
  EXPECT_EQ(t.host.deadZones, std::vector<int>{0});
}
