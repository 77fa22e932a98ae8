/*
 * Checks that the demonstration script keeps its exact length and closing star.
 */
#include <gtest/gtest.h>

#include "shell/demo.h"

TEST(DemoScript, HasItsLengthAndEnd) {
  EXPECT_EQ(bj::DemoScript().size(), 534u);
  EXPECT_EQ(bj::DemoScript().back(), '*');
}
