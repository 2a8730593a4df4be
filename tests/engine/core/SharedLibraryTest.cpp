#include "engine/core/SharedLibrary.h"

#include <gtest/gtest.h>

namespace {

using engine::SharedLibrary;

TEST(SharedLibrary, OpensTheFirstNameThatLoadsAndBindsItsFunctions) {
  SharedLibrary zlib({"libaddoncrate-none.so.1", "libz.so.1"});
  const char* (*version)() = nullptr;
  zlib.Bind(version, "zlibVersion");
  ASSERT_TRUE(zlib.Ok()) << zlib.Error();
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version()[0], '1');
}

TEST(SharedLibrary, AMissingLibraryOrFunctionIsNotOkAndSaysWhy) {
  SharedLibrary missing({"libaddoncrate-none.so.1", "libaddoncrate-none.so.2"});
  EXPECT_FALSE(missing.Ok());
  EXPECT_NE(missing.Error().find("libaddoncrate-none.so.1"), std::string::npos) << missing.Error();
  EXPECT_NE(missing.Error().find("libaddoncrate-none.so.2"), std::string::npos) << missing.Error();
  int (*function)() = reinterpret_cast<int (*)()>(1);
  missing.Bind(function, "anything");
  EXPECT_EQ(function, nullptr);

  SharedLibrary zlib({"libz.so.1"});
  void (*absent)() = nullptr;
  zlib.Bind(absent, "addoncrate_no_such_function");
  EXPECT_EQ(absent, nullptr);
  EXPECT_FALSE(zlib.Ok());
  EXPECT_NE(zlib.Error().find("addoncrate_no_such_function"), std::string::npos) << zlib.Error();
}

}  // namespace
