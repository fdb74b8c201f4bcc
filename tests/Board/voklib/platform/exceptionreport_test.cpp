/*
 * Checks the crash report in two ways: by a child process that really faults, and by exception
 * records filled in by hand. The fixture makes a temporary folder, names a Test.exe in it as the
 * running module and installs the report's exception filter, so the report lands in that folder as
 * errorlog.txt. The child also saves its own memory map there before it dies, and the parent
 * compares that map with the module list in the report. Since a run writes a single report, the
 * fixture resets that state before each test.
 */
#include "platform/WinOS/ExceptionReport.h"
#include "win32/files.h"
#include "win32/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {
class CrashReportTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The clock's tick count goes into the name, so that tests run one after another do not share
    // a folder or find an old errorlog.txt.
    folder = fs::temp_directory_path() /
             ("vok-crash-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(folder);
    // Comes before the module name is set, because that name is a Windows path and the drive table
    // says which drive stands for the root.
    compat::SetDriveTable({{'Z', "/", DRIVE_FIXED}});
    compat::SetModuleFileName(compat::WindowsPath((folder / "Test.exe").string()));
    // The filter that was in place is kept, so that TearDown can put it back and later tests do
    // not write reports.
    previous = SetUnhandledExceptionFilter(ReportUnhandledException);
    ResetExceptionReport();
  }
  void TearDown() override {
    SetUnhandledExceptionFilter(previous);
    compat::SetModuleFileName("");
    compat::SetDriveTable({});
    fs::remove_all(folder);
  }
  // Binary mode keeps the \r\n pairs that the tests look for. If no report was written the stream
  // fails to open and the result is an empty string.
  std::string Report() {
    std::ifstream in(folder / "errorlog.txt", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  fs::path folder;
  LPTOP_LEVEL_EXCEPTION_FILTER previous = nullptr;
};

// A real fault, not one the undefined-behaviour checks catch first.
[[noreturn]] __attribute__((no_sanitize("undefined"))) void FaultAfterSavingMaps(const fs::path &maps) {
  {
    // The map has to be complete on disk before the fault, as a killed process flushes nothing.
    // The output stream is a temporary, so it is closed at the end of its statement.
    std::ifstream in("/proc/self/maps");
    std::ofstream(maps) << in.rdbuf();
  }
  // Pointing at volatile keeps the compiler from dropping the write. Should it not fault, abort
  // ends the child with another signal and the test fails.
  volatile int *nowhere = nullptr;
  *nowhere = 1;
  std::abort();
}

// The ELF files mapped from their start, by base, as the kernel lists them.
std::set<std::pair<std::string, uintptr_t>> ElfModules(const std::string &maps) {
  std::set<std::pair<std::string, uintptr_t>> modules;
  std::istringstream in(maps);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string range, perms, offset, device, inode, path;
    fields >> range >> perms >> offset >> device >> inode >> path;
    char magic[4] = {};
    // Skips later segments of a file (offset not zero), anonymous memory (no path) and entries
    // such as [heap], then files without the ELF mark. The literal is split because E is a hex
    // digit and would otherwise be read as part of the \x escape.
    if (std::stoull(offset, nullptr, 16) != 0 || path.empty() || path[0] != '/' ||
        !std::ifstream(path, std::ios::binary).read(magic, 4) || std::string(magic, 4) != "\x7f" "ELF")
      continue;
    // The base is the part before the dash: 7f00a000-7f00b000 gives 0x7f00a000.
    modules.emplace(path, std::stoull(range.substr(0, range.find('-')), nullptr, 16));
  }
  return modules;
}

TEST_F(CrashReportTest, AFaultingChildReportsItsModules) {
  fs::path maps = folder / "maps.txt";
  EXPECT_EXIT(FaultAfterSavingMaps(maps), ::testing::KilledBySignal(SIGSEGV), "");
  std::string report = Report();
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // report begins with the text.
  EXPECT_EQ(report.rfind("\r\n\r\n\r\n\r\nTest caused an Access Violation in module ", 0), 0u) << report;
  EXPECT_NE(report.find("Exception handler called in main thread.\r\n"), std::string::npos);
  EXPECT_NE(report.find("Write to location 00000000 caused an access violation.\r\n"), std::string::npos);
  EXPECT_NE(report.find("processor(s), type "), std::string::npos);
  EXPECT_NE(report.find("\r\nRegisters:\r\nRAX="), std::string::npos);
  EXPECT_NE(report.find("\r\nStack dump:\r\n"), std::string::npos);
  size_t list = report.find("\tModule list: names, addresses, sizes, time stamps and file times:\r\n");
  ASSERT_NE(list, std::string::npos);
  std::set<std::pair<std::string, uintptr_t>> listed;
  std::istringstream lines(report.substr(list));
  std::string line;
  // Drops the heading. From here to the end of the report, each line must be a module, or the
  // assertion in the loop stops the test.
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    size_t at = line.find(", loaded at 0x");
    ASSERT_NE(at, std::string::npos) << line;
    // The text searched for is 14 characters long, so the number starts at at + 14. The conversion
    // stops at the first character that is not a hex digit.
    listed.emplace(line.substr(0, at), std::stoull(line.substr(at + 14), nullptr, 16));
    EXPECT_NE(line.find(" - file date is "), std::string::npos) << line;
  }
  std::ifstream in(maps);
  std::string mapsText((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(listed, ElfModules(mapsText));
  // Two empty sets would be equal too, so the comparison alone would not prove that a module was
  // listed.
  EXPECT_FALSE(listed.empty());
}

TEST_F(CrashReportTest, UnreadableCodeAndNoModuleAndOneReportARun) {
  EXCEPTION_RECORD record{};
  record.ExceptionCode = EXCEPTION_INT_DIVIDE_BY_ZERO;
  CONTEXT context{};
  uint32_t stackWords[4] = {0x11111111, 0x22222222, 0x33333333, 0x44444444};
  context.Rip = 0x10; // in no module, unreadable
  // The stack pointer is aimed at a local array, so the stack dump has known words to show.
  context.Rsp = reinterpret_cast<uintptr_t>(stackWords);
  EXCEPTION_POINTERS info{&record, &context};
  EXPECT_EQ(WriteExceptionReport(&info, "main thread"), EXCEPTION_CONTINUE_SEARCH);
  std::string first = Report();
  EXPECT_NE(first.find("Test caused an Integer Divide by Zero in module Unknown at 0000:00000010.\r\n"),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("Bytes at CS:EIP:\r\n?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? ?? \r\n"), std::string::npos);
  EXPECT_NE(first.find(": 11111111 22222222 33333333 44444444"), std::string::npos);
  EXPECT_EQ(first.find("access violation"), std::string::npos);
  WriteExceptionReport(&info, "main thread");
  EXPECT_EQ(Report(), first); // a second fault writes nothing
}

TEST(CrashReport, DescriptionsTimesAndNames) {
  EXPECT_STREQ(DescribeException(0xC0000005), "an Access Violation");
  EXPECT_STREQ(DescribeException(0xE06D7363), "a Microsoft C++ Exception");
  EXPECT_STREQ(DescribeException(0x12345678), "Unknown exception type");
  EXPECT_STREQ(FileNameOfPath("C:\\Program\\Gamehall.exe"), "Gamehall.exe");
  EXPECT_STREQ(FileNameOfPath("plain"), "plain");
  char text[64];
  // The function turns the time into local time, so the offset is taken off beforehand and the
  // text is the same in any time zone. The odd second 01 is expected as 00.
  int64_t offset = compat::GetCrashFacts().localOffsetSeconds;
  FormatFileTime(text, sizeof text, 951782461 - offset); // 2000-02-29 00:01:01 local
  EXPECT_STREQ(text, "2/29/2000 00:01:00");
}
} // namespace
