#include "engine/async/CancellationToken.h"

#include <utility>

#include "engine/async/OperationCanceledException.h"

namespace engine {
namespace detail {

struct CancellationState {
  struct Entry {
    uint64_t id;
    std::function<void()> callback;
  };
  bool cancelled = false;
  uint64_t nextId = 1;
  std::vector<Entry> callbacks;

  void Remove(uint64_t id) {
    for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
      if (it->id == id) {
        callbacks.erase(it);
        return;
      }
    }
  }
};

}  // namespace detail

CancellationRegistration::CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
    : _state(std::move(state)), _id(id) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    Unregister();
    _state = std::move(other._state);
    _id = std::exchange(other._id, 0);
  }
  return *this;
}

CancellationRegistration::~CancellationRegistration() { Unregister(); }

void CancellationRegistration::Unregister() {
  if (_id == 0) return;
  if (auto state = _state.lock()) state->Remove(_id);
  _id = 0;
  _state.reset();
}

bool CancellationToken::IsCancellationRequested() const { return _state && _state->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!_state) return {};
  if (_state->cancelled) {
    callback();
    return {};
  }
  uint64_t id = _state->nextId++;
  _state->callbacks.push_back({id, std::move(callback)});
  return CancellationRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
  CancellationTokenSource source;
  std::weak_ptr<detail::CancellationState> weak = source._state;
  for (const auto& token : tokens) {
    auto registration = std::make_shared<CancellationRegistration>(token.Register([weak] {
      if (auto state = weak.lock()) {
        CancellationTokenSource alias;
        alias._state = state;
        alias.Cancel();
      }
    }));
    source._links.push_back(std::move(registration));
  }
  return source;
}

bool CancellationTokenSource::IsCancellationRequested() const { return _state->cancelled; }

void CancellationTokenSource::Cancel() {
  auto state = _state;  // a callback may drop the last owner of the source
  if (state->cancelled) return;
  state->cancelled = true;
  // Each callback is taken out before it runs, so callbacks may register or unregister others.
  while (!state->callbacks.empty()) {
    auto entry = std::move(state->callbacks.front());
    state->callbacks.erase(state->callbacks.begin());
    entry.callback();
  }
}

}  // namespace engine
