#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace app {

// A source of bytes read asynchronously. The task may complete on any thread.
class IReadableStream {
 public:
  virtual ~IReadableStream() = default;
  // Reads up to `size` bytes into `buffer`; 0 at the end of the stream.
  virtual engine::Task<size_t> ReadAsync(uint8_t* buffer, size_t size, engine::CancellationToken token) = 0;
};

}  // namespace app
