// The update file checksum: published check values, the table, chunk edges and large files
// against crcmod's "crc-32-mpeg", and stopping.
#include "UpdaterTestUtil.h"
#include "ZANAPI/ZANUpdate/FileCRC.h"

#include <cstdlib>
#include <random>

using namespace ZANUpdate;
using namespace zanapi_test;

namespace {
// CrcOf writes the bytes to f.bin and checksums that file through its Windows path. The file stays
// behind afterwards, so Reference can hand the very same bytes to crcmod.
class CRCTest : public UpdaterFixture {
protected:
  uint32_t CrcOf(const std::string &bytes, const std::atomic<bool> *abort = nullptr) {
    WriteFile(C("f.bin"), bytes);
    return ComputeFileCRC("C:\\f.bin", abort, kCRCInitialValue);
  }
  // crcmod's value for a host file.
  uint32_t Reference(const std::string &path) {
    std::string out = RunTool(dir, "/usr/bin/python3 -c \"import crcmod.predefined,sys; "
                                   "f=crcmod.predefined.mkPredefinedCrcFun('crc-32-mpeg'); "
                                   "print(f(open(sys.argv[1],'rb').read()))\" '" + path + "'");
    // Without this check empty output would turn into 0 below and look like a plain checksum
    // mismatch.
    EXPECT_FALSE(out.empty()) << "python3-crcmod is missing";
    return static_cast<uint32_t>(std::strtoul(out.c_str(), nullptr, 10));
  }
};
} // namespace

TEST_F(CRCTest, PublishedValuesAndTheTable) {
  struct Case {
    std::string bytes;
    // The empty file gives the start value with no final inversion, which keeps it apart from the
    // 0 of a failure.
    uint32_t crc;
  } cases[] = {{"123456789", 0x0376E6E7u}, {"abc", 0x9B73448Cu}, {"", 0xFFFFFFFFu}};
  for (const Case &c : cases)
    EXPECT_EQ(CrcOf(c.bytes), c.crc) << c.bytes;
  EXPECT_EQ(CRCTableEntry(1), 0x04C11DB7u);
  EXPECT_EQ(CRCTableEntry(255), 0xB1F740B4u);
  // With length 0 the null pointer is not read and the running value comes back unchanged.
  EXPECT_EQ(UpdateCRC(1234, nullptr, 0), 1234u);
}

TEST_F(CRCTest, RandomFilesAgreeWithCrcmod) {
  // The fixed seed makes a failing run repeat with the same bytes.
  std::mt19937 random(47);
  for (size_t size : {size_t(0), size_t(1), size_t(32767), size_t(32768), size_t(32769), size_t(3 * 1024 * 1024 + 5)}) {
    std::string bytes(size, '\0');
    for (char &b : bytes)
      b = static_cast<char>(random());
    uint32_t ours = CrcOf(bytes);
    EXPECT_EQ(ours, Reference(C("f.bin"))) << size;
  }
}

TEST_F(CRCTest, FailuresAndAStopGiveZero) {
  std::atomic<bool> stop{true};
  EXPECT_EQ(CrcOf("123456789", &stop), 0u);
  // A set flag wins even with no bytes to read: 0, not 0xFFFFFFFF.
  EXPECT_EQ(CrcOf("", &stop), 0u);
  EXPECT_EQ(ComputeFileCRC("", nullptr, kCRCInitialValue), 0u);
  EXPECT_EQ(ComputeFileCRC("C:\\missing.bin", nullptr, kCRCInitialValue), 0u);
}
