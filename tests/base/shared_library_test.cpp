/*
 * Bind fills a function pointer when library and symbol exist, and otherwise nulls it and leaves
 * an error naming what was absent.
 */
#include "base/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

TEST(SharedLibrary, BindsWhatItHasAndSaysWhatItLacks) {
  SharedLibrary c("libc.so.6");
  size_t (*length)(const char*) = nullptr;
  c.Bind(length, "strlen");
  ASSERT_TRUE(c.loaded()) << c.error();
  EXPECT_EQ(length("four"), 4u);

  // Starts out non-null, so the null check below proves that Bind itself cleared it.
  int (*missing)() = [] { return 1; };
  c.Bind(missing, "kalvoran_no_such_function");
  EXPECT_EQ(missing, nullptr);
  EXPECT_FALSE(c.loaded());
  EXPECT_THAT(c.error(), HasSubstr("kalvoran_no_such_function"));

  SharedLibrary absent("libkalvoran-absent.so.0");
  absent.Bind(length, "strlen");
  EXPECT_EQ(length, nullptr);
  EXPECT_FALSE(absent.loaded());
  EXPECT_THAT(absent.error(), HasSubstr("libkalvoran-absent.so.0"));
}

}  // namespace
