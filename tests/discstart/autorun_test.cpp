// The description file read at once answers every key as the profile reader answers it
// from the same file: names without regard to case, blanks, quotes, comments, lines
// before any section, repeated sections and keys, carriage returns and zero bytes.
#include "discstart/autorun.h"
#include "platform/VIniFile.h"
#include "tests/testshell/headless.h"
#include "win32/files.h"
#include "win32/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {
const char kFile[] = "C:\\autorun.inf";

class AutorunReader : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = NewTemporaryTestFolder("vok-autorun-");
    compat::SetDriveTable({{'C', root_.string(), DRIVE_FIXED}});
  }
  void TearDown() override {
    autorun::ForgetKeptSections();
    ClearHeadlessEnvironment(root_);
  }
  void Write(const std::string &text) {
    std::ofstream(root_ / "autorun.inf", std::ios::binary | std::ios::trunc) << text;
    autorun::ForgetKeptSections(); // the file clock may not have moved on since the last write
  }
  std::filesystem::path root_;
};

// The profile reader's answer; nothing for a missing key.
std::optional<std::string> ProfileValue(const char *section, const char *key) {
  char buffer[2048];
  GetPrivateProfileStringA(section, key, "\x01", buffer, sizeof buffer, kFile);
  return std::string(buffer) == "\x01" ? std::nullopt : std::optional<std::string>(buffer);
}

TEST_F(AutorunReader, AnswersEveryKeyAsTheProfileReaderDoes) {
  using namespace std::string_literals;
  Write("Title=before any section\n"
        "[Lundar]\n"
        "Title = \"Quoted Title\"\n"
        "title=the second of equal keys\n"
        " GlobalClick =\t12\t\n"
        "Empty=\n"
        "; Comment=1\n"
        "NoEquals\n"
        "Text='one quote\n"
        "Pair='single'\n"
        "Equals=a=b\n"
        "Crlf=x\r\n"
        "[lundar]\n"
        "Extra=in the repeated section\n"
        "[Screen Initial\n"
        "Object1=screen\n"
        "[  Screen Other  ]\n"
        "Title=Other\r\r\n"
        "ab\0cd=hidden\n"
        "Zero=before\0after\n"
        "[Screen Initial]\n"
        "Object2=in the repeated section\n"s);
  const char *const lookups[][2] = {
      {"Lundar", "Title"},        {"LUNDAR", "TITLE"},          {"Lundar", "GlobalClick"},
      {"Lundar", "Empty"},        {"Lundar", "Comment"},        {"Lundar", "; Comment"},
      {"Lundar", "NoEquals"},     {"Lundar", "Text"},           {"Lundar", "Pair"},
      {"Lundar", "Equals"},       {"Lundar", "Crlf"},           {"Lundar", "Extra"},
      {"Screen Initial", "Object1"}, {"Screen Initial", "Object2"}, {"Screen Other", "Title"},
      {"screen other", "ab"},     {"Screen Other", "cd"},       {"Screen Other", "Zero"},
      {"Missing", "Title"},       {"Lundar", "Missing"},
  };
  for (const auto &[section, key] : lookups) {
    const std::optional<std::string> expected = ProfileValue(section, key);
    autorun::Section read(kFile, section);
    for (int time = 0; time < 2; ++time) { // a key asked again answers the same
      EXPECT_EQ(read.Text(key, 2048), expected.value_or("")) << section << ", " << key;
      EXPECT_EQ(read.Int(key, -7), expected ? VIniFile::ParseInt(expected->c_str()) : -7) << section << ", " << key;
    }
  }
}
// A number of 2^31 or more in the description file stops at the top, a 1 MB run of 9s too.
TEST_F(AutorunReader, HugeNumbersStopAtTheTop) {
  Write("[Lundar]\nBig=2147483648\nHuge=" + std::string(1 << 20, '9') + "\nLow=-2147483649\nTop=2147483647\n");
  autorun::Section read(kFile, "Lundar");
  EXPECT_EQ(read.Int("Big", 0), 2147483647);
  EXPECT_EQ(read.Int("Huge", 0), 2147483647);
  EXPECT_EQ(read.Int("Low", 0), -2147483647 - 1);
  EXPECT_EQ(read.Int("Top", 0), 2147483647);
}
} // namespace
