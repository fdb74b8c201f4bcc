#include "common/Random.h"
#include "platform/globals.h"
#include "win32/debug.h"

#include <gtest/gtest.h>

#include <string>

TEST(Random, ZeroLimitIsReportedAndGivesZero) {
  InitFrameworkGlobals(); // the framework's start hands the generator its assertion report
  std::string log;
  compat::SetDebugOutput([&](const char *text) { log += text; });
  Random r(5);
  EXPECT_EQ(r.Next(0), 0u);
  compat::SetDebugOutput({});
  EXPECT_NE(log.find("Assert: limit"), std::string::npos) << log;
}
