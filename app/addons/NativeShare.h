#pragma once
#include <string>

#include "engine/host/java/JavaValue.h"

namespace app {

// Shares a text through the system's share sheet: NativeShare().SetText(text).Share().
// Java failures are raised to the caller.
class NativeShare {
 public:
  NativeShare();
  NativeShare& SetSubject(const std::string& subject);
  NativeShare& SetText(const std::string& text);
  void Share();

 private:
  NativeShare& PutExtra(const char* name, const std::string& value);

  engine::java::JavaObjectPtr _activity;
  engine::java::JavaObjectPtr _sharingIntent;
};

}  // namespace app
