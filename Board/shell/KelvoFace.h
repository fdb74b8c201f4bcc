// A made face: its record shown as 27 layered props on a plane, each kind's part at the
// face's position plus the kind's offsets, held inside a 100 x 84 box.
#pragma once
#include "shell/facefiles.h"

class Character;
class FacialFeature;
class vokEvent;
class vokPlane;

class KelvoFace {
public:
  static const int kProps = 27;
  static const int kBoxWidth = 100, kBoxHeight = 84;

  KelvoFace() = default;
  virtual ~KelvoFace();
  // The face deletes its props, and each prop is given the address of its slot here, so a copy
  // would delete them twice.
  KelvoFace(const KelvoFace &) = delete;
  KelvoFace &operator=(const KelvoFace &) = delete;

  void Attach(vokPlane *plane, Character *owner);
  void SetPosition(int x, int y);
  void SetPriority(int base);
  void Refresh();
  void RefreshKind(int kind);
  void Hide();
  bool IsHidden() const;
  bool IsShown() const { return !IsHidden(); }
  bool OnMe(const vokEvent *event) const;
  bool LoadFromFile(const char *fileName); // true when 76 bytes were read; no refresh

  void SetPart(int kind, int number);
  void ClearPart(int kind) { SetPart(kind, 0); }
  void SetColour(int colour);
  // An unknown kind reads as 0, the same as a kind with no part.
  int GetPart(int kind) const { return IsKind(kind) ? record.parts[kind] : 0; }
  int GetColour() const { return record.colour; }
  int GetXOffset(int kind) const { return IsKind(kind) ? record.xOffsets[kind] : 0; }
  int GetYOffset(int kind) const { return IsKind(kind) ? record.yOffsets[kind] : 0; }
  void MovePart(int kind, bool horizontal, int delta);
  bool ResetPartPosition(int kind);
  virtual void Reset();

  static int GetFirstProp(int kind);
  static int GetLayerCount(int kind);
  static int GetFirstLayer(int kind) { return GetFirstProp(kind); }
  static int GetLayerPriority(int prop);
  // ClampOffsets leaves torso and clothing alone because of this. MovePart does not ask, so
  // callers that move parts have to.
  static bool KindMoves(int kind) { return kind != kTorso && kind != kClothing; }
  int GetMinXOffset(int kind) const;
  int GetMaxXOffset(int kind) const;
  int GetMinYOffset(int kind) const;
  int GetMaxYOffset(int kind) const;
  void ClampOffsets(int kind);

  FacialFeature *GetProp(int index) const { return index >= 0 && index < kProps ? props_[index] : nullptr; }

  // Open to direct changes, which show only after Refresh or RefreshKind.
  KelvoRecord record;

private:
  // Attach fills all slots in one go, so this tells whether it has run.
  bool HasAllProps() const;
  static bool IsKind(int kind) { return kind >= 0 && kind < kFaceKinds; }
  void ShowLayer(int kind, int layer);
  void Bounds(int kind, int &minX, int &maxX, int &minY, int &maxY) const;

  int x_ = 0, y_ = 0;
  // Used by Attach unless SetPriority has set another base before.
  int basePriority_ = 10;
  // Ordered by kind and then by layer: slot GetFirstProp(kind) + layer. Null until Attach.
  FacialFeature *props_[kProps] = {};
};
