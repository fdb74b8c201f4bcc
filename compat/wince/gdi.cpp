/*
 * Copies an image while leaving out pixels of one colour, from a source that may be a device
 * context or a bitmap. It does not stretch: differing sizes return FALSE.
 */
#include "wince/gdi.h"

#include "backend/gdi_objects.h"

BOOL TransparentImage(HDC dest, LONG x, LONG y, LONG width, LONG height, HANDLE source, LONG sourceX,
                      LONG sourceY, LONG sourceWidth, LONG sourceHeight, COLORREF transparent) {
  if (width != sourceWidth || height != sourceHeight)
    return FALSE;
  uint32_t key = compat::PixelOf(transparent);
  HDC sourceDc = static_cast<HDC>(source);
  if (compat::Dc(sourceDc))
    return compat::CopyPixels(dest, x, y, width, height, sourceDc, sourceX, sourceY, &key);
  // A bitmap: lend it a context for the copy.
  HDC lender = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(lender, static_cast<HGDIOBJ>(source));
  BOOL done = previous && compat::CopyPixels(dest, x, y, width, height, lender, sourceX, sourceY, &key);
  // The bitmap is taken out of the borrowed context before that is deleted.
  if (previous)
    SelectObject(lender, previous);
  DeleteDC(lender);
  return done;
}
