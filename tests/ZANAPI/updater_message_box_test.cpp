// The updater's message boxes in real windows of the stand-in: keys end them with the
// results of their type, and a worker's event ends the waiting box.
#include "GuiMSTestUtil.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/ZANUpdate/ResourceIds.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "win32/input.h"

using namespace gui_test;
using namespace ZANUpdate;

namespace {
struct UpdaterBoxTest : ModalFixture {
  UpdaterBoxTest() {
    UpdaterConfig::Get().Reset();
    UpdaterConfig::Get().resources.LoadBuiltIn(nullptr, kBuiltInCollectionResource);
  }
  int Show(int type, std::function<void(MSWindow &)> input) {
    manager->steps.push_back(std::move(input));
    return ShowMessageBox(parent.Get(), "Text", "Title", type);
  }
};

// What the checksum thread posts when it is done.
struct EndEvent : ZANAPI::WindowEventBase {
  EndEvent() : WindowEventBase(Other) {}
  void Deliver() override { EndMessageBox(6); }
};
} // namespace

TEST_F(UpdaterBoxTest, EscapeGivesTheLastButtonOfEachType) {
  struct Case {
    int type, result;
  } cases[] = {{1, 1}, {2, 2}, {3, 4}, {4, 2}, {0, 1}, {17, 1}};
  for (const Case &c : cases)
    EXPECT_EQ(Show(c.type, [](MSWindow &w) { Key(w, VK_ESCAPE); }), c.result) << c.type;
}

TEST_F(UpdaterBoxTest, EnterTakesTheFirstButton) {
  EXPECT_EQ(Show(3, [](MSWindow &w) { Key(w, VK_RETURN); }), 3);
  EXPECT_EQ(Show(5, [](MSWindow &w) { Key(w, VK_RETURN); }), 5);
}

TEST_F(UpdaterBoxTest, AnEventEndsTheAbortBoxWithItsResult) {
  EXPECT_EQ(Show(5, [this](MSWindow &) { manager->PostEvent(new EndEvent); }), 6);
}
