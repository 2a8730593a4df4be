#include "app/widgets/OnTransformParentChangedNotifier.h"

namespace app {

void OnTransformParentChangedNotifier::OnTransformParentChanged() {
  if (OnParentChanged.HasSubscribers()) OnParentChanged.Invoke();
}

}  // namespace app
