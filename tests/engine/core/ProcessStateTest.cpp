#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

using engine::ProcessState;

namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Registration lasts for the process: done once, however often the tests run.
void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  auto note = [](std::string what) { return [what] { Journal().push_back(what); }; };
  ProcessState::Register(note("first service"));
  ProcessState::Register(note("frames"), ProcessState::Stage::Frames);
  ProcessState::Register(note("second service"), ProcessState::Stage::Services);
  ProcessState::Register(note("queues"), ProcessState::Stage::Queues);
  ProcessState::Register(note("objects"), ProcessState::Stage::Objects);
  // A reset that reaches a singleton for the first time: it registers in the middle of the walk.
  ProcessState::Register([note] {
    static bool lateDone = false;
    if (!lateDone) ProcessState::Register(note("late"));
    lateDone = true;
  });
}

}  // namespace

TEST(ProcessState, RunsStagesInOrderAndLaterRegistrationsFirstWithinOne) {
  RegisterOnce();
  ProcessState::ResetAll();  // lets the late registration in
  Journal().clear();
  engine::Time::Reset(5.0);

  ProcessState::ResetAll();

  EXPECT_EQ(Journal(), (std::vector<std::string>{"objects", "late", "second service", "first service", "queues", "frames"}));
  EXPECT_DOUBLE_EQ(engine::Time::UnscaledTime(), 0.0);
}
