/*
 * Puts a name field and a spin box on a plane at fixed offsets from one (x, y).
 */
#include "gallery_editspin.h"
#include "voklib/vokeditbox.h"
#include "voklib/vokplane.h"
#include "voklib/vokspinbox.h"

namespace {
constexpr int kFieldView = 3300227, kSpinBody = 3300231, kSpinUp = 3300204, kSpinDown = 3300203;
constexpr int kFont = 31, kGreyFont = 66;
const uint32_t kLeftTop = kAlignLeft | kAlignTop;
} // namespace

void AddEditAndSpinBoxesToGallery(vokPlane *plane, int x, int y) {
  plane->AddEditBox(nullptr, kGalleryEditBoxId, kFieldView, x, y, "", kFont, 200, 16, 9, 24, 1, 50, kLeftTop);
  vokSpinBox *spin = plane->AddSpinBox(nullptr, kGallerySpinBoxId, kSpinBody, x + 230, y + 4, 1, kSpinDown, 44, 20,
                                       kSpinUp, 44, 4, "", kFont, kGreyFont, 34, 16, 8, 10, 1, 10, 1, kLeftTop);
  // 5 lies inside the range of 1 to 10, and the gallery test counts on it: one step up has to read
  // 6.
  spin->SetValue(5);
}
