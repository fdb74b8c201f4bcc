// Installed products in the registry, and programs, installers, documents, web addresses
// and the updater started from the launcher's objects and its installer button.
#include "discstart_sandbox.h"
#include "discstart/DiscstartRoom.h"
#include "discstart/InstallerButton.h"
#include "discstart/programstart.h"
#include "tests/compat/fake_opener.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "win32/debug.h"
#include "win32/files.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Drives the launcher in a sandbox: a test writes an autorun.inf, loads it through Launch, then
// runs an object by name with Run or clicks the installer button. The programs started are shell
// scripts that write down how they were called, and as they are separate processes the tests wait
// for that record before judging it. The registry, drive table, message boxes, shell opener and
// debug output are shared by the whole process, so the fixture reloads or resets some of them and
// the tests undo the hooks they set.
std::string ReadAll(const fs::path &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Waits for a started stand-in to leave its record.
std::string WaitForRecord(const fs::path &path) {
  // Waits up to about five seconds. A record that never appears reads as an empty string, which
  // the callers test for.
  for (int i = 0; i < 500 && !fs::exists(path); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The script's shell creates the file before it writes to it, so existence is not enough; the
  // newline that ends the record shows it is complete.
  for (int i = 0; i < 50 && ReadAll(path).find('\n') == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return ReadAll(path);
}

// Sections passed to Launch are appended to this text, so they must begin with their own header.
// Tests that search discs put a file named GAME.ID on the drives to match IdentFile.
const char *const kGlobals = "[Lundar]\nTitle=Test Disc\nBackGround=3500001\nIdentFile=GAME.ID\n";

class ProgramStart : public ::testing::Test {
protected:
  // The sandbox is a member and so already exists when SetUp runs; the registry is reloaded with
  // it in place.
  void SetUp() override { compat::ReloadRegistry(); }
  // Openers set by the tests can capture local variables by reference, so none may outlive its
  // test.
  void TearDown() override { compat::SetShellOpener(nullptr); }

  // The autorun text must be on disk before Start. The message box list is reset only after
  // loading, so the counts in the tests begin with the first object they run. A failed assertion
  // here leaves only this helper, not the calling test.
  void Launch(const std::string &sections) {
    sandbox_.WriteAutorun(kGlobals + sections);
    sandbox_.Start();
    sandbox_.RunFrames(1);
    ASSERT_NE(sandbox_.room(), nullptr);
    compat::ScriptMessageBoxAnswers({});
    // Relative paths in the objects are resolved against this folder: "readme.txt" becomes
    // "C:\Discstart\readme.txt".
    SetCurrentDirectoryA("C:\\Discstart");
  }
  // The name is what follows "Object" in the autorun key: Run("i") runs the entry Objecti, with
  // its settings in keys such as Registryi.
  bool Run(const char *object) { return sandbox_.room()->ExecuteObject(object, nullptr, gShell->GetMainPlane()); }

  // A host program that writes its arguments and its folder to "record.txt" beside itself.
  fs::path WriteStandIn(const fs::path &file) {
    fs::create_directories(file.parent_path());
    const fs::path record = file.parent_path() / "record.txt";
    // Arguments are written in brackets, then a space, the working folder and a newline: "a" and
    // "b c" run in /x give "[a][b c] /x", and no arguments give " /x". The record's path is
    // absolute, so it lands beside the script whatever folder the script runs in.
    std::ofstream(file) << "#!/bin/sh\n{ for a in \"$@\"; do printf '[%s]' \"$a\"; done; echo \" $PWD\"; } > '"
                        << record.string() << "'\n";
    // The temporary stream has closed the file by now; a script still open for writing could fail
    // to start.
    fs::permissions(file, fs::perms::owner_all);
    return record;
  }
  fs::path OnC(const char *relative) { return sandbox_.root() / "c" / relative; }

  DiscstartSandbox sandbox_;
};

TEST_F(ProgramStart, FindsTheProductFolderInTheRegistry) {
  Launch("[Screen Initial]\n");
  fs::create_directories(OnC("Games/Game"));
  std::ofstream(OnC("Games/Game/Game.exe")) << "x";
  // The folder is stored here without a final backslash and in the next value with one; both must
  // come back as "C:\Games\Game\".
  SetMachineValue("SOFTWARE\\Lundar\\Setup\\Game", "Directory", "C:\\Games\\Game");
  SetMachineValue("SOFTWARE\\Firm\\Game", "Folder", "C:\\Games\\Game\\");
  SetMachineValue("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Game.exe", "Path", "C:\\Games\\Game");
  char folder[300];
  ASSERT_TRUE(GetSetupDirectory(folder, "Game"));
  EXPECT_STREQ(folder, "C:\\Games\\Game\\");
  ASSERT_TRUE(GetRegistryFolder(folder, "SOFTWARE\\Firm\\Game\\Folder"));
  EXPECT_STREQ(folder, "C:\\Games\\Game\\"); // one backslash, never two
  EXPECT_FALSE(GetRegistryFolder(folder, "SOFTWARE\\Firm\\Game\\Other"));
  // The registry text takes three forms: a product name under the Setup key, a full path ending in
  // a value name, and a program name for App Paths. The last case would lead back to the existing
  // Game.exe, so its refusal comes from the ".." and not from a missing file.
  struct Case {
    const char *registry, *exe;
    bool found;
  } cases[] = {{"Game", "Game.exe", true},
               {"SOFTWARE\\Firm\\Game\\Folder", "Game.exe", true},
               {"Game.exe", "Game.exe", true}, // the App Paths fallback
               {"Game", "Other.exe", false},
               {"Missing", "Game.exe", false},
               {"SOFTWARE\\Firm\\Missing\\Folder", "Game.exe", false},
               {"Game", "..\\Game\\Game.exe", false}};
  for (const Case &c : cases)
    EXPECT_EQ(FindProgram(c.registry, c.exe), c.found) << c.registry << " " << c.exe;
}

TEST_F(ProgramStart, KeepsRelativePathsInsideTheCurrentFolder) {
  struct Case {
    const char *path;
    bool inside;
  } cases[] = {{"setup\\setup.exe", true}, {"a\\..\\b.exe", true},   {"e:\\setup.exe", true},
               {"..\\x", false},           {"a\\..\\..\\x", false}, {"\\x.exe", false}, {"./../x", false}};
  // Depth decides: "a\..\b.exe" goes down one and back up, so it stays inside, while "a\..\..\x"
  // ends one level above. A drive path is accepted, a path from the root is not, and forward
  // slashes count as separators too.
  for (const Case &c : cases)
    EXPECT_EQ(StaysInFolder(c.path), c.inside) << c.path;
}

TEST_F(ProgramStart, TheInstalledProductStartsInItsFolderAndTheLauncherCloses) {
  // ButtonReference1=9 links button 1 to the entries ending in 9, so object and product numbers
  // need not match.
  Launch("[Screen Initial]\nRegistry9=Game\nExeName9=Game.exe\nInstaller9=setup\\setup.exe\n"
         "Object1=Installer\nButton1=3500301\nButtonReference1=9\nButtonX1=40\nButtonY1=110\n");
  // The product appears only after the screen has loaded, so the click itself must look it up. The
  // space in the folder name checks that the path is not split.
  const fs::path record = WriteStandIn(OnC("Games/My Game/Game.exe"));
  SetMachineValue("SOFTWARE\\Lundar\\Setup\\Game", "Directory", "C:\\Games\\My Game");
  auto *button = dynamic_cast<InstallerButton *>(gShell->GetMainPlane()->GetButton(1));
  ASSERT_NE(button, nullptr);
  const auto before = GetTickCount();
  EXPECT_TRUE(button->OnClick());
  // The click itself takes at least a second before it returns. The unsigned difference stays
  // right even if the tick count wraps.
  EXPECT_GE(GetTickCount() - before, 1000u);
  EXPECT_TRUE(sandbox_.shell()->IsQuitFlagSet());
  const std::string seen = WaitForRecord(record);
  EXPECT_NE(seen.find("My Game\n"), std::string::npos) << seen; // no arguments, in its own folder
  EXPECT_EQ(seen.find('['), std::string::npos) << seen;
}

TEST_F(ProgramStart, WithoutTheProductTheButtonRunsSetupAndShowsTheInstalledCels) {
  Launch("[Screen Initial]\nRegistry9=Game\nExeName9=Game.exe\nInstaller9=setup\\setup.exe\n"
         "Object1=Installer\nButton1=3500301\nButtonReference1=9\nButtonX1=40\nButtonY1=110\n");
  const fs::path record = WriteStandIn(OnC("Discstart/setup/setup"));
  auto *button = dynamic_cast<InstallerButton *>(gShell->GetMainPlane()->GetButton(1));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetCel(), 0);
  EXPECT_TRUE(button->OnClick());
  EXPECT_FALSE(WaitForRecord(record).empty());
  EXPECT_EQ(button->GetCel(), 2);
  // Starting a setup leaves the launcher open; only a started product closes it.
  EXPECT_FALSE(sandbox_.shell()->IsQuitFlagSet());
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
}

TEST_F(ProgramStart, InstallersComeFromTheCurrentFolderOrTheFirstDiscHoldingTheIdentFile) {
  Launch("[Screen Initial]\n");
  // Folder y serves as drive G. The table order E, F, G is the order in which the discs are tried.
  const fs::path e = sandbox_.root() / "e", f = sandbox_.root() / "f", y = sandbox_.root() / "y";
  auto drives = compat::GetDriveTable();
  drives.push_back({'E', e.string(), DRIVE_CDROM}); // a disc without the ident file
  drives.push_back({'F', f.string(), DRIVE_CDROM});
  drives.push_back({'G', y.string(), DRIVE_CDROM}); // a second product disc: never reached
  compat::SetDriveTable(drives);
  SetCurrentDirectoryA("C:\\Discstart");
  const fs::path onE = WriteStandIn(e / "setup.exe");
  const fs::path onF = WriteStandIn(f / "setup" / "setup");
  const fs::path onG = WriteStandIn(y / "setup" / "setup");
  std::ofstream(f / "GAME.ID") << "id";
  std::ofstream(y / "GAME.ID") << "id";
  EXPECT_TRUE(FindInstallerOnCd("e:\\setup.exe", "GAME.ID")); // a drive: as it stands
  EXPECT_FALSE(WaitForRecord(onE).empty());
  // The current folder has no setup yet, so the discs are searched: E lacks GAME.ID and F is the
  // first to have it.
  EXPECT_TRUE(FindInstallerOnCd("setup\\setup.exe", "GAME.ID"));
  EXPECT_FALSE(WaitForRecord(onF).empty());
  EXPECT_FALSE(fs::exists(onG));
  // With a setup now in the current folder, the same call runs that one, although F and G still
  // hold theirs.
  const fs::path here = WriteStandIn(OnC("Discstart/setup/setup"));
  EXPECT_TRUE(FindInstallerOnCd("setup\\setup.exe", "GAME.ID"));
  EXPECT_FALSE(WaitForRecord(here).empty());
  EXPECT_FALSE(FindInstallerOnCd("..\\setup\\setup.exe", "GAME.ID"));
}

TEST_F(ProgramStart, WithoutTheDiscTheButtonSaysCdRequired) {
  Launch("[Screen Initial]\nRegistry9=Game\nExeName9=Game.exe\nInstaller9=setup\\setup.exe\n"
         "Object1=Installer\nButton1=3500301\nButtonReference1=9\nButtonX1=40\nButtonY1=110\n");
  // Only drive Z holds the ident file and the installer: it is never searched.
  const fs::path z = sandbox_.root() / "z";
  WriteStandIn(z / "setup" / "setup");
  std::ofstream(z / "GAME.ID") << "id";
  // This table replaces the whole default one. Z is given as a CD drive with everything the search
  // wants, so only its letter can keep it out.
  compat::SetDriveTable({{'C', (sandbox_.root() / "c").string(), DRIVE_FIXED}, {'Z', z.string(), DRIVE_CDROM}});
  SetCurrentDirectoryA("C:\\Discstart");
  auto *button = dynamic_cast<InstallerButton *>(gShell->GetMainPlane()->GetButton(1));
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->OnClick());
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "This demo can only be installed from the product CD.");
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, "CD Required");
  EXPECT_EQ(button->GetCel(), 0);
  // The absent record shows that the setup on Z did not run, beyond the box and the unchanged cel.
  EXPECT_FALSE(fs::exists(z / "setup" / "record.txt"));
}

TEST_F(ProgramStart, TheInstallerObjectClosesTheLauncherOnlyWhenTheProductStarted) {
  Launch("[Screen Initial]\nObjecti=Installer\nRegistryi=Game\nExeNamei=Game.exe\nInstalleri=setup\\setup.exe\n");
  SetMachineValue("SOFTWARE\\Lundar\\Setup\\Game", "Directory", "C:\\Games\\Game");
  fs::create_directories(OnC("Games/Game"));
  // The file exists, so the product is found, but it cannot be started; the object must then
  // answer false and leave the launcher open.
  std::ofstream(OnC("Games/Game/Game.exe")) << "not a program";
  EXPECT_FALSE(Run("i"));
  EXPECT_FALSE(sandbox_.shell()->IsQuitFlagSet());
  fs::remove(OnC("Games/Game/Game.exe"));
  const fs::path record = WriteStandIn(OnC("Games/Game/Game.exe"));
  EXPECT_TRUE(Run("i"));
  EXPECT_FALSE(WaitForRecord(record).empty());
  EXPECT_TRUE(sandbox_.shell()->IsQuitFlagSet());
}

TEST_F(ProgramStart, TheUpdaterStartsBesideTheProductOrItsFailureObjectRuns) {
  // LundarUpLink names the product entry by its suffix: both updaters use RegistryP and ExeNameP,
  // though there is no ObjectP. Only "u" has a failure object.
  Launch("[Screen Initial]\nRegistryP=Game\nExeNameP=Game.exe\nInstallerP=setup\\setup.exe\n"
         "Objectu=LundarUp\nLundarUpLinku=P\nLundarUpFailu=NoUpdate\n"
         "Objectv=LundarUp\nLundarUpLinkv=P\n"
         "ObjectNoUpdate=Action\nActionNoUpdate=MessageBox\nMessageNoUpdate=No update.\nTitleNoUpdate=Update\n"
         "TypeNoUpdate=OK\n");
  EXPECT_TRUE(Run("u")); // not installed: the failure object's box, and its result
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "No update.");
  // The answer is true even though no updater started, so a caller cannot tell this from a real
  // start.
  EXPECT_TRUE(Run("v")); // without a failure object nothing shows
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u);
  SetMachineValue("SOFTWARE\\Lundar\\Setup\\Game", "Directory", "C:\\Games\\Game");
  fs::create_directories(OnC("Games/Game"));
  // The product file only has to exist, since the updater is looked for beside it and the product
  // itself is not started.
  std::ofstream(OnC("Games/Game/Game.exe")) << "x";
  const fs::path record = WriteStandIn(OnC("Games/Game/LundarUp"));
  EXPECT_TRUE(Run("u"));
  const std::string seen = WaitForRecord(record);
  EXPECT_EQ(seen.find('['), std::string::npos) << seen;
  EXPECT_NE(seen.find("Games/Game\n"), std::string::npos) << seen;
  // Unlike a started product, a started updater leaves the launcher open.
  EXPECT_FALSE(sandbox_.shell()->IsQuitFlagSet());
}

TEST_F(ProgramStart, DocumentsAndWebAddressesGoToTheShellOpener) {
  Launch("[Screen Initial]\nObjecta=URL\nURLa=HTTP://www.example.com/\nObjectb=document\nDocumentb=readme.txt\n"
         "Objectc=document\nDocumentc=..\\x\nObjectd=URL\nURLd=httpx\nObjecte=URL\nURLe=https://example.org/a\n"
         "Objectf=executable\nExenamef=tools\\run.exe\nObjectg=executable\nExenameg=..\\run.exe\n");
  std::vector<std::string> opened;
  compat::SetShellOpener([&](const std::string &, const std::string &target) -> intptr_t {
    opened.push_back(target);
    // By the ShellExecute convention a result above 32 means success; SE_ERR_NOASSOC, used further
    // down, is 31 and so a failure.
    return 42;
  });
  EXPECT_TRUE(Run("a"));
  EXPECT_TRUE(Run("b"));
  EXPECT_FALSE(Run("c"));
  EXPECT_FALSE(Run("d"));
  EXPECT_TRUE(Run("e"));
  // The objects "c" and "d" leave no entry here, so they are refused before the opener is called.
  EXPECT_EQ(opened, (std::vector<std::string>{"HTTP://www.example.com/", "C:\\Discstart\\readme.txt",
                                              "https://example.org/a"}));
  compat::SetShellOpener([](const std::string &, const std::string &) -> intptr_t { return SE_ERR_NOASSOC; });
  EXPECT_FALSE(Run("b"));
  const fs::path record = WriteStandIn(OnC("Discstart/tools/run"));
  EXPECT_TRUE(Run("f"));
  // The record lies in tools beside the script, but the folder written in it is Discstart: an
  // executable object does not move into its program's folder.
  EXPECT_NE(WaitForRecord(record).find("Discstart\n"), std::string::npos); // the launcher's folder
  EXPECT_FALSE(Run("g"));
}

// The desktop opener itself: a stand-in "xdg-open" on the path gets each document and
// address as its one argument; without one on the path the object answers false, one
// trace line says why and a box names the document.
TEST_F(ProgramStart, TheDesktopOpenerGetsOneArgumentOrLeavesOneTraceLine) {
  Launch("[Screen Initial]\nObjecta=URL\nURLa=https://example.org/a b\nObjectb=document\nDocumentb=readme.txt\n");
  const fs::path bin = sandbox_.root() / "bin", record = bin / "opened.txt";
  fs::create_directories(bin);
  // Each call appends one line, the argument count and then the arguments in brackets. The space
  // in the first address would give "2:" if it were split.
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\n{ printf '%s:' \"$#\"; printf '[%s]' \"$@\"; echo; } >> '"
                                  << record.string() << "'\n";
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  // The value is copied because the pointer from getenv may not survive the setenv calls that
  // follow.
  const std::string path = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  auto waitForLines = [&](long lines) {
    for (int i = 0; i < 500; ++i) {
      const std::string text = ReadAll(record);
      if (std::count(text.begin(), text.end(), '\n') >= lines)
        return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  EXPECT_TRUE(Run("a"));
  waitForLines(1); // one after the other, so the lines keep their order
  EXPECT_TRUE(Run("b"));
  waitForLines(2);
  // The document arrives as a path of the host system, not as "C:\Discstart\readme.txt", since a
  // host program has to open it.
  EXPECT_EQ(ReadAll(record), "1:[https://example.org/a b]\n1:[" + (sandbox_.ProgramFolder() / "readme.txt").string() +
                                 "]\n");

  compat::WaitForOpeners(); // their traces come from their watchers
  // The path is replaced, not extended, so that no xdg-open can be found at all.
  setenv("PATH", (sandbox_.root() / "empty").string().c_str(), 1);
  std::vector<std::string> traces;
  compat::SetDebugOutput([&](const char *text) { traces.push_back(text); });
  const bool opened = Run("b");
  // The hook and the path are restored before any check, so a failed assertion cannot leave a
  // reference to the local list or a broken PATH for later tests.
  compat::SetDebugOutput(nullptr);
  setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(opened);
  const auto shown = compat::ShownMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find("C:\\Discstart\\readme.txt could not be opened"), std::string::npos) << shown[0].text;
  ASSERT_EQ(traces.size(), 1u) << traces[0] << traces.back();
  EXPECT_NE(traces[0].find("xdg-open cannot be started"), std::string::npos) << traces[0];
}

// Handles what is already queued and returns when the queue is empty, without blocking. It is
// called after WaitForOpeners, so that messages left by finished openers are handled before the
// boxes are counted.
void PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    DispatchMessageA(&msg);
}

// The web page and the read-me with an opener that starts: one that fails afterwards gives
// a box naming the page or document, one that succeeds gives none; either way its output
// goes to the trace log, not the terminal, and its process is reaped without a wait.
TEST_F(ProgramStart, AnOpenerThatFailsAfterItsStartGivesABoxNamingTheTarget) {
  {
    // This opener lives only for the load; waiting and pumping before the block ends keep its
    // results out of the counts below.
    FakeOpener quiet(sandbox_.root() / "quiet", 0); // whatever the screen opens as it loads
    Launch("[Screen Initial]\nObjecta=URL\nURLa=https://example.org/page\nObjectb=document\nDocumentb=readme.txt\n");
    compat::WaitForOpeners();
    PumpMessages();
  }
  // Exit code 4 stands for an opener that starts and then fails, 0 for one that succeeds. Both
  // passes use the same loaded screen, with their own folder, bin4 or bin0.
  for (int exitCode : {4, 0}) {
    SCOPED_TRACE(exitCode);
    FakeOpener opener(sandbox_.root() / ("bin" + std::to_string(exitCode)), exitCode);
    std::vector<std::string> traces;
    compat::SetDebugOutput([&](const char *text) { traces.push_back(text); });
    compat::ScriptMessageBoxAnswers({});
    // Both runs answer true even when the exit code is 4: the answer covers the start only, and
    // the later failure is told by the box.
    EXPECT_TRUE(Run("a"));
    EXPECT_TRUE(Run("b"));
    compat::WaitForOpeners();
    PumpMessages();
    compat::SetDebugOutput(nullptr);
    EXPECT_TRUE(opener.AllReaped());
    EXPECT_EQ(opener.Arguments().size(), 2u);
    // The lines of both openers are counted together, so it does not matter how their output is
    // mixed.
    EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                            [](const std::string &t) { return t.find("opener line") != std::string::npos; }),
              34);
    const auto shown = compat::ShownMessageBoxes();
    if (exitCode == 0) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 2u) << shown[0].text << shown.back().text << shown.back().caption;
    // The two openers end in either order; each box names its own target.
    const bool pageFirst = shown[0].text.rfind("The web page", 0) == 0;
    const auto &page = shown[pageFirst ? 0 : 1], &document = shown[pageFirst ? 1 : 0];
    EXPECT_EQ(page.text, "The web page https://example.org/page could not be opened: no program on this "
                         "computer opened it.");
    EXPECT_NE(document.text.find("The document C:\\Discstart\\readme.txt could not be opened"), std::string::npos);
    EXPECT_NE(page.owner, nullptr); // over the launcher's window
    EXPECT_NE(document.owner, nullptr);
  }
}
} // namespace

namespace {
TEST_F(ProgramStart, HandheldPackagesGoToTheApplicationManagerOneArgumentEach) {
  // "h" names one package, "l" two by the suffixes A and B, and "n" only a B. "q" runs the object
  // named by YESq or NOq, whose box shows which way it went.
  Launch("[Screen Initial]\nObjecth=CEInstall\nExenameh=setup\\game.ini\n"
         "Objectl=CEInstall\nExenamelA=a.ini\nExenamelB=C:\\Packs\\b.ini\n"
         "Objectn=CEInstall\nExenamenB=b.ini\n"
         "Objectq=Action\nActionq=CEInstalled\nYESq=Yes\nNOq=No\n"
         "ObjectYes=Action\nActionYes=MessageBox\nMessageYes=yes\nTitleYes=CE\nTypeYes=OK\n"
         "ObjectNo=Action\nActionNo=MessageBox\nMessageNo=no\nTitleNo=CE\nTypeNo=OK\n");
  EXPECT_FALSE(Run("h")); // no synchronisation software
  EXPECT_TRUE(Run("q"));
  // This value alone turns the answer to yes: the folder and the manager are created only later in
  // the test.
  SetMachineValue("SOFTWARE\\Microsoft\\Windows CE Services", "InstalledDir", "C:\\Sync Ware");
  EXPECT_TRUE(Run("q"));
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 2u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "no");
  EXPECT_EQ(compat::ShownMessageBoxes()[1].text, "yes");
  // The manager appends each package it was given.
  const fs::path folder = OnC("Sync Ware"), log = folder / "packages.txt";
  fs::create_directories(folder);
  // printf repeats its format for each argument, so one call appends the count and the package, as
  // in "1|C:\Discstart\a.ini|".
  std::ofstream(folder / "CEAppMgr.exe") << "#!/bin/sh\nprintf '%s|' \"$#\" \"$1\" >> '" << log.string() << "'\n";
  fs::permissions(folder / "CEAppMgr.exe", fs::perms::owner_all);
  EXPECT_TRUE(Run("h"));
  EXPECT_EQ(ReadAll(log), "1|C:\\Discstart\\setup\\game.ini|"); // ended before the call returned
  fs::remove(log);
  EXPECT_TRUE(Run("l"));
  // Two packages mean two starts of the manager, A before B. The relative name gets the current
  // folder in front; the one with a drive is passed as written.
  EXPECT_EQ(ReadAll(log), "1|C:\\Discstart\\a.ini|1|C:\\Packs\\b.ini|");
  EXPECT_FALSE(Run("n")); // no A: nothing handed over
}
} // namespace
