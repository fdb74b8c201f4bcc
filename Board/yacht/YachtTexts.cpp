/*
 * Looks texts up by key among the product's shell strings and hands the score format to
 * yacht::FormatTotal.
 */
#include "yacht/YachtTexts.h"
#include "yacht/rules/YachtFormat.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"


namespace yachttext {
const char *Text(const char *key) { return GetProductShellString(key); }

std::string FormatTotal(int total) { return yacht::FormatTotal(Text("SID_YACHT_SCORE_FORMAT"), total); }
} // namespace yachttext
