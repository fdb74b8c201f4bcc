// The gallery's text area in a real window of the stand-in: real fonts, links in their own
// colour, the selection, and the copy it made. The picture is kept in the test output.
#include "tests/ZANAPI_gui_demo/textarea_gallery.h"
#include "ZANAPI/GUI/Clipboard.h"
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/MSWindowManager.h"
#include "ZANAPI/GUI/RawImage.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/GUI/TextArea.h"
#include "compat_png.h"
#include "win32/system.h"
#include "win32/time.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ZANAPI;

namespace {
int CountColour(RawImage32 &image, const Rect &r, uint32_t colour) {
  int n = 0;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x)
      n += (image.GetPixel(x, y) & 0xFFFFFF) == colour;
  return n;
}
} // namespace

TEST(TextGallery, ShowsLinkedTextWithTheCopiedSelection) {
  compat::FakeClock clock{5000};
  compat::SetDesktop(compat::Desktop{1024, 768, 32});
  {
    SmartPtr<MSWindowManager> manager = new MSWindowManager;
    manager->LoadSystemColors();
    SmartPtr<MSWindow> window = new MSWindow;
    window->SetStyle(Window::ClientSize | Window::NotResizable);
    window->Open(Rect(0, 0, 320, 200));
    TextArea *area = AddTextAreaToGallery(window->GetRootContainer(), Rect(10, 10, 300, 180));
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->font, nullptr);
    clock.Advance(60);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
      DispatchMessageA(&msg);

    GUIString copied = GetClipboardText();
    EXPECT_FALSE(copied.IsEmpty());
    EXPECT_EQ(copied.ToStdString().rfind("The updater", 0), 0u);
    EXPECT_GT(area->GetLines().size(), 5u);

    SmartPtr<RawImage32> frame = window->GetBackBuffer()->GetRawImage();
    Rect inside(10, 10, 300, 180);
    EXPECT_GT(CountColour(*frame, inside, area->selectionColors.GetBackColor()), 300); // the selection
    EXPECT_GT(CountColour(*frame, inside, 0x0000FF), 20);                               // the links
    EXPECT_GT(CountColour(*frame, inside, 0xC00000), 20);                               // the red line

    std::filesystem::path out = std::filesystem::path(VOK_BINARY_DIR) / "test-output" / "gui_text";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(compat::WritePng((out / "text_area.png").string(), frame->GetWidth(), frame->GetHeight(),
                                 frame->GetPixels()));
  }
  compat::ResetWindowing();
  compat::SetDesktop(std::nullopt);
}
