/*
 * Shows a block of words in a modal list and passes the chosen one back to the look-up dialog that
 * opened it. Setup must run before the dialog is shown, since it adds the title, texts, buttons
 * and rows for the given kind. Closing by either button brings the owner back, and OK also starts
 * a new look-up there, which may in turn open another list.
 */
#include "dictionary/lookup/OnlineDictionaryNMDB.h"
#include "dictionary/OnlineDictionary.h"
#include "dictionary/lookup/OnlineDictionaryDB.h"
#include "voklib/vokbutton.h"
#include "voklib/voklistbox.h"
#include "voklib/voktext.h"

#include <cstring>
#include <string>

namespace {
const int kPicture = 3000242;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const int kRowFont = 31, kRowSelectedFont = 69, kRowDisabledFont = 66;
const uint8_t kShadow[3] = {134, 147, 162}, kLight[3] = {255, 255, 255};

struct Kind {
  const char *title;
  int titleX;
  const char *message, *caption;
};
// Indexed by the kind constants of the class, so the order here must stay the same as their values
// 0, 1 and 2.
const Kind kKinds[] = {
    {"Word Not Found", 177, "Your word was not found in the dictionary.", "Closest Matches"},
    {"No Definition Available", 112, "Your word is recognized as valid but no definition is available.",
     "Closest Matches"},
    {"Most Recently Used Words", 80, "Select a word and click OK to see its definition.", "Recent Words"},
};
} // namespace

OnlineDictionaryNMDB::OnlineDictionaryNMDB(OnlineDictionaryDB *owner) : vokDialogBox(true), owner_(owner) {
  SetPicture(kPicture, 0);
  Center(0, 0);
}

OnlineDictionaryNMDB::~OnlineDictionaryNMDB() = default;

void OnlineDictionaryNMDB::Setup(const char *words, int kind) {
  // A kind outside 0 to 2, such as 3, falls back to the "Word Not Found" texts instead of reading
  // past the table.
  const Kind &k = kKinds[kind < 0 || kind > 2 ? 0 : kind];
  SetTitle(k.title, kTitleFont, k.titleX, 2);
  AddText(nullptr, 0, k.message, kRowFont, 305, 30, 14, 34, 1, kAlignLeft | kAlignTop, -1);
  AddButton(nullptr, kOkButton, 3300228, 80, 225, 1, "OK", kLabelFont, kPressedFont, kDisabledFont, kLabelFont,
            13);
  AddButton(nullptr, kCancelButton, 3300222, 170, 225, 1, "Cancel", kLabelFont, kPressedFont, kDisabledFont,
            kLabelFont, 27);
  AddText(nullptr, 1, k.caption, kLabelFont, 200, 20, 20, 71, 1, kAlignLeft | kAlignTop, -1);
  vokListBox *list = AddListBox(nullptr, kWordList, 3300236, 14, 69, 1, 0, 3300204, 286, 108, 3300203, 286, 22,
                                3300207, 285, 38, 88, 285, 39, 16, 67, 7, 24, 275, 16, 6, kRowFont, kRowSelectedFont,
                                kRowDisabledFont, 0, 0, 0, 3300238);
  // Slots lie kWordSlot bytes apart and the first empty one ends the block, so a block needs that
  // empty slot at its end. Limiting the length to kWordSlot - 1 keeps a slot without a terminator
  // from running into the next.
  for (const char *slot = words; list && slot && *slot; slot += kWordSlot)
    list->AddItem(nullptr, std::string(slot, strnlen(slot, kWordSlot - 1)).c_str());
  if (list && list->GetItemCount() > 0)
    list->SetSelection(0, true);
  AddRect(nullptr, 0, 329, 1, 3, 218, 1, kShadow[0], kShadow[1], kShadow[2], 0, 0, 0);
  AddRect(nullptr, 0, 329, 1, 4, 219, 1, kLight[0], kLight[1], kLight[2], 0, 0, 0);
}

void OnlineDictionaryNMDB::ButtonPressed(int id) {
  // Other control ids must not close the dialog.
  if (id != kOkButton && id != kCancelButton)
    return;
  // The lines below still use this object and its list box, so they rely on Dispose not deleting
  // it at once.
  Dispose();
  OnlineDictionaryDB *owner = owner_;
  // Cleared before the owner is called, so a second press finds null and does not repeat the
  // look-up.
  owner_ = nullptr;
  if (!owner)
    return;
  std::string word;
  // Cancel leaves word empty. Should several rows be selected, the last one wins.
  if (vokListBox *list = GetListBox(kWordList); id == kOkButton && list)
    for (int i = 0; i < list->GetItemCount(); ++i)
      if (list->IsItemSelected(i))
        word = list->GetItemTextAt(i);
  // Must come before Run, which does nothing while the flag is clear.
  owner->SetShowOnRun(true);
  owner->Run(); // the recent-words command never showed it: it is shown now
  if (!word.empty())
    owner->ShowDefinition(word.c_str());
}
