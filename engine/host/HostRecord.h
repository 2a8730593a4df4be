#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// What the platform was asked to do since start, for the automation driver's `host` command and for
// tests. Every append is thread-safe: bridges and SDK stand-ins may call from their own threads.
class HostRecord {
 public:
  struct Sound {
    std::string clip;  // the clip's key (its asset path or name)
    float volume = 1.0f;
  };

  static HostRecord& Main();

  void AddOpened(const std::string& path);        // a file handed to the game
  void AddUrl(const std::string& url);            // an address opened with the system
  void AddClipboard(const std::string& text);     // a text put on the clipboard
  void AddMessageBox(const std::string& text);    // a native message box shown
  void AddSound(const std::string& clip, float volume);

  std::vector<std::string> Opened() const;
  std::vector<std::string> Urls() const;
  std::vector<std::string> Clipboard() const;
  std::vector<std::string> MessageBoxes() const;
  std::vector<Sound> Sounds() const;

  void Clear();  // tests

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _opened, _urls, _clipboard, _messageBoxes;
  std::vector<Sound> _sounds;
};

}  // namespace engine
