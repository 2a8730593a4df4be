#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace app {

// A sink of bytes written asynchronously. The task may complete on any thread.
class IWritableStream {
 public:
  virtual ~IWritableStream() = default;
  // Writes all `size` bytes of `data`.
  virtual engine::Task<void> WriteAsync(const uint8_t* data, size_t size, engine::CancellationToken token) = 0;
};

}  // namespace app
