// The list box of the widget gallery: the shell's standard list look from the data set,
// a dozen unsorted names sorted and one of them selected.
#pragma once

class vokPlane;
class vokListBox;

constexpr int kGalleryListBoxId = 600;

// The list's corner at (x, y) of the plane; it takes about 232 x 130 pixels.
vokListBox *AddListBoxToGallery(vokPlane *plane, int x, int y);
