/*
 * Prints a small coloured window on a simulated printer and reads the resulting page image back to
 * see where the picture landed. The fixture starts a headless program, paints a plane with a blue
 * marker in its top-left corner and makes a print job; tests then go through document, page,
 * image, end of page and end of document in that order. Callers place pictures in screen units,
 * the printer works in its own pixels, 1.5 to a screen unit, and its origin lies inside the
 * paper's margins. The last tests swap in a job that records what a feature asks of it.
 */
#include "platform/FrameBuffer.h"
#include "platform/WinOS/PrintJob.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "tests/testshell/headless.h"
#include "voklib/vokfeature.h"
#include "voklib/vokprintplane.h"
#include "win32/debug.h"
#include "win32/print.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
// Pages from the stand-in's encoder: stored deflate blocks, filter 0 rows of R, G, B.
struct Page {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels; // 0x00RRGGBB
  // The pixels are stored row by row from the top. x and y must lie on the page, so callers check
  // its size first.
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// PNG stores its numbers with the highest byte first.
uint32_t BigEndian(const uint8_t *p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

Page ReadPage(const std::string &path) {
  // In one read: a page is large.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // Opening at the end makes the position the file's size. A file that does not open gives -1,
  // which becomes 0, and the result is an empty page of size 0 by 0.
  std::vector<uint8_t> file(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0);
  in.read(reinterpret_cast<char *>(file.data()), static_cast<std::streamsize>(file.size()));
  Page page;
  std::vector<uint8_t> z;
  // Skips the 8 signature bytes, then goes from chunk to chunk: 4 bytes of length, 4 of type, the
  // body and 4 of checksum, hence the step of 12 + length.
  for (size_t at = 8; at + 8 <= file.size();) {
    uint32_t length = BigEndian(&file[at]);
    std::string type(file.begin() + static_cast<long>(at) + 4, file.begin() + static_cast<long>(at) + 8);
    const uint8_t *body = &file[at + 8];
    if (type == "IHDR")
      page.width = static_cast<int>(BigEndian(body)), page.height = static_cast<int>(BigEndian(body + 4));
    // The picture data may be spread over several chunks that form one stream, so they are joined
    // before unpacking.
    if (type == "IDAT")
      z.insert(z.end(), body, body + length);
    at += 12 + length;
  }
  std::vector<uint8_t> raw;
  // After the two header bytes of the zlib stream, each stored block has a flag byte, a two-byte
  // length with the low byte first, and that length's complement. The data therefore starts 5
  // bytes in. Bit 0 of the flag marks the last block, and stopping there keeps the closing
  // checksum from being read as a block.
  for (size_t at = 2; at + 5 <= z.size();) {
    size_t length = z[at + 1] | z[at + 2] << 8;
    raw.insert(raw.end(), z.begin() + static_cast<long>(at) + 5, z.begin() + static_cast<long>(at + 5 + length));
    bool last = z[at] & 1;
    at += 5 + length;
    if (last)
      break;
  }
  // One filter byte comes before the three bytes of each pixel: 1224 pixels make 3673 bytes. The
  // filter byte is skipped, which is right only for filter 0.
  size_t row = 1 + 3 * static_cast<size_t>(page.width);
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) {
      const uint8_t *p = &raw[y * row + 1 + 3 * static_cast<size_t>(x)];
      page.pixels.push_back(uint32_t(p[0]) << 16 | p[1] << 8 | p[2]);
    }
  return page;
}

const uint32_t kWhite = 0xFFFFFF, kPlane = 0xC81E3C, kMarker = 0x0000FF;
// The stand-in printer: 144 dpi against the screen's 96, letter paper with margins.
const int kOffsetX = 36, kOffsetY = 30, kPaperWidth = 1224, kPaperHeight = 1584;

class PrintTest : public ::testing::Test {
protected:
  void SetUp() override {
    compat::SetDebugOutput([this](const char *text) { log += text; });
    program.Start();
    // Clears what an earlier test printed or set on the shared printer, as the tests count pages
    // and copies.
    compat::ResetPrinter();
    compat::SetPrintOutputFolder((program.root() / "printed").string());
    plane = new vokPrintPlane(200, 100);
    plane->SetBackgroundColor(200, 30, 60);
    plane->InvalidateAll();
    // Draws the background now. The marker is written straight into the frame buffer below, and a
    // redraw still pending would paint over it.
    plane->GetWindow()->FlushDirtyRects();
    FrameBuffer *fb = plane->GetWindow()->GetFrameBuffer();
    for (int y = 0; y < 10; ++y) // a marker in the top-left corner: B, G, R, x = blue
      for (int x = 0; x < 20; ++x)
        reinterpret_cast<uint32_t *>(fb->GetRow(y))[x] = 0x000000FF;
    job = gApplication->NewPrintJob();
  }
  void TearDown() override {
    // The job and the plane go before the program they were made under is stopped. The debug
    // output is cleared last, so that messages during shutdown still reach log, and must be
    // cleared because it holds a pointer to this fixture.
    delete job;
    delete plane;
    compat::ResetPrinter();
    program.Stop();
    compat::SetDebugOutput({});
  }
  // Prints one page and gives it.
  Page Print(RECT *target, int mode, int flags) {
    // The checks here are EXPECT and not ASSERT, since ASSERT returns without a value and this
    // function has to give a page.
    EXPECT_TRUE(job->BeginDoc("test", 1));
    EXPECT_TRUE(job->StartPage());
    EXPECT_TRUE(job->PrintImage(plane->GetWindow(), {0, 0, 200, 100}, target, mode, flags));
    EXPECT_TRUE(job->EndPage());
    EXPECT_TRUE(job->EndDoc());
    // Read after the document has ended. The newest page is the last in the list.
    return ReadPage(compat::PrintedPages().back());
  }
  // The picture lies exactly on the printer rectangle: marker at its top-left, white around.
  static void ExpectPictureAt(const Page &page, RECT r) {
    // These must stop the function, as At would otherwise read outside the pixels of a smaller or
    // empty page.
    ASSERT_EQ(page.width, kPaperWidth);
    ASSERT_EQ(page.height, kPaperHeight);
    // The rectangle counts from the printable area but the page image shows the whole sheet, so
    // the margins are added: {15, 30, 165, 105} becomes {51, 60, 201, 135}.
    r = {r.left + kOffsetX, r.top + kOffsetY, r.right + kOffsetX, r.bottom + kOffsetY};
    EXPECT_EQ(page.At(r.left, r.top), kMarker);
    // Right and bottom are outside the rectangle, so its last pixel is one less. The marker covers
    // just a tenth of the width and height, which leaves the other three corners in the plane's
    // colour.
    EXPECT_EQ(page.At(r.right - 1, r.bottom - 1), kPlane);
    EXPECT_EQ(page.At(r.right - 1, r.top), kPlane);
    EXPECT_EQ(page.At(r.left, r.bottom - 1), kPlane);
    // A picture at the very edge of the paper has no neighbour on that side to look at.
    if (r.left > 0) {
      EXPECT_EQ(page.At(r.left - 1, r.top), kWhite);
    }
    if (r.top > 0) {
      EXPECT_EQ(page.At(r.left, r.top - 1), kWhite);
    }
    if (r.right < kPaperWidth) {
      EXPECT_EQ(page.At(r.right, r.bottom - 1), kWhite);
    }
    if (r.bottom < kPaperHeight) {
      EXPECT_EQ(page.At(r.right - 1, r.bottom), kWhite);
    }
  }
  HeadlessProgram program;
  vokPrintPlane *plane = nullptr;
  VPrintJob *job = nullptr;
  std::string log;
};

TEST_F(PrintTest, EachLayoutModePlacesThePicture) {
  // The source is 200 by 100. Mode 1 takes the target as given, 2 fills the page width of 1152 and
  // keeps the proportions, and 3 keeps the picture's own size, 300 by 150 on the printer. Mode 4
  // takes the width and works out the height, 5 the other way round. From 10 on the mode is a
  // percentage: 150 makes 300 by 150 into 450 by 225.
  const struct {
    // Flags move the picture on the page. With 16 and 32 it is centred on the sheet: (1224 - 300)
    // / 2 - 36 = 426 across and (1584 - 150) / 2 - 30 = 687 down. Flag 8 puts it at the right
    // edge, 1152 - 300 = 852, and flag 2 at the bottom, 1500 - 150 = 1350, where the target's top
    // of 40 no longer counts.
    int mode, flags;
    // The target is in screen units and the expected rectangle in printer pixels.
    RECT target, printer;
  } kCases[] = {
      {1, 0, {10, 20, 110, 70}, {15, 30, 165, 105}},
      {2, 0, {0, 0, 0, 0}, {0, 0, 1152, 576}},
      {3, 0, {4, 6, 0, 0}, {6, 9, 306, 159}},
      {4, 0, {0, 0, 100, 0}, {0, 0, 150, 75}},
      {4, 0, {10, 20, 110, 0}, {15, 30, 165, 105}},
      {5, 0, {0, 0, 0, 50}, {0, 0, 150, 75}},
      {150, 0, {0, 0, 0, 0}, {0, 0, 450, 225}},
      {3, 16 | 32, {0, 0, 0, 0}, {426, 687, 726, 837}}, // centred on the paper despite the margins
      {3, 1 | 2, {0, 40, 0, 0}, {0, 1350, 300, 1500}},  // bottom wins over top
      {3, 8, {0, 0, 0, 0}, {852, 0, 1152, 150}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " flags " + std::to_string(c.flags));
    // Both calls write their result into the rectangle they are given, so each gets its own copy
    // of the input.
    RECT target = c.target, laidOut = c.target;
    Page page = Print(&target, c.mode, c.flags);
    ExpectPictureAt(page, c.printer);
    ASSERT_EQ(compat::PrinterCopies().back().left, c.printer.left);
    ASSERT_EQ(compat::PrinterCopies().back().bottom, c.printer.bottom);
    // Screen units again: cut off when printing, rounded when only asked.
    EXPECT_EQ(target.left, static_cast<LONG>(c.printer.left / 1.5));
    EXPECT_EQ(target.bottom, static_cast<LONG>(c.printer.bottom / 1.5));
    job->BeginDoc("ask", 1);
    EXPECT_TRUE(job->GetPrintRect({0, 0, 200, 100}, &laidOut, c.mode, c.flags));
    job->EndDoc();
    EXPECT_EQ(laidOut.right, static_cast<LONG>(c.printer.right / 1.5 + 0.5));
  }
  // One page for each case: the documents begun just to ask for a rectangle add none.
  EXPECT_EQ(compat::PrintedPages().size(), std::size(kCases));
}

TEST_F(PrintTest, ModesBetweenFiveAndTenFail) {
  ASSERT_TRUE(job->BeginDoc("test", 1));
  ASSERT_TRUE(job->StartPage());
  for (int mode : {0, 6, 9}) {
    RECT target{0, 0, 0, 0};
    EXPECT_FALSE(job->PrintImage(plane->GetWindow(), {0, 0, 200, 100}, &target, mode, 0)) << mode;
  }
  EXPECT_NE(log.find("Assert: false"), std::string::npos);
  // The source reaches to column 201 of a window 200 wide. It is refused although the mode is
  // valid, and a null target is accepted as an argument here.
  EXPECT_FALSE(job->PrintImage(plane->GetWindow(), {0, 0, 201, 100}, nullptr, 3, 0)); // larger than the window
  // The refusals come before anything is sent to the printer.
  EXPECT_TRUE(compat::PrinterCopies().empty());
  job->EndPage();
  job->EndDoc();
}

TEST_F(PrintTest, APrinterThatRefusesLargeBlocksGetsQuarters) {
  compat::SetPrinterLargestBlock(20000);
  RECT target{0, 0, 0, 0};
  Page page = Print(&target, 2, 0);
  ExpectPictureAt(page, {0, 0, 1152, 576});
  const auto &copies = compat::PrinterCopies();
  // The picture has 1152 * 576 = 663552 pixels. Quartering gives 165888, 41472 and then 10368, the
  // first that fits into 20000, so there are 4 * 4 * 4 pieces.
  ASSERT_EQ(copies.size(), 64u); // three rounds of quarters
  long area = 0;
  for (const RECT &c : copies) {
    EXPECT_LE((c.right - c.left) * (c.bottom - c.top), 20000);
    area += (c.right - c.left) * (c.bottom - c.top);
  }
  // The pieces add up to the whole picture. Together with the search for white spots below, this
  // shows that no gap was left between them.
  EXPECT_EQ(area, 1152L * 576);
  EXPECT_EQ(copies[0].left, 0);
  EXPECT_EQ(copies[0].top, 0);
  for (int y = kOffsetY; y < kOffsetY + 576; y += 7)
    for (int x = kOffsetX; x < kOffsetX + 1152; x += 7)
      ASSERT_NE(page.At(x, y), kWhite) << x << "," << y;
}

// A printer call that fails is traced with what failed and why.
TEST_F(PrintTest, AFailedCallIsTracedWithItsReason) {
  ASSERT_TRUE(job->BeginDoc("test", 1));
  // Starts from an empty log, so that the exact comparisons see just what follows the start of the
  // document.
  log.clear();
  EXPECT_FALSE(job->EndPage()); // no page was begun
  EXPECT_EQ(log, "EndPage failed: The handle is invalid.\n");
  ASSERT_TRUE(job->StartPage());
  EXPECT_TRUE(job->EndPage());
  EXPECT_TRUE(job->EndDoc());
  EXPECT_EQ(log, "EndPage failed: The handle is invalid.\n"); // what succeeds is not traced
}

TEST_F(PrintTest, DialogAndPrinterRefusals) {
  compat::SetPrintDialogAnswer(false);
  log.clear();
  EXPECT_FALSE(job->BeginDoc("test", 1));
  EXPECT_EQ(log, ""); // cancelling is not reported
  compat::SetPrintDialogAnswer(true);
  compat::SetPrinterTakesBitmaps(false);
  EXPECT_FALSE(job->BeginDoc("test", 1));
  EXPECT_NE(log.find("Printer cannot display bitmaps."), std::string::npos);
  compat::SetPrinterTakesBitmaps(true);
  // The printable area of 1152 by 1500 printer pixels is 768 by 1000 in screen units, and width
  // and height change places.
  ASSERT_TRUE(job->BeginDoc("wide", 2)); // landscape: the sheet turns
  EXPECT_EQ(job->GetPageWidth(), 1000);
  EXPECT_EQ(job->GetPageHeight(), 768);
  job->EndDoc();
}
} // namespace

namespace {
// Records what a feature hands the job, and the frame buffer as the job sees it.
class RecordingJob : public VPrintJob {
public:
  bool PrintImage(VWindow *window, const RECT &source, RECT *, int mode, int flags) override {
    printed = source, printMode = mode, printFlags = flags;
    // The pixel is read during the call, so a test can tell whether the window had been redrawn by
    // the time it was handed over.
    firstPixel = reinterpret_cast<uint32_t *>(window->GetFrameBuffer()->GetRow(0))[0];
    return true;
  }
  bool LayoutRect(const RECT &source, RECT &target, int mode) override {
    // Keeps the source as it arrives, then leaves the calculation to the real job.
    laidOut = source;
    return VPrintJob::LayoutRect(source, target, mode);
  }
  // A scale of 1 and a fixed page without margins let the layout work with no document begun and
  // no printer asked.
  bool GetScale(float *x, float *y) override { return *x = *y = 1, true; }
  bool GetPageMetrics(int *w, int *h, int *pw, int *ph, int *ox, int *oy) override {
    *w = *pw = 800, *h = *ph = 1000, *ox = *oy = 0;
    return true;
  }
  RECT printed{}, laidOut{};
  int printMode = 0, printFlags = 0;
  uint32_t firstPixel = 0;
};
} // namespace

TEST_F(PrintTest, AFeaturePrintsItsRectangleWithTheSourceEdgesThatAreGiven) {
  vokFeature feature;
  feature.SetPlane(plane);
  feature.Init(5, 6, 0, 1);
  feature.SetSize(20, 10);
  RecordingJob recorder;
  // A negative edge means not given and is taken from the feature's own rectangle, which is 20 by
  // 10 at (5, 6), so {5, 6, 25, 16}. Zero counts as given: {0, -1, 40, -5} becomes {0, 6, 40, 16}.
  // A null source stands for the whole rectangle.
  const struct {
    bool hasSource;
    RECT source, expected;
  } kCases[] = {
      {false, {}, {5, 6, 25, 16}},
      {true, {-1, -1, -1, -1}, {5, 6, 25, 16}},
      {true, {0, -1, 40, -5}, {0, 6, 40, 16}},
      {true, {1, 2, 3, 4}, {1, 2, 3, 4}},
  };
  for (const auto &c : kCases) {
    RECT target{0, 0, 0, 0};
    const RECT *source = c.hasSource ? &c.source : nullptr;
    EXPECT_TRUE(feature.Print(&recorder, &target, 3, 32, source));
    EXPECT_EQ(recorder.printed.left, c.expected.left);
    EXPECT_EQ(recorder.printed.top, c.expected.top);
    EXPECT_EQ(recorder.printed.right, c.expected.right);
    EXPECT_EQ(recorder.printed.bottom, c.expected.bottom);
    EXPECT_EQ(recorder.printMode, 3);
    EXPECT_EQ(recorder.printFlags, 32);
    EXPECT_TRUE(feature.GetPrintRect(&recorder, &target, 3, 0, source));
    EXPECT_EQ(recorder.laidOut.left, c.expected.left);
    EXPECT_EQ(recorder.laidOut.bottom, c.expected.bottom);
  }
}

TEST_F(PrintTest, AFeatureRedrawsTheWindowBeforeItPrints) {
  vokFeature feature;
  feature.SetPlane(plane);
  feature.Init(0, 0, 0, 1);
  // The frame buffer still holds the blue marker after this, since a new colour shows only once
  // the window is redrawn. Blue after asking and green after printing tell the two calls apart.
  plane->SetBackgroundColor(0, 255, 0);
  plane->InvalidateAll(); // queued, not yet drawn
  RecordingJob recorder;
  RECT target{0, 0, 0, 0};
  EXPECT_TRUE(feature.GetPrintRect(&recorder, &target, 3, 0));
  EXPECT_EQ(reinterpret_cast<uint32_t *>(plane->GetWindow()->GetFrameBuffer()->GetRow(0))[0], 0x000000FFu)
      << "asking for the rectangle draws nothing";
  EXPECT_TRUE(feature.Print(&recorder, &target, 3, 0));
  EXPECT_EQ(recorder.firstPixel & 0x00FFFFFF, 0x0000FF00u);
}
