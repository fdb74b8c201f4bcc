// Random layouts of whole hands in Block, Draw and Fives: an independent script works out
// which bones of the hand to move fit the open ends, and the Fives total; the table agrees.
#include "matchplayer.h"
#include "tests/testshell/scratchfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {
// Writes one position as text lines: the game type, the bones of the branches in use from the root
// outward, the hand to move, and last the table's own answers. A lone 5-5 root, for instance,
// gives "branch 0 25". What follows "table" is the claim the script checks against the lines
// before it.
void WriteCase(std::ofstream &out, DominoesTable &t) {
  out << "case " << t.GetGameType() << "\n";
  for (int b = 0; b < 4; ++b) {
    const DomBranch &branch = t.Layout().Branch(b);
    if (branch.GetLength() == 0)
      continue;
    out << "branch " << b;
    for (int i = 0; i < branch.GetLength(); ++i)
      out << " " << branch.BoneNumberAt(i);
    out << "\n";
  }
  out << "hand";
  for (const Bone *bone : t.GetCurrentHand()->List())
    out << " " << bone->GetNumber();
  out << "\ntable";
  for (Bone *bone : t.GetCurrentHand()->List())
    if (t.CanPlayBone(*bone))
      out << " " << bone->GetNumber();
  out << " / " << t.AI().LayoutEndTotal(t.Layout()) << "\n";
}
} // namespace

TEST(OpenEnds, AnIndependentScriptAgreesWithTheTable) {
  ScratchFile scratch("dominoes_open_ends.txt");
  const std::string path = scratch.path();
  std::ofstream out(path);
  int cases = 0;
  for (int variation : {dom::kBlock, dom::kDraw, dom::kFives})
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      FakeHost host(seed * 131 + variation);
      DominoesSettings s = ReadDominoesSettings(host.block);
      s.variation = static_cast<int16_t>(variation);
      s.branchCount = variation == dom::kFives ? 4 : 2;
      s.bonesInHand = 7;
      WriteDominoesSettings(s, host.block);
      DominoesTable table(host);
      // The base differs for each seed and variation, so the 18 tables do not start from the same
      // shuffle.
      SteppingCalendar calendar(int64_t{seed} * 100000 + variation);
      for (int actions = 0; actions < 400 && host.scoreDialogs < 2; ++actions) {
        host.RunUntilHuman(table);
        // Before the first bone there are no open ends to compare, so the deal and the opening are
        // played but not written.
        if (table.IsHumanMayAct() && table.IsDealComplete() && !table.IsFirstPlay()) {
          WriteCase(out, table);
          ++cases;
        }
        if (!HumanAct(table, host))
          break;
      }
    }
  // Closing flushes the buffered text; the script would otherwise read a cut-off file.
  out.close();
  // Guards against an empty pass: with hardly any cases written, agreement would prove nothing.
  ASSERT_GT(cases, 50);
  const std::string script = std::string(VOK_SOURCE_DIR) + "/tests/Board/dominoes/rules/open_ends.py";
  // The script's errors go into the same report as its output, so a failure below shows both.
  const std::string command = "python3 '" + script + "' '" + path + "' > '" + path + ".out' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream report(path + ".out");
  const std::string text((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
  EXPECT_EQ(status, 0) << text;
}
