// "Look Up Word In Dictionary": an entry field, Find, Recent Words and the definition list.
// A word without a definition opens the list dialog with its closest words. Modal; the
// shell deletes it at the end of the frame in which Done disposes it.
#pragma once
#include "dictionary/OnlineDictionary.h"
#include "voklib/vokdialogbox.h"

#include <cstdint>

class OnlineDictionaryDB : public vokDialogBox {
public:
  static const int kEditBox = 100, kFindButton = 101, kDoneButton = 102, kRecentButton = 103, kDefinitionList = 106;

  // The definitions file; the default is the program's own.
  explicit OnlineDictionaryDB(const char *definitionsPath = ".\\data\\dictol.dat");
  ~OnlineDictionaryDB() override;

  void CreateControls() override;
  void Run(); // shows the dialog when show on run is set
  void LookUpWord(const char *word);
  void ShowRecentWords(const char *words); // a block of 21-byte slots
  void ShowDefinition(const char *word);
  void ButtonPressed(int id) override;

  void SetShowOnRun(bool show) { showOnRun_ = show; }
  bool GetShowOnRun() const { return showOnRun_; }
  OnlineDictionary &GetReader() { return reader_; }

private:
  void OpenList(const char *words, int kind);

  OnlineDictionary reader_;
  uint8_t showOnRun_ = 1;
  bool built_ = false;
};
