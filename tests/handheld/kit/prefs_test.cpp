/*
 * Tests how preference records are stored in and read from the registry: the key's name, a full
 * round trip, absent or partial keys, and the checked load that refuses unfit records.
 * GetAppPreferences has two uses, giving the stored size when called without a buffer and the
 * record's version when called with one. The fixture gives each test its own registry folder, so
 * keys written by one test are not found by the next.
 */
#include "kit_fixture.h"
#include "handheld/kit/kit_prefs.h"
#include "handheld/kit/kit_system.h"

#include <array>
#include <fstream>

namespace {
const uint32_t kCreator = kit::FourCC("ZQD5");
}

class Preferences : public KitTest {};

TEST_F(Preferences, KeyNameEndsWithTheCreatorMostSignificantFirst) {
  WCHAR name[64];
  kit::BuildPrefsRegistryKey(name, kCreator);
  EXPECT_EQ(compat::NarrowOf(name), "Software\\Lundar\\Morva2\\ZQD5");
}

TEST_F(Preferences, RecordRoundTripsThroughTheRegistryFile) {
  std::array<uint8_t, 312> record{};
  // Neighbouring bytes differ, so a shifted or shortened copy would not compare equal.
  for (size_t i = 0; i < record.size(); ++i)
    record[i] = uint8_t(i * 7);
  kit::SetAppPreferences(kCreator, 0, 1, record.data(), uint16_t(record.size()), true);
  compat::ReloadRegistry(); // read back from the file, not from memory
  std::ifstream file(compat::RegistryFilePath());
  std::string text((std::istreambuf_iterator<char>(file)), {});
  EXPECT_NE(text.find("[HKEY_LOCAL_MACHINE\\Software\\Lundar\\Morva2\\ZQD5]"), std::string::npos);

  uint16_t size = 312;
  EXPECT_EQ(kit::GetAppPreferences(kCreator, 0, nullptr, &size), 312) << "no buffer: the stored size";
  std::array<uint8_t, 312> back{};
  EXPECT_EQ(kit::GetAppPreferences(kCreator, 0, back.data(), &size), 1) << "with a buffer: the version";
  EXPECT_EQ(back, record);
  EXPECT_EQ(size, 312);
}

TEST_F(Preferences, MissingAndIncompleteKeys) {
  uint8_t buffer[4] = {9, 9, 9, 9};
  uint16_t size = 4;
  // The nines in the buffer show that a missing key leaves the caller's bytes alone.
  EXPECT_EQ(kit::GetAppPreferences(kit::FourCC("NONE"), 0, buffer, &size), kit::kPrefsMissing);
  EXPECT_EQ(buffer[0], 9);
  HKEY key = nullptr;
  WCHAR name[64];
  RegCreateKeyExW(HKEY_LOCAL_MACHINE, kit::BuildPrefsRegistryKey(name, kit::FourCC("HALF")), 0, nullptr, 0, 0,
                  nullptr, &key, nullptr);
  DWORD version = 1;
  // The version is the key's unnamed value. Writing it alone gives a key that exists but has no
  // record, which must answer 0 and not kPrefsMissing.
  RegSetValueExW(key, nullptr, 0, REG_DWORD, reinterpret_cast<BYTE *>(&version), 4);
  RegCloseKey(key);
  EXPECT_EQ(kit::GetAppPreferences(kit::FourCC("HALF"), 0, buffer, &size), 0) << "a version without \"prefs\"";
  kit::SetAppPreferences(kCreator, 0, 1, buffer, 4, true);
  kit::DeleteAppPreferences(kCreator);
  EXPECT_EQ(kit::GetAppPreferences(kCreator, 0, nullptr, &size), kit::kPrefsMissing);
}

TEST_F(Preferences, CheckedLoadRefusesForeignSizesVersionsAndBadFields) {
  std::array<uint8_t, 8> stored{1, 2, 3, 4, 5, 6, 7, 8};
  auto fieldsOk = [](std::span<const uint8_t> r) { return r[0] == 1; };
  // Each refused row differs from the accepted one in a single point, so its refusal has one
  // possible cause.
  struct Case {
    const char *what;
    uint16_t storedSize;
    int16_t storedVersion;
    uint8_t firstByte;
    bool accepted;
  } cases[] = {{"sound record", 8, 1, 1, true},
               {"shorter record", 6, 1, 1, false},
               {"other version", 8, 2, 1, false},
               {"field out of range", 8, 1, 0xFF, false}};
  for (const Case &c : cases) {
    // All rows share the stored array, so its first byte is set anew for each.
    stored[0] = c.firstByte;
    kit::SetAppPreferences(kCreator, 0, c.storedVersion, stored.data(), c.storedSize, true);
    std::array<uint8_t, 8> record{};
    record.fill(0xAA);
    EXPECT_EQ(kit::LoadCheckedPreferences(kCreator, 1, record, fieldsOk), c.accepted) << c.what;
    // Byte 1 is looked at because it is 2 in every stored record, while byte 0 changes with the
    // row.
    EXPECT_EQ(record[1], c.accepted ? 2 : 0xAA) << c.what << ": a refused record leaves the defaults";
  }
}
