#pragma once

namespace app {

// Something that shows how far a piece of work has come.
class IProgress {
 public:
  virtual ~IProgress() = default;
  virtual void Report(float value) = 0;
};

}  // namespace app
