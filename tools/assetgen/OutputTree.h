#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// The assets folder being written: every file goes through here so paths are checked to stay
// inside the folder and the run can list what it wrote.
class OutputTree {
 public:
  explicit OutputTree(std::filesystem::path root);

  const std::filesystem::path& Root() const { return _root; }
  // `relative` is a UTF-8 path with '/' separators; it must not leave the root.
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes);
  void Write(const std::string& relative, const std::string& text);
  void CopyFile(const std::filesystem::path& source, const std::string& relative);
  // Replaces `relative` with a copy of the folder `source` (an absent source leaves an empty folder).
  void MirrorFolder(const std::filesystem::path& source, const std::string& relative);

  struct Entry {
    std::string path;
    uintmax_t size;
  };
  const std::vector<Entry>& Written() const { return _written; }

 private:
  std::filesystem::path Resolve(const std::string& relative) const;

  std::filesystem::path _root;
  std::vector<Entry> _written;
};

}  // namespace assetgen
