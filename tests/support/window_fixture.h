// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up that windowed tests share: a private X server (the test is
// skipped without the tools), and the screens a window must show, drawn
// by the headless backend.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "support/every_layer.h"
#include "support/x_session.h"

namespace bj::testing {

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string tool = MissingWindowTool(); !tool.empty()) {
      GTEST_SKIP() << tool << " is not installed";
    }
    display_ = std::make_unique<PrivateDisplay>();
    ASSERT_TRUE(display_->ok()) << "no X server could be started";
    screens_ = MenuAndDrawScreens(BRAMBLEJOY_BINARY, BRAMBLEJOY_TEST_IMAGE);
    ASSERT_TRUE(screens_) << "the headless backend made no screenshots";
  }

  std::unique_ptr<PrivateDisplay> display_;
  std::optional<MenuAndDraw> screens_;
};

}  // namespace bj::testing
