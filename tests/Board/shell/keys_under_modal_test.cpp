// While a modal plane is open the keys reach it and no room's own event handling runs; a
// dialog's Enter and Escape (the buttons' key codes) press its own buttons and report nothing
// to the room.
#include "shell/eventpost.h"
#include "tests/testshell/headless.h"
#include "voklib/vokbutton.h"
#include "voklib/vokdialogbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokshell.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
const int kOk = 0, kCancel = 1;

struct KeyDialog : vokDialogBox {
  KeyDialog() : vokDialogBox(true) {
    SetSize(200, 100);
    AddButton(nullptr, kOk, 0, 10, 60, 1, "", -1, -1, -1, -1, 0)->SetKeyCode(13);
    AddButton(nullptr, kCancel, 0, 100, 60, 1, "", -1, -1, -1, -1, 0)->SetKeyCode(27);
    Show();
  }
  void ButtonPressed(int id) override { pressed.push_back(id); }
  void HandleEvent(vokEvent *e) override {
    if (e->type == kEventKeyTyped)
      keys.push_back(e->key);
    vokDialogBox::HandleEvent(e);
  }
  std::vector<int> pressed, keys;
};

class KeysUnderModal : public ::testing::Test {
protected:
  void SetUp() override {
    program.Start();
    program.RunFrames(1);
    room = program.shell()->Room();
  }
  void Type(int key) { PostKeyEvent(program.window(), key, false, false); }
  int RoomKeys() const {
    int n = 0;
    for (int type : room->eventTypes)
      n += type == kEventKeyTyped;
    return n;
  }
  HeadlessProgram program;
  TestRoom *room = nullptr;
};

TEST_F(KeysUnderModal, EveryKeyGoesToTheDialogAndNoneToTheRoom) {
  auto *dialog = new KeyDialog;
  ASSERT_EQ(gShell->GetModalPlane(), dialog);
  const std::vector<int> keys = {' ', 'a', 'Z', '7', '0', 8, 26};
  for (int key : keys)
    Type(key);
  EXPECT_EQ(RoomKeys(), 0);
  EXPECT_EQ(dialog->keys, keys);
  dialog->Hide();
  Type(' ');
  EXPECT_EQ(RoomKeys(), 1); // the room has its keys again once the dialog is gone
  delete dialog;
}

TEST_F(KeysUnderModal, EnterAndEscapePressTheDialogsOwnButtons) {
  auto *dialog = new KeyDialog;
  Type(13);
  Type(27);
  EXPECT_EQ(dialog->pressed, (std::vector<int>{kOk, kCancel}));
  EXPECT_TRUE(room->buttonsRightPressed.empty());
  EXPECT_TRUE(room->buttonsPressed.empty());
  EXPECT_EQ(RoomKeys(), 0);
  delete dialog;
}

TEST_F(KeysUnderModal, PointerEventsUnderADialogReachNoRoomHandling) {
  auto *dialog = new KeyDialog;
  room->eventTypes.clear();
  PostMouseButtonEvent(program.window(), 20, 20, false, true);
  PostMouseButtonEvent(program.window(), 20, 20, false, false);
  EXPECT_TRUE(room->eventTypes.empty());
  delete dialog;
}
} // namespace
