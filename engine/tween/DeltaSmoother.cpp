#include "engine/tween/DeltaSmoother.h"

#include <algorithm>

namespace engine {

float DeltaSmoother::Smooth(float delta) {
  // A zero step is a stopped clock (time scale 0, or the first frame): nothing to even out.
  if (delta <= 0.0f) return 0.0f;
  double average = delta;
  if (_count > 0) {
    double sum = 0.0;
    for (int i = 0; i < _count; ++i) sum += _history[i];
    average = sum / _count;
  }
  _history[_next] = delta;
  _next = (_next + 1) % kHistory;
  _count = std::min(_count + 1, kHistory);

  double total = delta + _debt;
  double cap = 2.0 * average;
  double out = std::min(total, cap);
  _debt = std::min(total - out, kMaxDebt);
  return static_cast<float>(out);
}

void DeltaSmoother::Reset() { *this = DeltaSmoother{}; }

}  // namespace engine
