#pragma once
#include "app/loading/LoadStatus.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"

namespace app {

// Anything that loads, reporting progress from 0 to 1 and ending with a LoadStatus.
class ILoader {
 public:
  virtual ~ILoader() = default;
  virtual engine::Event<float>& OnProgressUpdate() = 0;
  virtual bool IsLoading() const = 0;
  virtual bool IsLoaded() const = 0;
  virtual engine::Task<LoadStatus> Load(engine::CancellationToken token) = 0;
};

}  // namespace app
