/*
 * Holds the storage of the shared cursors and the members that need Image complete.
 */
#include "ZANAPI/GUI/Cursor.h"
#include "ZANAPI/GUI/Image.h"

namespace ZANAPI {
SmartPtr<Cursor> Cursor::Arrow, Cursor::IBeam, Cursor::SizeWE, Cursor::SizeNS, Cursor::SizeAll, Cursor::Hand;

Cursor::Cursor(Image *image) : image_(image) {}
Cursor::~Cursor() = default;
} // namespace ZANAPI
