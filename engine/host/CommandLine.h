#pragma once
#include <string>
#include <vector>

#include "engine/host/HostOptions.h"

namespace engine {

// The command line of the host. Options live in one table (CommandLine.cpp): a new option is one
// row there plus a field in HostOptions.
class CommandLine {
 public:
  struct Result {
    HostOptions options;
    std::string error;  // empty when the line was understood
    bool ok() const { return error.empty(); }
  };

  static Result Parse(const std::vector<std::string>& args);  // without the program name
  static Result Parse(int argc, char** argv);
  static std::string HelpText();
  static std::string VersionText();
};

}  // namespace engine
