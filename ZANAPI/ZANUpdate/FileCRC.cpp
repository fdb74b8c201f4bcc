#include "ZANAPI/ZANUpdate/FileCRC.h"
#include "win32/fileio.h"

#include <mutex>

namespace ZANUpdate {
namespace {
constexpr uint32_t kPolynomial = 0x04C11DB7u;
uint32_t table[256];
std::once_flag tableBuilt;

void FillTable() {
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t entry = i << 24;
    for (int bit = 0; bit < 8; ++bit)
      entry = entry & 0x80000000u ? (entry << 1) ^ kPolynomial : entry << 1;
    table[i] = entry;
  }
}
} // namespace

// Built once even when two threads check at the same time.
void BuildCRCTable() { std::call_once(tableBuilt, FillTable); }

uint32_t CRCTableEntry(uint8_t index) {
  BuildCRCTable();
  return table[index];
}

uint32_t UpdateCRC(uint32_t crc, const uint8_t *buffer, int32_t length) {
  for (int32_t i = 0; i < length; ++i)
    crc = (crc << 8) ^ table[(crc >> 24) ^ buffer[i]];
  return crc;
}

uint32_t ComputeFileCRC(const std::string &fileName, const std::atomic<bool> *abort, uint32_t initial) {
  BuildCRCTable();
  if (fileName.empty())
    return 0;
  HANDLE file = CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return 0;
  DWORD high = 0;
  uint64_t size = GetFileSize(file, &high);
  size |= static_cast<uint64_t>(high) << 32;
  uint64_t total = 0;
  uint32_t crc = initial;
  uint8_t buffer[kCRCReadSize];
  bool aborted = false;
  while (!(aborted = abort && abort->load())) {
    DWORD got = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr) || got == 0)
      break;
    total += got;
    crc = UpdateCRC(crc, buffer, static_cast<int32_t>(got));
  }
  CloseHandle(file);
  if (total != size || aborted)
    return 0;
  return crc;
}
} // namespace ZANUpdate
