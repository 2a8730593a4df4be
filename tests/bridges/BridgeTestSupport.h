/*
 * Shared ground for tests of the Java bridge wrappers: a scratch folder, small file helpers and a
 * fixture that resets process-wide state before each test. Addresses to be opened end up in
 * `launched`, log lines in `log`, and the arguments given to the opener script in a text file,
 * where tests can check them.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/addons/AndroidContentOpenerWrapper.h"
#include "app/addons/NativeMessageBoxWrapper.h"
#include "engine/core/Log.h"
#include "engine/host/HostRecord.h"
#include "engine/host/java/DesktopJavaPlatform.h"
#include "engine/host/java/JavaBridge.h"
#include "engine/host/java/UrlOpener.h"

namespace bridgetest {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "addoncrate-bridge-XXXXXX").string();
    _path = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code form doesn't throw, which matters in a destructor.
    fs::remove_all(_path, ec);
  }
  const fs::path& Path() const { return _path; }

 private:
  fs::path _path;
};

inline void WriteFile(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the content is on file when the
  // call returns.
  std::ofstream(path, std::ios::binary) << content;
}

// A missing file reads as an empty string.
inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The desktop stand-ins freshly installed, nothing recorded, the class-wide handles forgotten,
// and addresses recorded instead of handed to the system.
struct BridgeTest : ::testing::Test {
  TempDir dir;
  engine::ScopedLogCapture log;
  std::vector<std::string> launched;

  void SetUp() override {
    engine::java::JavaBridge::Main().Clear();
    engine::java::DesktopJavaPlatform::Install();
    engine::java::DesktopJavaPlatform::ResetSettings();
    engine::java::UrlOpener::SetLauncher([this](const std::string& url) {
      launched.push_back(url);
      return std::string();
    });
    engine::HostRecord::Main().Clear();
    app::AndroidContentOpenerWrapper::ResetClassState();
    app::NativeMessageBoxWrapper::ResetClassState();
  }
  void TearDown() override {
    engine::java::DesktopJavaPlatform::ResetSettings();
    // The launcher holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    engine::java::UrlOpener::SetLauncher(nullptr);
  }

  // A shell script standing in for the game's opener: it writes its argument count and each
  // argument in brackets to `calls`, then runs `tail`.
  fs::path Opener(const std::string& tail) {
    fs::path script = dir.Path() / "opener.sh";
    WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" >> '" + Calls().string() +
                          "'\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> '" + Calls().string() + "'; done\n" + tail +
                          "\n");
    // A newly written file isn't executable, and the script has to be.
    fs::permissions(script, fs::perms::owner_all);
    return script;
  }
  fs::path Calls() const { return dir.Path() / "calls.txt"; }
  // Matches the exact level, not that level or worse.
  bool LoggedAt(engine::LogLevel level) {
    for (auto& line : log.Sink().Lines()) {
      if (line.level == level) return true;
    }
    return false;
  }
};

}  // namespace bridgetest
