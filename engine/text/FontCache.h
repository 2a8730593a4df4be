#pragma once
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "engine/text/Font.h"

namespace engine {

class FontFile;

// Fonts by path, pixel size and style, made once each. Each file is read through one FontFile and
// opened once per style, that face shared by all the sizes. A path that cannot be opened yields
// null and logs one error naming it, however often it is asked for again. Main thread only.
class FontCache {
 public:
  static FontPtr Get(const std::string& path, int pixelSize, FontStyle style = FontStyle::Normal);
  // Whether the path opened at least once (or would: it is tried at size 16 when unknown).
  static bool IsLoadable(const std::string& path);
  // Closes every font and forgets failures (tests, shutdown).
  static void Clear();

 private:
  using Key = std::tuple<std::string, int, int>;
  static std::map<Key, FontPtr>& Fonts();
  static std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>>& Faces();
  static std::map<std::string, std::shared_ptr<FontFile>>& Files();
  static std::set<std::string>& FailedPaths();
};

}  // namespace engine
