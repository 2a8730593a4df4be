#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// What the caches had to make while drawing, counted since the last Take(): rasterised text runs,
// uploaded pictures and computed shape masks, with the time each took. Read by the window's frame
// times to tell which kind of work made a frame long; costs two clock reads per item made.
struct RenderWork {
  enum Kind { Text, Picture, Mask, kKinds };
  struct Count {
    int made = 0;
    int64_t us = 0;
  };
  Count counts[kKinds];

  static RenderWork& Current();
  // The counts so far, and zero again.
  static RenderWork Take();

  // Adds one item of `kind` made from construction to destruction.
  class Scope {
   public:
    explicit Scope(Kind kind) : _kind(kind), _start(std::chrono::steady_clock::now()) {}
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Kind _kind;
    std::chrono::steady_clock::time_point _start;
  };
};

}  // namespace engine
