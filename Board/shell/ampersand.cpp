/*
 * Splits two names joined by an ampersand over two controls, or over two lines of one. The
 * ampersand stays behind the first name when that fits on a line and otherwise moves in front of
 * the second. The control itself does the measuring, so a trial text is set first.
 */
#include "shell/Shell.h"
#include "voklib/voktext.h"

#include <string>

namespace {
// Whether the text shows on one line of the control without being cut.
bool FitsOnOneLine(vokText &control, const std::string &text) {
  control.SetText(text.c_str());
  return control.GetSingleLineWidth() < control.GetTextWidth();
}
} // namespace

void Shell::BuildAmpersandNames(const char *first, const char *second, vokText *firstText, vokText *secondText) {
  if (!firstText || !secondText)
    return;
  std::string one = first ? first : "", two = second ? second : "";
  std::string ampersand = GetString("SID_GENERIC_AMPERSAND");
  // On a fit the trial text is already the first control's final text, so only the second is set.
  if (FitsOnOneLine(*firstText, one + " " + ampersand)) {
    secondText->SetText(two.c_str());
    return;
  }
  firstText->SetText(one.c_str());
  secondText->SetText((ampersand + " " + two).c_str());
}

void Shell::BuildAmpersandLines(const char *first, const char *second, vokText *text) {
  if (!text)
    return;
  std::string one = first ? first : "", two = second ? second : "";
  std::string ampersand = GetString("SID_GENERIC_AMPERSAND");
  std::string lines = FitsOnOneLine(*text, one + " " + ampersand) ? one + " " + ampersand + "\n" + two
                                                                  : one + "\n" + ampersand + " " + two;
  text->SetText(lines.c_str());
}

void Shell::FillCountsRecord(int32_t *record, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f,
                             int32_t g) {
  if (!record)
    return;
  const int32_t numbers[] = {a, b, c, d, e, f, g};
  // Place 3 is skipped and keeps its old value; the record needs room for eight numbers.
  const int kPlaces[] = {0, 1, 2, 4, 5, 6, 7};
  for (int i = 0; i < 7; ++i)
    record[kPlaces[i]] = numbers[i];
}
