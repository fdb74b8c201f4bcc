// The face tool's rules: new faces are never empty, removing and moving follow the kind,
// random faces over every draw of a scripted generator, pages of twelve and the page
// buttons' window, and storing the face when the tool is left.
#include "shell/KVResourceManager.h"
#include "shell/KelvoFace.h"
#include "shell/kelvoeditor.h"
#include "platform/FrameworkHost.h"
#include "tests/Board/voklib/scene.h"

#include "win32/handles.h"
#include "win32/writefaults.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {
// Each call takes the front value and reduces it modulo n, so a scripted 3 with n = 2 gives 1. An
// empty script gives 0, and n of 0 or less gives 0 but still uses up a value.
class ScriptedDraws : public FrameworkHost {
public:
  std::deque<int> draws;
  int RandomNumber(int n) override {
    int value = draws.empty() ? 0 : draws.front();
    if (!draws.empty())
      draws.pop_front();
    return n > 0 ? value % n : 0;
  }
};

std::string Catalogue() {
  // A torso line holds the part number and then the numbers of its clothing: torso 900 goes with
  // clothing 1 and 2, torso 910 with clothing 3. Heads 1 to 30 become parts 501 to 530, enough to
  // fill more than two pages. The two eye sections run in parallel, so one index picks a matching
  // pair.
  std::string text = "[TORSO]\n1=900 1 2\n2=910 3\n[CLOTHING]\n1=1001\n2=1002\n3=1003\n[HEAD]\n";
  for (int n = 1; n <= 30; ++n)
    text += std::to_string(n) + "=" + std::to_string(500 + n) + "\n";
  return text + "[LEYE]\n1=600\n2=610\n[REYE]\n1=605\n2=615\n[LBROW]\n1=650\n[RBROW]\n1=655\n"
                "[HAIR]\n1=700\n[NOSE]\n1=720\n[MOUTH]\n1=730\n[FACIALHAIR]\n1=750\n[GLASSES]\n1=800\n";
}

class Editor : public Scene {
protected:
  // The order matters: the scene provides the shell and the program root, and the catalogue file
  // is on disk before the manager is created. The face is attached to the main plane before the
  // editor puts the first parts on it.
  void SetUp() override {
    Scene::SetUp();
    KVResourceManager::ForgetRun();
    folder = program.root() / "c" / "Program" / "Kelvo";
    fs::create_directories(folder);
    SetKelvoFolder("C:\\Program\\Kelvo");
    std::ofstream(folder / "kelvo.ini", std::ios::binary) << Catalogue();
    catalogue = std::make_unique<KVResourceManager>();
    face.Attach(gShell->GetMainPlane(), nullptr);
    editor = std::make_unique<KelvoEditor>(*catalogue, face);
    editor->NewFace();
  }
  // The editor works on face and the catalogue, so it goes first, while both and the scene still
  // exist. Clearing the folder and the run state keeps one test's catalogue from reaching the
  // next.
  void TearDown() override {
    editor.reset();
    SetKelvoFolder("");
    KVResourceManager::ForgetRun();
    Scene::TearDown();
  }
  fs::path folder;
  std::unique_ptr<KVResourceManager> catalogue;
  KelvoFace face;
  std::unique_ptr<KelvoEditor> editor;
};
} // namespace

TEST_F(Editor, ANewFaceIsNeverEmptyAndRemovingFollowsTheKind) {
  EXPECT_EQ(face.GetPart(kTorso), 900);
  EXPECT_EQ(face.GetPart(kClothing), 1001);
  EXPECT_EQ(face.GetPart(kHead), 501);
  EXPECT_EQ(face.GetColour(), 1);
  EXPECT_FALSE(editor->IsModified());
  // Expected answers on the untouched new face. The torso allows none of the three, the head can
  // be moved but not removed, and clothing can be removed but has no arrows.
  struct Case {
    int kind;
    bool remove, reset, arrows;
  } cases[] = {{kTorso, false, false, false}, {kClothing, true, true, false}, {kHead, false, true, true},
               {kNose, true, true, false}};
  for (const Case &c : cases) {
    editor->SelectKind(c.kind);
    EXPECT_EQ(editor->CanRemove(), c.remove) << c.kind;
    EXPECT_EQ(editor->CanResetPosition(), c.reset) << c.kind;
    EXPECT_EQ(editor->ArrowsEnabled(), c.arrows) << c.kind;
  }
  editor->SelectKind(kTorso);
  // Pieces count from 0, so 1 is the second torso, 910. Its catalogue line names clothing 3, which
  // is part 1003.
  editor->ApplyPiece(1);
  EXPECT_EQ(face.GetPart(kTorso), 910);
  EXPECT_EQ(face.GetPart(kClothing), 1003) << "a torso brings its first clothing";
  EXPECT_TRUE(editor->IsModified());
  editor->SelectKind(kClothing);
  editor->RemoveCurrentPart();
  EXPECT_EQ(face.GetPart(kClothing), 1003) << "clothing goes back to the torso's first";
  editor->SelectKind(kLeftEye);
  // With no side chosen yet, index 1 goes to both eyes: 610 on the left and 615 on the right.
  editor->ApplyPiece(1);
  EXPECT_EQ(face.GetPart(kLeftEye), 610);
  EXPECT_EQ(face.GetPart(kRightEye), 615);
  // Limits the removal to the left eye. The right one stays, and that is why choosing the left eye
  // afterwards ends up on kRightEye.
  editor->SetSide(KelvoEditor::kLeftOnly);
  editor->RemoveCurrentPart();
  EXPECT_EQ(face.GetPart(kLeftEye), 0);
  EXPECT_EQ(face.GetPart(kRightEye), 615);
  editor->SelectKind(kLeftEye);
  EXPECT_EQ(editor->GetKind(), kRightEye) << "the eye tab takes the side that has a part";
}

TEST_F(Editor, PartsMoveInsideTheirBoundsAndPairsTogether) {
  editor->SelectKind(kLeftEye);
  editor->ApplyPiece(0);
  // Applying a piece marks the face as modified. Without clearing the mark, the check after the
  // refused move could not show that the move changed nothing.
  editor->ClearModified();
  EXPECT_FALSE(editor->Move(KelvoEditor::kUp)) << "already at the lower bound";
  EXPECT_FALSE(editor->IsModified());
  EXPECT_TRUE(editor->Move(KelvoEditor::kDown));
  EXPECT_TRUE(editor->Move(KelvoEditor::kRight));
  EXPECT_EQ(face.GetYOffset(kLeftEye), 1);
  EXPECT_EQ(face.GetYOffset(kRightEye), 1);
  EXPECT_EQ(face.GetXOffset(kRightEye), 1);
  EXPECT_TRUE(editor->IsModified());
  // From here the eyes differ: the right one goes from 1 to 2 while the left one stays at 1.
  editor->SetSide(KelvoEditor::kRightOnly);
  EXPECT_TRUE(editor->Move(KelvoEditor::kDown));
  EXPECT_EQ(face.GetYOffset(kLeftEye), 1);
  EXPECT_EQ(face.GetYOffset(kRightEye), 2);
  editor->SetSide(KelvoEditor::kBothSides);
  editor->ResetPosition();
  EXPECT_EQ(face.GetYOffset(kRightEye), 0);
  editor->SelectKind(kTorso);
  EXPECT_FALSE(editor->Move(KelvoEditor::kDown));
}

TEST_F(Editor, RandomFacesOverEveryDraw) {
  ScriptedDraws host;
  // host is a local object, so the previous host must be put back before the test returns. Keep
  // the checks in between to EXPECT, as a failing ASSERT would return early and leave a dangling
  // pointer behind.
  FrameworkHost &previous = GetFrameworkHost();
  SetFrameworkHost(&host);
  // The colour, then per kind its coin and, when it is filled, its index; the right eye
  // and brow take the left one's index without draws.
  for (int colour = 0; colour < 4; ++colour)
    for (int beardCoin : {0, 1})
      for (int glassesCoin : {0, 1}) {
        int index = colour; // heads 0 to 3, eyes 0 and 1 (wrapping)
        host.draws = {colour};
        // These kinds get a coin of 1 followed by an index, while the beard and glasses below are
        // filled on 0. The kinds must stand in the order in which the editor draws. With colour 3,
        // the head index 3 gives part 504 and the eye index wraps, 3 % 2 = 1, to 610 and 615.
        for (int kind : {kTorso, kClothing, kHead, kLeftEye, kHair, kNose, kMouth, kLeftBrow})
          host.draws.insert(host.draws.end(), {1, kind == kHead || kind == kLeftEye ? index : 0});
        host.draws.push_back(beardCoin);
        if (beardCoin == 0)
          host.draws.push_back(0);
        host.draws.push_back(glassesCoin);
        if (glassesCoin == 0)
          host.draws.push_back(0);
        host.draws.push_back(99); // a draw left over shows a kind that drew too few
        editor->MakeRandomFace();
        SCOPED_TRACE(std::to_string(colour) + " " + std::to_string(beardCoin) + std::to_string(glassesCoin));
        EXPECT_TRUE(editor->IsModified());
        EXPECT_EQ(face.GetColour(), colour);
        EXPECT_EQ(face.GetPart(kTorso), 900);
        EXPECT_EQ(face.GetPart(kClothing), 1001);
        EXPECT_EQ(face.GetPart(kHead), 501 + index);
        EXPECT_EQ(face.GetPart(kLeftEye), index % 2 ? 610 : 600);
        EXPECT_EQ(face.GetPart(kRightEye), index % 2 ? 615 : 605) << "eyes match";
        EXPECT_EQ(face.GetPart(kRightBrow), 655);
        EXPECT_EQ(face.GetPart(kFacialHair), beardCoin == 0 ? 750 : 0);
        EXPECT_EQ(face.GetPart(kGlasses), glassesCoin == 0 ? 800 : 0);
        // Exactly the marker must remain: a draw too many would have taken it, and a draw too few
        // would leave another value in front of it.
        EXPECT_EQ(host.draws, std::deque<int>{99});
      }
  SetFrameworkHost(&previous);
}

TEST(EditorPages, ThePageButtonsWindow) {
  // The rows with 30 pages fit current - 4, held between 1 and 21: page 11 gives 7, 19 gives 15, 3
  // gives 1, and 30 gives 21 instead of 26. With 21 pages the first label stays 1 even on the last
  // page.
  struct Case {
    int first, current, count, expected;
  } cases[] = {{1, 21, 21, 1}, {1, 5, 30, 1}, {1, 11, 30, 7}, {7, 30, 30, 21}, {21, 19, 30, 15}, {21, 3, 30, 1}};
  for (const Case &c : cases)
    EXPECT_EQ(KelvoEditor::FirstPageLabel(c.first, c.current, c.count), c.expected)
        << c.first << " " << c.current << " " << c.count;
}

TEST_F(Editor, PagesOfTwelve) {
  editor->SelectKind(kHead);
  // 30 heads at twelve a page make two full pages and a third with six; the single brow still
  // takes one page.
  EXPECT_EQ(editor->GetListCount(), 30);
  EXPECT_EQ(editor->GetPageCount(), 3);
  editor->SelectKind(kLeftBrow);
  EXPECT_EQ(editor->GetPageCount(), 1);
}

TEST_F(Editor, DoneStoresOnlyAChangedFaceAndAsksBeforeReplacing) {
  char handed[kFaceNameBytes] = "x";
  int asked = 0;
  // Builds the question callback. It counts its calls through a reference to asked, but holds
  // answer by value, since that parameter is gone once ask returns.
  auto ask = [&](bool answer) {
    return [&asked, answer] {
      ++asked;
      return answer;
    };
  };
  EXPECT_EQ(editor->CommitFace(ask(true), handed, sizeof handed), KelvoEditor::kNothingToStore);
  EXPECT_EQ(fs::directory_iterator(folder)->path().filename(), "kelvo.ini");
  editor->SetColour(2);
  ASSERT_EQ(editor->CommitFace(ask(true), handed, sizeof handed), KelvoEditor::kStored);
  EXPECT_STREQ(handed, "0.fac");
  EXPECT_EQ(asked, 0) << "a new face is not asked about";
  EXPECT_EQ(fs::file_size(folder / "0.fac"), kFaceRecordBytes);

  // The face now belongs to 0.fac, so the question is asked. Refusing writes the next free name
  // and makes 1.fac the face's file, which is what the following OK replaces.
  editor->SetColour(3);
  ASSERT_EQ(editor->CommitFace(ask(false), handed, sizeof handed), KelvoEditor::kStored);
  EXPECT_EQ(asked, 1);
  EXPECT_STREQ(handed, "1.fac") << "Cancel stores a copy";
  editor->SetColour(0);
  ASSERT_EQ(editor->CommitFace(ask(true), handed, sizeof handed), KelvoEditor::kStored);
  EXPECT_STREQ(handed, "1.fac") << "OK replaces";
  KelvoRecord read;
  ASSERT_TRUE(ReadFaceFile("1.fac", read));
  EXPECT_EQ(read.colour, 0);

  compat::InjectWriteFailure(ERROR_ACCESS_DENIED);
  // The change comes first so that there is something to store and the commit gets as far as the
  // failing write.
  editor->SetColour(2);
  EXPECT_EQ(editor->CommitFace(ask(true), handed, sizeof handed), KelvoEditor::kWriteFailed);
  compat::InjectWriteFailure(ERROR_SUCCESS);
  EXPECT_TRUE(editor->IsModified()) << "a failed write keeps the change";

  editor->SetFaceFile("");
  // 0.fac and 1.fac exist from the steps above, so filling 2 to 999 leaves no number below 1000
  // free.
  for (int n = 2; n < 1000; ++n)
    std::ofstream(folder / (std::to_string(n) + ".fac")) << "x";
  EXPECT_EQ(editor->CommitFace(ask(true), handed, sizeof handed), KelvoEditor::kNoFreeName);
  EXPECT_TRUE(editor->IsModified());
}
