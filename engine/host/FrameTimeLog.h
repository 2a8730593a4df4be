#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderWork.h"

namespace engine {

// A record of the window's frames for measuring them from outside: when ADDONCRATE_FRAME_TIMES
// names a file, each tick's start (steady clock, ns, the clock Python's time.monotonic_ns reads
// on Linux), its update and draw times, whether it was presented and what the renderer had to make
// in it are written there when the window closes, one tab-separated line per tick. Costs nothing
// when the variable is unset.
class FrameTimeLog {
 public:
  using Clock = std::chrono::steady_clock;

  // Reads the variable; an empty or unset one leaves the log off.
  FrameTimeLog();
  ~FrameTimeLog();
  FrameTimeLog(const FrameTimeLog&) = delete;
  FrameTimeLog& operator=(const FrameTimeLog&) = delete;

  bool Enabled() const { return !_file.empty(); }
  void BeginTick();
  void BeginDraw();
  void EndTick(bool presented);

  // Writes the ticks so far; a file that cannot be written is reported once on the log.
  void Flush();

 private:
  struct Tick {
    int64_t startNs;
    int32_t updateUs;
    int32_t drawUs;
    bool presented;
    RenderWork work;
  };
  std::string _file;
  std::vector<Tick> _ticks;
  Clock::time_point _start, _draw;
};

}  // namespace engine
