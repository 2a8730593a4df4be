#include "engine/host/FrameTimeLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>
#include <time.h>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

int32_t Micros(FrameTimeLog::Clock::duration d) {
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
}

}  // namespace

FrameTimeLog::ThreadUse FrameTimeLog::ThreadUse::Now() {
  ThreadUse use;
  timespec cpu{};
  if (::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu) == 0) use.cpuNs = int64_t{cpu.tv_sec} * 1000000000 + cpu.tv_nsec;
  rusage r{};
  if (::getrusage(RUSAGE_THREAD, &r) == 0) {
    use.minorFaults = r.ru_minflt;
    use.majorFaults = r.ru_majflt;
    use.waits = r.ru_nvcsw;
    use.preemptions = r.ru_nivcsw;
  }
  return use;
}

FrameTimeLog::FrameTimeLog() {
  if (const char* file = std::getenv("ADDONCRATE_FRAME_TIMES")) _file = file;
  if (Enabled()) _ticks.reserve(1 << 16);
}

FrameTimeLog::~FrameTimeLog() { Flush(); }

void FrameTimeLog::BeginTick() {
  if (!Enabled()) return;
  RenderWork::Take();  // what was made outside the ticks (the first frame) is not theirs
  _use = ThreadUse::Now();
  _start = _draw = Clock::now();
  _finishTime = _presentTime = {};
}

void FrameTimeLog::BeginDraw() {
  if (Enabled()) _draw = Clock::now();
}

void FrameTimeLog::FinishDrawing(SDL_Renderer* renderer) {
  SDL_RenderFlush(renderer);
  if (!Enabled()) return;
  if (!_lookedForFinish) {
    _lookedForFinish = true;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strncmp(info.name, "opengl", 6) == 0)
      _glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  }
  auto finish = Clock::now();
  if (_glFinish) _glFinish();
  _present = Clock::now();
  _finishTime += _present - finish;
}

void FrameTimeLog::EndPresent() {
  if (Enabled()) _presentTime += Clock::now() - _present;
}

void FrameTimeLog::EndTick(bool presented) {
  if (!Enabled()) return;
  auto end = Clock::now();
  ThreadUse use = ThreadUse::Now();
  _ticks.push_back({std::chrono::duration_cast<std::chrono::nanoseconds>(_start.time_since_epoch()).count(),
                    Micros(_draw - _start), Micros(end - _draw), presented, RenderWork::Take(), Micros(_finishTime),
                    Micros(_presentTime), static_cast<int32_t>((use.cpuNs - _use.cpuNs) / 1000),
                    static_cast<int32_t>(use.minorFaults - _use.minorFaults), static_cast<int32_t>(use.majorFaults - _use.majorFaults),
                    static_cast<int32_t>(use.waits - _use.waits), static_cast<int32_t>(use.preemptions - _use.preemptions)});
}

void FrameTimeLog::Flush() {
  if (!Enabled()) return;
  std::FILE* out = std::fopen(_file.c_str(), "w");
  if (!out) {
    Log::Warning("Cannot write the frame times to " + _file);
    _file.clear();
    return;
  }
  std::fputs("start_ns\tupdate_us\tdraw_us\tpresented\ttexts\ttext_us\tpictures\tpicture_us\tmasks\tmask_us\tfinish_us\tpresent_us\t"
             "cpu_us\tminor_faults\tmajor_faults\twaits\tpreemptions\n",
             out);
  for (const Tick& t : _ticks) {
    std::fprintf(out, "%lld\t%d\t%d\t%d", static_cast<long long>(t.startNs), t.updateUs, t.drawUs, t.presented ? 1 : 0);
    for (const RenderWork::Count& c : t.work.counts) std::fprintf(out, "\t%d\t%lld", c.made, static_cast<long long>(c.us));
    std::fprintf(out, "\t%d\t%d\t%d\t%d\t%d\t%d\t%d", t.finishUs, t.presentUs, t.cpuUs, t.minorFaults, t.majorFaults,
                 t.waits, t.preemptions);
    std::fputc('\n', out);
  }
  if (std::fclose(out) != 0) Log::Warning("Cannot write the frame times to " + _file);
}

}  // namespace engine
