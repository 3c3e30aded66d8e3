#include "foundation/two_key_dictionary.h"

#include <gtest/gtest.h>

namespace {

TEST(TDictionary, ALaterValueReplacesAndAMissingPairGivesTheDefault) {
  TDictionary<int, int, int> levels;
  levels.Add(1, 1, 50);
  levels.Add(1, 1, 80);
  levels.Add(1, 2, 120);

  int value = -1;
  EXPECT_TRUE(levels.TryGetValue(1, 1, value));
  EXPECT_EQ(value, 80);
  EXPECT_FALSE(levels.TryGetValue(1, 3, value));
  EXPECT_EQ(value, 0);
  value = -1;
  EXPECT_FALSE(levels.TryGetValue(2, 1, value));
  EXPECT_EQ(value, 0);
  // Asking under a first key that holds nothing leaves no inner map behind.
  EXPECT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels.Find(1)->size(), 2u);
}

}  // namespace
