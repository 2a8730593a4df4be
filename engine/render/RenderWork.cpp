#include "engine/render/RenderWork.h"

namespace engine {

RenderWork& RenderWork::Current() {
  // Drawing happens on the main thread only.
  static RenderWork work;
  return work;
}

RenderWork RenderWork::Take() {
  RenderWork taken = Current();
  Current() = RenderWork{};
  return taken;
}

RenderWork::Scope::~Scope() {
  Count& c = Current().counts[_kind];
  ++c.made;
  c.us += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - _start).count();
}

}  // namespace engine
