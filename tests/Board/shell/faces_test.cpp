// Made faces: the 76-byte record, face files and their names in the face folder, the list
// of the folder's faces, and a face's 27 props placed, layered and held inside its box.
#include "shell/FaceSettings.h"
#include "shell/FacialFeature.h"
#include "shell/KelvoFace.h"
#include "platform/VApplication.h"
#include "platform/resman.h"
#include "platform/texlayout.h"
#include "platform/tsprite.h"
#include "tests/Board/voklib/scene.h"
#include "twoprocesses.h"
#include "voklib/vokcycle.h"

#include "win32/handles.h"
#include "win32/writefaults.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace {
// Builds a record whose part numbers and offsets differ from kind to kind, so a field that is
// stored in the wrong place shows up in a comparison.
KelvoRecord Sample() {
  KelvoRecord record;
  for (int kind = 0; kind < kFaceKinds; ++kind) {
    record.parts[kind] = 1000100 + kind * 10;
    record.xOffsets[kind] = static_cast<int8_t>(kind - 6);
    record.yOffsets[kind] = static_cast<int8_t>(-kind);
  }
  // Replaces the number from the loop, to have a negative one among the parts.
  record.parts[kGlasses] = -2;
  record.colour = 3;
  record.reserved[1] = 0xAB;
  return record;
}

class FaceFolder : public Scene {
protected:
  void SetUp() override {
    Scene::SetUp();
    folder = program.root() / "c" / "Program" / "Kelvo";
    fs::create_directories(folder);
    SetKelvoFolder("C:\\Program\\Kelvo");
  }
  void TearDown() override {
    SetKelvoFolder("");
    Scene::TearDown();
  }
  // Writes a file of a given size whose content does not matter; the name may also lead out of the
  // folder.
  void Put(const std::string &name, size_t size, uint8_t fill = 1) {
    std::ofstream(folder / name, std::ios::binary) << std::string(size, static_cast<char>(fill));
  }
  // A sprite of one loop whose cels have the given sizes and offsets.
  // Each cel as {width, height, x offset, y offset}.
  void AddView(int number, std::vector<std::array<int, 4>> shapes) {
    uint8_t palette[768] = {};
    // Byte 3 is the first component of palette entry 1, the entry that all the pixels below use.
    palette[3] = 255;
    std::vector<TexCel> cels;
    for (const auto &shape : shapes) {
      TexCel cel;
      cel.width = shape[0], cel.height = shape[1], cel.xOffset = shape[2], cel.yOffset = shape[3];
      cel.pixels.assign(static_cast<size_t>(cel.width * cel.height), 1);
      cels.push_back(cel);
    }
    // The inner braces make the cels into a single loop.
    std::vector<uint8_t> bytes = WriteTexLayout(palette, {cels});
    ResourceManager *manager = gApplication->GetResourceManager();
    manager->AddResource(new TSprite(kResTEX, uint32_t(number), bytes.data(), uint32_t(bytes.size()), manager));
  }
  fs::path folder;
};
} // namespace

TEST(KelvoRecord, LaidOutByteForByte) {
  uint8_t bytes[kFaceRecordBytes] = {};
  EncodeKelvoRecord(Sample(), bytes);
  // The record begins with twelve part numbers of 4 bytes (0 to 47). The colour follows at 48, the
  // x offsets at 49 to 60, the y offsets at 61 to 72 and three reserved bytes at 73 to 75, which
  // makes 76.
  EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24, 1000100);
  // Part 11 starts at 11 * 4 = 44, and the lowest byte of -2 is 0xFE.
  EXPECT_EQ(bytes[44], 0xFE) << "a negative part number, little-endian";
  EXPECT_EQ(bytes[48], 3);
  EXPECT_EQ(bytes[49], static_cast<uint8_t>(-6));
  EXPECT_EQ(bytes[61 + 11], static_cast<uint8_t>(-11));
  EXPECT_EQ(bytes[74], 0xAB);
  KelvoRecord back = DecodeKelvoRecord(bytes);
  EXPECT_TRUE(SameFace(back, Sample()));
  EXPECT_EQ(back.reserved[1], 0xAB) << "reserved bytes are carried";
  back.reserved[1] = 0;
  EXPECT_TRUE(SameFace(back, Sample())) << "reserved bytes take no part in the comparison";
  back.yOffsets[kMouth] = 5;
  EXPECT_FALSE(SameFace(back, Sample()));
}

TEST(FaceFileNames, OnlyBareShortFaceNames) {
  // The limit of 27 characters includes the extension, which has to be in lower case and at the
  // very end. Either kind of slash or a colon rules a name out, and so does a missing stem.
  struct Case {
    const char *name;
    bool accepted;
  } cases[] = {{"0.fac", true},
               {"Granny Smith.fac", true},
               {"abcdefghijklmnopqrstuvw.fac", true}, // 27 characters
               {"abcdefghijklmnopqrstuvwx.fac", false},
               {"..\\x.fac", false},
               {"../x.fac", false},
               {"sub\\x.fac", false},
               {"C:x.fac", false},
               {".fac", false},
               {"x.fac.txt", false},
               {"x.FAC", false},
               {"", false},
               {nullptr, false}};
  for (const Case &c : cases)
    EXPECT_EQ(IsFaceFileName(c.name), c.accepted) << (c.name ? c.name : "null");
}

TEST_F(FaceFolder, WrittenWholeAndTakenOnlyAtFullSize) {
  ASSERT_TRUE(WriteFaceFile("7.fac", Sample()));
  EXPECT_EQ(fs::file_size(folder / "7.fac"), kFaceRecordBytes);
  // The finished file leaves no ".new" file beside it.
  EXPECT_FALSE(fs::exists(folder / "7.fac.new"));
  KelvoRecord read;
  ASSERT_TRUE(ReadFaceFile("7.fac", read));
  EXPECT_TRUE(SameFace(read, Sample()));
  Put("short.fac", kFaceRecordBytes - 1);
  // Filled beforehand, so that a partial read would be noticed.
  KelvoRecord untouched = Sample();
  EXPECT_FALSE(ReadFaceFile("short.fac", untouched));
  EXPECT_TRUE(SameFace(untouched, Sample())) << "a short file changes nothing";
  KelvoFace face;
  EXPECT_FALSE(face.LoadFromFile("short.fac"));
  EXPECT_TRUE(face.LoadFromFile("7.fac"));
  // The head is kind 2, so the sample gives it 1000100 + 2 * 10.
  EXPECT_EQ(face.GetPart(kHead), 1000120);
}

TEST_F(FaceFolder, BadNamesReachNothingOutsideTheFolder) {
  // A file of the right size, so that its name is the only reason to refuse it.
  Put("../outside.fac", kFaceRecordBytes);
  KelvoRecord read;
  EXPECT_FALSE(ReadFaceFile("..\\outside.fac", read));
  EXPECT_FALSE(FaceFileExists("..\\outside.fac"));
  EXPECT_FALSE(DeleteFaceFile("..\\outside.fac"));
  EXPECT_FALSE(WriteFaceFile("..\\outside.fac", Sample()));
  // A name that is too long is refused, not cut to fit.
  EXPECT_FALSE(WriteFaceFile("abcdefghijklmnopqrstuvwxyz0123.fac", Sample()));
  EXPECT_TRUE(fs::exists(folder.parent_path() / "outside.fac"));
  EXPECT_EQ(fs::file_size(folder.parent_path() / "outside.fac"), kFaceRecordBytes);
  // The iterator of an empty directory equals the end iterator.
  EXPECT_EQ(fs::directory_iterator(folder), fs::directory_iterator()) << "nothing written";
}

TEST_F(FaceFolder, AFailedWriteSaysSoAndKeepsTheOldFile) {
  ASSERT_TRUE(WriteFaceFile("1.fac", Sample()));
  // Makes the next write fail as if access were denied; the failure is switched off again before
  // the old file is read back.
  compat::InjectWriteFailure(ERROR_ACCESS_DENIED);
  KelvoRecord other;
  EXPECT_FALSE(WriteFaceFile("1.fac", other));
  compat::InjectWriteFailure(ERROR_SUCCESS);
  KelvoRecord read;
  ASSERT_TRUE(ReadFaceFile("1.fac", read));
  EXPECT_TRUE(SameFace(read, Sample()));
}

// Two copies of the program storing new faces into one folder at once keep every face.
TEST_F(FaceFolder, TwoCopiesStoringNewFacesAtOnceKeepEveryFace) {
  const int kEach = 50;
  const int failures = RunInTwoProcesses([&](int copy) {
    int failed = 0;
    for (int k = 0; k < kEach; ++k) {
      KelvoRecord record = Sample();
      // Gives each of the 100 faces a colour of its own, for example 53 for copy 1 and k = 3, so a
      // lost face can be told from a stored one.
      record.colour = static_cast<uint8_t>(copy * kEach + k);
      char name[kFaceNameBytes] = "";
      failed += WriteNewFaceFile(record, name, sizeof name) == NewFaceFile::kWritten ? 0 : 1;
    }
    return failed;
  });
  ASSERT_EQ(failures, 0);
  std::set<int> colours;
  size_t files = 0;
  for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
    ++files;
    KelvoRecord read;
    ASSERT_TRUE(ReadFaceFile(entry.path().filename().string().c_str(), read)) << entry.path();
    colours.insert(read.colour);
  }
  // A temporary or lock file left in the folder would raise this count.
  EXPECT_EQ(files, 2u * kEach) << "nothing but the faces";
  // Had both copies picked the same free name, one face would have replaced the other and its
  // colour would be missing.
  EXPECT_EQ(colours.size(), 2u * kEach) << "each face in a file of its own";
}

TEST_F(FaceFolder, FreeNumbersSkipEveryExistingFile) {
  Put("0.fac", kFaceRecordBytes);
  Put("1.fac", 3); // not a face, but its number is taken
  char name[kFaceNameBytes];
  ASSERT_TRUE(FindFreeFaceName(name, sizeof name));
  EXPECT_STREQ(name, "2.fac");
  // Together with 0 and 1 this takes the numbers up to 999, the last one that is tried.
  for (int n = 2; n < 1000; ++n)
    Put(std::to_string(n) + ".fac", 1);
  EXPECT_FALSE(FindFreeFaceName(name, sizeof name)) << "1000 names taken";
}

TEST_F(FaceFolder, TheListHoldsFullSizeFacesOnly) {
  ASSERT_TRUE(WriteFaceFile("b.fac", Sample()));
  Put("a.fac", kFaceRecordBytes, 0);
  Put("long.fac", kFaceRecordBytes + 1);
  Put("short.fac", 10);
  // 30 characters, so this one is left out for its name although its size is right.
  Put("abcdefghijklmnopqrstuvwxyz.fac", kFaceRecordBytes);
  Put("other.txt", kFaceRecordBytes);
  fs::create_directories(folder / "dir.fac");
  FaceSettings faces;
  // The list is filled by the constructor, with no call to Load. Only a.fac and b.fac qualify, and
  // a.fac comes first although it was written later.
  ASSERT_EQ(faces.GetCount(), 2);
  EXPECT_STREQ(faces.GetName(0), "a.fac");
  EXPECT_STREQ(faces.GetName(1), "b.fac");
  KelvoRecord read;
  ASSERT_TRUE(faces.GetRecordByName("b.fac", read));
  EXPECT_TRUE(SameFace(read, Sample()));
  EXPECT_FALSE(faces.GetRecordByName("long.fac", read));

  KelvoRecord newer;
  newer.colour = 2;
  ASSERT_TRUE(WriteFaceFile("a.fac", newer));
  // Adding a listed name reads the file again and replaces the item: the colour goes from 0 to 2
  // while the count stays at 2.
  faces.Add("a.fac");
  ASSERT_EQ(faces.GetCount(), 2) << "one item of a name";
  ASSERT_TRUE(faces.GetRecord(faces.IndexOf("a.fac"), read));
  EXPECT_EQ(read.colour, 2);

  faces.Delete("short.fac");
  EXPECT_TRUE(fs::exists(folder / "short.fac")) << "an unlisted name deletes no file";
  faces.Delete("a.fac");
  EXPECT_FALSE(faces.Contains("a.fac"));
  EXPECT_FALSE(fs::exists(folder / "a.fac"));
  SetKelvoFolder("C:\\Program\\Missing");
  // A failed load also empties the list, which still held b.fac.
  EXPECT_FALSE(faces.Load());
  EXPECT_EQ(faces.GetCount(), 0);
}

TEST_F(FaceFolder, PartsAreLayeredPlacedAndHeldInTheBox) {
  // The first four cels belong to the first layer, which picks one by colour; the fifth is the
  // second layer.
  AddView(500, {{40, 30, 0, 0}, {40, 30, 0, 0}, {40, 30, 0, 0}, {40, 30, 0, 0}, {20, 10, 5, 2}}); // head
  AddView(600, {{30, 20, 2, 4}});                                    // eye layers 600 to 602
  AddView(601, {{10, 10, 6, 1}});
  AddView(602, {{10, 10, 0, 0}});
  AddView(700, {{50, 10, 0, 0}, {50, 20, 0, 0}});                    // hair
  AddView(800, {{20, 8, 0, 0}, {20, 8, 0, 0}, {20, 8, 0, 0}});       // glasses with three cels
  AddView(900, {{100, 50, 0, 0}});                                   // torso, one cel
  KelvoFace face;
  face.Attach(gShell->GetMainPlane(), nullptr);
  EXPECT_TRUE(face.IsHidden());
  // Writing to the record shows nothing by itself. The props change only with the Refresh below.
  face.record.parts[kHead] = 500;
  face.record.parts[kLeftEye] = 600;
  face.record.parts[kHair] = 700;
  face.record.parts[kGlasses] = 800;
  face.record.parts[kTorso] = 900;
  face.record.colour = 2;
  face.record.xOffsets[kTorso] = 120; // never clamped
  face.record.yOffsets[kTorso] = -90;
  face.SetPosition(10, 20);
  face.Refresh();

  EXPECT_EQ(face.GetProp(3)->GetCel(), 2) << "the head's first layer shows the colour";
  EXPECT_EQ(face.GetProp(4)->GetView(), 500);
  EXPECT_EQ(face.GetProp(4)->GetCel(), 4);
  EXPECT_EQ(face.GetProp(12)->GetView(), 700);
  EXPECT_EQ(face.GetProp(12)->GetCel(), 1) << "hair's second layer";
  EXPECT_EQ(face.GetProp(7)->GetView(), 602);
  EXPECT_FALSE(face.GetProp(13)->IsShown()) << "a kind without a part is hidden";
  EXPECT_EQ(face.GetXOffset(kTorso), 120);
  EXPECT_EQ(face.GetYOffset(kTorso), -90);
  EXPECT_EQ(face.GetProp(12)->GetPriority(), 10 + 6);
  // A lower priority is drawn further back.
  EXPECT_LT(face.GetProp(12)->GetPriority(), face.GetProp(0)->GetPriority()) << "behind the torso";

  // The eye's bounds: y from -min cy, x from -max cx; the upper bounds from the other end.
  EXPECT_EQ(face.GetMinYOffset(kLeftEye), -0);
  // The box is 100 wide and 84 high. The three eye layers have the cel offsets (2, 4), (6, 1) and
  // (0, 0), and the largest cel is 30 by 20. So y may reach 84 - 4 - 20 = 60 and x 100 - 0 - 30 =
  // 70, while x may go down to -6.
  EXPECT_EQ(face.GetMaxYOffset(kLeftEye), 84 - 4 - 20);
  EXPECT_EQ(face.GetMinXOffset(kLeftEye), -6);
  EXPECT_EQ(face.GetMaxXOffset(kLeftEye), 100 - 0 - 30);
  struct Move {
    bool horizontal;
    int delta, expected;
  } moves[] = {{true, 100, 70}, {true, -100, -6}, {false, 100, 60}, {false, -100, 0}};
  for (const Move &m : moves) {
    // Each move starts from offset 0, so a step of 100 in either direction runs into a limit.
    face.ResetPartPosition(kLeftEye);
    face.MovePart(kLeftEye, m.horizontal, m.delta);
    EXPECT_EQ(m.horizontal ? face.GetXOffset(kLeftEye) : face.GetYOffset(kLeftEye), m.expected)
        << m.horizontal << " " << m.delta;
  }
  face.ResetPartPosition(kLeftEye);
  face.MovePart(kLeftEye, true, 3);
  // The face stands at x = 10 and the part is moved by 3. GetX leaves out the cel's own offset,
  // GetLeft includes it: 2 for the first eye layer, 6 for the second.
  EXPECT_EQ(face.GetProp(5)->GetX(), 13);
  EXPECT_EQ(face.GetProp(5)->GetLeft(), 13 + 2) << "placed by the cel's own offsets";
  EXPECT_EQ(face.GetProp(6)->GetLeft(), 13 + 6);

  KelvoFace shifted;
  shifted.Attach(gShell->GetMainPlane(), nullptr);
  // With the same record only the position differs: 40 - 10 = 30 across and 5 - 20 = -15 down, for
  // every visible prop.
  shifted.record = face.record;
  shifted.SetPosition(40, 5);
  shifted.Refresh();
  for (int i = 0; i < KelvoFace::kProps; ++i) {
    EXPECT_EQ(shifted.GetProp(i)->IsShown(), face.GetProp(i)->IsShown()) << i;
    if (face.GetProp(i)->IsShown()) {
      EXPECT_EQ(shifted.GetProp(i)->GetLeft() - face.GetProp(i)->GetLeft(), 30) << i;
      EXPECT_EQ(shifted.GetProp(i)->GetTop() - face.GetProp(i)->GetTop(), -15) << i;
    }
  }

  // The last of the 27 props carries the glasses.
  vokProp *glasses = face.GetProp(26);
  ASSERT_NE(glasses->GetCycle(), nullptr) << "glasses with several cels animate";
  EXPECT_EQ(glasses->GetCycleSpeed(), 10);
  face.ClearPart(kHead);
  EXPECT_FALSE(face.GetProp(3)->IsShown());
  EXPECT_FALSE(face.GetProp(4)->IsShown());
  face.Reset();
  EXPECT_TRUE(face.IsHidden());
  // Reset also takes the colour back, from 2 to 1.
  EXPECT_EQ(face.GetColour(), 1);
}

TEST_F(FaceFolder, GlassesStepEveryTenTicksAndOneCelStandsStill) {
  AddView(800, {{20, 8, 0, 0}, {20, 8, 0, 0}, {20, 8, 0, 0}});
  AddView(810, {{20, 8, 0, 0}});
  KelvoFace face;
  face.Attach(gShell->GetMainPlane(), nullptr);
  face.SetPart(kGlasses, 800);
  vokProp *glasses = face.GetProp(26);
  std::vector<int> cels;
  for (int step = 0; step < 4; ++step) {
    // Taken before the ticks, so the first entry is the starting cel, and the fourth shows the
    // wrap from 2 back to 0.
    cels.push_back(glasses->GetCel());
    Ticks(10);
  }
  EXPECT_EQ(cels, (std::vector<int>{0, 1, 2, 0}));
  face.SetPart(kGlasses, 810);
  // Changing to a part with one cel has to remove the cycle that the earlier glasses left on the
  // same prop.
  EXPECT_EQ(glasses->GetCycle(), nullptr);
  // Time enough for three steps, if anything still animated the prop.
  Ticks(30);
  EXPECT_EQ(glasses->GetCel(), 0);
}

TEST_F(FaceFolder, APropDeletedFirstLeavesTheFaceAndIsMadeAgainOnAttach) {
  AddView(500, {{40, 30, 0, 0}, {40, 30, 0, 0}, {40, 30, 0, 0}, {40, 30, 0, 0}, {20, 10, 5, 2}});
  // Held by pointer, so the test itself decides when the face is destroyed.
  auto face = std::make_unique<KelvoFace>();
  face->Attach(gShell->GetMainPlane(), nullptr);
  face->SetPart(kHead, 500);
  delete face->GetProp(4); // as a plane tearing down its cast would
  // The face has to drop its pointer when the prop goes away; otherwise the calls below would use
  // a deleted object.
  EXPECT_EQ(face->GetProp(4), nullptr);
  face->SetPart(kHead, 500); // refreshes nothing while a prop is missing
  face->Hide();
  // A second Attach fills the gap, and the part set before is shown again after a Refresh.
  face->Attach(gShell->GetMainPlane(), nullptr);
  ASSERT_NE(face->GetProp(4), nullptr);
  face->Refresh();
  EXPECT_TRUE(face->GetProp(4)->IsShown());
  // Destroys the face while the main plane still exists, after one of its props has been deleted
  // and made anew.
  face.reset();
}
