// The framework's top object: planes, the shell script, room changes between ticks,
// event routing and the tick loop. Abstract: the product's shell supplies texts, menu
// looks and the creation of rooms.
#pragma once
#include "voklib/voklist.h"
#include <cstdint>

class vokEvent;
class vokFeature;
class vokMenu;
class vokPlane;
class vokScript;
class vokButton;

// Construct, then Init, then Run: Init creates the main plane and takes the first tick count,
// which the tick loop and the room changes build on.
class vokShell : public vokObject {
public:
  vokShell(int width, int height); // becomes the shell global
  ~vokShell() override;

  virtual bool Init();
  virtual void Doit();
  virtual void HandleEvent(vokEvent *event);
  virtual void DropFile(const char *) {}
  virtual const char *GetString(const char *key) = 0;
  virtual char *CopyString(const char *key, char *buffer, int size);
  virtual const char *GetKeyName(int keyCode) = 0;
  virtual const char *GetWindowTitleFormat() = 0;
  virtual const char *GetConfirmQuitFormat() = 0;
  virtual const char *GetQuittingText() = 0;
  virtual bool RequestQuit(bool now);
  // Only records the number. The next tick makes the change, a second call before then replaces
  // the first, and -1 withdraws it.
  virtual void NewRoom(int roomNumber) { nextRoom_ = roomNumber; }
  virtual bool IsSoundOn() = 0;
  virtual int GetMenuHighlightSound() { return 0; }
  virtual int GetMenuAltHighlightSound() { return 0; }
  virtual int GetMenuSelectSound() { return 0; }
  virtual bool OnMenuBarBuilt() { return true; }
  virtual bool UpdateMenu(vokMenu *, int /*menuId*/) { return true; }
  virtual int GetMenuFrameView(int index) = 0;
  virtual int GetDropListFrameView(int index) = 0;
  virtual int GetMenuFont() = 0;
  virtual int GetMenuPressedFont() = 0;
  virtual int GetMenuDisabledFont() = 0;
  virtual int GetSubmenuArrowView() = 0;
  virtual int GetCheckMarkView() = 0;
  virtual void GetShadowColor(uint8_t &red, uint8_t &green, uint8_t &blue) = 0;
  virtual void GetHighlightColor(uint8_t &red, uint8_t &green, uint8_t &blue) = 0;
  virtual void OnModalBegin() {}
  virtual void OnModalEnd() {}
  virtual bool ReplacePreviousModal(vokPlane *plane, vokPlane *previous);
  virtual void OnButtonState(vokButton *, int /*state*/) {}
  // The base version only tears the old room down and leaves gCurrentRoom null; an override that
  // creates a room has to call it before doing so.
  virtual void StartRoom(int roomNumber);

  void Run();
  void ChangeRoom(int roomNumber);
  // Takes ownership: the old script is deleted, and the new one enters state 0 at its next Doit.
  void SetScript(vokScript *script);
  // Differs from GetSystemTicks while several ticks are caught up: each of them sees its own
  // count, not the timer's latest reading.
  int32_t GetTicks() const { return tickCount_; }
  static int32_t GetSystemTicks();
  // Not owned, and the shell doesn't reset it, so whoever sets it must pass null before the
  // feature is deleted.
  void SetCaptureFeature(vokFeature *feature) { captureFeature_ = feature; }
  vokFeature *GetCaptureFeature() const { return captureFeature_; }
  void AddPlane(vokPlane *plane);
  void RemovePlane(vokPlane *plane);
  void DisposePlane(vokPlane *plane);
  // Null ends the modal state and calls OnModalEnd.
  void SetModalPlane(vokPlane *plane);
  vokPlane *GetModalPlane() const { return modalPlane_; }
  void SetDragPlane(vokPlane *plane) { dragPlane_ = plane; }
  vokPlane *GetDragPlane() const { return dragPlane_; }
  vokPlane *GetEventPlane(int x, int y, void *window = nullptr) const;
  // A null window matches planes of all windows.
  vokPlane *FindPlaneAt(int x, int y, void *window = nullptr) const;
  void SetWindowTitle(const char *text);
  // Also true while the change to the exit room is pending. IsQuitFlagSet is not, which lets
  // scripts, whose Cue tests that one, keep running on the way there.
  bool IsQuitting() const { return quit_ || nextRoom_ == 1100; }
  bool IsQuitFlagSet() const { return quit_; }
  void SetQuitFlag() { quit_ = true; }
  int GetNextRoom() const { return nextRoom_; }
  int GetPreviousRoom() const { return previousRoom_; }
  int GetCurrentRoomNum() const { return currentRoom_; }
  // Changes the number alone; no room is started or deleted.
  void SetCurrentRoomNum(int roomNumber) { currentRoom_ = roomNumber; }

  const vokList &GetPlanes() const { return planes_; }
  vokPlane *GetPlaneAt(int index) const;
  vokPlane *GetMainPlane() const { return pMainPlane; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  bool DoubleClicksAllowed() const { return doubleClicksAllowed_; }
  void SetDoubleClicksAllowed(bool allowed) { doubleClicksAllowed_ = allowed; }
  bool IsSelfRunning() const { return selfRunning_; }
  void SetSelfRunning(bool on) { selfRunning_ = on; }
  bool IsInterrupted() const { return interrupted_; }
  void SetInterrupted(bool on) { interrupted_ = on; }
  // The frame statistics line ("ShowFrameRate"), for the room's frame-rate text.
  const char *GetFrameStatsText() const { return frameStats_; }

  // The frame statistics line: ticks per second over the interval, the redraw mode and
  // the overdraw in percent (0 when nothing was repainted).
  static void FormatFrameStats(char *buffer, int size, int ticksCounted, int elapsedTicks, bool fullScreenRedraw,
                               uint32_t pixelsDrawn, uint32_t pixelsRedrawn);

protected:
  vokList planes_;
  vokPlane *pMainPlane = nullptr;

private:
  void RunTick();
  void FlushPlanes();
  void DeleteDisposedPlanes();
  void UpdateFrameStats();

  // The last two timer readings; their difference says how many ticks Doit owes.
  int32_t previousReading_ = 0;
  int32_t currentReading_ = 0;
  int32_t tickCount_ = 0;
  bool quit_ = false;
  bool selfRunning_ = false;
  // HandleEvent watches for an interruption only while this is false, so a self-running session
  // must reset it with SetInterrupted.
  bool interrupted_ = true;
  vokScript *script_ = nullptr;
  // -1 means that no change is pending, so it can't name a room.
  int nextRoom_ = -1;
  int previousRoom_ = -1;
  int currentRoom_ = -1;
  vokFeature *captureFeature_ = nullptr;
  // Not owned; planes are deleted through the list once they are disposed.
  vokPlane *modalPlane_ = nullptr;
  vokPlane *dragPlane_ = nullptr;
  int width_, height_;
  bool doubleClicksAllowed_ = true;
  // Ticks run since statsStart_, both restarted once at least 60 ticks have passed.
  int statsTicks_ = 0;
  int32_t statsStart_ = 0;
  // Empty until the first interval that ends with a frame-rate text present.
  char frameStats_[64] = {};
};

// Null before the constructor and after the destructor, so code that may run at those times has to
// test it, as ShellTicks does.
extern vokShell *gShell;
// The shell's tick count, 0 before there is a shell.
inline int32_t ShellTicks() { return gShell ? gShell->GetTicks() : 0; }
// Features created but not yet placed on a plane; a room change deletes them.
vokList &UnplacedFeatures();
