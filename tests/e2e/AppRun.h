#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"

// The answers of one run, each beside the command it answers; the last entry is {"exit": code}.
struct AppAnswers : std::vector<nlohmann::json> {
  std::vector<std::string> commands;  // commands[i] was answered by (*this)[i]

  // The answer to the `occurrence`-th (from 0) sending of `command`; a failed stand-in naming the
  // command when it was never sent or never answered.
  nlohmann::json To(const std::string& command, size_t occurrence = 0) const {
    for (size_t i = 0; i < commands.size(); ++i) {
      if (commands[i] == command && occurrence-- == 0) return (*this)[i];
    }
    return {{"ok", false}, {"error", "no answer to: " + command}};
  }
};

// Runs the real app headless with a script of automation commands, one answer read per command.
// `extraOptions` are words split at spaces; a word in single quotes may hold spaces (no shell is
// involved).
struct AppRun {
  static AppAnswers Run(const std::filesystem::path& dataDir, const std::vector<std::string>& commands,
                        const std::string& extraOptions = "") {
    std::vector<std::string> args = {"--headless", "--automation", "--data-dir", dataDir.string()};
    for (auto& word : Words(extraOptions)) args.push_back(word);
    auto stderrFile = dataDir.parent_path() / (dataDir.filename().string() + ".stderr");
    AppAnswers answers;
    ChildProcess app(ADDONCRATE_BINARY, args, stderrFile.string());
    for (const auto& command : commands) {
      app.WriteLine(command);
      bool eof = false;
      std::string line = app.ReadLine(&eof);
      if (eof && line.empty()) break;
      answers.commands.push_back(command);
      answers.push_back(nlohmann::json::parse(line));
      if (eof) break;
    }
    answers.push_back({{"exit", app.Wait()}});
    return answers;
  }

  static std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    for (char c : text) {
      if (c == '\'') {
        quoted = !quoted;
        any = true;
      } else if (c == ' ' && !quoted) {
        if (any) words.push_back(word);
        word.clear();
        any = false;
      } else {
        word += c;
        any = true;
      }
    }
    if (any) words.push_back(word);
    return words;
  }
};
