#include "app/core/ApplicationService.h"

namespace app {

void ApplicationService::OnApplicationPause(bool pauseStatus) {
  // Event::Invoke raises nothing when a list has no subscriber.
  if (pauseStatus) ApplicationPause.Invoke();
  else ApplicationResume.Invoke();
}

void ApplicationService::OnApplicationFocus(bool focus) {
  if (focus) ApplicationFocus.Invoke();
  else ApplicationFocusLost.Invoke();
}

}  // namespace app
