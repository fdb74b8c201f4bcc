/*
 * Drives the program: Run repeats Doit until the quit flag is set, and Doit turns the timer's
 * reading into whole ticks. Each tick makes a pending room change, runs the shell script, then the
 * room or the modal plane, flushes the planes and deletes the disposed ones. Room changes and
 * plane deletions are only requested during a tick and carried out at these fixed points, so
 * objects aren't deleted under their own running code. Events take a separate path through
 * HandleEvent.
 */
#include "voklib/vokshell.h"
#include "platform/FrameworkHost.h"
#include "platform/VApplication.h"
#include "platform/VSoundManager.h"
#include "platform/VTimer.h"
#include "platform/VWindow.h"
#include "platform/VIniFile.h"
#include "platform/WinOS/Window.h"
#include "platform/blockalloc.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "voklib/vokdebugtexts.h"
#include "voklib/vokevent.h"
#include "voklib/vokfeature.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>

vokShell *gShell = nullptr;

vokList &UnplacedFeatures() {
  // Built at the first call, so code that runs during static initialization can use the list too.
  static vokList features;
  return features;
}

namespace {
const int kExitScreenRoom = 1100;

bool IsKeyEvent(const vokEvent *e) {
  return e->type == kEventKeyTyped || e->type == kEventKeyDown || e->type == kEventKeyUp;
}

// The debug switches the shell reads at start, default off.
const struct {
  // Pairs a settings key with the member it sets; Init walks the table, so a new switch needs just
  // a row here and a bool in FrameworkGlobals.
  const char *key;
  bool FrameworkGlobals::*flag;
} kDebugSwitches[] = {
    {"RunFullSpeed", &FrameworkGlobals::runFullSpeed},
    {"ShowFrameRate", &FrameworkGlobals::showFrameRate},
    {"ShowBuildVersion", &FrameworkGlobals::showBuildVersion},
    {"ShowMousePosition", &FrameworkGlobals::showMousePosition},
    {"LogSoundNumbers", &FrameworkGlobals::logSoundNumbers},
    {"FullScreenRedraw", &FrameworkGlobals::fullScreenRedraw},
    {"ShowMemoryStats", &FrameworkGlobals::showMemoryStats},
};
} // namespace

vokShell::vokShell(int width, int height) : width_(width), height_(height) {
  gShell = this;
  gCurrentRoom = nullptr;
  SetMenuCommandHandler(&vokRoom::SendMenuCommand);
  SetShellExistsCheck([] { return gShell != nullptr; });
}

vokShell::~vokShell() {
  // The room has to go while the main plane still exists. With -1 the plane isn't cleared first,
  // as it is deleted right after.
  vokShell::StartRoom(-1);
  delete pMainPlane;
  pMainPlane = nullptr;
  SetScript(nullptr);
  // A shell constructed later has taken over the global, and its pointer must survive this one's
  // end.
  if (gShell == this)
    gShell = nullptr;
}

bool vokShell::Init() {
  tickCount_ = GetSystemTicks();
  statsStart_ = tickCount_;
  pMainPlane = new vokPlane(false, nullptr, width_, height_);
  if (gApplication) {
    if (VIniFile *settings = gApplication->GetIniFile())
      for (const auto &s : kDebugSwitches)
        gFramework.*s.flag = settings->GetBool(s.key, false);
  }
  return true;
}

int32_t vokShell::GetSystemTicks() {
  VTimer *timer = gApplication ? gApplication->GetTimer() : nullptr;
  return timer ? static_cast<int32_t>(timer->GetTicks()) : 0;
}

// A termination request that came before the shell could hear it (a box at start-up)
// ends the loop as a quit does.
void vokShell::Run() {
  while (!quit_) {
    if (compat::TerminationRequested() && !selfRunning_)
      quit_ = true;
    else
      Doit();
  }
}

void vokShell::Doit() {
  previousReading_ = currentReading_;
  currentReading_ = GetSystemTicks();
  // The timer went backwards. From 5000 to 300, the previous reading becomes 299 and one tick
  // runs; a reading of zero or less restarts both at 0.
  if (currentReading_ < previousReading_) {
    if (currentReading_ <= 0)
      previousReading_ = currentReading_ = 0;
    else
      previousReading_ = currentReading_ - 1;
  }
  // No new tick is due, so messages are pumped and the application idles. At full speed the code
  // goes on and the zero difference below counts as one tick.
  if (currentReading_ == previousReading_ && !gFramework.runFullSpeed) {
    if (gApplication) {
      gApplication->PumpMessages();
      gApplication->Idle();
    }
    return;
  }
  int32_t n = currentReading_ - previousReading_;
  // After a gap of more than 60 ticks, one second, the shell runs a single tick instead of
  // catching up. The first Doit, which starts from a reading of 0, usually lands here too.
  if (n <= 0 || n > 60)
    n = 1;
  // The count climbs to the reading one tick at a time: from 100 to 103 it starts at 100, and the
  // three ticks see 101, 102 and 103.
  tickCount_ = currentReading_ - n;
  for (int32_t i = 0; i < n; ++i)
    RunTick();
  tickCount_ = currentReading_;
  UpdateFrameStats();
  ShowMousePositions();
  if (gApplication)
    gApplication->PumpMessages();
}

void vokShell::RunTick() {
  ++statsTicks_;
  ++tickCount_;
  // First in the tick, so the rest of it runs in the new room. A room that asks for a change from
  // its own Doit is deleted here, not while that call is still running.
  if (nextRoom_ != -1)
    ChangeRoom(nextRoom_);
  if (script_)
    script_->Doit();
  if (gCurrentRoom) {
    if (modalPlane_) {
      modalPlane_->Doit();
      gCurrentRoom->DoitWhileModal();
    } else {
      gCurrentRoom->Doit();
    }
  }
  FlushPlanes();
  DeleteDisposedPlanes();
}

void vokShell::FlushPlanes() {
  for (int i = 0; i < planes_.Size(); ++i) {
    vokPlane *plane = GetPlaneAt(i);
    if (gFramework.fullScreenRedraw && plane->IsShown() && !plane->GetParentPlane())
      plane->InvalidateAll();
    if (VWindow *window = plane->GetWindow())
      window->FlushDirtyRects();
  }
}

void vokShell::DeleteDisposedPlanes() {
  for (int i = 0; i < planes_.Size();) {
    vokPlane *plane = GetPlaneAt(i);
    if (plane->IsDisposed()) {
      delete plane; // leaves the list
      // The scan starts over because the deletion has shifted the list under the index.
      i = 0;
    } else {
      ++i;
    }
  }
}

void vokShell::FormatFrameStats(char *buffer, int size, int ticksCounted, int elapsedTicks, bool fullScreenRedraw,
                                uint32_t pixelsDrawn, uint32_t pixelsRedrawn) {
  // Whole seconds only: 120 ticks counted over 150 elapsed give 120 / 2 = 60. Below 60 elapsed the
  // count itself is printed, which avoids dividing by zero. 3000 pixels drawn for 2000 redrawn
  // make 150 percent.
  int seconds = elapsedTicks / 60;
  int perSecond = seconds > 0 ? ticksCounted / seconds : ticksCounted;
  uint32_t overdraw = pixelsRedrawn ? pixelsDrawn * 100u / pixelsRedrawn : 0;
  std::snprintf(buffer, static_cast<size_t>(size), "%d doits.   OD%s %li", perSecond, fullScreenRedraw ? "FS" : "DR",
                static_cast<long>(overdraw));
}

void vokShell::UpdateFrameStats() {
  int32_t elapsed = tickCount_ - statsStart_;
  if (elapsed < 60)
    return;
  if (gFrameRateText) {
    FormatFrameStats(frameStats_, sizeof frameStats_, statsTicks_, elapsed, gFramework.fullScreenRedraw, PixelsDrawn,
                     gPixelsRedrawn);
    ShowFrameStats(frameStats_);
    PixelsDrawn = 0;
    gPixelsRedrawn = 0;
  }
  // The interval restarts even when no text is shown, so a text switched on later doesn't average
  // over the time before it.
  statsStart_ = tickCount_;
  statsTicks_ = 0;
}

void vokShell::ChangeRoom(int roomNumber) {
  previousRoom_ = currentRoom_;
  currentRoom_ = roomNumber;
  // Cleared before StartRoom, so a NewRoom made while the room starts is kept for the next tick.
  nextRoom_ = -1;
  StartRoom(currentRoom_);
}

void vokShell::StartRoom(int roomNumber) {
  if (gCurrentRoom) {
    if (VSoundManager *sounds = gApplication ? gApplication->GetSoundManager() : nullptr) {
      sounds->StopChannel(-1, true);
      sounds->StopSong();
    }
    delete gCurrentRoom;
    gCurrentRoom = nullptr;
    if (roomNumber != -1 && pMainPlane)
      pMainPlane->Clear();
    vokList &features = UnplacedFeatures();
    // Takes the first entry until none is left, which holds up even if deleting one feature
    // removes others. Each leaves the list before its deletion, so no dead pointer stays in it.
    while (vokObject *feature = features.At(0)) {
      features.Remove(feature);
      delete feature;
    }
  }
  if (gApplication)
    gApplication->PurgeResources(0);
  for (int i = 0; i < planes_.Size(); ++i)
    if (VWindow *window = GetPlaneAt(i)->GetWindow())
      window->ClearDirtyRects();
}

void vokShell::HandleEvent(vokEvent *event) {
  // The first key or click during a self-running session only interrupts it; being claimed, it has
  // no other effect.
  if (selfRunning_ && !interrupted_ && (IsKeyEvent(event) || event->type == kEventMousePressed)) {
    interrupted_ = true;
    event->claimed = true;
    return;
  }
  // Capture covers keys alone; pointer events go on to the room.
  if (captureFeature_ && IsKeyEvent(event)) {
    captureFeature_->HandleEvent(event);
    return;
  }
  if (!gCurrentRoom)
    return;
  // A modal plane (a dialog, a box, an open menu) takes every event. A room's own handling
  // of keys and the pointer acts on the game beneath it, so it does not run meanwhile.
  if (modalPlane_)
    gCurrentRoom->HandleEventUnderModal(event);
  else
    gCurrentRoom->HandleEvent(event);
}

char *vokShell::CopyString(const char *key, char *buffer, int size) {
  const char *text = GetString(key);
  if (!text)
    text = "";
  VOK_ASSERT_AS(std::strlen(text) <= static_cast<unsigned>(size), "strlen(pcTemp) <= (unsigned int)iMaxChars");
  if (size > 0) {
    // strncpy writes no terminator when the text fills the count, hence the explicit zero: a size
    // of 8 holds at most 7 characters.
    std::strncpy(buffer, text, static_cast<size_t>(size - 1));
    buffer[size - 1] = 0;
  }
  return buffer;
}

bool vokShell::RequestQuit(bool now) {
  // A self-running session is interrupted without a question. Otherwise a confirmed request first
  // leads to the exit room, and confirming again there sets the flag; now skips both steps.
  if (selfRunning_) {
    interrupted_ = true;
    return true;
  }
  if (quit_ || now) {
    quit_ = true;
  } else {
    char question[128];
    std::snprintf(question, sizeof question, GetConfirmQuitFormat(), GetFrameworkHost().GetProductTitle());
    if (ShowMessageBox(question, GetQuittingText(), MB_YESNO) == IDYES) {
      if (currentRoom_ == kExitScreenRoom)
        quit_ = true;
      else
        NewRoom(kExitScreenRoom);
    }
  }
  return quit_ || nextRoom_ == kExitScreenRoom;
}

void vokShell::SetScript(vokScript *script) {
  delete script_;
  script_ = script;
  if (script_)
    script_->Init(this);
}

void vokShell::AddPlane(vokPlane *plane) { planes_.AddToEnd(plane); }
void vokShell::RemovePlane(vokPlane *plane) { planes_.Remove(plane); }

vokPlane *vokShell::GetPlaneAt(int index) const { return static_cast<vokPlane *>(planes_.At(index)); }

void vokShell::DisposePlane(vokPlane *plane) {
  // Planes that have this one as parent are disposed with it. RunTick deletes them at the end of
  // the tick.
  for (int i = 0; i < planes_.Size(); ++i)
    if (GetPlaneAt(i)->GetParentPlane() == plane)
      GetPlaneAt(i)->Dispose();
  plane->Dispose();
}

void vokShell::SetModalPlane(vokPlane *plane) {
  modalPlane_ = plane;
  if (plane) {
    // GetEventPlane asks the drag plane first, so a drag left over would keep events away from the
    // new modal plane.
    dragPlane_ = nullptr;
    OnModalBegin();
  } else {
    OnModalEnd();
  }
}

bool vokShell::ReplacePreviousModal(vokPlane *plane, vokPlane *previous) {
  // Modal planes form a chain through their previous pointers. If C names B and B names A, taking
  // out B makes C name A. False means that no plane named it.
  for (int i = 0; i < planes_.Size(); ++i)
    if (GetPlaneAt(i)->GetPreviousModal() == plane) {
      GetPlaneAt(i)->SetPreviousModal(previous);
      return true;
    }
  return false;
}

vokPlane *vokShell::GetEventPlane(int x, int y, void *window) const {
  if (dragPlane_)
    return dragPlane_;
  if (modalPlane_)
    return modalPlane_;
  return FindPlaneAt(x, y, window);
}

vokPlane *vokShell::FindPlaneAt(int x, int y, void *window) const {
  // Searched from the end, so where planes overlap the later one in the list wins.
  for (int i = planes_.Size() - 1; i >= 0; --i) {
    vokPlane *p = GetPlaneAt(i);
    if ((window && p->GetWindow() != window) || p->IsHidden())
      continue;
    if (x >= p->GetLeft() && x <= p->GetLeft() + p->GetWidth() && y >= p->GetTop() &&
        y <= p->GetTop() + p->GetHeight())
      return p;
  }
  // A point outside every candidate goes to the first plane, without the window and hidden tests.
  return GetPlaneAt(0);
}

void vokShell::SetWindowTitle(const char *text) {
  VWindow *window = pMainPlane ? pMainPlane->GetWindow() : nullptr;
  if (!window)
    return;
  if (!text || !*text) {
    window->SetTitle(GetFrameworkHost().GetWindowBaseTitle());
    return;
  }
  char title[256];
  std::snprintf(title, sizeof title, GetWindowTitleFormat(), GetFrameworkHost().GetWindowBaseTitle(), text);
  window->SetTitle(title);
}
