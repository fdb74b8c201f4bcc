// The plane's typed controls made, found and removed by id, and its drawing primitives.
#include "FrameBuffer.h"
#include "VWindow.h"
#include "vokbutton.h"
#include "vokline.h"
#include "voklistbox.h"
#include "vokplane.h"
#include "vokrect.h"
#include "vokscrollbox.h"
#include "vokslider.h"
#include "voktext.h"

namespace {
// A given control or a new one, on the end of the plane's list of its kind and on the
// plane, before it is initialised so that its attach joins this plane's cast.
template <class Control> Control *Adopt(Control *control, vokControlKind kind, vokPlane *plane) {
  if (!control)
    control = new Control;
  plane->GetControls(kind).AddToEnd(control);
  control->SetPlane(plane);
  return control;
}
} // namespace

vokText *vokPlane::AddText(vokText *text, int id, const char *string, int font, int width, int height, int x, int y,
                           int priority, uint32_t alignment, int lineHeight) {
  text = Adopt(text, kControlTexts, this);
  if (lineHeight != -1)
    text->SetLineHeight(lineHeight);
  text->Init(string, font, width, height, x, y, priority, alignment, id);
  text->Show();
  return text;
}

vokRect *vokPlane::AddRect(vokRect *rect, int id, int width, int height, int x, int y, int priority,
                           uint8_t frameRed, uint8_t frameGreen, uint8_t frameBlue, uint8_t fillRed,
                           uint8_t fillGreen, uint8_t fillBlue) {
  rect = Adopt(rect, kControlRects, this);
  rect->Init(width, height, x, y, priority, id);
  rect->SetFrameColor(frameRed, frameGreen, frameBlue);
  rect->SetFillColor(fillRed, fillGreen, fillBlue);
  rect->Show();
  return rect;
}

vokButton *vokPlane::AddButton(vokButton *button, int id, int view, int x, int y, int priority, const char *label,
                               int normalFont, int pressedFont, int disabledFont, int highlightedFont,
                               char hotkey) {
  button = Adopt(button, kControlButtons, this);
  button->Init(view, x, y, priority, id);
  if (normalFont != -1)
    button->SetLabel(label, normalFont, pressedFont, disabledFont, highlightedFont, 0, 0);
  button->SetHotkey(hotkey);
  button->Show();
  return button;
}

vokSlider *vokPlane::AddSlider(vokSlider *slider, int id, int rulerView, int x, int y, int priority, int thumbView,
                               int thumbCrossOffset, int travelStartOffset, int travelEndOffset, int orientation,
                               int minimum, int maximum) {
  slider = Adopt(slider, kControlSliders, this);
  slider->Init(rulerView, x, y, priority, thumbView, thumbCrossOffset, travelStartOffset, travelEndOffset,
               orientation, minimum, maximum, id);
  slider->Show();
  return slider;
}

vokLine *vokPlane::AddLine(vokLine *line, int id, int x1, int y1, int x2, int y2, int priority, uint8_t red,
                           uint8_t green, uint8_t blue, uint8_t alpha, int mode) {
  line = Adopt(line, kControlLines, this);
  line->Init(x1, y1, x2, y2, priority, id);
  line->SetColor(red, green, blue);
  line->SetAlpha(alpha);
  line->SetMode(mode);
  line->Show();
  return line;
}

vokFeature *vokPlane::FindById(int id, vokControlKind kind) const {
  const vokList &list = controls_[kind];
  for (int i = 0; i < list.Size(); ++i)
    if (auto *f = static_cast<vokFeature *>(list.At(i)); f->GetID() == id)
      return f;
  return nullptr;
}

vokButton *vokPlane::GetButton(int id) const { return dynamic_cast<vokButton *>(FindById(id, kControlButtons)); }
vokText *vokPlane::GetText(int id) const { return dynamic_cast<vokText *>(FindById(id, kControlTexts)); }
vokRect *vokPlane::GetRect(int id) const { return dynamic_cast<vokRect *>(FindById(id, kControlRects)); }
vokSlider *vokPlane::GetSlider(int id) const { return dynamic_cast<vokSlider *>(FindById(id, kControlSliders)); }
vokLine *vokPlane::GetLine(int id) const { return dynamic_cast<vokLine *>(FindById(id, kControlLines)); }

void vokPlane::SetText(int id, const char *string) {
  if (vokText *text = GetText(id))
    text->SetText(string);
}

void vokPlane::RemoveControl(vokFeature *object, int id, vokControlKind kind) {
  vokList &list = controls_[kind];
  for (int i = 0; i < list.Size(); ++i) {
    auto *f = static_cast<vokFeature *>(list.At(i));
    if (f != object && (id == -1 || f->GetID() != id))
      continue;
    list.Remove(f);
    f->Hide();
    f->Invalidate();
    delete f;
    return;
  }
}

void vokPlane::RemoveText(vokText *text, int id) { RemoveControl(text, id, kControlTexts); }
void vokPlane::RemoveRect(vokRect *rect, int id) { RemoveControl(rect, id, kControlRects); }
void vokPlane::RemoveLine(vokLine *line, int id) { RemoveControl(line, id, kControlLines); }

// Scroll boxes and list boxes.
vokScrollBox *vokPlane::AddScrollBox(vokScrollBox *box, int id, int backgroundView, int x, int y, int priority,
                                     int orientation, int forwardView, int forwardX, int forwardY, int backView,
                                     int backX, int backY, int thumbView, int thumbCrossOffset,
                                     int travelStartOffset, int travelEndOffset, int trackX, int trackY,
                                     int trackWidth, int trackHeight) {
  box = Adopt(box, kControlScrollBoxes, this);
  box->Init(backgroundView, x, y, priority, orientation, forwardView, forwardX, forwardY, backView, backX, backY,
            thumbView, thumbCrossOffset, travelStartOffset, travelEndOffset, trackX, trackY, trackWidth,
            trackHeight, id);
  box->Show();
  return box;
}

vokListBox *vokPlane::AddListBox(vokListBox *list, int id, int backgroundView, int x, int y, int priority,
                                 int orientation, int forwardView, int forwardX, int forwardY, int backView,
                                 int backX, int backY, int thumbView, int thumbCrossOffset, int travelStartOffset,
                                 int travelEndOffset, int trackX, int trackY, int trackWidth, int trackHeight,
                                 int rowX, int rowY, int rowWidth, int rowHeight, int visibleRows, int normalFont,
                                 int selectedFont, int disabledFont, uint8_t selectedRed, uint8_t selectedGreen,
                                 uint8_t selectedBlue, int markerView) {
  list = Adopt(list, kControlListBoxes, this);
  list->Init(backgroundView, x, y, priority, orientation, forwardView, forwardX, forwardY, backView, backX, backY,
             thumbView, thumbCrossOffset, travelStartOffset, travelEndOffset, trackX, trackY, trackWidth,
             trackHeight, rowX, rowY, rowWidth, rowHeight, visibleRows, normalFont, selectedFont, disabledFont,
             selectedRed, selectedGreen, selectedBlue, markerView, id);
  list->Show();
  return list;
}

vokScrollBox *vokPlane::GetScrollBox(int id) const {
  return dynamic_cast<vokScrollBox *>(FindById(id, kControlScrollBoxes));
}
vokListBox *vokPlane::GetListBox(int id) const { return dynamic_cast<vokListBox *>(FindById(id, kControlListBoxes)); }
void vokPlane::RemoveListBox(vokListBox *list, int id) { RemoveControl(list, id, kControlListBoxes); }

namespace {
FrameBuffer *FrameBufferOf(const vokPlane *plane) {
  return plane->GetWindow() ? plane->GetWindow()->GetFrameBuffer() : nullptr;
}
} // namespace

void vokPlane::SetPixel(int x, int y, uint32_t color, int mode) {
  if (FrameBuffer *fb = FrameBufferOf(this))
    fb->SetPixel(x + left_, y + top_, color, mode);
}

void vokPlane::DrawHorizontalLine(int x1, int x2, int y, uint32_t color, int mode) {
  if (FrameBuffer *fb = FrameBufferOf(this))
    fb->DrawHorizontalLine(x1 + left_, x2 + left_, y + top_, color, mode);
}

void vokPlane::DrawVerticalLine(int x, int y1, int y2, uint32_t color, int mode) {
  if (FrameBuffer *fb = FrameBufferOf(this))
    fb->DrawVerticalLine(x + left_, y1 + top_, y2 + top_, color, mode);
}

void vokPlane::DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int mode) {
  if (FrameBuffer *fb = FrameBufferOf(this))
    fb->DrawLine(x1 + left_, y1 + top_, x2 + left_, y2 + top_, color, mode);
}

void vokPlane::FillRect(int left, int top, int right, int bottom, uint32_t color, int mode) {
  if (FrameBuffer *fb = FrameBufferOf(this))
    fb->FillRect(left + left_, top + top_, right + left_, bottom + top_, color, mode);
}
