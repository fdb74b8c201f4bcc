// One layer of the screen: a rectangle in window coordinates, a background (colour or
// picture), a cast of features in priority order, props ticked every frame, fifteen
// typed control lists, modality and the title-bar drag. Features, their events and
// their dirty rectangles are in the plane's own coordinates.
#pragma once
#include "voklib/voklist.h"
#include "win32/types.h"
#include <cstdint>

class VWindow;
class vokEvent;
class vokFeature;
class vokProp;
class vokRect;
class vokText;
class vokButton;
class vokView;
class vokLine;
class vokSlider;
class vokCheckBox;
class vokRadioButton;
class vokRadioButtonGroup;
class vokTab;
class vokTabGroup;
class vokActor;
class vokProp;
class vokGroupBox;
class vokEditBox;
class vokSpinBox;
class vokDropListButton;
class vokScrollBox;
class vokListBox;

// The typed control lists in declaration order; the plane owns the controls made through them.
enum vokControlKind {
  kControlViews, kControlButtons, kControlCheckBoxes, kControlRadioButtons, kControlTabs, kControlTexts,
  kControlEditBoxes, kControlListBoxes, kControlSpinBoxes, kControlSliders, kControlGroupBoxes, kControlRects,
  kControlLines, kControlScrollBoxes, kControlDropLists, kControlKindCount
};

class vokPlane : public vokObject {
public:
  // Joins the shell's planes on top. Without a parent it makes its own window (which
  // becomes the application's); with one it draws into the parent's window.
  vokPlane(bool modal, vokPlane *parent, int width, int height);
  ~vokPlane() override;

  virtual void HandleEvent(vokEvent *event); // event in plane coordinates
  virtual void Doit();
  virtual bool OnMe(const vokEvent *event) const; // event in window coordinates
  virtual void FillBackground(RECT rect);         // rect in plane coordinates
  virtual void ButtonPressed(int id);
  virtual void ButtonRightPressed(int id);
  virtual void CheckBoxChanged(int id);
  virtual void ListSelectionChanged(int id);
  virtual void SpinBoxChanged(int) {}
  virtual void SliderTracking(int) {}
  virtual void SliderChanged(int) {}
  virtual void EditTextChanged(int) {}
  virtual void DropListChanged(int /*entry*/, int /*id*/) {}

  void Show();
  void Hide();
  void Dispose();
  bool IsDisposed() const { return dispose_; }
  void MoveTo(int x, int y);
  void SetSize(int width, int height);
  int GetLeft() const { return left_; }
  int GetTop() const { return top_; }
  int GetWidth() const { return right_ - left_; }
  int GetHeight() const { return bottom_ - top_; }
  RECT GetRect() const { return {left_, top_, right_, bottom_}; }
  bool IsShown() const { return shown_; }
  bool IsHidden() const { return !shown_; }
  bool IsModal() const { return modal_; }
  int GetMouseX() const { return mouseX_; }
  int GetMouseY() const { return mouseY_; }
  void SetDragBarHeight(int height) { dragBarHeight_ = height; }
  int GetDragBarHeight() const { return dragBarHeight_; }
  bool IsDragging() const { return dragging_; }
  void SetDragging(vokFeature *feature);
  vokFeature *GetCapturedFeature() const { return captured_; }
  vokFeature *SetFocusFeature(vokFeature *feature);
  vokFeature *GetFocusFeature() const { return focus_; }

  void AddToCast(vokFeature *feature);
  void RemoveFromCast(vokFeature *feature);
  void ResortFeature(vokFeature *feature);
  bool IsInCast(const vokFeature *feature) const;
  int GetCastSize() const { return cast_.Size(); }
  vokFeature *GetCastMember(int index) const;
  void AddProp(vokProp *prop);
  void RemoveProp(vokProp *prop);
  int GetPropCount() const { return props_.Size(); }

  void SetPicture(int picture, int cel);
  int GetPicture() const { return picture_; }
  void SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue);
  uint32_t GetBackgroundColor() const { return color_; }
  bool UsesBackgroundColor() const { return useBackgroundColor_; }
  RECT GetBackgroundRect() const { return backgroundRect_; } // plane coordinates

  void InvalidateAll();
  void AddDirtyRect(const RECT &rect); // plane coordinates
  bool RedrawRect(const RECT &rect, vokPlane *stopPlane);
  bool DrawFeatures(const RECT &rect, bool background);
  void Clear();

  // Controls: a list takes the control, puts it on this plane and initialises it.
  vokList &GetControls(vokControlKind kind) { return controls_[kind]; }
  const vokList &GetControls(vokControlKind kind) const { return controls_[kind]; }
  void AddControl(vokControlKind kind, vokFeature *control, int x, int y, int priority, int id);
  void RemoveButton(vokFeature *button, int id = -1); // the first that is it or has the id
  void DeleteAllControls();

  // Controls by kind (vokplanecontrols.cpp): a null object makes a new one; ids need not
  // be unique, look-ups give the first added.
  vokText *AddText(vokText *text, int id, const char *string, int font, int width, int height, int x, int y,
                   int priority, uint32_t alignment, int lineHeight);
  vokRect *AddRect(vokRect *rect, int id, int width, int height, int x, int y, int priority, uint8_t frameRed,
                   uint8_t frameGreen, uint8_t frameBlue, uint8_t fillRed, uint8_t fillGreen, uint8_t fillBlue);
  vokButton *AddButton(vokButton *button, int id, int view, int x, int y, int priority, const char *label,
                       int normalFont, int pressedFont, int disabledFont, int highlightedFont, char hotkey);
  vokSlider *AddSlider(vokSlider *slider, int id, int rulerView, int x, int y, int priority, int thumbView,
                       int thumbCrossOffset, int travelStartOffset, int travelEndOffset, int orientation,
                       int minimum, int maximum);
  vokLine *AddLine(vokLine *line, int id, int x1, int y1, int x2, int y2, int priority, uint8_t red, uint8_t green,
                   uint8_t blue, uint8_t alpha, int mode);
  vokFeature *FindById(int id, vokControlKind kind) const;
  vokButton *GetButton(int id) const;
  vokText *GetText(int id) const;
  vokRect *GetRect(int id) const;
  vokSlider *GetSlider(int id) const;
  vokLine *GetLine(int id) const;
  void SetText(int id, const char *string);
  // The first member that is the object, or (id not -1) has the id: out, hidden, deleted.
  void RemoveControl(vokFeature *object, int id, vokControlKind kind);
  void RemoveText(vokText *text, int id);
  void RemoveRect(vokRect *rect, int id);
  void RemoveLine(vokLine *line, int id);

  // Check boxes, radio buttons, tabs and group boxes. Radio buttons and tabs live in the
  // group of their group id (found, or made at the button's priority), which is returned.
  vokCheckBox *AddCheckBox(vokCheckBox *box, int id, int view, int x, int y, int priority, const char *label,
                           int normalFont, int pressedFont, int disabledFont, int highlightedFont, int labelX,
                           int labelY);
  vokRadioButtonGroup *AddRadioButton(vokRadioButton *button, vokRadioButtonGroup *group, int id, int groupId,
                                      int view, int x, int y, int priority, const char *label, int normalFont,
                                      int pressedFont, int disabledFont, int highlightedFont, int labelX,
                                      int labelY);
  vokTabGroup *AddTab(vokTab *tab, vokTabGroup *group, int id, int groupId, int view, int x, int y, int priority,
                      const char *label, int normalFont, int pressedFont, int disabledFont, int highlightedFont);
  vokGroupBox *AddGroupBox(vokGroupBox *box, int id, const char *title, int font, int width, int height, int x,
                           int y, int priority, uint8_t firstRed, uint8_t firstGreen, uint8_t firstBlue,
                           uint8_t secondRed, uint8_t secondGreen, uint8_t secondBlue, bool filled);
  vokCheckBox *GetCheckBox(int id) const;
  vokRadioButtonGroup *GetRadioButtonGroup(int id) const;
  vokTabGroup *GetTabGroup(int id) const;
  vokGroupBox *GetGroupBox(int id) const;
  vokRadioButton *GetRadioButton(int id, int groupId) const;
  vokTab *GetTab(int id, int groupId) const;
  void RemoveCheckBox(vokCheckBox *box, int id);
  void RemoveRadioButtonGroup(vokRadioButtonGroup *group, int id);
  void RemoveGroupBox(vokGroupBox *box, int id);
  // Edit boxes and spin boxes.
  vokEditBox *AddEditBox(vokEditBox *box, int id, int view, int x, int y, const char *string, int font, int width,
                         int height, int dx, int dy, int priority, int maxLength, uint32_t alignment);
  vokSpinBox *AddSpinBox(vokSpinBox *box, int id, int backgroundView, int x, int y, int priority, int decrementView,
                         int decrementX, int decrementY, int incrementView, int incrementX, int incrementY,
                         const char *text, int font, int disabledFont, int textWidth, int textHeight, int textX,
                         int textY, int lowerBound, int upperBound, int step, uint32_t alignment);
  vokEditBox *GetEditBox(int id) const;
  vokSpinBox *GetSpinBox(int id) const;
  const char *GetEditBoxText(int id) const; // null without such a box
  void SetEditBoxText(int id, const char *string);
  void RemoveEditBox(vokEditBox *box, int id);
  void RemoveSpinBox(vokSpinBox *box, int id);
  // Views and drop lists (menus are planes of views and buttons).
  vokView *AddView(vokView *view, int id, int number, int x, int y, int priority, int cel, uint8_t alpha,
                   bool pixelHitTest);
  vokView *GetView(int id) const;
  vokActor *GetActor(int id) const; // none when the first view of that id is no actor
  vokProp *GetProp(int id) const;
  void RemoveView(vokView *view, int id);
  vokDropListButton *AddDropListButton(vokDropListButton *button, int id, int view, int x, int y, int priority,
                                       int menuId, bool showsSelection, const char *label, int normalFont,
                                       int pressedFont, int disabledFont, int highlightedFont);
  vokDropListButton *GetDropListButton(int id) const;
  void RemoveDropListButton(vokDropListButton *button, int id);
  // Scroll boxes and list boxes: the arguments of their Init, the id first.
  vokScrollBox *AddScrollBox(vokScrollBox *box, int id, int backgroundView, int x, int y, int priority,
                             int orientation, int forwardView, int forwardX, int forwardY, int backView, int backX,
                             int backY, int thumbView, int thumbCrossOffset, int travelStartOffset,
                             int travelEndOffset, int trackX, int trackY, int trackWidth, int trackHeight);
  vokListBox *AddListBox(vokListBox *list, int id, int backgroundView, int x, int y, int priority, int orientation,
                         int forwardView, int forwardX, int forwardY, int backView, int backX, int backY,
                         int thumbView, int thumbCrossOffset, int travelStartOffset, int travelEndOffset, int trackX,
                         int trackY, int trackWidth, int trackHeight, int rowX, int rowY, int rowWidth,
                         int rowHeight, int visibleRows, int normalFont, int selectedFont, int disabledFont,
                         uint8_t selectedRed, uint8_t selectedGreen, uint8_t selectedBlue, int markerView);
  vokScrollBox *GetScrollBox(int id) const;
  vokListBox *GetListBox(int id) const;
  void RemoveListBox(vokListBox *list, int id);

  // Drawing into the window's frame buffer in plane coordinates, both ends included.
  void SetPixel(int x, int y, uint32_t color, int mode);
  void DrawHorizontalLine(int x1, int x2, int y, uint32_t color, int mode);
  void DrawVerticalLine(int x, int y1, int y2, uint32_t color, int mode);
  void DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int mode);
  void FillRect(int left, int top, int right, int bottom, uint32_t color, int mode);

  VWindow *GetWindow() const { return window_; }
  vokPlane *GetParentPlane() const { return parent_; }
  vokPlane *GetPreviousModal() const { return previousModal_; }
  void SetPreviousModal(vokPlane *plane) { previousModal_ = plane; }

protected:
  // Draws into a window of its own from now on, and deletes it with the plane.
  void TakeWindow(VWindow *window);

private:
  void DrawBackground(const RECT &rect);
  void HandleOwnBehaviour(vokEvent *event);
  void DeleteCastAndProps(bool report);
  void DeleteBackgroundView();

  vokList controls_[kControlKindCount];
  int32_t top_ = 0, left_ = 0, bottom_, right_;
  int32_t picture_ = -1, pictureCel_ = 0;
  bool modal_;
  int32_t dragBarHeight_ = 28;
  bool dragging_ = false;
  int32_t mouseX_ = 0, mouseY_ = 0;
  int32_t grabX_ = 0, grabY_ = 0;
  bool shown_ = false;
  vokList cast_;
  vokFeature **snapshot_ = nullptr;
  int snapshotCapacity_ = 0, snapshotCount_ = 0;
  vokList props_;
  bool ownsWindow_ = false;
  vokFeature *captured_ = nullptr;
  vokPlane *previousModal_ = nullptr;
  uint32_t color_ = 0; // red in the low byte, then green, blue, alpha
  bool useBackgroundColor_ = false;
  vokView *m_poBackground = nullptr;
  RECT backgroundRect_{};
  bool dispose_ = false;
  vokPlane *parent_;
  VWindow *window_ = nullptr;
  vokFeature *focus_ = nullptr;
};
