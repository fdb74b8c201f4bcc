#include "ZANAPI/DERReader.h"
#include "TestUtil.h"

#include <gtest/gtest.h>

using namespace ZANAPI;
using zanapi_test::NumberHex;
using zanapi_test::Unhex;

namespace {

struct IntegerCase {
  const char *der;   // hex
  bool ok;
  const char *value; // hex, when ok
};

const IntegerCase kIntegers[] = {
    {"020105", true, "5"},
    {"02020080", true, "80"},       // a leading zero byte counts toward the length
    {"0203000001", true, "1"},
    {"0200", true, "0"},
    {"02810105", true, "5"},        // long form with one length byte
    {"0282000105", true, "5"},      // long form with two
    {"02800105", true, "5"},        // 0x80 reads one length byte like 0x81
    {"0283000001" "05", false, ""}, // three length bytes are not taken
    {"0202ff", false, ""},          // content past the end
    {"02", false, ""},              // length past the end
    {"030105", false, ""},          // not an INTEGER
};

} // namespace

TEST(DERReader, ReadsIntegersInEveryAcceptedLengthForm) {
  for (const IntegerCase &c : kIntegers) {
    std::string der = Unhex(c.der);
    DERReader reader(der.data(), der.size());
    BigInteger value;
    EXPECT_EQ(reader.ReadInteger(value), c.ok) << c.der;
    if (c.ok) {
      EXPECT_EQ(NumberHex(value), c.value) << c.der;
    }
  }
}

TEST(DERReader, SequenceHeaders) {
  for (const char *header : {"3003", "308103", "30820003", "3103"}) { // another tag is consumed too
    std::string der = Unhex(std::string(header) + "020107");
    DERReader reader(der.data(), der.size());
    BigInteger value;
    ASSERT_TRUE(reader.ReadSequenceHeader()) << header;
    ASSERT_TRUE(reader.ReadInteger(value)) << header;
    EXPECT_EQ(value, BigInteger(7));
  }
  for (const char *header : {"30", "3080", "3083000003", "308200"}) {
    std::string der = Unhex(header);
    EXPECT_FALSE(DERReader(der.data(), der.size()).ReadSequenceHeader()) << header;
  }
}

TEST(DERReader, AReadPastTheEndSpoilsEveryLaterRead) {
  std::string der = Unhex("0201");
  DERReader reader(der.data(), der.size());
  BigInteger value;
  EXPECT_FALSE(reader.ReadInteger(value));
  EXPECT_FALSE(reader.IsOk());
  EXPECT_FALSE(reader.ReadSequenceHeader());
}
