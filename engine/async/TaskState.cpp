#include "engine/async/TaskState.h"

#include "engine/core/ProcessState.h"

namespace engine::detail {
namespace {

FrameRegistry::Node*& Head() {
  static FrameRegistry::Node* head = nullptr;
  return head;
}

size_t& CountRef() {
  static size_t count = 0;
  return count;
}

}  // namespace

bool& ShuttingDown() {
  static bool shuttingDown = false;
  return shuttingDown;
}

void FrameRegistry::Add(Node* node) {
  static const bool registered = (ProcessState::Register(DestroyAll, ProcessState::Stage::Frames), true);
  (void)registered;
  node->prev = nullptr;
  node->next = Head();
  if (Head()) Head()->prev = node;
  Head() = node;
  ++CountRef();
}

void FrameRegistry::Remove(Node* node) {
  if (node->prev) node->prev->next = node->next;
  else if (Head() == node) Head() = node->next;
  if (node->next) node->next->prev = node->prev;
  node->prev = node->next = nullptr;
  --CountRef();
}

size_t FrameRegistry::Count() { return CountRef(); }

void FrameRegistry::DestroyAll() {
  bool previous = ShuttingDown();
  ShuttingDown() = true;
  while (Head()) {
    // Destroying the frame runs its promise destructor, which removes the node.
    Head()->handle.destroy();
  }
  ShuttingDown() = previous;
}

}  // namespace engine::detail
