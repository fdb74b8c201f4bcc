// The digital-video device over our own movie files: opening, placing, the frames drawn
// as the clock runs, the end reported through the status, and bad files refused.
#include "temp_folder.h"
#include "win32/gdi.h"
#include "win32/mci.h"
#include "win32/time.h"
#include "win32/user.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Low byte first whatever the host's own order: 0x0102 is written as 02 01. Put32 keeps that order
// by writing its low half first.
void Put16(std::string &s, uint16_t v) { s += char(v & 0xFF), s += char(v >> 8); }
void Put32(std::string &s, uint32_t v) { Put16(s, uint16_t(v)), Put16(s, uint16_t(v >> 16)); }

// A movie of `frames` plain frames; frame i is blue i * 10 + 10, green 20, red 30.
std::string MovieBytes(int width, int height, int rate, int frames) {
  // The header is 16 bytes: the mark at 0, version at 4, width at 6, height at 8, rate at 10 and
  // frame count at 12. The refusal test patches bytes by these offsets, so a change of layout here
  // must be followed there.
  std::string s = "VMOV";
  Put16(s, 1), Put16(s, uint16_t(width)), Put16(s, uint16_t(height)), Put16(s, uint16_t(rate));
  Put32(s, uint32_t(frames));
  // Pixels follow with no padding, four bytes each in the order blue, green, red and a zero, so
  // the file is 16 + width * height * 4 * frames bytes long.
  for (int f = 0; f < frames; ++f)
    for (int p = 0; p < width * height; ++p)
      s += char(f * 10 + 10), s += char(20), s += char(30), s += char(0);
  return s;
}

// Gives each test a visible parent window, its own drives and a clock that starts at 5000 and
// moves only when the test advances it, so the frame due at a given moment is exact.
class Mci : public ::testing::Test {
protected:
  void SetUp() override {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "MciTest";
    RegisterClassA(&wc);
    window = CreateWindowA("MciTest", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 80, nullptr, nullptr,
                           nullptr, nullptr);
  }
  void TearDown() override {
    DestroyWindow(window);
    // Puts back what a test may have switched off, so that later tests find the device again.
    compat::SetVideoDeviceAvailable(true);
  }
  // Opens a movie as a child of the fixture's window. The error is the return value; the device
  // number is meaningful only when that is 0.
  MCIERROR Open(const char *path, MCIDEVICEID &device) {
    MCI_DGV_OPEN_PARMSA open{};
    open.lpstrElementName = path;
    open.dwStyle = WS_CHILD;
    open.hWndParent = window;
    MCIERROR error = mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_DGV_OPEN_WS | MCI_DGV_OPEN_PARENT,
                                     reinterpret_cast<DWORD_PTR>(&open));
    device = open.wDeviceID;
    return error;
  }
  // The query's own success is checked here, so callers compare just the value.
  DWORD Status(MCIDEVICEID device, DWORD item) {
    MCI_STATUS_PARMS status{};
    status.dwItem = item;
    EXPECT_EQ(mciSendCommandA(device, MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&status)), 0u);
    return static_cast<DWORD>(status.dwReturn);
  }
  // Reads from the parent window, so x and y are in its client area and not relative to the movie.
  COLORREF Pixel(int x, int y) {
    HDC dc = GetDC(window);
    COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
  }
  TempDrives drives;
  compat::FakeClock clock{5000};
  HWND window = nullptr;
};
} // namespace

TEST_F(Mci, TheDeviceTypeAnswersUnlessTestsTakeItAway) {
  MCI_DGV_OPEN_PARMSA open{};
  open.lpstrDeviceType = "AVIVideo";
  ASSERT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE, reinterpret_cast<DWORD_PTR>(&open)), 0u);
  EXPECT_EQ(compat::OpenMovieDevices(), 1);
  EXPECT_EQ(mciSendCommandA(open.wDeviceID, MCI_CLOSE, 0, 0), 0u);
  EXPECT_EQ(compat::OpenMovieDevices(), 0);
  open.lpstrDeviceType = "waveaudio";
  EXPECT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE, reinterpret_cast<DWORD_PTR>(&open)),
            MCIERR_INVALID_DEVICE_NAME);
  compat::SetVideoDeviceAvailable(false);
  open.lpstrDeviceType = "avivideo";
  EXPECT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE, reinterpret_cast<DWORD_PTR>(&open)),
            MCIERR_INVALID_DEVICE_NAME);
  // The one device opened above is already closed, and 99 was never handed out here.
  EXPECT_EQ(mciSendCommandA(99, MCI_CLOSE, 0, 0), MCIERR_INVALID_DEVICE_ID);
  EXPECT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE, 0), MCIERR_NULL_PARAMETER_BLOCK);
}

TEST_F(Mci, AMoviePlaysItsFramesWhereItIsPutAndStopsAtItsEnd) {
  // Three frames at 10 a second last 100 ms each, 300 ms in all.
  drives.Write("disc/logo.avi", MovieBytes(20, 10, 10, 3));
  MCIDEVICEID device = 0;
  ASSERT_EQ(Open("D:\\LOGO.AVI", device), 0u);
  MCI_DGV_RECT_PARMS where{};
  ASSERT_EQ(mciSendCommandA(device, MCI_WHERE, MCI_DGV_WHERE_SOURCE, reinterpret_cast<DWORD_PTR>(&where)), 0u);
  EXPECT_EQ(where.rc.right, 20);
  EXPECT_EQ(where.rc.bottom, 10);
  MCI_DGV_PUT_PARMS put{};
  // The last two numbers are a width and a height, not a right and bottom edge: the movie covers x
  // 40 to 59 and y 35 to 44. So (59, 44) is its last pixel and (60, 45) lies just outside.
  put.rc = {40, 35, 20, 10};
  ASSERT_EQ(mciSendCommandA(device, MCI_PUT, MCI_DGV_PUT_DESTINATION | MCI_DGV_RECT, reinterpret_cast<DWORD_PTR>(&put)),
            0u);
  EXPECT_EQ(Status(device, MCI_STATUS_LENGTH), 3u);
  ASSERT_EQ(mciSendCommandA(device, MCI_PLAY, 0, 0), 0u);
  EXPECT_EQ(Status(device, MCI_STATUS_MODE), MCI_MODE_PLAY);
  EXPECT_EQ(Pixel(40, 35), RGB(30, 20, 10)) << "the first frame at once";
  EXPECT_EQ(Pixel(39, 35), RGB(0, 0, 0)) << "nothing outside the movie's place";
  EXPECT_EQ(Pixel(60, 45), RGB(0, 0, 0));
  // 150 ms at 10 frames a second is 1.5 frames, so frame 1 is due, whose blue is 1 * 10 + 10 = 20.
  clock.Advance(150);
  MSG msg;
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE); // the pump shows the frame the clock has reached
  EXPECT_EQ(Pixel(59, 44), RGB(30, 20, 20));
  EXPECT_EQ(Status(device, MCI_STATUS_POSITION), 1u);
  // At 300 ms the position equals the length, 3, and the mode turns to stop. No message is pumped
  // after this step, so the last frame, blue 30, must appear without a peek.
  clock.Advance(150);
  EXPECT_EQ(Status(device, MCI_STATUS_POSITION), 3u);
  EXPECT_EQ(Status(device, MCI_STATUS_MODE), MCI_MODE_STOP);
  EXPECT_EQ(Pixel(45, 40), RGB(30, 20, 30)) << "the last frame stays";
  EXPECT_EQ(mciSendCommandA(device, MCI_CLOSE, 0, 0), 0u);
}

TEST_F(Mci, MissingAndBrokenMoviesAreRefused) {
  std::string good = MovieBytes(4, 4, 10, 2);
  std::string wrongVersion = good, zeroRate = good, huge = good, promising = good.substr(0, 16);
  wrongVersion[4] = 2;
  // Every limit at its top: gigabytes of frames promised by a file of a few bytes.
  promising[6] = char(0x00), promising[7] = char(0x04), promising[8] = char(0x00), promising[9] = char(0x04);
  // The frame count becomes 0x2710 = 10000. With 1024 by 1024 pixels of four bytes that promises
  // about 42 GB, while only 16 bytes follow the header.
  promising[12] = char(0x10), promising[13] = char(0x27), promising[14] = promising[15] = 0;
  promising += "only a few bytes";
  zeroRate[10] = zeroRate[11] = 0;
  huge[6] = huge[7] = char(0xFF);
  // Each entry but the first two starts from a good movie and breaks one thing. "short" lacks a
  // single byte: 143 instead of 16 + 4 * 4 * 4 * 2 = 144.
  const struct {
    const char *name;
    std::string bytes;
  } broken[] = {{"empty", ""},
                {"text", "not a movie at all"},
                {"short", good.substr(0, good.size() - 1)},
                {"version", wrongVersion},
                {"rate", zeroRate},
                {"huge", huge},
                {"promising", promising}};
  for (const auto &file : broken) {
    drives.Write(std::string("c/") + file.name + ".avi", file.bytes);
    MCIDEVICEID device = 0;
    // These files exist, so the error must be about their content; the names below that lead to no
    // file get a different one.
    EXPECT_EQ(Open((std::string("C:\\") + file.name + ".avi").c_str(), device), MCIERR_INVALID_FILE) << file.name;
  }
  MCIDEVICEID device = 0;
  EXPECT_EQ(Open("C:\\missing.avi", device), MCIERR_FILE_NOT_FOUND);
  EXPECT_EQ(Open("Q:\\nowhere.avi", device), MCIERR_FILE_NOT_FOUND);
  // A refused open must not leave a device behind.
  EXPECT_EQ(compat::OpenMovieDevices(), 0);
}
