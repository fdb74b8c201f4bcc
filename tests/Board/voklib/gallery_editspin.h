// Edit and spin boxes for a widget gallery, drawn with the data set's views and fonts: a
// name field that takes up to 50 characters and a spin box from 1 to 10 showing 5.
#pragma once

class vokPlane;

constexpr int kGalleryEditBoxId = 610, kGallerySpinBoxId = 611;

// The field's background at (x, y), 218 x 44, its text 9 right and 24 below; the spin
// box's body 230 right of x and 4 below y, 60 x 36.
void AddEditAndSpinBoxesToGallery(vokPlane *plane, int x, int y);
