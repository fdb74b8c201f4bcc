// A small game screen run through the shell headless: board, stones gliding over ticks,
// a text sprite and the menu bar; the composed 240 x 320 screen is saved as a PNG.
#include "compat_png.h"
#include "shell_fixture.h"

namespace {
const uint8_t kRedStone[] = {0, 0, 0x78, 0x05, 0, 0, 0, 0, 0, 0};
const uint8_t kBlueStone[] = {0, 0, 0x79, 0x05, 0, 0, 0, 0, 0, 0};

struct Scene {
  kit::MovableSprite stones[4];
  // Must stay above text: members are built in declaration order, and text's initialiser takes a
  // pointer from this string.
  std::basic_string<WCHAR> caption = compat::WideOf("Demo");
  kit::TextSprite text{caption.c_str(), 3, kit::kAlignCentre, {0, 230, 240, 20}};
};
// DemoForm is a plain function and cannot capture the test's local Scene, so it reaches it through
// this pointer, which must be set before Start opens the form.
Scene *scene = nullptr;

bool DemoForm(kit::KitEvent *e) {
  kit::DrawEngine &engine = kit::GetDrawEngine();
  switch (e->kind) {
  case kit::EVENT_FORM_OPEN:
    kit::SetMenuBar(kit::GetActiveForm(), 102);
    kit::CreateOffscreenBuffer(engine, 1300);
    for (int i = 0; i < 4; ++i) {
      kit::MovableSprite &s = scene->stones[i];
      // Stones 0 and 2 are red, 1 and 3 blue, at x 20, 50, 80 and 110.
      kit::PlaceMovableSprite(&s, i % 2 ? kBlueStone : kRedStone, int16_t(20 + 30 * i), 40, 100);
      s.transparent = 1;
      s.MoveTo(int16_t(20 + 30 * i), 40, 100);
    }
    kit::ShowTextSprite(&scene->text, nullptr);
    kit::DrawFrame(engine);
    return true;
  case kit::EVENT_IDLE:
    // Glides advance as frames are drawn, so without this call on idle events the stone would stay
    // at its start.
    kit::DrawFrame(engine);
    return true;
  default:
    return false;
  }
}
} // namespace

class DemoScene : public ShellTest {};

TEST_F(DemoScene, StonesGlideOverTicksAndTheScreenIsSavedAsAPicture) {
  Scene demo;
  scene = &demo;
  TestProgram::Get().dispatch = [](kit::KitEvent *e) {
    if (e->kind == kit::EVENT_FORM_LOAD) {
      delete kit::GetActiveForm();
      // The handler is attached while the form loads, so DemoForm is in place when the open event
      // arrives.
      kit::SetFormEventHandler(kit::InitForm(e->FormId()), DemoForm);
      return true;
    }
    return kit::DispatchFormEvent(e);
  };
  Start();
  kit::StartGlide(&demo.stones[0], 160, 150, 100, 0, 0);
  // Each turn moves the fake clock by one idle interval and lets Pump deliver the event; there
  // must be enough turns for the whole glide.
  for (int tick = 0; tick < 80; ++tick) {
    clock_.Advance(50);
    Pump();
  }
  EXPECT_EQ(demo.stones[0].x, 160);
  EXPECT_EQ(demo.stones[0].y, 150);

  compat::PresentHandheldScreen();
  std::vector<uint32_t> screen = compat::HandheldScreenPixels();
  // Counts rows from the top of the whole screen, while sprites count from below the title bar,
  // hence the added top in the checks.
  auto at = [&](int x, int y) { return screen[size_t(y * kHandheldScreenWidth + x)]; };
  const int top = kHandheldBarHeight;
  EXPECT_EQ(at(5, 5), 0x002478u) << "title bar";
  EXPECT_EQ(at(5, top + 5), 0x406080u) << "board";
  // Ten pixels right of and below the glide's end at 160, 150, well inside the stone.
  EXPECT_EQ(at(170, top + 160), 0xC03030u) << "the stone that glided";
  EXPECT_EQ(at(30, top + 50), 0x406080u) << "where it came from";
  EXPECT_EQ(at(60, top + 50), 0x3030C0u) << "a stone that stayed";
  int barInk = 0;
  for (int y = kHandheldScreenHeight - kHandheldBarHeight + 2; y < kHandheldScreenHeight; ++y)
    for (int x = 0; x < 60; ++x)
      barInk += at(x, y) == 0;
  EXPECT_GT(barInk, 10) << "the menu bar's File label";

  std::string path = std::string(VOK_BINARY_DIR) + "/handheld_demo_scene.png";
  ASSERT_TRUE(compat::WritePng(path, kHandheldScreenWidth, kHandheldScreenHeight, screen.data()));
  // Larger than the raw 240 x 320 x 3 = 230400 bytes, which such a flat picture reaches only if
  // its rows are stored without compression.
  EXPECT_GT(std::filesystem::file_size(path), size_t(kHandheldScreenWidth * kHandheldScreenHeight * 3));
  scene = nullptr;
}
