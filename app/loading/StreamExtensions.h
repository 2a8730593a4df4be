#pragma once
#include <cstdint>
#include <functional>

#include "app/loading/IReadableStream.h"
#include "app/loading/IWritableStream.h"

namespace app {

class StreamExtensions {
 public:
  // Copies `source` into `destination` through one buffer of `bufferSize` bytes, calling
  // `onProgress` (may be empty) with the running byte total after every chunk written. Continues on
  // whatever thread completes each read or write, so `onProgress` may run off the main thread.
  // Cancellation is checked after every read and write; the chunk in hand is then not reported.
  // Both streams must outlive the returned task. A bufferSize below 1 raises std::invalid_argument.
  static engine::Task<void> CopyToAsyncWithProgress(IReadableStream& source, IWritableStream& destination,
                                                    int32_t bufferSize, engine::CancellationToken cancellationToken,
                                                    std::function<void(int64_t)> onProgress);
};

}  // namespace app
