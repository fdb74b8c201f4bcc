// Room 1000, the screen from which every game is chosen: one picture button per game, the
// face tool and the web link, an animated figure and a slideshow that cross-fades the cels
// of one view. Every number of its layout is a product answer of the shell.
#pragma once
#include "shell/Room.h"
#include "voklib/vokrolloverbutton.h"

#include <cstdint>

class vokProp;
class vokView;

class MainScreenRoom : public Room {
public:
  MainScreenRoom();
  ~MainScreenRoom() override;

  bool Init() override;
  void Doit() override;
  void ButtonPressed(int command) override;
  bool HasMenuBar() override;
  bool IsGameOver() override { return true; } // nothing is in progress here
  bool UsesGameMenuBar() override { return false; } // the main-screen bar

  // One step of the slideshow at the platform clock's time in milliseconds.
  void StepSlideshow(uint32_t now);

  int GetButtonCount() const { return buttonCount_; }
  vokRolloverButton *GetButton(int index) const;
  vokRolloverButton *FindButton(int command) const;
  vokProp *GetFigure() const { return figure_; }
  vokView *GetFaceToolRollover() const { return faceToolRollover_; }
  vokView *GetSlideA() const { return slideA_; }
  vokView *GetSlideB() const { return slideB_; }
  uint32_t GetSlideshowStart() const { return slideshowStart_; }

private:
  void AddButtons();
  void AddFigureAndRollover();
  void StartSlideshow();

  vokRolloverButton **buttons_ = nullptr; // the array is the room's, the buttons the main plane's
  int buttonCount_ = 0;
  vokProp *figure_ = nullptr;
  vokView *faceToolRollover_ = nullptr;
  vokView *slideA_ = nullptr;
  vokView *slideB_ = nullptr;
  int32_t celA_ = 0, celB_ = 0;
  uint32_t slideshowStart_ = 0;
};

// A main-screen button: never highlighted together with an overlapping one, and it shows the
// face tool's rollover picture while the pointer is over the face-tool button.
class MainScreenRoomButton : public vokRolloverButton {
public:
  using vokRolloverButton::vokRolloverButton;
  void HandleEvent(vokEvent *event) override;
};

// The main screen while it exists.
extern MainScreenRoom *gMainScreenRoom;
