// A scrolling list of strings with at most one selected entry: the entries are items, shown
// through a fixed number of row texts refilled on every refresh. A press on a row selects
// the first entry of that row's string; the wheel scrolls; there are no keys.
#pragma once
#include "voklib/voklist.h"
#include "voklib/vokscrollbox.h"
#include "voklib/voktext.h"

#include <cstddef>

class vokListBoxItem;
class vokListBoxText;

class vokListBox : public vokScrollBox {
public:
  static constexpr int kRowTextLimit = 251; // characters a row shows of an item's text

  vokListBox() = default;
  ~vokListBox() override;

  bool WantsEvent(vokEvent *event) override;
  void OnWheel(vokEvent *event) override;
  void Hide() override;
  void Show() override;
  void Enable() override;
  void Disable() override;
  int GetItemCount() const override { return items_.Size(); }
  int GetVisibleRowCount() const override { return visibleRows_; }
  void SetSelection(int index, bool scrollIntoView) override;
  void ClearSelection() override;
  bool CanScroll() const override;
  void UpdateRow(int itemIndex, int rowIndex) override;
  void ClearRow(int rowIndex) override;

  virtual vokListBoxText *CreateRowText(vokListBox *owner);
  virtual const char *GetItemTextAt(int index) const; // "" for an index outside the items
  // Copies into the caller's buffer of that many bytes, cut to fit and always terminated.
  virtual void GetItemText(int index, char *buffer, size_t size) const;
  virtual int FindItem(const char *string) const;
  virtual bool HasItem(const char *string, bool ignoreCase) const;
  virtual void SelectMatchingText(const vokText *row);

  using vokScrollBox::Init;
  void Init(int backgroundView, int x, int y, int priority, int orientation, int forwardView, int forwardX,
            int forwardY, int backView, int backX, int backY, int thumbView, int thumbCrossOffset,
            int travelStartOffset, int travelEndOffset, int trackX, int trackY, int trackWidth, int trackHeight,
            int rowX, int rowY, int rowWidth, int rowHeight, int visibleRows, int normalFont, int selectedFont,
            int disabledFont, uint8_t selectedRed, uint8_t selectedGreen, uint8_t selectedBlue, int markerView,
            int id);

  void AddItem(vokListBoxItem *item, const char *string); // null: a plain item
  void AppendItem(vokListBoxItem *item);
  void RemoveItem(int index, const char *string); // index -1: the first with the string
  void RemoveAllItems();
  void SortItems();
  vokListBoxItem *GetItem(int index) const;
  bool IsItemSelected(int index) const;
  static bool IsSelectedItem(const vokListBoxItem *item);
  void SetSelectionMarker(int view, int cel);
  void SetSelectionMarkerCel(int cel);
  int GetSelectionMarkerView() const { return markerView_; }
  int GetSelectionMarkerCel() const { return markerCel_; }
  void SetRowMargin(int margin) { rowMargin_ = margin; }
  void SetWheelAnywhere(bool on) { wheelAnywhere_ = on; }
  void RestyleRow(int rowIndex);
  vokListBoxText *GetRow(int rowIndex) const;
  // A row's destructor: the plane may tear it down from its cast before the list box.
  void ForgetRow(const vokListBoxText *row);

private:
  void StyleRow(vokListBoxText *row, const vokListBoxItem *item, const char *string);
  void ClearSelectedFlags();
  void SetRowFonts(int font);

  vokList items_;
  vokList rows_;
  int32_t markerView_ = 0, markerCel_ = 0;
  int32_t rowWidth_ = 0, rowHeight_ = 0;
  int32_t rowX_ = 0, rowY_ = 0;
  int32_t normalFont_ = 0, selectedFont_ = 0, disabledFont_ = 0;
  vokColor selectedColor_{0, 0, 0};
  int32_t rowMargin_ = 5;
  int32_t visibleRows_ = 0;
  bool wheelAnywhere_ = false;
};
