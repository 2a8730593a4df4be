#include "app/loading/StreamExtensions.h"

#include <stdexcept>
#include <vector>

namespace app {

engine::Task<void> StreamExtensions::CopyToAsyncWithProgress(IReadableStream& source, IWritableStream& destination,
                                                             int32_t bufferSize,
                                                             engine::CancellationToken cancellationToken,
                                                             std::function<void(int64_t)> onProgress) {
  if (bufferSize < 1) throw std::invalid_argument("bufferSize must be positive");
  std::vector<uint8_t> buffer(static_cast<size_t>(bufferSize));
  int64_t total = 0;
  for (;;) {
    size_t read = co_await source.ReadAsync(buffer.data(), buffer.size(), cancellationToken);
    cancellationToken.ThrowIfCancellationRequested();
    if (read == 0) co_return;
    co_await destination.WriteAsync(buffer.data(), read, cancellationToken);
    cancellationToken.ThrowIfCancellationRequested();
    total += static_cast<int64_t>(read);
    if (onProgress) onProgress(total);
  }
}

}  // namespace app
