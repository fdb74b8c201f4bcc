// Validating an update file against its entry and running it, with a stand-in update
// program that takes its exit code and the version it installs from files beside it.
#include "UpdaterTestUtil.h"
#include "ZANAPI/ZANUpdate/FileCRC.h"
#include "ZANAPI/ZANUpdate/PatchCore.h"

using namespace ZANUpdate;
using namespace zanapi_test;

namespace {
// Runs a small shell script in place of a real update through the two stages of PatchCore:
// ValidateUpdateFile compares the file with its entry, and ApplyUpdateFile runs it and judges the
// outcome. The constructor fills the entry from the script itself, so the untouched pair passes
// and a test spoils one value to reach one refusal. SelectLocalFile or SetUpdateFile names the
// file before either stage. Outcomes are read from the return value, the collected boxes and the
// configuration shared with PatchCore.
class ValidationTest : public UpdaterFixture {
protected:
  ValidationTest() {
    // Without version.next the copy is skipped and version.ini stays as it was; without exitcode
    // the script ends with 0. A test writes only what it needs.
    WriteFile(C("update.exe"), "#!/bin/sh\nd=$(dirname \"$0\")\n"
                               "[ -f \"$d/version.next\" ] && cp \"$d/version.next\" \"$d/version.ini\"\n"
                               "exit $(cat \"$d/exitcode\" 2>/dev/null || echo 0)\n");
    std::filesystem::permissions(C("update.exe"), std::filesystem::perms::owner_all);
    config.SetPatchFolder("C:\\");
    config.currentVersion = "1.0";
    PatchInfo &entry = config.AddPatch();
    entry.name = "Game 2.0";
    // Size and checksum come from the script just written, so these lines have to follow
    // WriteFile, and a changed script needs no new numbers here.
    entry.size = GetSizeOfFile("C:\\update.exe");
    entry.checksum = ComputeFileCRC("C:\\update.exe", nullptr, kCRCInitialValue);
    // With NotChecked here ApplyUpdateFile would return SelfUpdate and leave the file unrun, as a
    // test below shows.
    patch.gameResult = UpdateRequired;
  }
  PatchInfo &Entry() { return *config.patchList.front(); }
  // The stand-in's next run: its exit code and the version it leaves (none when empty).
  void NextRun(int exitCode, const std::string &version) {
    WriteFile(C("exitcode"), std::to_string(exitCode));
    // An empty version writes nothing but deletes nothing either: a version.next from an earlier
    // run would be copied again, so tests that run twice remove it first.
    if (!version.empty())
      WriteFile(C("version.next"), "[VersionInfo]\nCurrentVersion=" + version + "\n");
  }
  // From here on a run is judged by its exit code, which must be 0, and by the version in
  // version.ini. Without it, exit code 1 still gives UpdateRan.
  void Monitored() {
    config.monitorPatch = true;
    config.hasPatchSucceededValue = true;
    config.patchSucceededValue = 0;
    config.validateVersionFile = "C:\\version.ini";
  }
  int32_t Validate() {
    EXPECT_TRUE(patch.SelectLocalFile(nullptr, "C:\\update.exe"));
    return patch.ValidateUpdateFile(nullptr);
  }
  UpdaterConfig &config = UpdaterConfig::Get();
  PatchCore patch;
};
} // namespace

TEST_F(ValidationTest, TheRightFileIsValidatedRunAndConfirmed) {
  config.debug = true;
  ASSERT_EQ(Validate(), ValidFile);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Validating Update File, Please Wait...");
  EXPECT_EQ(boxes[0].type, 5);
  Monitored();
  NextRun(0, "2.0");
  EXPECT_EQ(patch.ApplyUpdateFile(nullptr), UpdateConfirmed);
  EXPECT_EQ(config.currentVersion, "2.0");
  EXPECT_NE(ReadFile(C("PatchSettings.cfg")).find("LastVersion=2.0"), std::string::npos);
  std::string log = Log();
  EXPECT_NE(log.find("Validating update file: C:\\update.exe\n"), std::string::npos);
  EXPECT_NE(log.find("Validation succeeded, validation time = "), std::string::npos);
  EXPECT_NE(log.find("Applying update file: C:\\update.exe\n"), std::string::npos);
}

TEST_F(ValidationTest, AWrongSizeAsksWhetherToFetchAgain) {
  struct Case {
    int answer, result;
    bool kept;
  } cases[] = {{1, FetchAgain, false}, {2, ValidationStopped, true}};
  for (const Case &c : cases) {
    // The entry is made to expect one byte more than the file has, so the size fails while the
    // file itself stays intact.
    Entry().size += 1;
    // Answer 1 deletes the file, so its bytes are kept to put it back for the next round.
    std::string bytes = ReadFile(C("update.exe"));
    boxes.clear();
    // The file and its entry are set by hand, because SelectLocalFile would find no entry for a
    // file of another size.
    config.SetUpdateFile("C:\\update.exe");
    config.selectedPatch = &Entry();
    // The checksum box waits for the thread; then the size question gets the answer.
    std::deque<int> question = {c.answer};
    SetMessageBoxAnswerer([&](const GUIString &text, const GUIString &, int32_t type) {
      boxes.push_back({text.ToStdString(), "", type});
      if (type == 5)
        return kWaitForEnd;
      int a = question.front();
      question.pop_front();
      return a;
    });
    // The entry outlives the round and its count keeps growing, so each round checks a rise of one
    // and not a fixed number.
    int failures = Entry().failures;
    EXPECT_EQ(patch.ValidateUpdateFile(nullptr), c.result);
    EXPECT_EQ(Entry().failures, failures + 1);
    EXPECT_EQ(boxes.back().text, Skin(IDS_WRONG_SIZE));
    EXPECT_EQ(std::filesystem::exists(C("update.exe")), c.kept);
    WriteFile(C("update.exe"), bytes);
    std::filesystem::permissions(C("update.exe"), std::filesystem::perms::owner_all);
    Entry().size -= 1;
  }
}

TEST_F(ValidationTest, AWrongOrMissingChecksumIsRefused) {
  // Both values are worked out before the first round changes the entry: the right checksum with
  // its lowest bit flipped, then 0, which is refused too and does not mean that there is nothing
  // to check.
  for (uint32_t checksum : {Entry().checksum ^ 1u, 0u}) {
    Entry().checksum = checksum;
    boxes.clear();
    answers = {};
    ASSERT_TRUE(patch.SelectLocalFile(nullptr, "C:\\update.exe"));
    SetMessageBoxAnswerer([&](const GUIString &text, const GUIString &, int32_t type) {
      boxes.push_back({text.ToStdString(), "", type});
      return type == 5 ? kWaitForEnd : 2; // No: keep the file
    });
    EXPECT_EQ(patch.ValidateUpdateFile(nullptr), ValidationStopped) << checksum;
    EXPECT_EQ(boxes.back().text, Skin(IDS_INVALID_CHECKSUM)) << checksum;
    EXPECT_TRUE(std::filesystem::exists(C("update.exe")));
  }
}

// The checksum thread is over once the validation returns, stopped or not: one left
// running would read on into the program's end, past the state torn down at exit.
TEST_F(ValidationTest, AbortStopsTheCheck) {
  // Linux keeps one entry per thread of the process in this directory, so the count shows a thread
  // that was left behind.
  auto threads = [] {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
  };
  // Counted first, since the process may already have threads that have nothing to do with the
  // check.
  const auto before = threads();
  answers = {1}; // the Abort button at once
  EXPECT_EQ(Validate(), ValidationStopped);
  EXPECT_EQ(threads(), before) << "the checksum thread still runs";
  // Stopping the check is not held against the host, unlike a wrong size.
  EXPECT_EQ(Entry().failures, 0);
}

TEST_F(ValidationTest, RunResults) {
  struct Case {
    bool monitor;
    int exitCode;
    std::string version;
    int result;
    std::string current, box;
  } cases[] = {
      {false, 1, "", UpdateRan, "1.0", ""},
      {true, 1, "2.0", UpdateFailed, "1.0", Skin(IDS_PATCH_RETURNED_ERROR)},
      {true, 0, "0.9", UpdateFailed, "0.9", ""},
      {true, 0, "", UpdateFailed, "1.0", ""},
  };
  for (const Case &c : cases) {
    // Both files go, or a row without a version would find the one left by the row before.
    std::filesystem::remove(C("version.ini"));
    std::filesystem::remove(C("version.next"));
    config.currentVersion = "1.0";
    config.monitorPatch = false;
    if (c.monitor)
      Monitored();
    NextRun(c.exitCode, c.version);
    boxes.clear();
    config.debug = true;
    config.SetUpdateFile("C:\\update.exe");
    EXPECT_EQ(patch.ApplyUpdateFile(nullptr), c.result) << c.exitCode << c.version;
    EXPECT_EQ(config.currentVersion, c.current) << c.version;
    // An empty box text means that the row checks no box, not that none came up: the 0.9 row warns
    // as well, as the next test shows.
    if (!c.box.empty()) {
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes.back().text, c.box);
    }
  }
  EXPECT_NE(Log().find("Patch Failed: Return code (1) from patch did not match 'success' value (0)\n"), std::string::npos);
}

TEST_F(ValidationTest, AnOlderVersionWarnsAndAMissingOneConfirmsNothing) {
  Monitored();
  config.SetUpdateFile("C:\\update.exe");
  NextRun(0, "0.9");
  EXPECT_EQ(patch.ApplyUpdateFile(nullptr), UpdateFailed);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, Skin(IDS_INCOMPLETE_PATCH));
  EXPECT_EQ(boxes[1].text.substr(0, 60), "Incomplete Patch Detected:  Your version (0.9) does not matc");
  EXPECT_NE(boxes[1].text.find("(0.9) contained in C:\\version.ini"), std::string::npos);
  // version.next has to go too, or the next run would copy 0.9 back into version.ini.
  std::filesystem::remove(C("version.ini"));
  std::filesystem::remove(C("version.next"));
  // The failed run has already set this to 0.9, the version it found.
  config.currentVersion = "1.0";
  boxes.clear();
  EXPECT_EQ(patch.ApplyUpdateFile(nullptr), UpdateFailed);
  EXPECT_EQ(config.currentVersion, "1.0");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("the version (0.0.0.0) contained in C:\\version.ini"), std::string::npos);
}

TEST_F(ValidationTest, TheUpdatersOwnUpdateIsNotRunHere) {
  patch.gameResult = NotChecked;
  NextRun(0, "9.9");
  config.SetUpdateFile("C:\\update.exe");
  EXPECT_EQ(patch.ApplyUpdateFile(nullptr), SelfUpdate);
  // A run would have copied the waiting 9.9 into version.ini, so its absence proves that the
  // program was not started.
  EXPECT_FALSE(std::filesystem::exists(C("version.ini")));
}

TEST_F(ValidationTest, LocalFilesAndMissingPrograms) {
  WriteFile(C("other.exe"), "short");
  answers = {2}; // No
  EXPECT_FALSE(patch.SelectLocalFile(nullptr, "C:\\other.exe"));
  EXPECT_EQ(config.localUpdateFile, "");
  EXPECT_EQ(boxes.back().text.substr(0, 51), "The file you selected does not match any current pa");
  answers = {1}; // Yes: taken without an entry, so the validation asks for a download
  EXPECT_TRUE(patch.SelectLocalFile(nullptr, "C:\\other.exe"));
  EXPECT_EQ(config.selectedPatch, nullptr);
  EXPECT_EQ(patch.ValidateUpdateFile(nullptr), FetchAgain);
  boxes.clear();
  config.SetUpdateFile("C:\\gone.exe");
  // Nothing is monitored here, yet a program that cannot be found is UpdateFailed and not
  // UpdateRan.
  EXPECT_EQ(patch.ApplyUpdateFile(nullptr), UpdateFailed);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Error: unable to run update, could not find it");
  EXPECT_EQ(boxes[0].title, "Update Failed");
}

TEST_F(ValidationTest, PathsWithBlanksAndBeyond256CharactersRunWhole) {
  // The program's path comes to 276 characters: 14 up to the long name, 250 for it and 12 for the
  // rest. The 250 stay under the 255 bytes that common Linux file systems allow for one name.
  std::string folder = "C:\\new folder\\" + std::string(250, 'd');
  ASSERT_TRUE(CreateFolderPath(folder));
  std::string program = folder + "\\up date.exe";
  std::string host = C("new folder/" + std::string(250, 'd') + "/up date.exe");
  WriteFile(host, "#!/bin/sh\nexit 7\n");
  std::filesystem::permissions(host, std::filesystem::perms::owner_all);
  config.monitorPatch = true;
  config.hasPatchSucceededValue = true;
  // Success is set to 7 because only this script returns it; a shell that finds no program at a
  // shortened path would give 127.
  config.patchSucceededValue = 7;
  EXPECT_TRUE(patch.RunPatch(nullptr, program));
  EXPECT_TRUE(boxes.empty());
}
