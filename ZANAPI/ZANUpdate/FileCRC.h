// The CRC-32 of an update file (polynomial 0x04C11DB7, most significant bit first, no
// final exclusive-or), stoppable between two reads through a flag.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>

namespace ZANUpdate {
constexpr uint32_t kCRCInitialValue = 0xFFFFFFFFu;
constexpr uint32_t kCRCReadSize = 32768;

void BuildCRCTable();
uint32_t CRCTableEntry(uint8_t index);
uint32_t UpdateCRC(uint32_t crc, const uint8_t *buffer, int32_t length);
// 0 for a missing name, an unreadable or short file, and an abort.
uint32_t ComputeFileCRC(const std::string &fileName, const std::atomic<bool> *abort, uint32_t initial);
} // namespace ZANUpdate
