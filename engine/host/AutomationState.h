#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace engine {

// The app's part of the automation driver's `state` answer: it registers a function returning an
// object with "screen", "locale" and "volume" (any of them may be left out). The driver adds "time"
// and "timeScale" itself.
class AutomationState {
 public:
  using Provider = std::function<nlohmann::json()>;
  static void SetProvider(Provider provider);
  // The provider's answer with defaults for what it leaves out: screen null, locale the --locale
  // option (or null), volume null.
  static nlohmann::json Describe();
  static void SetDefaultLocale(std::string locale);
};

}  // namespace engine
