#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Scene paths as the automation driver uses them:
//   "RootCanvas/A/B[1]"  a child chain from a root; [k] is the k-th (0-based) of the siblings that
//                        share that name (counted over all siblings, active or not)
//   "//Name"             at any depth, roots included;  "A//B"  B at any depth below A
// Matching is depth first in sibling order, the first match wins, and only objects active in the
// hierarchy match unless `includeInactive` is set.
struct ObjectPathSegment {
  std::string name;
  std::optional<int> index;
  bool anyDepth = false;  // preceded by "//"
};

class ObjectPathError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Throws ObjectPathError with a readable message when the path is malformed.
std::vector<ObjectPathSegment> ParseObjectPath(std::string_view path);
// The error message for a malformed path, or an empty string when it is well formed.
std::string ValidateObjectPath(std::string_view path);

// First match or null; throws ObjectPathError when the path is malformed.
GameObject* FindByPath(std::string_view path, bool includeInactive = false);
// Every match, in search order.
std::vector<GameObject*> FindAllByPath(std::string_view path, bool includeInactive = false);
// Every object of that name, active in the hierarchy, depth first.
std::vector<GameObject*> FindAllByName(std::string_view name);
// From its root, with [k] on each segment whose siblings share the name.
std::string FullPath(const GameObject& object);

}  // namespace engine
