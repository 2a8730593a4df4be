#include "app/widgets/HorizontalLoadingElement.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"

namespace app {

void HorizontalLoadingElement::Start() { Run(); }

engine::Task<void> HorizontalLoadingElement::Run() {
  auto source = std::make_shared<engine::CancellationTokenSource>();
  _cancellationToken = source;
  try {
    co_await SwipeChilds(source->Token());
  } catch (const engine::OperationCanceledException&) {
  }
  // The cancellation comes from OnDestroy, while the object still exists.
  if (_cancellationToken == source) _cancellationToken.reset();
}

engine::Task<void> HorizontalLoadingElement::SwipeChilds(engine::CancellationToken token) {
  while (true) {
    MoveLastChildToFirst();
    int milliseconds = static_cast<int>(_cooldown * 1000.0f);
    // The token also ends the wait itself: nothing may resume into a destroyed object.
    if (milliseconds > 0) {
      co_await engine::Delay(milliseconds / 1000.0, token);
    } else {
      co_await engine::NextFrame(token);
    }
    if (token.IsCancellationRequested()) throw engine::OperationCanceledException();
  }
}

void HorizontalLoadingElement::MoveLastChildToFirst() {
  engine::RectTransform& t = gameObject().Transform();
  int count = t.childCount();
  if (count == 0) return;
  t.GetChild(count - 1)->SetAsFirstSibling();
}

void HorizontalLoadingElement::OnDestroy() {
  // Held locally: the cycle lets go of the source as the cancellation unwinds it.
  if (auto source = _cancellationToken) source->Cancel();
}

}  // namespace app
