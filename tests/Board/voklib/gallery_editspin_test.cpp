// The gallery's edit and spin boxes in the data set's looks, driven from the window.
#include "editspinscene.h"
#include "gallery_editspin.h"
#include "win32/input.h"
#include "win32/window.h"

#include <filesystem>

namespace {
constexpr int kX = 40, kY = 60;

class EditSpinGallery : public ViewScene {
protected:
  void SetUp() override {
    ViewScene::SetUp();
    // The package has to be in place before the controls are built, because their views come from
    // it.
    UseDataSetPackage();
    plane = new ReportingPlane;
    plane->SetBackgroundColor(224, 220, 208);
    plane->Show();
    AddEditAndSpinBoxesToGallery(plane, kX, kY);
    // Drops whatever the boxes reported while being built, so the test can count from zero.
    plane->reports.clear();
    Ticks(1);
  }
  HWND Handle() { return dynamic_cast<Window *>(program.window())->GetHandle(); }
  // Only queues the two messages; a later tick handles them.
  void Press(int virtualKey) {
    compat::InjectKey(Handle(), virtualKey, true);
    compat::InjectKey(Handle(), virtualKey, false);
  }
  ReportingPlane *plane = nullptr;
};

TEST_F(EditSpinGallery, TypingAndSteppingShowOnScreen) {
  vokEditBox *edit = plane->GetEditBox(kGalleryEditBoxId);
  vokSpinBox *spin = plane->GetSpinBox(kGallerySpinBoxId);
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(spin, nullptr);
  ASSERT_NE(edit->GetBackgroundView()->GetSprite(), nullptr) << "the data set has the field's view";
  ASSERT_NE(spin->GetBackground()->GetSprite(), nullptr) << "and the spin box's body";
  ASSERT_NE(spin->GetIncrementButton()->GetSprite(), nullptr);
  ASSERT_NE(spin->GetDecrementButton()->GetSprite(), nullptr);
  EXPECT_STREQ(spin->GetValueText()->GetText(), "5");

  compat::InjectText(Handle(), "Gallery");
  Ticks(1);
  Press(VK_BACK);
  Press(VK_LEFT);
  Ticks(1);
  EXPECT_STREQ(edit->GetText(), "Galler");
  // Backspace leaves six letters with the caret at 6, and the left arrow moves it to 5. The arrow
  // changes no text, so it adds nothing to the reports counted below.
  EXPECT_EQ(edit->GetCaretIndex(), 5);
  EXPECT_EQ(plane->reports.size(), 8u) << "seven letters and one deletion";

  const RECT up = spin->GetIncrementButton()->GetRect();
  const int upX = (up.left + up.right) / 2, upY = (up.top + up.bottom) / 2;
  compat::InjectMouseMove(Handle(), upX, upY);
  compat::InjectMouseButton(Handle(), upX, upY, 0, true);
  compat::InjectMouseButton(Handle(), upX, upY, 0, false);
  Ticks(1); // the click comes with this tick's messages and shows at the next
  Ticks(1);
  EXPECT_EQ(spin->GetValue(), 6);
  EXPECT_STREQ(spin->GetValueText()->GetText(), "6");
  EXPECT_EQ(plane->reports.back(), (ControlReport{'S', kGallerySpinBoxId, "6"}));

  const RECT value = spin->GetValueText()->GetRect();
  EXPECT_GT(CountDarkPixels(value), 3) << "the value is drawn";
  const std::vector<uint32_t> six = Pixels(value);
  // Going to 5 and back to 6 must give the very same pixels, which fails if the old digit is not
  // wiped before the new one is drawn.
  spin->SetValue(5);
  Ticks(1);
  EXPECT_NE(Pixels(value), six) << "5 looks unlike 6";
  spin->SetValue(6);
  Ticks(1);
  EXPECT_EQ(Pixels(value), six);

  // Waiting for a hidden caret first and a shown one next lands at the start of a shown phase.
  // Starting from any shown caret, it could vanish before the pixels are counted.
  while (edit->IsCaretVisible()) // to the start of a shown phase
    Ticks(1);
  while (!edit->IsCaretVisible())
    Ticks(1);
  // One more tick draws the caret that has just come on.
  Ticks(1);
  const RECT text = edit->GetRect();
  EXPECT_GT(CountDarkPixels(text), 20) << "the letters are drawn";
  EXPECT_GE(CountPixels(text, 0), 8) << "the caret is a black line";
  const std::string path = program.SavePicture("gallery-editspin");
  EXPECT_TRUE(std::filesystem::exists(path));
  Ticks(30);
  EXPECT_FALSE(edit->IsCaretVisible());
  // The letters are still there, so they hold no pure black, and the black pixels counted earlier
  // were the caret's alone.
  EXPECT_EQ(CountPixels(text, 0), 0) << "the caret blinks off";
}
} // namespace
