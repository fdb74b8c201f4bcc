/*
 * Shows a face record as a stack of props, one to three for each kind of part. Attach has to come
 * first, because refreshing, clamping and the offset limits do nothing until all props exist.
 * Calls such as SetPart and MovePart change the record and then refresh. A refresh goes kind by
 * kind: it chooses the views and cels, clamps the offsets to what those cels allow, and only then
 * places and shows the props. A refresh can therefore write corrected offsets back into the
 * record.
 */
#include "shell/KelvoFace.h"
#include "shell/shellform.h"
#include "platform/tsprite.h"
#include "shell/Character.h"
#include "shell/FacialFeature.h"
#include "shell/Shell.h"
#include "voklib/vokcycle.h"

#include <algorithm>
#include <climits>

namespace {
// Layers of each kind, 27 in all, which must equal kProps. GetFirstProp adds up the entries before
// a kind, so kind 3 starts at prop 2 + 1 + 2 = 5.
const int kLayers[kFaceKinds] = {2, 1, 2, 3, 3, 2, 3, 3, 3, 3, 1, 1};
// Indexed by prop, not by kind: the three layers of kind 3 are props 5, 6 and 7, with 62, 61 and
// 60.
const int kLayerPriorities[KelvoFace::kProps] = {10, 1,  15, 20, 2,  62, 61, 60, 62, 61, 60, 110, 6, 32,
                                                 31, 30, 52, 51, 50, 45, 44, 43, 42, 41, 40, 80,  120};
// The last prop, the single layer of kind 11.
const int kGlassesProp = 26;
} // namespace

KelvoFace::~KelvoFace() {
  for (FacialFeature *&prop : props_)
    delete prop; // leaves its plane's cast and clears its slot
}

int KelvoFace::GetFirstProp(int kind) {
  int first = 0;
  for (int k = 0; k < kind && k < kFaceKinds; ++k)
    first += kLayers[k];
  return IsKind(kind) ? first : -1;
}

int KelvoFace::GetLayerCount(int kind) { return IsKind(kind) ? kLayers[kind] : 0; }

int KelvoFace::GetLayerPriority(int prop) { return prop >= 0 && prop < kProps ? kLayerPriorities[prop] : 0; }

// Can be called again: props that exist are kept, and a null plane leaves them on the one they
// have. New props stay hidden until a refresh.
void KelvoFace::Attach(vokPlane *plane, Character *owner) {
  for (FacialFeature *&prop : props_) {
    if (!prop) {
      prop = new FacialFeature(owner, &prop);
      ReleaseFromRoomChange(prop); // the face deletes its props
      prop->Hide();
    }
    if (plane)
      prop->SetPlane(plane);
    prop->Attach();
  }
  SetPriority(basePriority_);
}

// Only stores the position; the props move at the next refresh.
void KelvoFace::SetPosition(int x, int y) {
  x_ = x;
  y_ = y;
}

// With the default base of 10, prop 5 gets 10 + 62 = 72 plus what the shell adds for it. The base
// is kept so that a later Attach can apply it to new props.
void KelvoFace::SetPriority(int base) {
  basePriority_ = base;
  Shell *shell = GetProductShell();
  for (int i = 0; i < kProps; ++i)
    if (props_[i])
      props_[i]->SetPriority(base + kLayerPriorities[i] + (shell ? shell->GetFaceLayerPriority(i) : 0));
}

void KelvoFace::Refresh() {
  for (int kind = 0; kind < kFaceKinds; ++kind)
    RefreshKind(kind);
}

// Sets view, cel and cycle but does not place or show the prop, since the offsets can be clamped
// only once the cels are known. The caller has checked the kind and that the props exist.
void KelvoFace::ShowLayer(int kind, int layer) {
  FacialFeature *prop = props_[GetFirstProp(kind) + layer];
  int number = record.parts[kind];
  if (number <= 0) {
    prop->Hide();
    prop->SetView(0);
    prop->SetCycle(nullptr);
    return;
  }
  if (layer == 1 && (kind == kTorso || kind == kHead || kind == kHair)) {
    prop->SetView(number);
    // The sampler's older faces show the torso's outline cel there too.
    const bool outline = kind == kHead || (kind == kTorso && CurrentShellForm() == ShellForm::kSampler);
    prop->SetCel(outline ? 4 : 1);
  } else {
    Shell *shell = GetProductShell();
    // Without a shell the layers are consecutive views: part 500, layer 2 gives 502.
    prop->SetView(shell ? shell->GetFacePartView(number, layer, kLayers[kind]) : number + layer);
    if (layer == 0 && (kind == kTorso || kind == kHead))
      prop->SetCel(record.colour);
  }
  // A cycle is made only when the loop has several cels and none is running, so a refresh does not
  // restart the animation.
  if (GetFirstProp(kind) + layer == kGlassesProp) {
    TSprite *sprite = prop->GetSprite();
    if (!sprite || sprite->GetNumCels(prop->GetLoop()) <= 1) {
      prop->SetCycleSpeed(4);
      prop->SetCycle(nullptr);
    } else if (!prop->GetCycle()) {
      prop->SetCycleSpeed(10);
      prop->SetCycle(new vokCycleForward());
    }
  }
}

bool KelvoFace::HasAllProps() const {
  for (FacialFeature *prop : props_)
    if (!prop)
      return false;
  return true;
}

void KelvoFace::RefreshKind(int kind) {
  if (!IsKind(kind) || !HasAllProps())
    return;
  for (int layer = 0; layer < kLayers[kind]; ++layer)
    ShowLayer(kind, layer);
  ClampOffsets(kind);
  // ShowLayer has already hidden the layers of an empty part.
  if (record.parts[kind] <= 0)
    return;
  for (int layer = 0; layer < kLayers[kind]; ++layer) {
    FacialFeature *prop = props_[GetFirstProp(kind) + layer];
    prop->SetPosition(x_ + record.xOffsets[kind], y_ + record.yOffsets[kind]);
    prop->Show();
  }
}

// Sizes and cel offsets are gathered over all layers, so the limits hold for the kind as a whole.
// For cel y offsets 20 and 24 and heights 30 and 26, minY is -20 and maxY is 84 - 24 - 30 = 30.
// The maxima stop at 0 for a part too big for the box. A layer without a sprite adds no size.
void KelvoFace::Bounds(int kind, int &minX, int &maxX, int &minY, int &maxY) const {
  int smallestCx = INT_MAX, largestCx = INT_MIN, smallestCy = INT_MAX, largestCy = INT_MIN;
  int largestW = 0, largestH = 0;
  for (int layer = 0; layer < kLayers[kind]; ++layer) {
    const FacialFeature *prop = props_[GetFirstProp(kind) + layer];
    int cx = prop->GetCelXOffset(), cy = prop->GetCelYOffset();
    smallestCx = std::min(smallestCx, cx);
    largestCx = std::max(largestCx, cx);
    smallestCy = std::min(smallestCy, cy);
    largestCy = std::max(largestCy, cy);
    if (TSprite *sprite = prop->GetSprite()) {
      largestW = std::max(largestW, sprite->GetWidth(prop->GetLoop(), prop->GetCel()));
      largestH = std::max(largestH, sprite->GetHeight(prop->GetLoop(), prop->GetCel()));
    }
  }
  minY = -smallestCy;
  maxY = std::max(0, kBoxHeight - largestCy - largestH);
  minX = -largestCx;
  maxX = std::max(0, kBoxWidth - smallestCx - largestW);
}

// Like the other three limits, gives 0 for an unknown kind or before Attach.
int KelvoFace::GetMinXOffset(int kind) const {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (IsKind(kind) && HasAllProps())
    Bounds(kind, minX, maxX, minY, maxY);
  return minX;
}

int KelvoFace::GetMaxXOffset(int kind) const {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (IsKind(kind) && HasAllProps())
    Bounds(kind, minX, maxX, minY, maxY);
  return maxX;
}

int KelvoFace::GetMinYOffset(int kind) const {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (IsKind(kind) && HasAllProps())
    Bounds(kind, minX, maxX, minY, maxY);
  return minY;
}

int KelvoFace::GetMaxYOffset(int kind) const {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (IsKind(kind) && HasAllProps())
    Bounds(kind, minX, maxX, minY, maxY);
  return maxY;
}

void KelvoFace::ClampOffsets(int kind) {
  if (!IsKind(kind) || !KindMoves(kind) || record.parts[kind] <= 0 || !HasAllProps())
    return;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  Bounds(kind, minX, maxX, minY, maxY);
  int y = record.yOffsets[kind], x = record.xOffsets[kind];
  if (y < minY)
    y = minY;
  if (y > maxY)
    y = maxY;
  if (x < minX)
    x = minX;
  if (x > maxX)
    x = maxX;
  // The record holds signed bytes, so the value is cut to their range before the cast.
  record.yOffsets[kind] = static_cast<int8_t>(std::clamp(y, -128, 127));
  record.xOffsets[kind] = static_cast<int8_t>(std::clamp(x, -128, 127));
}

void KelvoFace::Hide() {
  for (FacialFeature *prop : props_)
    if (prop)
      prop->Hide();
}

// A face that has no props yet counts as hidden.
bool KelvoFace::IsHidden() const {
  for (FacialFeature *prop : props_)
    if (prop && prop->IsShown())
      return false;
  return true;
}

bool KelvoFace::OnMe(const vokEvent *event) const {
  for (FacialFeature *prop : props_)
    if (prop && prop->IsShown() && prop->OnMe(event))
      return true;
  return false;
}

bool KelvoFace::LoadFromFile(const char *fileName) { return ReadFaceFile(fileName, record); }

// A number of 0 or less empties the kind, which hides its layers.
void KelvoFace::SetPart(int kind, int number) {
  if (!IsKind(kind))
    return;
  record.parts[kind] = number;
  Refresh();
}

void KelvoFace::SetColour(int colour) {
  record.colour = static_cast<uint8_t>(colour);
  Refresh();
}

void KelvoFace::MovePart(int kind, bool horizontal, int delta) {
  if (!IsKind(kind))
    return;
  int8_t &offset = horizontal ? record.xOffsets[kind] : record.yOffsets[kind];
  // Clamped as an int first: 127 + 1 stays 127 instead of wrapping to -128. The refresh then
  // narrows it to the box.
  offset = static_cast<int8_t>(std::clamp(offset + delta, -128, 127));
  Refresh();
}

bool KelvoFace::ResetPartPosition(int kind) {
  if (IsKind(kind))
    record.xOffsets[kind] = record.yOffsets[kind] = 0;
  Refresh();
  return true;
}

void KelvoFace::Reset() {
  KelvoRecord fresh;
  fresh.colour = 1;
  // The reserved bytes outlive the reset; the other fields go back to their defaults, with colour
  // 1.
  std::copy(record.reserved, record.reserved + 3, fresh.reserved);
  record = fresh;
  Refresh();
}
