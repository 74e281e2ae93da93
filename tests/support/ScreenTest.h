// ScreenTest: a fixture for tests that change the headless screen's size: the
// engine is started before each test and the screen is put back to the
// design's 960 x 640 after it, so later tests of the program start there.
#pragma once

#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace testsupport {

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { startHeadlessEngine(); }
    void TearDown() override { setScreenPixels(960, 640); }
};

} // namespace testsupport
