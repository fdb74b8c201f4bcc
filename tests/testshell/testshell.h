// A shell and room for tests: texts from a table, a room that records its ticks, and a
// loop that advances a fake clock each frame and quits after a number of ticks.
#pragma once
#include "shell/Shell.h"
#include "voklib/vokroom.h"
#include "win32/time.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct TestShellOptions {
  std::map<std::string, std::string> strings; // texts by key; missing keys give the key
  std::string mutexName = "TestProduct.prf";
  bool usesMutex = true;
  int firstRoom = 1;
  compat::FakeClock *clock = nullptr; // advanced by msPerFrame before each frame
  DWORD msPerFrame = 17;
  int quitAfterTicks = -1; // the room asks to quit at that tick count (-1: never)
  std::function<void()> onInit; // runs after the shell's Init
  std::vector<int> menuFrameViews, dropListFrameViews; // empty: the shell's own (none)
  int wizardPages = 0; // the setup wizard's pages (0: no wizard)
  // A test's own kind of TestShell, made from `nextOptions`; null: a TestShell.
  Shell *(*factory)() = nullptr;
};

class TestRoom : public vokRoom {
public:
  void Doit() override;
  void DoitWhileModal() override { ++modalDoits; }
  void HandleEvent(vokEvent *event) override;
  void ButtonPressed(int id) override { buttonsPressed.push_back(id); }
  void ButtonRightPressed(int id) override { buttonsRightPressed.push_back(id); }
  void CheckBoxChanged(int id) override { checkBoxesChanged.push_back(id); }
  void ListSelectionChanged(int id) override { listSelections.push_back(id); }
  std::vector<int> ticksSeen; // the shell's tick count at each Doit
  int modalDoits = 0;
  std::vector<int> eventTypes;
  std::vector<vokPlane *> eventPlanes; // the plane each event was posted for
  std::vector<int> buttonsPressed, buttonsRightPressed; // ids, in order
  std::vector<int> checkBoxesChanged;
  std::vector<int> listSelections;                      // ids of list boxes whose selection changed
};

class TestShell : public Shell {
public:
  explicit TestShell(TestShellOptions options);
  static TestShellOptions nextOptions; // what the factory builds the next shell with
  static Shell *Create() { return new TestShell(nextOptions); }
  static TestShell *Current() { return static_cast<TestShell *>(GetProductShell()); }

  bool Init() override;
  void Doit() override;
  const char *GetString(const char *key) override;
  const char *GetProductPrfName() override { return options_.mutexName.c_str(); }
  bool UsesSingleInstanceMutex() override { return options_.usesMutex; }
  int GetFirstRoom() override { return options_.firstRoom; }
  vokRoom *CreateRoom(int roomNumber) override;
  int GetMenuFrameView(int index) override { return ViewAt(options_.menuFrameViews, index); }
  int GetDropListFrameView(int index) override { return ViewAt(options_.dropListFrameViews, index); }
  int GetNumWizardPages() override { return options_.wizardPages; }

  TestRoom *Room() const { return room_; }
  std::vector<int> roomsStarted;
  int frames = 0;
  bool initRan = false;

private:
  static int ViewAt(const std::vector<int> &views, int index) {
    return index >= 0 && index < static_cast<int>(views.size()) ? views[static_cast<size_t>(index)] : 0;
  }
  TestShellOptions options_;
  TestRoom *room_ = nullptr;
};
