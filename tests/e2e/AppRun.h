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
    auto script = dataDir.parent_path() / (dataDir.filename().string() + ".commands");
    auto answers = dataDir.parent_path() / (dataDir.filename().string() + ".answers");
    {
      std::ofstream out(script);
      for (const auto& c : commands) out << c << "\n";
    }
    std::string command = std::string(ADDONCRATE_BINARY) + " --headless --automation --data-dir '" +
                          dataDir.string() + "' " + extraOptions + " < '" + script.string() + "' > '" +
                          answers.string() + "' 2>/dev/null";
    int status = std::system(command.c_str());
    std::vector<nlohmann::json> lines;
    std::ifstream in(answers);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    lines.push_back({{"exit", status}});
    return lines;
  }
};
