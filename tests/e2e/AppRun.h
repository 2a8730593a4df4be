#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Runs the real app headless with a script of automation commands and returns its answers.
struct AppRun {
  static std::vector<nlohmann::json> Run(const std::filesystem::path& dataDir, const std::vector<std::string>& commands,
                                         const std::string& extraOptions = "") {
    int status = 0;
    std::vector<nlohmann::json> lines;
    for (const auto& line : Lines(dataDir, commands, extraOptions, status)) lines.push_back(nlohmann::json::parse(line));
    lines.push_back({{"exit", status}});
    return lines;
  }

  // The lines the run wrote to standard output, as they are; `status` gets its exit status.
  static std::vector<std::string> Lines(const std::filesystem::path& dataDir, const std::vector<std::string>& commands,
                                        const std::string& extraOptions, int& status) {
    auto script = dataDir.parent_path() / (dataDir.filename().string() + ".commands");
    auto answers = dataDir.parent_path() / (dataDir.filename().string() + ".answers");
    {
      std::ofstream out(script);
      for (const auto& c : commands) out << c << "\n";
    }
    std::string command = std::string(ADDONCRATE_BINARY) + " --headless --automation --data-dir '" +
                          dataDir.string() + "' " + extraOptions + " < '" + script.string() + "' > '" +
                          answers.string() + "' 2>/dev/null";
    status = std::system(command.c_str());
    std::vector<std::string> lines;
    std::ifstream in(answers);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};
