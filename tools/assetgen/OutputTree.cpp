#include "OutputTree.h"

#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace fs = std::filesystem;

namespace {
fs::path FromUtf8(const std::string& text) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}
std::string ToUtf8(const fs::path& path) {
  std::u8string s = path.generic_u8string();
  return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}
}  // namespace

OutputTree::OutputTree(fs::path root) : _root(fs::absolute(std::move(root)).lexically_normal()) {
  fs::create_directories(_root);
}

fs::path OutputTree::Resolve(const std::string& relative) const {
  fs::path rel = FromUtf8(relative).lexically_normal();
  if (rel.empty() || rel.is_absolute() || *rel.begin() == "..")
    throw std::invalid_argument("output path leaves the assets folder: " + relative);
  return _root / rel;
}

void OutputTree::Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
  fs::path target = Resolve(relative);
  fs::create_directories(target.parent_path());
  // Written beside the target and renamed over it, so a failed run never leaves half a file.
  fs::path partial = target;
  partial += ".partial";
  std::ofstream out(partial, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    throw std::runtime_error("cannot write " + ToUtf8(target));
  }
  fs::rename(partial, target);
  _written.push_back({relative, bytes.size()});
}

void OutputTree::Write(const std::string& relative, const std::string& text) {
  Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

void OutputTree::CopyFile(const fs::path& source, const std::string& relative) {
  if (!fs::is_regular_file(source)) throw std::runtime_error("missing input file " + ToUtf8(source));
  fs::path target = Resolve(relative);
  fs::create_directories(target.parent_path());
  fs::copy_file(source, target, fs::copy_options::overwrite_existing);
  _written.push_back({relative, fs::file_size(target)});
}

void OutputTree::MirrorFolder(const fs::path& source, const std::string& relative) {
  fs::path target = Resolve(relative);
  // Only this generated sub-folder is cleared, so files removed from the source disappear too.
  fs::remove_all(target);
  fs::create_directories(target);
  if (!fs::is_directory(source)) return;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    fs::path rel = entry.path().lexically_relative(source);
    if (entry.is_directory()) {
      fs::create_directories(target / rel);
    } else if (entry.is_regular_file()) {
      fs::create_directories((target / rel).parent_path());
      fs::copy_file(entry.path(), target / rel, fs::copy_options::overwrite_existing);
      _written.push_back({relative + "/" + ToUtf8(rel), entry.file_size()});
    }
  }
}

}  // namespace assetgen
