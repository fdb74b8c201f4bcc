/*
 * Tests how settings are read and converted, first through a table that stands in for a file, then
 * through ini text held in a resource. The typed getters and writers belong to the base class and
 * go through GetString and WriteString, so the table alone is enough to check the conversions and
 * the exact text written. The resource tests cover the parsing itself: sections, blanks, cut lines
 * and absent data.
 */
#include "platform/VIniFile.h"
#include "platform/ResourceIniFile.h"
#include "platform/resource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace {
// Answers from a table and records the defaults asked with.
class TableIni : public VIniFile {
public:
  void GetString(const char *key, const char *fallback, char *buffer, int size) override {
    // Kept so that a test can see in what form a typed getter passes its default on.
    lastDefault = fallback;
    auto it = values.find(key);
    std::string text = it == values.end() ? fallback : it->second;
    snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
  }
  void WriteString(const char *key, const char *value) override { values[key] = value; }
  std::map<std::string, std::string> values;
  std::string lastDefault;
};
} // namespace

// Only a number counts as true: "-1" does, while "yes" has no digits and reads as 0.
TEST(VIniFile, TypedGettersConvertAsTheyShould) {
  TableIni ini;
  ini.values = {{"Two", "2"}, {"MinusOne", "-1"}, {"Zero", "0"}, {"Empty", ""}, {"Trailing", "12abc"},
                {"Word", "yes"}, {"Spaces", "  +42"}, {"Float", "2.5"}};
  struct Case {
    const char *key;
    bool value;
  } bools[] = {{"Two", true}, {"MinusOne", true}, {"Zero", false}, {"Empty", false}, {"Missing", false}, {"Word", false}};
  for (const auto &c : bools)
    EXPECT_EQ(ini.GetBool(c.key, false), c.value) << c.key;
  EXPECT_EQ(ini.GetInt("Trailing", 0), 12);
  EXPECT_EQ(ini.GetInt("Spaces", 0), 42);
  EXPECT_EQ(ini.GetInt("Missing", -7), -7);
  EXPECT_FLOAT_EQ(ini.GetFloat("Float", 0), 2.5f);
  EXPECT_EQ(ini.GetShort("Missing", -1), -1);
  // The default -1 is asked for as 65535, and cutting that back to 16 signed bits gives -1 again.
  EXPECT_EQ(ini.lastDefault, "65535") << "the short default is asked for as unsigned";
}

TEST(VIniFile, WrittenValuesReadBack) {
  TableIni ini;
  // Written as a subtraction because 2147483648 does not fit a 32-bit int before the minus sign is
  // applied.
  ini.WriteLong("Long", -2147483647 - 1);
  EXPECT_EQ(ini.GetLong("Long", 0), -2147483647 - 1) << "ten-digit negative values are not cut";
  ini.WriteLong("Long", -1000000000);
  EXPECT_EQ(ini.GetLong("Long", 0), -1000000000);
  ini.WriteByte("Byte", 200);
  // A byte is stored as a signed number, 200 - 256 = -56, and reading turns it back into 200.
  EXPECT_EQ(ini.values["Byte"], "-56");
  EXPECT_EQ(ini.GetByte("Byte", 0), 200);
  ini.WriteShort("Short", -2);
  EXPECT_EQ(ini.GetShort("Short", 0), -2);
  ini.WriteBool("Bool", true);
  EXPECT_TRUE(ini.GetBool("Bool", false));
  ini.WriteFloat("Float", 1.25f);
  EXPECT_EQ(ini.values["Float"], "1.250000");
}

// Numbers past the 32-bit range stop at its ends, never wrapping to the other sign.
TEST(VIniFile, HugeNumbersStopAtTheEndsOfTheRange) {
  // 4294967296 is 2 to the 32nd and would wrap to 0, and the million nines would overflow any
  // integer type, so the parser has to stop while it reads the digits.
  const std::pair<std::string, int32_t> cases[] = {
      {"2147483647", 2147483647},         {"2147483648", 2147483647},
      {"4294967296", 2147483647},         {"99999999999999999999", 2147483647},
      {std::string(1 << 20, '9'), 2147483647}, {"+2147483648", 2147483647},
      {"-2147483648", INT32_MIN},         {"-2147483649", INT32_MIN},
      {"-99999999999999999999", INT32_MIN}, {"  -12x", -12},
      {"-", 0},                           {"", 0},
  };
  // The label is cut to 24 characters, or a failure would print the million digits.
  for (const auto &[text, expected] : cases)
    EXPECT_EQ(VIniFile::ParseInt(text.c_str()), expected) << text.substr(0, 24);
}

namespace {
ResourceIniFile *FromText(const std::string &text) {
  return new ResourceIniFile(new Resource(kResINI, 1, text.data(), static_cast<uint32_t>(text.size())));
}

std::string Ask(VIniFile &ini, const char *key, const char *fallback = "-", int size = 64) {
  // The starting text shows when GetString writes nothing at all. A size passed in must not exceed
  // these 300 bytes.
  char buffer[300] = "untouched";
  ini.GetString(key, fallback, buffer, size);
  return buffer;
}
} // namespace

TEST(ResourceIniFile, FindsKeysOfTheSectionOnly) {
  std::unique_ptr<ResourceIniFile> ini(FromText("; comment\r\n[Other]\nfoo=other\n\n\n[ Faces ]\n"
                                                "  foo   = bar \n;foo=commented\n  =blank\nnoequals\n"
                                                "Number=12abc\n[Next]\nlater=1\n"));
  // Case and outer blanks do not matter in section names, so this matches "[ Faces ]". In a value
  // the leading blanks go but a trailing one stays, hence "bar " below.
  ini->SetSection(" faces ");
  struct Case {
    const char *key, *expected;
  } cases[] = {{"Foo", "bar "}, {"FOO", "bar "}, {"fo", "-"}, {"foox", "-"}, {"later", "-"}, {"noequals", "-"}};
  for (const auto &c : cases)
    EXPECT_EQ(Ask(*ini, c.key), c.expected) << c.key;
  EXPECT_EQ(ini->GetInt("number", 0), 12);
  EXPECT_EQ(ini->GetInt("missing", 7), 7);
  // Three bytes hold two characters and the closing null.
  EXPECT_EQ(Ask(*ini, "Foo", "-", 3), "ba") << "cut to the buffer";
  ini->SetSection("next");
  EXPECT_EQ(Ask(*ini, "later"), "1");
  ini->SetSection("absent");
  EXPECT_EQ(Ask(*ini, "later", "fallback", 5), "fall");
}

TEST(ResourceIniFile, EmptyQuestionsAndMissingDataLeaveTheBufferOrGiveTheDefault) {
  std::unique_ptr<ResourceIniFile> ini(FromText("[S]\nk=v\n"));
  // Without a section, or with an empty key, the call returns before writing; a key that is merely
  // missing gives the default, and a null default gives an empty string.
  EXPECT_EQ(Ask(*ini, "k"), "untouched") << "no section yet";
  ini->SetSection("S");
  EXPECT_EQ(Ask(*ini, ""), "untouched");
  EXPECT_EQ(Ask(*ini, "k", nullptr), "v");
  EXPECT_EQ(Ask(*ini, "x", nullptr), "");
  std::unique_ptr<ResourceIniFile> empty(new ResourceIniFile(new Resource(kResINI, 0u, static_cast<const void *>(nullptr), 0u)));
  EXPECT_FALSE(empty->IsLoaded());
  empty->SetSection("S");
  EXPECT_EQ(Ask(*empty, "k", "d"), "d");
  std::unique_ptr<ResourceIniFile> leadingBreak(FromText("\n[S]\nk=v\n"));
  leadingBreak->SetSection("S");
  EXPECT_EQ(Ask(*leadingBreak, "k"), "-") << "a leading line break ends the scan";
}

TEST(ResourceIniFile, LongLinesAreCutAndNothingIsWritten) {
  std::string longValue(400, 'x');
  std::unique_ptr<ResourceIniFile> ini(FromText("[S]\nk=" + longValue + "\nnext=1"));
  ini->SetSection("s");
  // The cut line still holds "k=", which takes two of its characters. The buffer of 300 is large
  // enough that the line limit, not the buffer, does the cutting.
  EXPECT_EQ(Ask(*ini, "k", "-", 300).size(), static_cast<size_t>(ResourceIniFile::kMaxLine - 2));
  // The rest of the long line is skipped and not taken for a new one, and a last line without a
  // line break is still found.
  EXPECT_EQ(Ask(*ini, "next"), "1");
  ini->WriteString("next", "2");
  EXPECT_FALSE(ini->WriteString("next", "2", "S"));
  EXPECT_EQ(Ask(*ini, "next"), "1");
}
