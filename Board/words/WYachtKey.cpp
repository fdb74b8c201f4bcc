/*
 * Counts the turn's words in five length groups and draws the counts with small number views.
 * CountWord redraws through Refresh, while SetStarter and ResetCounts only change the values,
 * which show at the next Refresh. The views are made on the first Refresh, so until then their
 * pointers are null.
 */
#include "words/WYachtKey.h"
#include "voklib/vokview.h"

#include <initializer_list>

namespace {
// Returns a hidden view that the key owns and deletes in its destructor.
vokView *KeyView(int view, int x, int y) {
  auto *v = new vokView;
  v->Init(view, x, y, 20, -1);
  v->Attach();
  v->Hide();
  return v;
}
} // namespace

WYachtKey::WYachtKey() {
  Init(12018, 0, 0, 15, -1);
  Attach();
  Hide();
}

WYachtKey::~WYachtKey() {
  for (int i = 0; i < 5; ++i) {
    delete labels_[i];
    delete counts_[i];
    delete units_[i];
  }
  delete starterLabel_;
  delete starterLetter_;
  delete starterCount_[0];
  delete starterCount_[1];
}

void WYachtKey::SetStarter(char letter, int16_t count) {
  // Anything but a capital becomes 'A', which keeps the cel taken from the letter in 0 to 25.
  starter_ = letter >= 'A' && letter <= 'Z' ? letter : 'A';
  starterCount_n = count < 0 ? 0 : count;
}

void WYachtKey::CountWord(int16_t length) {
  if (length < 3)
    return;
  // Length 3 goes to group 0, 6 to group 3, and 7 or 9 to group 4.
  ++m_lengthCounts[length >= 7 ? 4 : length - 3];
  Refresh();
}

void WYachtKey::ResetCounts() {
  for (int16_t &c : m_lengthCounts)
    c = 0;
  starterCount_n = 0;
  starter_ = 'A';
}

// A count below 10 in the tens view at x; from 10 on tens at x and units at unitsX.
void WYachtKey::Number(vokView *tens, vokView *units, int value, int x, int unitsX, int y) {
  // There is room for two digits: 123 shows as 99 and a negative value as 0, while 47 uses cels 4
  // and 7.
  value = value < 0 ? 0 : value > 99 ? 99 : value;
  if (value < 10) {
    tens->SetPosition(x, y);
    tens->SetCel(value);
    tens->Show();
    units->Hide();
    return;
  }
  tens->SetPosition(x, y);
  tens->SetCel(value / 10);
  tens->Show();
  units->SetPosition(unitsX, y);
  units->SetCel(value % 10);
  units->Show();
}

void WYachtKey::Refresh() {
  // The starter label stands for the whole set: if it exists, the other views do too.
  if (!starterLabel_) {
    for (int i = 0; i < 5; ++i) {
      labels_[i] = KeyView(12016, 530, 141 + 22 * i);
      labels_[i]->SetCel(i < 4 ? i + 2 : 10);
      counts_[i] = KeyView(12017, 613, 141 + 22 * i);
      units_[i] = KeyView(12017, 618, 141 + 22 * i);
    }
    starterLabel_ = KeyView(12027, 539, 250);
    starterLetter_ = KeyView(12028, 553, 267);
    starterCount_[0] = KeyView(12017, 590, 267);
    starterCount_[1] = KeyView(12017, 601, 267);
  }
  Show();
  for (int i = 0; i < 5; ++i) {
    labels_[i]->Show();
    // A single digit sits at 613; from 10 on the tens move left to 608 to make room for the units
    // at 618.
    Number(counts_[i], units_[i], m_lengthCounts[i], m_lengthCounts[i] < 10 ? 613 : 608, 618, 141 + 22 * i);
  }
  starterLabel_->Show();
  // With no starter the letter and its digits are hidden, but the label stays.
  if (starterCount_n > 0) {
    starterLetter_->SetCel(starter_ - 'A');
    starterLetter_->Show();
    Number(starterCount_[0], starterCount_[1], starterCount_n, 590, 601, 267);
  } else {
    starterLetter_->Hide();
    starterCount_[0]->Hide();
    starterCount_[1]->Hide();
  }
}

void WYachtKey::HideAll() {
  Hide();
  for (int i = 0; i < 5; ++i)
    for (vokView *v : {labels_[i], counts_[i], units_[i]})
      if (v)
        v->Hide();
  for (vokView *v : {starterLabel_, starterLetter_, starterCount_[0], starterCount_[1]})
    if (v)
      v->Hide();
}
