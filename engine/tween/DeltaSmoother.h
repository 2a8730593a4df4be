#pragma once

namespace engine {

// Evens out the frame time step: a step far above the recent average (a hitch) is cut to twice
// that average and the rest is paid out over the following frames, so no time is lost and steady
// frames pass through unchanged (the virtual clock's timings stay exact).
class DeltaSmoother {
 public:
  float Smooth(float delta);
  void Reset();

 private:
  static constexpr int kHistory = 8;
  static constexpr double kMaxDebt = 0.25;
  float _history[kHistory] = {};
  int _count = 0;
  int _next = 0;
  double _debt = 0.0;
};

}  // namespace engine
