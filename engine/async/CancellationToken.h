#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct CancellationState;
}

// Undoes a Register when it goes out of scope, so a callback never outlives its owner.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id);
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration();
  void Unregister();

 private:
  std::weak_ptr<detail::CancellationState> _state;
  uint64_t _id = 0;
};

// Main-thread cancellation signal. A default token can never be cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

  static CancellationToken None() { return {}; }
  bool CanBeCanceled() const { return _state != nullptr; }
  bool IsCancellationRequested() const;
  // Throws OperationCanceledException when cancelled.
  void ThrowIfCancellationRequested() const;
  // Runs `callback` when the token is cancelled, at once if it already is.
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

 private:
  std::shared_ptr<detail::CancellationState> _state;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  // A source that is cancelled when any of the given tokens is.
  static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& tokens);

  CancellationToken Token() const { return CancellationToken(_state); }
  bool IsCancellationRequested() const;
  // Runs the registered callbacks inline, in registration order; a second call does nothing.
  void Cancel();

 private:
  std::shared_ptr<detail::CancellationState> _state;
  std::vector<std::shared_ptr<CancellationRegistration>> _links;
};

}  // namespace engine
