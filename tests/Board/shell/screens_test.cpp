// The intro movie, the credits and the exit screen, run headless on the fake clock: the
// movies play and end through the stand-in's movie device, presses and keys skip, the
// credits rise and start over, the exit screen quits on time.
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/eventpost.h"
#include "platform/globals.h"
#include "tests/testshell/headless.h"
#include "tests/testshell/png.h"
#include "platform/resman.h"
#include "tests/testshell/screenpixels.h"
#include "platform/restype.h"
#include "platform/texbuilder.h"
#include "platform/tsprite.h"
#include "voklib/vokplane.h"
#include "voklib/vokview.h"
#include "win32/debug.h"
#include "win32/gdi.h"
#include "win32/mci.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {
const int kIntro = 1001, kCredits = 1002, kExit = 1100, kMain = 1000;

// Lets the real Shell build the three rooms under test, while other rooms go through TestShell.
// The credits values are chosen for easy sums: one pixel every 5 ticks, starting at y 190.
class ScreensShell : public TestShell {
public:
  using TestShell::TestShell;
  // Static because the test picks it before the factory has made a shell; 0 means that no second
  // view is laid over the credits.
  static int overlayView;
  static Shell *Create() { return new ScreensShell(TestShell::nextOptions); }
  vokRoom *CreateRoom(int roomNumber) override {
    if (roomNumber != kIntro && roomNumber != kCredits && roomNumber != kExit)
      return TestShell::CreateRoom(roomNumber);
    // Recorded here because these rooms bypass TestShell::CreateRoom.
    roomsStarted.push_back(roomNumber);
    return Shell::CreateRoom(roomNumber);
  }
  int GetCreditsView() override { return 2396; }
  int GetCreditsView2() override { return overlayView; }
  Position GetCreditsPosition() override { return {0, 190}; }
  int GetCreditsScrollStep() override { return 1; }
  int GetCreditsScrollTicks() override { return 5; }
  int GetExitScreenSeconds() override { return 5; }
};
int ScreensShell::overlayView = 0;

// Low byte first: 640, which is 0x0280, becomes 0x80 and then 0x02.
void Put16(std::string &s, uint16_t v) { s += char(v & 0xFF), s += char(v >> 8); }

// A plain movie of `frames` frames at 10 a second in one colour (B, G, R).
std::string MovieBytes(int width, int height, int frames, uint8_t b, uint8_t g, uint8_t r) {
  // The header takes 16 bytes, the four letters and six 16-bit values; the pixels follow at four
  // bytes each. A 64 x 32 movie of 30 frames thus has 245,760 bytes of pixels.
  std::string s = "VMOV";
  Put16(s, 1), Put16(s, uint16_t(width)), Put16(s, uint16_t(height)), Put16(s, 10);
  Put16(s, uint16_t(frames)), Put16(s, 0);
  for (int p = 0; p < width * height * frames; ++p)
    s += char(b), s += char(g), s += char(r), s += char(0);
  return s;
}

// A one-colour sprite added to the application's resources.
void AddPicture(int number, int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> pixels;
  for (int p = 0; p < width * height; ++p)
    pixels.insert(pixels.end(), {r, g, b, 255});
  TEX tex;
  tex.AddImage(pixels.data(), width, height, 4, false, false);
  tex.Build(4, 1);
  std::vector<uint8_t> bytes(tex.GetSerializedSize());
  tex.Serialize(bytes.data());
  // Goes through gApplication, so it can be called only once Start has run. A room already entered
  // has to be entered again to show the picture.
  ResourceManager *manager = gApplication->GetResourceManager();
  manager->AddResource(new TSprite(kResTEX, uint32_t(number), bytes.data(), uint32_t(bytes.size()), manager));
}

// Gives each test its own program, with the debug trace collected line by line in debug. The usual
// order is Start, then PutMovie or AddPicture, then frames.
class Screens : public ::testing::Test {
protected:
  void SetUp() override {
    ScreensShell::overlayView = 0;
    compat::SetDebugOutput([this](const char *text) { debug.push_back(text); });
  }
  void TearDown() override {
    // The program goes first, while the trace hook can still write into this fixture. The hook
    // captures this and has to be removed before the fixture dies; the video device switch is
    // global and is put back for the next test.
    program.reset();
    compat::SetDebugOutput({});
    compat::SetVideoDeviceAvailable(true);
  }
  void Start(int firstRoom, std::function<void()> beforeStart = {}) {
    TestShellOptions options;
    options.factory = &ScreensShell::Create;
    options.firstRoom = firstRoom;
    options.strings = {{"SID_SHELL_LUNDARMOVIE", "logo.avi"}, {"SID_BOARD_WINDOWSMOVIE", "intro.avi"}};
    program = std::make_unique<HeadlessProgram>(options);
    // Runs when the program object exists but has not started, for settings and device switches
    // that the first room must already find.
    if (beforeStart)
      beforeStart();
    program->Start();
    // Set before any test runs a frame, so the intro looks for its movies on D:, which is the disc
    // folder PutMovie writes to.
    gFramework.dataDiscDrive = 'D';
  }
  void PutMovie(const char *name, const std::string &bytes) {
    std::ofstream(program->root() / "disc" / name, std::ios::binary) << bytes;
  }
  // Runs frame by frame until `done` holds; the shell's ticks then, -1 when it never did.
  int RunUntil(const std::function<bool()> &done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      // The condition is asked before the quit flag, so that quitting can itself be the condition,
      // as in the exit screen test.
      if (done())
        return gShell->GetTicks();
      if (gShell->IsQuitFlagSet())
        return -1;
      program->RunFrames(1);
    }
    // Asked once more because the last frame of the loop may have fulfilled it.
    return done() ? gShell->GetTicks() : -1;
  }
  // Covers both moments of a room change, requested and carried out, so a caller does not depend
  // on which frame it looks at.
  bool Asked(int room) { return gShell->GetNextRoom() == room || gShell->GetCurrentRoomNum() == room; }
  VWindow *Window() { return program->window(); }
  COLORREF ScreenPixel(int x, int y) { return WindowScreenPixel(Window(), x, y); }
  // A trace line that holds nothing but a number.
  bool LoggedABareNumber() {
    for (const auto &line : debug)
      if (!line.empty() && line.find_first_not_of("0123456789\r\n") == std::string::npos &&
          std::isdigit(static_cast<unsigned char>(line[0])))
        return true;
    return false;
  }
  bool Logged(const std::string &text) {
    for (const auto &line : debug)
      if (line.find(text) != std::string::npos)
        return true;
    return false;
  }
  std::unique_ptr<HeadlessProgram> program;
  std::vector<std::string> debug;
};
} // namespace

TEST_F(Screens, WithoutMoviesTheIntroMovesOnAtOnceAndSaysWhatItMissed) {
  Start(kIntro);
  const int started = gShell->GetTicks();
  program->RunFrames(1);
  ASSERT_EQ(gShell->GetCurrentRoomNum(), kIntro);
  EXPECT_FALSE(Window()->IsBlittingEnabled()) << "the video is not painted over";
  const int asked = RunUntil([&] { return Asked(kMain); });
  ASSERT_GE(asked, 0);
  // Five ticks is far below the 120 that pass before the first poll of a playing movie.
  EXPECT_LE(asked - started, 5) << "no poll is waited for";
  EXPECT_TRUE(Logged("Could not find movie D:\\logo.avi\r\n"));
  EXPECT_TRUE(Logged("Could not find movie D:\\intro.avi\r\n"));
  program->RunFrames(2);
  EXPECT_TRUE(Window()->IsBlittingEnabled());
  EXPECT_EQ(compat::OpenMovieDevices(), 0);
}

TEST_F(Screens, BothMoviesPlayToTheirEndThenTheRoomOfTheSettingFollows) {
  // 1002 is kCredits, so the intro's follower differs from the main room that the other intro
  // tests end in.
  Start(kIntro, [&] { program->WriteSetting("Room", "1002"); });
  PutMovie("logo.avi", MovieBytes(64, 32, 30, 0, 0, 255));  // 3 seconds, red
  PutMovie("intro.avi", MovieBytes(64, 32, 20, 255, 0, 0)); // 2 seconds, blue
  const int started = gShell->GetTicks();
  program->RunFrames(3);
  EXPECT_EQ(compat::OpenMovieDevices(), 1) << "the device test closes what it opened";
  program->RunFrames(30);
  EXPECT_EQ(ScreenPixel(320, 240), RGB(255, 0, 0)) << "centred in the 640 x 480 client area";
  // The 64 x 32 picture starts at (640 - 64) / 2 = 288 and (480 - 32) / 2 = 224 and ends before
  // 352 and 256. The checks take its first pixel, the one left of it and the one just past its
  // lower right corner.
  EXPECT_EQ(ScreenPixel(288, 224), RGB(255, 0, 0));
  EXPECT_EQ(ScreenPixel(287, 224), RGB(0, 0, 0));
  EXPECT_EQ(ScreenPixel(352, 256), RGB(0, 0, 0));
  SaveWindowScreen(Window(), "intro-logo-movie");
  const int logoEnd = RunUntil([&] { return ScreenPixel(320, 240) == RGB(0, 0, 255); });
  ASSERT_GE(logoEnd, 0) << "the stopped mode ends the first movie, and the second one shows";
  // At 60 ticks a second three seconds are 180 ticks. The end is noticed only at a poll, 30 ticks
  // apart by then, and 2 ticks are left for the frames around it.
  EXPECT_GE(logoEnd - started, 180) << "not before the movie's three seconds";
  EXPECT_LE(logoEnd - started, 180 + 30 + 2) << "at the next poll after the end";
  EXPECT_FALSE(Asked(kCredits));
  const int introEnd = RunUntil([&] { return Asked(kCredits); });
  ASSERT_GE(introEnd, 0);
  EXPECT_GE(introEnd - logoEnd, 120);
  EXPECT_LE(introEnd - logoEnd, 120 + 30 + 3);
  program->RunFrames(2);
  EXPECT_EQ(gShell->GetCurrentRoomNum(), kCredits);
  EXPECT_EQ(compat::OpenMovieDevices(), 0);
  EXPECT_FALSE(LoggedABareNumber()) << "a movie's end writes no mode number to the trace";
}

TEST_F(Screens, EachMovieIsSkippedByItsOwnPressOrKey) {
  Start(kIntro);
  // 600 frames at 10 a second last 3600 ticks, so a movie that ends within this test was skipped
  // and did not run out.
  PutMovie("logo.avi", MovieBytes(16, 16, 600, 0, 0, 255)); // a minute each
  PutMovie("intro.avi", MovieBytes(16, 16, 600, 255, 0, 0));
  const int started = gShell->GetTicks();
  program->RunFrames(10);
  PostKeyEvent(Window(), 'a', false, false);
  const int logoSkipped = RunUntil([&] { return ScreenPixel(320, 240) == RGB(0, 0, 255); });
  ASSERT_GE(logoSkipped, 0);
  // The key comes after about 10 ticks but takes effect only at the first poll, 120 ticks after
  // the start.
  EXPECT_GE(logoSkipped - started, 120) << "at the first poll";
  EXPECT_LE(logoSkipped - started, 124);
  // Long enough for many polls of the second movie; a skip left over from the first would have
  // ended it at one of them.
  program->RunFrames(600);
  EXPECT_FALSE(Asked(kMain)) << "the skip flag was cleared between the movies";
  PostMouseButtonEvent(Window(), 100, 100, false, true);
  // 40 frames cover one poll interval of 30 ticks, so a press that had to wait for a second poll
  // would fail.
  const int introSkipped = RunUntil([&] { return Asked(kMain); }, 40);
  EXPECT_GE(introSkipped, 0) << "at the next poll";
}

TEST_F(Screens, APausedMovieCountsAsFinished) {
  Start(kIntro, [] { compat::SetMoviesPaused(true); });
  PutMovie("logo.avi", MovieBytes(16, 16, 600, 0, 0, 255));
  PutMovie("intro.avi", MovieBytes(16, 16, 600, 255, 0, 0));
  const int started = gShell->GetTicks();
  const int asked = RunUntil([&] { return Asked(kMain); });
  // Switched back before the ASSERT, which may leave the test early; TearDown does not reset this
  // switch.
  compat::SetMoviesPaused(false);
  ASSERT_GE(asked, 0);
  EXPECT_FALSE(LoggedABareNumber());
  EXPECT_LE(asked - started, 120 + 120 + 10) << "each at its first poll, not after its minute";
}

TEST_F(Screens, WithoutTheVideoDeviceOnlyTheSecondMovieIsTriedAndABadFileIsSkipped) {
  Start(kIntro, [] { compat::SetVideoDeviceAvailable(false); });
  // This movie is sound and a minute long. If it were tried, the room could not move on within 5
  // ticks.
  PutMovie("logo.avi", MovieBytes(16, 16, 600, 0, 0, 255));
  PutMovie("intro.avi", "VMOV and nothing a movie needs");
  const int started = gShell->GetTicks();
  const int asked = RunUntil([&] { return Asked(kMain); });
  ASSERT_GE(asked, 0);
  EXPECT_LE(asked - started, 5);
  EXPECT_FALSE(Logged("Could not find movie")) << "the bad file was found, only not played";
}

TEST_F(Screens, CreditsRiseAndStartAgainWhenTheyHaveLeftTheTop) {
  for (int overlay : {0, 3000000}) {
    ScreensShell::overlayView = overlay;
    Start(kCredits);
    AddPicture(2396, 640, 300, 200, 200, 40);
    AddPicture(3000000, 100, 20, 20, 40, 200);
    // Start had to come first for the pictures to have an application to go into, so the room has
    // already been set up without them.
    gShell->NewRoom(kCredits); // again, now that the pictures are there
    program->RunFrames(2);
    vokPlane *plane = gShell->GetMainPlane();
    vokView *credits = plane->GetView(0);
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(plane->GetView(1) != nullptr, overlay != 0);
    EXPECT_STREQ(Window()->GetTitle(), "SID_SHELL_WINDOW_TITLE_FORMAT") << "the title names the credits";
    // The credits may have risen a little during the two frames, so the later checks count from y0
    // and not from 190.
    const int y0 = credits->GetY();
    EXPECT_LE(y0, 190);
    program->RunFrames(60); // about 60 ticks: 12 steps
    EXPECT_NEAR(credits->GetY(), y0 - 12, 1);
    if (overlay)
      program->SavePicture("credits-scene");
    // From 190 up to -300 takes 490 steps; the one after is at 190 again.
    int lowest = credits->GetY();
    bool restarted = false;
    // 490 steps of 5 ticks take 2450 frames at about a tick each; 2600 leaves some room and still
    // ends the loop if the credits never restart.
    for (int i = 0; i < 2600 && !restarted; ++i) {
      program->RunFrames(1);
      // Credits only rise, so a y greater than the smallest seen means that they have started
      // over. At that point lowest keeps -300, where the 300 pixel high picture has just left the
      // top.
      restarted = credits->GetY() > lowest;
      lowest = std::min(lowest, credits->GetY());
    }
    EXPECT_TRUE(restarted);
    EXPECT_EQ(lowest, -300);
    EXPECT_EQ(credits->GetY(), 190);
    // Start builds the new program before its assignment frees the old one, so without this two
    // programs would exist at once in the next pass.
    program.reset();
  }
}

TEST_F(Screens, AReleaseOrAKeyLeavesTheCredits) {
  for (bool key : {false, true}) {
    Start(kCredits);
    program->RunFrames(3);
    if (key)
      PostKeyEvent(Window(), ' ', false, false);
    else
      PostMouseButtonEvent(Window(), 300, 300, false, false);
    // Checked before another frame runs: the posted event asks for the main room at once, and the
    // frames after it carry out the change.
    EXPECT_EQ(gShell->GetNextRoom(), kMain) << (key ? "key" : "release");
    program->RunFrames(2);
    EXPECT_EQ(gShell->GetCurrentRoomNum(), kMain);
    program.reset();
  }
}

TEST_F(Screens, TheExitScreenQuitsAfterItsSecondsOrAtOnceOnAKey) {
  Start(kExit);
  const int started = gShell->GetTicks();
  program->RunFrames(2);
  program->SavePicture("exit-screen-without-picture");
  EXPECT_FALSE(gShell->IsQuitFlagSet());
  int quitAt = -1;
  // Frame by frame, so that the tick of quitting is exact. Five seconds are 300 ticks, and 400
  // frames bound the wait.
  for (int i = 0; i < 400 && quitAt < 0; ++i) {
    program->RunFrames(1);
    if (gShell->IsQuitFlagSet())
      quitAt = gShell->GetTicks();
  }
  ASSERT_GE(quitAt, 0);
  EXPECT_GE(quitAt - started, 300);
  EXPECT_LE(quitAt - started, 303);
  program.reset();

  Start(kExit);
  program->RunFrames(5);
  PostKeyEvent(Window(), 'q', false, false);
  program->RunFrames(2);
  EXPECT_TRUE(gShell->IsQuitFlagSet()) << "the next tick";
  program.reset();

  Start(kExit);
  AddPicture(2500000, 640, 480, 20, 200, 90);
  // Entering the room again also starts its five seconds again.
  gShell->NewRoom(kExit); // again, now that the picture is there
  program->RunFrames(2);
  const int pictured = gShell->GetTicks();
  EXPECT_EQ(ScreenPixel(5, 5), RGB(20, 200, 90)) << "the goodbye picture";
  EXPECT_EQ(ScreenPixel(634, 474), RGB(20, 200, 90));
  program->SavePicture("exit-screen-with-picture");
  const int quitWithPicture = RunUntil([] { return gShell->IsQuitFlagSet(); }, 400);
  ASSERT_GE(quitWithPicture, 0);
  // The count begins two frames after the room was asked for, so a little less than 300 ticks may
  // be left; 295 allows for that.
  EXPECT_GE(quitWithPicture - pictured, 295) << "on time with its picture too";
  EXPECT_LE(quitWithPicture - pictured, 303);
}
