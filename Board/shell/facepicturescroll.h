// A horizontal scroll box that shows one face at a time: in standard mode a built-in face's
// picture (two views: cel 0 and, when it has more, its last cel), otherwise a made face of
// the face folder drawn by a KelvoFace. Scrolling selects the face it brings into view.
#pragma once
#include "shell/FaceSettings.h"
#include "voklib/vokscrollbox.h"

class KelvoFace;
class vokView;

class FacePictureScroll : public vokScrollBox {
public:
  // The face stands at (faceDx, faceDy) from the box's corner; onLeft picks the built-in
  // faces' left-side pictures.
  FacePictureScroll(int faceDx, int faceDy, bool onLeft, bool offersStandardFaces = true);
  ~FacePictureScroll() override;

  void Hide() override;
  void Show() override;
  int GetItemCount() const override;
  int GetVisibleRowCount() const override { return 1; }
  void NotifySelectionChanged() override;
  void UpdateRow(int itemIndex, int rowIndex) override;

  // Selects and scrolls into view; -1 clears the selection without a report.
  void Select(int index);
  void SetStandardMode(bool standard) { standard_ = standard; }
  bool IsStandardMode() const { return standard_; }
  FaceSettings &Faces() { return faces_; }
  KelvoFace *GetPreview() const { return preview_; }
  vokView *GetStandardView(int i) const { return i == 0 ? view0_ : i == 1 ? view1_ : nullptr; }
  // Standard faces offered: the built-in ones, and the extra ones once the flag is set.
  static int StandardFaceCount();

protected:
  // The owner's part of a new selection, before the face is shown.
  virtual void Selected(int /*index*/) {}
  // After the face is shown.
  virtual void Shown(int /*index*/) {}

private:
  void ShowStandardFace(int index);
  void ShowMadeFace(int index);
  void HideStandardViews();
  void DeletePreview();

  int faceDx_, faceDy_;
  bool onLeft_;
  bool standard_;
  FaceSettings faces_;
  vokView *view0_ = nullptr, *view1_ = nullptr;
  KelvoFace *preview_ = nullptr;
};
