#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderWork.h"

struct SDL_Renderer;

namespace engine {

// A record of the window's frames for measuring them from outside: when ADDONCRATE_FRAME_TIMES
// names a file, each tick's start (steady clock, ns, the clock Python's time.monotonic_ns reads
// on Linux), its update and draw times, whether it was presented, what the renderer had to make
// in it and how much of the draw time the platform's present took are written there when the window closes, one tab-separated line per tick. Each
// tick also says what the main thread did with its time: the processor time it used, the page faults it
// took and how often it gave up the processor (waiting) or was put off it (preempted), which tells a
// frame that worked long from one that waited. Costs nothing when the variable is unset.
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
  // Just before the platform's present: runs the drawing the renderer queued and, while measuring,
  // waits for the graphics driver to finish it (a software rasteriser's filling on its threads);
  // that wait and the present that follows, to EndPresent, are timed apart from the rest.
  void FinishDrawing(SDL_Renderer* renderer);
  void EndPresent();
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
    int32_t finishUs;
    int32_t presentUs;
    // The main thread's own use of the tick, from its resource counters.
    int32_t cpuUs;
    int32_t minorFaults, majorFaults, waits, preemptions;
  };
  struct ThreadUse {
    int64_t cpuNs = 0;
    long minorFaults = 0, majorFaults = 0, waits = 0, preemptions = 0;
    static ThreadUse Now();
  };
  std::string _file;
  std::vector<Tick> _ticks;
  Clock::time_point _start, _draw, _present;
  Clock::duration _finishTime{}, _presentTime{};
  ThreadUse _use;
  bool _lookedForFinish = false;
  void (*_glFinish)() = nullptr;
};

}  // namespace engine
