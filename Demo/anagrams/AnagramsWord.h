// The letter tiles and the rows of up to six letters: the scrambled letters, the typed
// entry, and the bar's words to find (blanks, found with their tiles turning, revealed).
#pragma once
#include "Demo/anagrams/rules/AnagramsPuzzle.h"
#include "voklib/vokview.h"

class AnagramsLetter : public vokView {
public:
  AnagramsLetter();
  ~AnagramsLetter() override;
  char GetLetter() const { return letter_; }
  void SetLetter(char letter) { letter_ = letter; }
  void SetState(int16_t kind) { state_ = kind; }
  int16_t GetState() const { return state_; }
  void SetTileCel(int16_t cel) { tileCel_ = cel; }
  int16_t GetTileCel() const { return tileCel_; }
  void Update(); // tile and glyph by the state
  void HideAll();
  vokView *GetGlyph() const { return glyph_; }

private:
  vokView *glyph_ = nullptr;
  char letter_ = 0;
  int16_t state_ = Hidden;
  int16_t tileCel_ = 0;
};

class AnagramsWord : public vokObject {
public:
  static constexpr int kPanelX = 40, kPanelY = 18; // the letters panel the two rows sit in

  explicit AnagramsWord(int16_t kind = Hidden) : kind_(kind) {}
  ~AnagramsWord() override;

  void CreateLetters();
  void DeleteLetters();
  void SetText(const char *text, int16_t kind); // null keeps the text
  const char *GetText() const { return text_; }
  int16_t GetKind() const { return kind_; }
  int GetLength() const { return length_; }
  void SetLetterAt(int index, char letter);
  bool AddLetter(char letter);
  char RemoveLastLetter();
  void Clear();
  void Show();
  void Hide();
  void SetPosition(int x, int y) { x_ = x, y_ = y; }
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  void SetTileCel(int16_t cel);
  int16_t GetTileCel() const;
  AnagramsLetter *GetLetterView(int i) const { return i >= 0 && i < 6 ? letters_[i] : nullptr; }
  vokView *GetBlank(int i) const { return i >= 0 && i < 6 ? blanks_[i] : nullptr; }

private:
  int16_t length_ = 0;
  char text_[10] = {};
  AnagramsLetter *letters_[6] = {};
  vokView *blanks_[6] = {};
  int16_t kind_ = Hidden;
  int32_t x_ = 0, y_ = 0;
};
