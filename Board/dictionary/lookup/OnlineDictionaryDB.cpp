/*
 * Turns a typed or given word into definition rows, or into a second dialog listing near words
 * when no record fits. Each look-up goes through ShowDefinition, whether it starts at LookUpWord,
 * the Find button or the OK button of the list dialog. The two dialogs pass control back and
 * forth: OpenList clears the show-on-run flag before the list appears, and the list sets it again,
 * calls Run and may call ShowDefinition with the chosen word. The controls must exist before words
 * are shown, so the public entry points build them first.
 */
#include "dictionary/lookup/OnlineDictionaryDB.h"
#include "dictionary/OnlineDictionaryMRU.h"
#include "dictionary/WordGamesHost.h"
#include "dictionary/lookup/OnlineDictionaryNMDB.h"
#include "dictionary/wgdict.h"
#include "voklib/vokbutton.h"
#include "voklib/vokeditbox.h"
#include "voklib/vokevent.h"
#include "voklib/voklistbox.h"
#include "voklib/voktext.h"

#include <cstring>
#include <string>

namespace {
const int kPicture = 3000253;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const int kRowFont = 31, kRowSelectedFont = 69, kRowDisabledFont = 66;
const int kRowWidth = 267;
const uint8_t kShadow[3] = {134, 147, 162}, kLight[3] = {255, 255, 255};

OnlineDictionaryMRU *RecentWords() {
  WordGamesHost *host = WordGamesHost::Get();
  return host ? host->GetRecentWords() : nullptr;
}

// Whether the program's word lists take the word (loaded first when no word game has).
bool IsValidWord(const char *word) {
  // No registered host and a host without a recent list both give null, so callers have one case
  // to test.
  WordGamesHost *host = WordGamesHost::Get();
  WordDictionary *dictionary = host ? host->GetDictionary() : nullptr;
  if (!dictionary)
    return false;
  // Returns at once when some level is already loaded. The result can be ignored: after a failed
  // load the dictionary has no nodes and IsWord answers false.
  dictionary->Load(7);
  return dictionary->IsWord(word, 1, false, 2);
}

// The text cut into rows as wide as the list: each row the first wrapped line of the rest.
void AddRows(vokListBox *list, const char *text) {
  // Used for measuring alone: it finds where a line breaks at kRowWidth. An empty text adds no
  // row.
  vokText measure;
  measure.SetFont(kRowFont, -1, vokColor{1, 1, 1});
  const char *rest = text;
  while (*rest) {
    measure.Init(rest, kRowFont, kRowWidth, 100, 0, 0, 0, kAlignLeft | kAlignTop, -1);
    int end = measure.GetFirstLineEnd();
    // Guarantees progress: with an end of 0 the rest would never shrink and the loop would not
    // finish.
    if (end <= 0)
      end = static_cast<int>(strlen(rest)); // a text that cannot be measured stays one row
    list->AddItem(nullptr, std::string(rest, static_cast<size_t>(end)).c_str());
    rest += end;
    // Drops the blanks at the break, so the next row starts with a letter or sign and a tail of
    // blanks makes no row of its own.
    while (*rest == ' ')
      ++rest;
  }
}
} // namespace

OnlineDictionaryDB::OnlineDictionaryDB(const char *definitionsPath) : vokDialogBox(true), reader_(definitionsPath) {
  SetTitle("Look Up Word In Dictionary", kTitleFont, 73, 2);
  SetPicture(kPicture, 0);
  Center(0, 0);
}

OnlineDictionaryDB::~OnlineDictionaryDB() = default;

void OnlineDictionaryDB::CreateControls() {
  // LookUpWord and ShowRecentWords call this directly, so a repeated call must not add a second
  // set of controls.
  if (built_)
    return;
  built_ = true;
  AddEditBox(nullptr, kEditBox, 3300233, 35, 41, "", kRowFont, 250, 16, 9, 24, 1, 20, kAlignLeft | kAlignTop);
  AddText(nullptr, 0, "Enter Word:", kLabelFont, 200, 20, 40, 43, 2, kAlignLeft | kAlignTop, -1);
  AddButton(nullptr, kFindButton, 3300228, 35, 104, 1, "Find", kLabelFont, kPressedFont, kDisabledFont, kLabelFont,
            13);
  AddButton(nullptr, kDoneButton, 3300222, 125, 392, 1, "Done", kLabelFont, kPressedFont, kDisabledFont, kLabelFont,
            27);
  vokButton *recent = AddButton(nullptr, kRecentButton, 3300240, 122, 104, 1, "Recent Words", kLabelFont,
                                kPressedFont, kDisabledFont, kLabelFont, 0);
  OnlineDictionaryMRU *mru = RecentWords();
  // A missing host or list is treated like an empty list: there is nothing to open, so the button
  // is disabled.
  if (recent && (!mru || mru->GetCount() == 0))
    recent->Disable();
  AddListBox(nullptr, kDefinitionList, 3300237, 15, 141, 1, 0, 3300204, 287, 206, 3300203, 287, 24, 3300207, 285, 38,
             186, 285, 38, 15, 186, 7, 24, 275, 15, 13, kRowFont, kRowSelectedFont, kRowDisabledFont, 0, 0, 0, 3300238);
  AddText(nullptr, 1, "Definition:", kLabelFont, 200, 20, 20, 143, 2, kAlignLeft | kAlignTop, -1);
  AddRect(nullptr, 0, 329, 1, 3, 384, 1, kShadow[0], kShadow[1], kShadow[2], 0, 0, 0);
  AddRect(nullptr, 0, 329, 1, 4, 385, 1, kLight[0], kLight[1], kLight[2], 0, 0, 0);
}

void OnlineDictionaryDB::Run() {
  // Does nothing while a list dialog has the flag cleared or when the dialog is already shown, so
  // callers need not check first.
  if (showOnRun_ && !IsShown()) {
    Show();
    if (vokEditBox *box = GetEditBox(kEditBox))
      SetFocusFeature(box);
  }
}

// A null or empty word still opens the dialog, with the entry field left blank.
void OnlineDictionaryDB::LookUpWord(const char *word) {
  CreateControls();
  Run();
  if (word && *word)
    ShowDefinition(word);
}

// Run is not called here, so this dialog stays unshown behind the list until the list is closed.
void OnlineDictionaryDB::ShowRecentWords(const char *words) {
  CreateControls();
  if (words && *words)
    OpenList(words, OnlineDictionaryNMDB::kRecentWords);
}

void OnlineDictionaryDB::OpenList(const char *words, int kind) {
  // Keeps Run from showing this dialog while the list is open. The list's ButtonPressed sets the
  // flag again for both OK and Cancel.
  showOnRun_ = 0;
  auto *list = new OnlineDictionaryNMDB(this);
  list->Setup(words, kind);
  list->Show();
}

void OnlineDictionaryDB::ShowDefinition(const char *word) {
  if (!word || !*word)
    return;
  // Takes at most 255 characters, so a longer text is cut before the search.
  std::string given(word, strnlen(word, 255));
  WordBlock matches;
  // Record 0 means no hit. The block then filled in matches is what the list dialog offers as
  // closest words.
  uint32_t record = reader_.FindWord(given.c_str(), &matches, 6);
  for (char &c : given) // the look-up goes on with the word lowered, as the box then shows it
    if (c >= 'A' && c <= 'Z')
      c = char(c - 'A' + 'a');
  if (record != 0) {
    char found[kWordSlot] = {};
    bool readable = reader_.ReadWord(record, found);
    // The record found may agree by the looser letters-only comparison alone. The walk goes
    // forward until the stricter comparison agrees too, and stops at the first record that fails
    // the looser one or cannot be read. If records 10 and 11 both pass the looser test but just 11
    // passes the stricter, record ends at 11.
    while (readable && CompareWordsIgnoringBlanks(found, given.c_str()) != 0 &&
           CompareWordsLettersOnly(found, given.c_str()) == 0) {
      memset(found, 0, sizeof found);
      readable = reader_.ReadWord(++record, found);
    }
    if (readable && CompareWordsIgnoringBlanks(found, given.c_str()) == 0) {
      matches.reset();
      SetEditBoxText(kEditBox, given.c_str());
      if (vokEditBox *box = GetEditBox(kEditBox)) {
        // The box gets a made-up End key after its text was replaced, through the same handler as
        // a typed key.
        vokEvent end;
        end.type = kEventKeyTyped;
        end.key = kKeyEnd;
        end.modifiers = kModNavigation;
        box->OnKey(&end);
      }
      vokListBox *list = GetListBox(kDefinitionList);
      if (!list)
        return;
      list->RemoveAllItems();
      bool first = true;
      // Neighbouring records that agree by letters belong to the same look-up, so their
      // definitions are joined in one list. A record whose definition cannot be read is skipped;
      // an unreadable word or a different one ends the run.
      for (uint32_t r = record;; ++r) {
        char other[kWordSlot] = {};
        if (!reader_.ReadWord(r, other) || CompareWordsLettersOnly(other, given.c_str()) != 0)
          break;
        std::unique_ptr<char[]> text;
        if (!reader_.ReadDefinition(r, &text))
          continue;
        // An empty row parts two definitions. Testing first, not the index, avoids a leading gap
        // when the first record has no readable definition.
        if (!first)
          list->AddItem(nullptr, "");
        first = false;
        AddRows(list, text.get());
      }
      if (list->GetItemCount() > 0)
        list->SetSelection(0, true);
      return;
    }
  }
  // Reached when no record was found or the walk ended without a strict match. The word lists then
  // decide between "valid but undefined" and "not found"; a null block just gives an empty list.
  OpenList(matches.get(), IsValidWord(given.c_str()) ? OnlineDictionaryNMDB::kNoDefinition
                                                       : OnlineDictionaryNMDB::kWordNotFound);
}

void OnlineDictionaryDB::ButtonPressed(int id) {
  switch (id) {
  case kFindButton:
    // Works on a copy, because ShowDefinition replaces the text of the very box this pointer came
    // from.
    if (const char *text = GetEditBoxText(kEditBox))
      ShowDefinition(std::string(text).c_str());
    break;
  case kDoneButton:
    Dispose();
    break;
  case kRecentButton:
    if (OnlineDictionaryMRU *mru = RecentWords())
      if (WordBlock words = mru->GetWords())
        OpenList(words.get(), OnlineDictionaryNMDB::kRecentWords);
    break;
  default:
    break;
  }
}
