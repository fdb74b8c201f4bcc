// A clean kit for each test: its own C: and lock folders, a fake clock, the display reset.
#pragma once
#include "kit_sandbox.h"
#include "handheld/kit/kit_system.h"
#include "test_program.h"
#include "win32/time.h"

#include <gtest/gtest.h>

class KitTest : public ::testing::Test {
protected:
  KitTest() {
    TestProgram::Get().Reset();
    kit::InitDisplay(nullptr, nullptr); // headless display surface
  }
  static std::basic_string<WCHAR> W(const char *s) { return compat::WideOf(s); }
  KitSandbox sandbox_{"vok-kit-"};
  compat::FakeClock clock_{1000};
};
