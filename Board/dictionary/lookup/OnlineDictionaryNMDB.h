// The list dialog of the look-up: the closest matches of a word without a definition
// (kind 0 "Word Not Found", kind 1 "No Definition Available") or the recent words (kind 2).
// OK looks the selected word up in the owner.
#pragma once
#include "voklib/vokdialogbox.h"

class OnlineDictionaryDB;

class OnlineDictionaryNMDB : public vokDialogBox {
public:
  static const int kOkButton = 104, kCancelButton = 105, kWordList = 107;
  static const int kWordNotFound = 0, kNoDefinition = 1, kRecentWords = 2;

  explicit OnlineDictionaryNMDB(OnlineDictionaryDB *owner);
  ~OnlineDictionaryNMDB() override;
  void Setup(const char *words, int kind); // a block of 21-byte slots (null: none)
  void ButtonPressed(int id) override;
  OnlineDictionaryDB *GetOwner() const { return owner_; }
  void ForgetOwner() { owner_ = nullptr; }

private:
  OnlineDictionaryDB *owner_;
};
