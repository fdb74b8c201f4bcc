// The handheld profiles through the install library's stand-in, the profile chooser, and
// the objects and verbs that install to a profile.
#include "discstart_sandbox.h"
#include "discstart/DiscstartRoom.h"
#include "discstart/GetPDAProfile.h"
#include "discstart/launcherglobals.h"
#include "discstart/pdaprofiles.h"
#include "voklib/voklistbox.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "win32/files.h"
#include "win32/msgbox.h"
#include "win32/registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const char *const kGlobals = "[Lundar]\nTitle=Test Disc\nBackGround=3500001\nIdentFile=GAME.ID\n";

// Boxes that say which answer object ran.
std::string Says(const char *object, const char *text) {
  // Says("Fine", "fine") makes an object Fine whose action shows a box with the text "fine". A key
  // such as OKi=Fine leads there, so the text in Boxes() tells which answer was taken.
  return std::string("Object") + object + "=Action\nAction" + object + "=MessageBox\nMessage" + object + "=" + text +
         "\nTitle" + object + "=PDA\nType" + object + "=OK\n";
}

// A file that cannot be opened reads as empty text.
std::string ReadAll(const fs::path &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test launches with its own sections, lays out profile folders on the sandbox's C: drive,
// runs objects by name and then looks at the boxes shown and the files copied.
class Handheld : public ::testing::Test {
protected:
  // The sandbox member is constructed before SetUp runs, so the reload happens with this test's
  // drives in place.
  void SetUp() override { compat::ReloadRegistry(); }

  void Launch(const std::string &sections, bool withLibrary = true) {
    if (withLibrary)
      fs::copy_file(VOK_INSTAIDE, sandbox_.ProgramFolder() / "INSTAIDE.dll");
    // The globals come first and end with a newline, so the sections passed in must open with
    // their own header.
    sandbox_.WriteAutorun(kGlobals + sections);
    sandbox_.Start();
    sandbox_.RunFrames(1);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(sandbox_.room(), nullptr);
    compat::ScriptMessageBoxAnswers({});
    // The tests name packages relative to the program folder, as in handheld\Gammon.cab.
    SetCurrentDirectoryA("C:\\Discstart");
  }
  // The synchronisation software in C:\Sync with these profile folders.
  void Profiles(const std::vector<std::string> &names) {
    SetMachineValue("SOFTWARE\\Microsoft\\Windows CE Services", "InstalledDir", "C:\\Sync");
    // Old folders go first, so a second call in the same test replaces the set instead of adding
    // to it.
    fs::remove_all(OnC("Sync/Profiles"));
    fs::create_directories(OnC("Sync/Profiles"));
    for (const std::string &name : names)
      fs::create_directories(OnC("Sync/Profiles") / name);
  }
  // Runs the object directly, without a click, and passes on what ExecuteObject answers.
  bool Run(const char *object) { return sandbox_.room()->ExecuteObject(object, nullptr, gShell->GetMainPlane()); }
  // The texts are in the order shown and add up over the test, so later checks repeat the earlier
  // boxes.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto &box : compat::ShownMessageBoxes())
      texts.push_back(box.text);
    return texts;
  }
  std::vector<std::string> ChooserItems() const {
    std::vector<std::string> items;
    GetPDAProfile *chooser = GetPDAProfile::Open();
    vokListBox *list = chooser ? chooser->GetListBox(GetPDAProfile::kList) : nullptr;
    // Without an open chooser the loop does not run and the list is empty.
    for (int i = 0; list && i < list->GetItemCount(); ++i)
      items.push_back(list->GetItemTextAt(i));
    return items;
  }
  std::string Selected() const {
    GetPDAProfile *chooser = GetPDAProfile::Open();
    vokListBox *list = chooser ? chooser->GetListBox(GetPDAProfile::kList) : nullptr;
    // A selection below 0 means no line is selected and gives an empty text.
    return list && list->GetSelection() >= 0 ? list->GetItemTextAt(list->GetSelection()) : "";
  }
  void Answer(int button) {
    ASSERT_NE(GetPDAProfile::Open(), nullptr);
    // Hands the button's number straight to the chooser in place of a click, then runs a frame
    // before the test looks at the outcome.
    GetPDAProfile::Open()->HandleResult(button);
    sandbox_.RunFrames(1);
  }
  // The two packages differ in content, so a copy can be traced to its source. Profiles must be
  // set up separately.
  void WritePackages() {
    fs::create_directories(OnC("Discstart/handheld"));
    std::ofstream(OnC("Discstart/handheld/Gammon.cab")) << "gammon";
    std::ofstream(OnC("Discstart/handheld/Tiles.cab")) << "tiles";
  }
  fs::path OnC(const char *relative) { return sandbox_.root() / "c" / relative; }

  DiscstartSandbox sandbox_;
};

TEST_F(Handheld, ProfilesComeFromTheInstallLibrary) {
  Launch("[Screen Initial]\n");
  struct Case {
    std::vector<std::string> profiles;
  } cases[] = {{{}}, {{"Pocket"}}, {{"Travel", "Pocket"}}};
  // Profiles has not been called yet, so the registry value naming the software's folder has not
  // been set by this test.
  EXPECT_FALSE(HasPdaProfiles()); // no synchronisation software: no profiles folder
  EXPECT_EQ(GetPdaProfileCount(), 0);
  for (const Case &c : cases) {
    Profiles(c.profiles);
    EXPECT_EQ(HasPdaProfiles(), !c.profiles.empty());
    EXPECT_EQ(GetPdaProfileCount(), static_cast<int>(c.profiles.size()));
    std::vector<std::string> names;
    char name[260];
    // The index runs until the call refuses it: with two profiles 0 and 1 succeed and 2 ends the
    // loop.
    for (int i = 0; GetPdaProfileName(i, name, sizeof name); ++i)
      names.push_back(name);
    // The last case is given as Travel, Pocket, but the names are expected in alphabetical order.
    std::vector<std::string> sorted = c.profiles;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);
  }
  char tiny[4] = "x";
  // Pocket is profile 0 after the last case and needs 7 bytes with its closing zero; the buffer
  // has 4.
  EXPECT_FALSE(GetPdaProfileName(0, tiny, sizeof tiny)); // "Pocket" does not fit
}

TEST_F(Handheld, WithoutTheLibraryEveryProfileCallAnswersAsForNone) {
  Launch("[Screen Initial]\nObjecti=PDAInstall\nExenamei=handheld\\Gammon.cab\nOKi=Fine\nCANCELi=Gone\n" +
             Says("Fine", "fine") + Says("Gone", "gone") + "Objectq=Action\nActionq=PDAInstalled\nYESq=Yes\nNOq=No\n" +
             Says("Yes", "yes") + Says("No", "no"),
         false);
  // The folders do exist, so the answers below come from the absent library and not from a lack of
  // profiles.
  Profiles({"Pocket", "Travel"});
  WritePackages();
  char name[260];
  EXPECT_FALSE(HasPdaProfiles());
  EXPECT_EQ(GetPdaProfileCount(), 0);
  EXPECT_FALSE(GetPdaProfileName(0, name, sizeof name));
  EXPECT_FALSE(InstallPdaFile("Pocket", "handheld\\Gammon.cab"));
  EXPECT_TRUE(Run("q"));
  EXPECT_FALSE(Run("i")); // the only "profile" cannot be read: its cancel answer, no install
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"no", "gone"}));
  EXPECT_EQ(GetPDAProfile::Open(), nullptr);
  // Installed while the launcher runs: the next call finds it.
  fs::copy_file(VOK_INSTAIDE, sandbox_.ProgramFolder() / "INSTAIDE.dll");
  // The failed calls above must not be remembered, or the count would stay 0.
  EXPECT_EQ(GetPdaProfileCount(), 2);
}

TEST_F(Handheld, InstallingCopiesTheFileIntoTheProfileUnderItsBareName) {
  Launch("[Screen Initial]\n");
  Profiles({"Pocket"});
  WritePackages();
  fs::create_directories(OnC("Packs"));
  std::ofstream(OnC("Packs/Other.cab")) << "other";
  struct Case {
    const char *profile, *file;
    bool installed;
    const char *name;
  } cases[] = {{"Pocket", "handheld\\Gammon.cab", true, "Gammon.cab"},
               {"pocket", "C:\\Packs\\Other.cab", true, "Other.cab"},
               {"Travel", "handheld\\Tiles.cab", false, "Tiles.cab"},
               {"", "handheld\\Tiles.cab", false, "Tiles.cab"},
               {"..\\Profiles\\Pocket", "handheld\\Tiles.cab", false, "Tiles.cab"},
               {"Pocket", "handheld\\Missing.cab", false, "Missing.cab"}};
  for (const Case &c : cases) {
    // The profile's name is matched without regard to case, but it has to be a plain name:
    // "..\Profiles\Pocket" would lead to the real folder if it were simply joined to the path, and
    // is refused.
    EXPECT_EQ(InstallPdaFile(c.profile, c.file), c.installed) << c.profile << " " << c.file;
    // Looks in Pocket for every row, so a file refused for another profile must not turn up there
    // either.
    EXPECT_EQ(fs::exists(OnC("Sync/Profiles/Pocket") / c.name), c.installed) << c.file;
  }
  EXPECT_EQ(ReadAll(OnC("Sync/Profiles/Pocket/Gammon.cab")), "gammon");
}

TEST_F(Handheld, GetUserWithOneOrNoProfileAnswersWithoutTheChooser) {
  Launch("[Screen Initial]\nObjectu=Action\nActionu=PDAGetUser\nOKu=Chosen\nCANCELu=None\n" + Says("Chosen", "chosen") +
         Says("None", "none") + "Objectq=Action\nActionq=PDAInstalled\nYESq=Yes\nNOq=No\n" + Says("Yes", "yes") +
         Says("No", "no"));
  // The software is now registered with an empty profiles folder, unlike a machine without it.
  Profiles({});
  EXPECT_TRUE(Run("q"));
  EXPECT_TRUE(Run("u"));
  // With nobody to choose, the cancel answer runs and the choice stays empty.
  EXPECT_STREQ(gLauncher.chosenProfile, "");
  Profiles({"Pocket"});
  EXPECT_TRUE(Run("q"));
  EXPECT_TRUE(Run("u"));
  EXPECT_EQ(GetPDAProfile::Open(), nullptr);
  // A single profile is taken without asking, and the OK answer runs.
  EXPECT_STREQ(gLauncher.chosenProfile, "Pocket");
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"no", "none", "yes", "chosen"}));
}

TEST_F(Handheld, TheChooserListsTheProfilesAndRunsTheAnswerOfItsAction) {
  // Objects u and v differ in Debugu=1, which adds made-up users to the list. The object v is
  // written again under Screen Other, without answers, because objects are looked up in the
  // current screen.
  Launch("[Screen Initial]\nObjectu=Action\nActionu=PDAGetUser\nDebugu=1\nOKu=Chosen\nCANCELu=None\n"
         "Objectv=Action\nActionv=PDAGetUser\nOKv=Chosen\nCANCELv=None\n" +
         Says("Chosen", "chosen") + Says("None", "none") +
         "Objects=screen\nScreens=Other\n[Screen Other]\nObjectv=Action\nActionv=PDAGetUser\n");
  Profiles({"Pocket", "Travel"});
  EXPECT_TRUE(Run("u"));
  ASSERT_NE(GetPDAProfile::Open(), nullptr);
  EXPECT_TRUE(gLauncher.profileChooserOpen);
  std::vector<std::string> expected = {"Pocket", "Travel"};
  // Two real profiles and User1 to User15 make 17 lines, the real ones first.
  for (int user = 1; user <= 15; ++user)
    expected.push_back("User" + std::to_string(user));
  EXPECT_EQ(ChooserItems(), expected);
  EXPECT_EQ(Selected(), "Pocket"); // nothing chosen yet: the first
  sandbox_.RunFrames(2);
  sandbox_.SavePicture("discstart_profile_chooser");
  GetPDAProfile::Open()->GetListBox(GetPDAProfile::kList)->SetSelection(1, true);
  Answer(GetPDAProfile::kOk);
  EXPECT_FALSE(gLauncher.profileChooserOpen);
  EXPECT_STREQ(gLauncher.chosenProfile, "Travel");
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"chosen"}));

  // Without debug two profiles still open it; the chosen one is selected, Cancel keeps it.
  EXPECT_TRUE(Run("v"));
  // No made-up users without the debug key.
  EXPECT_EQ(ChooserItems(), (std::vector<std::string>{"Pocket", "Travel"}));
  EXPECT_EQ(Selected(), "Travel");
  Answer(GetPDAProfile::kCancel);
  EXPECT_STREQ(gLauncher.chosenProfile, "Travel");
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"chosen", "none"}));

  // Kept across screens; a profile that vanished selects the first.
  ASSERT_TRUE(Run("s"));
  EXPECT_STREQ(gLauncher.chosenProfile, "Travel");
  // Travel is still the kept choice but no longer in the list.
  Profiles({"Pocket", "Spare"});
  EXPECT_TRUE(Run("v"));
  EXPECT_EQ(Selected(), "Pocket");
  Answer(GetPDAProfile::kCancel); // the other screen has no answers: nothing runs
  // Still the two boxes from before the change of screen.
  EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(Handheld, WhileTheChooserIsOpenButtonsWaitAndNoSecondOneOpens) {
  // With only one profile the debug key is what opens the chooser; without it the profile would be
  // taken at once.
  Launch("[Screen Initial]\nObjectu=Action\nActionu=PDAGetUser\nDebugu=1\n"
         "Object1=Action\nButton1=3500310\nButtonX1=40\nButtonY1=400\nAction1=MessageBox\nMessage1=clicked\n"
         "Title1=T\nType1=OK\n");
  Profiles({"Pocket"});
  EXPECT_TRUE(Run("u"));
  GetPDAProfile *first = GetPDAProfile::Open();
  ASSERT_NE(first, nullptr);
  // A second request counts as handled, yet the same chooser stays open.
  EXPECT_TRUE(Run("u"));
  EXPECT_EQ(GetPDAProfile::Open(), first);
  // The button's corner is at (40, 400), so this point lies 60 to the right and 14 below it,
  // inside the button.
  sandbox_.Click(100, 414);
  EXPECT_TRUE(Boxes().empty());
  Answer(GetPDAProfile::kOk);
  sandbox_.Click(100, 414);
  // Exactly one box: the click made while the chooser was open is dropped and not carried out
  // later.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"clicked"}));
}

TEST_F(Handheld, PdaInstallWithSeveralProfilesInstallsAfterTheChoosersOk) {
  // The packages are lettered from A. CANCEL is written without the object's letter here, and the
  // cancel answer still reaches it.
  Launch(std::string("[Screen Initial]\nObjecti=PDAInstall\nExenameiA=handheld\\Gammon.cab\n") +
         "ExenameiB=handheld\\Tiles.cab\nCANCEL=Cancelled\n" + Says("Cancelled", "cancelled"));
  Profiles({"Pocket", "Travel"});
  WritePackages();
  EXPECT_FALSE(Run("i")); // nothing yet: the chooser asks
  ASSERT_NE(GetPDAProfile::Open(), nullptr);
  EXPECT_TRUE(fs::is_empty(OnC("Sync/Profiles/Pocket")));
  Answer(GetPDAProfile::kCancel);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"cancelled"}));
  EXPECT_TRUE(fs::is_empty(OnC("Sync/Profiles/Pocket")));
  EXPECT_TRUE(fs::is_empty(OnC("Sync/Profiles/Travel")));
  // Cancel leaves no choice behind, which is why the next run asks again.
  EXPECT_STREQ(gLauncher.chosenProfile, "");

  EXPECT_FALSE(Run("i"));
  GetPDAProfile::Open()->GetListBox(GetPDAProfile::kList)->SetSelection(1, true);
  Answer(GetPDAProfile::kOk);
  // The chooser's OK installs both packages although the object has no OK answer, unlike the case
  // of a single profile.
  EXPECT_TRUE(fs::exists(OnC("Sync/Profiles/Travel/Gammon.cab")));
  EXPECT_TRUE(fs::exists(OnC("Sync/Profiles/Travel/Tiles.cab")));
  EXPECT_TRUE(fs::is_empty(OnC("Sync/Profiles/Pocket")));
  // Chosen once: the next install goes there at once.
  fs::remove_all(OnC("Sync/Profiles/Travel"));
  fs::create_directories(OnC("Sync/Profiles/Travel"));
  // True this time, as the files are installed within the call and no chooser is needed.
  EXPECT_TRUE(Run("i"));
  EXPECT_EQ(GetPDAProfile::Open(), nullptr);
  EXPECT_TRUE(fs::exists(OnC("Sync/Profiles/Travel/Tiles.cab")));
}

TEST_F(Handheld, PdaInstallWithOneProfileGoesOnOnlyThroughItsAnswerObject) {
  // Object a has one package under the plain key; the others use lettered keys, read from A on
  // until one is missing.
  Launch("[Screen Initial]\nObjecta=PDAInstall\nExenamea=handheld\\Gammon.cab\n"
         "Objectb=PDAInstall\nExenamebA=handheld\\Gammon.cab\nExenamebB=handheld\\Tiles.cab\nOKb=Fine\n"
         "Objectc=PDAInstall\nExenamecB=handheld\\Tiles.cab\nOKc=Fine\n"
         "Objectd=PDAInstall\nExenamedA=handheld\\Gammon.cab\nExenamedB=handheld\\Missing.cab\n"
         "ExenamedC=handheld\\Tiles.cab\nOKd=Fine\n"
         "Objecte=PDAInstall\nExenameeA=handheld\\Gammon.cab\nExenameeB=..\\Packs\\Other.cab\nOKe=Fine\n" +
         Says("Fine", "fine"));
  Profiles({"Pocket"});
  WritePackages();
  fs::create_directories(OnC("Packs"));
  // The file exists where ..\Packs\Other.cab leads from the program folder, so its refusal is due
  // to the climbing path and not to a missing file.
  std::ofstream(OnC("Packs/Other.cab")) << "other";
  const fs::path pocket = OnC("Sync/Profiles/Pocket");
  EXPECT_FALSE(Run("a")); // no "OKa": no install, but the profile is kept
  EXPECT_TRUE(fs::is_empty(pocket));
  EXPECT_STREQ(gLauncher.chosenProfile, "Pocket");
  // The profile kept by the first run counts as chosen now, so this run installs without an OK
  // answer.
  EXPECT_TRUE(Run("a"));
  EXPECT_TRUE(fs::exists(pocket / "Gammon.cab"));
  // The cases below compare the whole folder, so it has to start empty.
  fs::remove(pocket / "Gammon.cab");

  struct Case {
    const char *object;
    bool result;
    std::vector<std::string> files;
  } cases[] = {{"b", true, {"Gammon.cab", "Tiles.cab"}}, // A and B: two installs
               {"c", false, {}},                         // no A: nothing
               {"d", false, {"Gammon.cab"}},             // a failed file stops the list
               {"e", false, {"Gammon.cab"}}};            // so does one that climbs out
  for (const Case &c : cases) {
    // An empty choice sends each case through the single profile and its OK answer again, instead
    // of the direct install just seen with a.
    gLauncher.chosenProfile[0] = 0;
    // For d, package A is copied, B fails and C is not tried, so Gammon.cab remains although the
    // result is false: files already installed are not taken back.
    EXPECT_EQ(Run(c.object), c.result) << c.object;
    std::vector<std::string> files;
    for (const auto &entry : fs::directory_iterator(pocket))
      files.push_back(entry.path().filename().string());
    // A directory iterator promises no order.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, c.files) << c.object;
    // Emptied for the next case, which would otherwise count these files as its own.
    fs::remove_all(pocket);
    fs::create_directories(pocket);
  }
}
} // namespace
