/*
 * Builds a list box from the data set's views, fills it with names, sorts them and selects one.
 */
#include "gallery_listbox.h"
#include "voklib/vokplane.h"
#include "voklib/voklistbox.h"

namespace {
constexpr int kBackground = 3300216, kForwardArrow = 3300204, kBackArrow = 3300203, kThumb = 3300207,
              kMarker = 3300217;
constexpr int kNormalFont = 31, kSelectedFont = 69, kDisabledFont = 66;
// Mixed case and a repeated name give the sort something to prove: case is ignored and both copies
// stay.
constexpr const char *kNames[] = {"Reversi",  "backgammon", "Chess",   "Mancala", "yacht",   "Dominoes",
                                  "Checkers", "Pachisi",    "bumper",  "Veriru",  "Dominoes"};
} // namespace

vokListBox *AddListBoxToGallery(vokPlane *plane, int x, int y) {
  vokListBox *list = plane->AddListBox(nullptr, kGalleryListBoxId, kBackground, x, y, 1, 0, kForwardArrow, 211, 108,
                                       kBackArrow, 211, 22, kThumb, 210, 38, 88, 210, 39, 16, 67, 7, 24, 200, 16, 6,
                                       kNormalFont, kSelectedFont, kDisabledFont, 0, 0, 0, kMarker);
  for (const char *name : kNames)
    list->AddItem(nullptr, name);
  list->SortItems();
  // Looked up after sorting, since sorting moves the items: Mancala is added fourth but ends at
  // index 6.
  list->SetSelection(list->FindItem("Mancala"), true);
  return list;
}
