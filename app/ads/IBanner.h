#pragma once
#include "engine/async/Event.h"

namespace app {

// One banner unit of one network. It hides a freshly loaded banner before raising OnLoadedEvent,
// so no banner is on screen until Show.
class IBanner {
 public:
  virtual ~IBanner() = default;
  // Raised with the unit itself when it has loaded a banner (possibly on a network's own thread).
  virtual engine::Event<IBanner*>& OnLoadedEvent() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The height the banner takes on the screen, in screen pixels, as its network reports it.
  virtual float HeightInPixels() const { return 0.0f; }
};

}  // namespace app
