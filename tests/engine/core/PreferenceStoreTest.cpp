#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "support/TempFiles.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;
using testsupport::WriteFile;

TEST(PreferenceStoreTest, WhatIsNoPreferenceFileStartsEmptyWithTheReason) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* logged;  // empty: nothing
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {}, ""},
      {"FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "prefs.json is not a regular file"},
      {"folder", [](const fs::path& p) { fs::create_directories(p); }, "prefs.json is a folder, not a file"},
      {"huge", [](const fs::path& p) { WriteFile(p, "{\"a\":1" + std::string(2 << 20, ' ') + "}"); },
       "prefs.json is larger than 1048576 bytes"},
      {"not JSON", [](const fs::path& p) { WriteFile(p, "{\"a\":1e400}"); }, "prefs.json is corrupt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.make(dir.Path() / "prefs.json");
    engine::ScopedLogCapture log;
    engine::PreferenceStore store;
    store.Load(dir.Path() / "prefs.json");
    EXPECT_FALSE(store.HasKey("a"));
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    } else {
      EXPECT_TRUE(log.Sink().Lines().empty());
    }
  }
}

TEST(PreferenceStoreTest, NumbersTooLargeForTheirTypeGiveTheFallback) {
  TempDir dir;
  WriteFile(dir.Path() / "prefs.json",
            R"({"big": 99999999999, "huge": 18446744073709551615, "low": -99999999999, "float": 1e300, "ok": 7, "f": 2.5})");
  engine::PreferenceStore store;
  store.Load(dir.Path() / "prefs.json");
  EXPECT_EQ(store.GetInt("big", -1), -1);
  EXPECT_EQ(store.GetInt("huge", -1), -1);
  EXPECT_EQ(store.GetInt("low", -1), -1);
  EXPECT_EQ(store.GetInt("ok", -1), 7);
  EXPECT_FLOAT_EQ(store.GetFloat("float", -1.0f), -1.0f);
  EXPECT_FLOAT_EQ(store.GetFloat("f", -1.0f), 2.5f);
}

}  // namespace
