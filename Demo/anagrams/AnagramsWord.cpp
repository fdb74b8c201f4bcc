/*
 * Draws rows of up to six letters, each built from a tile view and a glyph view above it. A word
 * holds the text and kind, and its Show passes the kind to each letter in use, whose Update then
 * picks the views. Changing text or kind mostly alters data alone, so a Show has to follow.
 * CreateLetters must come before SetText, because letters are handed only to views that already
 * exist.
 */
#include "Demo/anagrams/AnagramsWord.h"
#include "platform/sysfuncs.h"

#include <cstring>

namespace {
constexpr int kTileView = 11001, kGlyphView = 11002, kBlankView = 11003, kEntryGlyphView = 11004;
// The blank lies lowest, then the tile, then the glyph, so a letter covers the blank in its place.
constexpr int kLetterPriority = 50, kGlyphPriority = 55, kBlankPriority = 48;

// 'a' gives 0 and 'c' gives 2. Anything else, a cleared letter included, also gives 0 and would
// look like an 'a', so unused places must be hidden.
int GlyphCel(char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' : 0; }
} // namespace

AnagramsLetter::AnagramsLetter() = default;

AnagramsLetter::~AnagramsLetter() {
  if (glyph_) {
    glyph_->Hide();
    delete glyph_;
  }
  Hide();
}

// In the entry row the tile is neither shown nor hidden: it stays hidden as CreateLetters left it,
// and only the glyph appears. For a Hidden word the glyph view draws the blank.
void AnagramsLetter::Update() {
  if (!glyph_) {
    glyph_ = new vokView;
    // The glyph takes its place from the letter here, once, so the letter must be positioned
    // before its first Update.
    glyph_->Init(kGlyphView, GetX(), GetY(), kGlyphPriority, -1);
    glyph_->Attach();
  }
  switch (state_) {
  case LettersRow:
    tileCel_ = 3;
    [[fallthrough]];
  case Found:
    SetView(kTileView), SetCel(tileCel_);
    glyph_->SetView(kGlyphView), glyph_->SetCel(GlyphCel(letter_));
    break;
  case EntryRow:
    glyph_->SetView(kEntryGlyphView), glyph_->SetCel(GlyphCel(letter_));
    break;
  case Hidden:
    glyph_->SetView(kBlankView), glyph_->SetCel(0);
    break;
  case Revealed:
    tileCel_ = 4;
    SetView(kTileView), SetCel(4);
    glyph_->SetView(kGlyphView), glyph_->SetCel(GlyphCel(letter_));
    break;
  default:
    break;
  }
  if (state_ == Hidden)
    vokView::Hide();
  else if (state_ != EntryRow)
    vokView::Show();
  // While a found tile is still turning, its letter stays out of sight until cel 3.
  if (state_ == Found && tileCel_ != 3)
    glyph_->Hide();
  else
    glyph_->Show();
}

void AnagramsLetter::HideAll() {
  if (glyph_)
    glyph_->Hide();
  vokView::Hide();
}

AnagramsWord::~AnagramsWord() { DeleteLetters(); }

// Rows of the panel use fixed places: the letters row runs from x 54 to 149 at y 38. Other words
// start at x_, y_, so SetPosition must come first.
void AnagramsWord::CreateLetters() {
  int baseX = x_, baseY = y_, dx = 0, dy = 0, spacing = 18;
  switch (kind_) {
  case LettersRow:
    baseX = kPanelX, baseY = kPanelY, dx = 14, dy = 20, spacing = 19;
    break;
  case EntryRow:
    baseX = kPanelX, baseY = kPanelY, dx = 19, dy = 45, spacing = 17;
    break;
  case Hidden:
  case Found:
  case Revealed:
    break;
  default:
    ReportAssert("false", "Demo/anadisp", 1937);
    return;
  }
  // All six places are made whatever the length, so the text can change later without new views.
  for (int i = 0; i < 6; ++i) {
    const int x = baseX + dx + spacing * i, y = baseY + dy;
    if (!letters_[i]) {
      letters_[i] = new AnagramsLetter;
      letters_[i]->Init(kind_ == Hidden ? kBlankView : kTileView, x, y, kLetterPriority, -1);
      letters_[i]->Attach();
      letters_[i]->Hide();
    }
    letters_[i]->SetPosition(x, y);
    letters_[i]->SetState(kind_);
    if (kind_ == Hidden && !blanks_[i]) {
      blanks_[i] = new vokView;
      blanks_[i]->Init(kBlankView, x, y, kBlankPriority, -1);
      blanks_[i]->Attach();
      blanks_[i]->Hide();
    }
  }
}

void AnagramsWord::DeleteLetters() {
  for (int i = 0; i < 6; ++i) {
    if (letters_[i])
      letters_[i]->HideAll();
    delete letters_[i];
    letters_[i] = nullptr;
    if (blanks_[i])
      blanks_[i]->Hide();
    delete blanks_[i];
    blanks_[i] = nullptr;
  }
}

void AnagramsWord::SetText(const char *text, int16_t kind) {
  if (text) {
    std::memset(text_, 0, sizeof text_);
    // At most six characters are copied into ten zeroed bytes, so the text stays terminated.
    std::strncpy(text_, text, 6);
    length_ = static_cast<int16_t>(std::strlen(text_));
    for (int i = 0; i < 6; ++i)
      if (letters_[i])
        letters_[i]->SetLetter(i < length_ ? text_[i] : 0);
  }
  // Only the change to Found starts the turn; setting Found again leaves the tiles as they are.
  if (kind == Found && kind_ != Found)
    SetTileCel(0);
  kind_ = kind;
}

void AnagramsWord::SetLetterAt(int index, char letter) {
  if (index >= 0 && index < 6 && letters_[index])
    letters_[index]->SetLetter(letter);
}

bool AnagramsWord::AddLetter(char letter) {
  if (kind_ != EntryRow || length_ >= 6)
    return false;
  text_[length_] = letter;
  text_[length_ + 1] = 0;
  SetLetterAt(length_, letter);
  ++length_;
  return true;
}

// Hides the removed letter at once, so no Show is needed for it.
char AnagramsWord::RemoveLastLetter() {
  if (kind_ != EntryRow || length_ == 0)
    return 0;
  const char letter = text_[--length_];
  text_[length_] = 0;
  if (letters_[length_]) {
    letters_[length_]->HideAll();
    letters_[length_]->SetLetter(0);
  }
  return letter;
}

void AnagramsWord::Clear() {
  for (AnagramsLetter *letter : letters_)
    if (letter)
      letter->SetLetter(0);
  std::memset(text_, 0, sizeof text_);
  length_ = 0;
}

void AnagramsWord::Show() {
  for (int i = 0; i < 6; ++i) {
    if (i < length_) {
      if (letters_[i]) {
        letters_[i]->SetState(kind_);
        letters_[i]->Update();
      }
      if (blanks_[i])
        blanks_[i]->Show();
    } else {
      if (blanks_[i])
        blanks_[i]->Hide();
      if (letters_[i])
        letters_[i]->HideAll();
    }
  }
}

void AnagramsWord::Hide() {
  for (int i = 0; i < 6; ++i) {
    if (letters_[i])
      letters_[i]->HideAll();
    if (blanks_[i])
      blanks_[i]->Hide();
  }
}

void AnagramsWord::SetTileCel(int16_t cel) {
  for (AnagramsLetter *letter : letters_)
    if (letter)
      letter->SetTileCel(cel);
}

// One letter speaks for the row because SetTileCel sets them all alike. The -1 tells the script
// there is no turn to play.
int16_t AnagramsWord::GetTileCel() const {
  return kind_ == Found && letters_[0] ? letters_[0]->GetTileCel() : static_cast<int16_t>(-1);
}
