#pragma once
#include <functional>

#include "engine/async/Event.h"

namespace app {

// Four parameterless events fed by the engine's pause and focus notifications.
class IApplicationService {
 public:
  using Callback = std::function<void()>;
  using Id = engine::Event<>::Id;
  virtual ~IApplicationService() = default;
  virtual Id AddApplicationPause(Callback callback) = 0;
  virtual void RemoveApplicationPause(Id id) = 0;
  virtual Id AddApplicationResume(Callback callback) = 0;
  virtual void RemoveApplicationResume(Id id) = 0;
  virtual Id AddApplicationFocus(Callback callback) = 0;
  virtual void RemoveApplicationFocus(Id id) = 0;
  virtual Id AddApplicationFocusLost(Callback callback) = 0;
  virtual void RemoveApplicationFocusLost(Id id) = 0;
};

}  // namespace app
