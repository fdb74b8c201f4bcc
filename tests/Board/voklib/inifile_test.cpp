#include "platform/VIniFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {
// Answers from a table and records the defaults asked with.
class TableIni : public VIniFile {
public:
  void GetString(const char *key, const char *fallback, char *buffer, int size) override {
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
  EXPECT_EQ(ini.lastDefault, "65535") << "the short default is asked for as unsigned";
}

TEST(VIniFile, WrittenValuesReadBack) {
  TableIni ini;
  ini.WriteLong("Long", -2147483647 - 1);
  EXPECT_EQ(ini.GetLong("Long", 0), -2147483647 - 1) << "ten-digit negative values are not cut";
  ini.WriteLong("Long", -1000000000);
  EXPECT_EQ(ini.GetLong("Long", 0), -1000000000);
  ini.WriteByte("Byte", 200);
  EXPECT_EQ(ini.values["Byte"], "-56");
  EXPECT_EQ(ini.GetByte("Byte", 0), 200);
  ini.WriteShort("Short", -2);
  EXPECT_EQ(ini.GetShort("Short", 0), -2);
  ini.WriteBool("Bool", true);
  EXPECT_TRUE(ini.GetBool("Bool", false));
  ini.WriteFloat("Float", 1.25f);
  EXPECT_EQ(ini.values["Float"], "1.250000");
}

TEST(VIniFile, HugeNumbersSaturate) {
  EXPECT_EQ(VIniFile::ParseInt("99999999999999999999"), static_cast<int32_t>(0x80000000u));
  EXPECT_EQ(VIniFile::ParseInt("-"), 0);
  EXPECT_EQ(VIniFile::ParseInt(""), 0);
}
