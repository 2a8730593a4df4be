/*
 * Turns path strings into segments, searches the live scene with them, and builds paths back from
 * objects. Parsing finishes, or throws, before the search looks at the scene. The search is a
 * recursion between two Matcher methods: one scans a list of siblings, the other either moves on
 * to the next segment or records a hit. FullPath counts same-name ranks over all siblings just as
 * the search does, so an index means the same in both directions.
 */
#include "engine/scene/ObjectPath.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view path, const std::string& why) {
  throw ObjectPathError("Malformed path \"" + std::string(path) + "\": " + why);
}

// Fills in the name and index only; `anyDepth` depends on the separator before the text, so
// ParseObjectPath sets it. `path` is passed along just for the error message.
ObjectPathSegment ParseSegment(std::string_view path, std::string_view text) {
  ObjectPathSegment seg;
  if (text.empty()) Fail(path, "empty name");
  size_t open = text.find('[');
  size_t close = text.find(']');
  if (open == std::string_view::npos && close == std::string_view::npos) {
    seg.name = std::string(text);
    return seg;
  }
  // Since `close` is the first ']', requiring it to be the last character rejects "B[1]x" and
  // "B[1]]" alike. A lone bracket or a second '[' fails too.
  if (open == std::string_view::npos || close != text.size() - 1 || close < open ||
      text.find('[', open + 1) != std::string_view::npos)
    Fail(path, "\"" + std::string(text) + "\" needs its index as a trailing [k]");
  if (open == 0) Fail(path, "\"" + std::string(text) + "\" has an index but no name");
  std::string_view digits = text.substr(open + 1, close - open - 1);
  // Nine digits at most keep std::stoi within a 32-bit int, and the digit test rules out the signs
  // and spaces it would accept. Leading zeros pass: "B[01]" means index 1.
  if (digits.empty() || digits.size() > 9 ||
      !std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    Fail(path, "the index in \"" + std::string(text) + "\" must be a number from 0");
  seg.name = std::string(text.substr(0, open));
  seg.index = std::stoi(std::string(digits));
  return seg;
}

// The rank of `object` among its siblings of the same name, all siblings counted.
int SameNameRank(const GameObject& object) {
  // A root has no parent, so the scene's root list stands in as its siblings.
  const auto& siblings = object.Parent() ? object.Parent()->Children() : Scene::Main().Roots();
  int rank = 0;
  for (const GameObject* s : siblings) {
    if (s == &object) return rank;
    if (s->Name() == object.Name()) ++rank;
  }
  return rank;
}

// Needed beside SameNameRank because rank 0 alone cannot tell an only child of that name from the
// first of several.
bool SharesName(const GameObject& object) {
  const auto& siblings = object.Parent() ? object.Parent()->Children() : Scene::Main().Roots();
  for (const GameObject* s : siblings)
    if (s != &object && s->Name() == object.Name()) return true;
  return false;
}

// Keeps a reference to the segments, so the caller's vector must outlive it. Run moves the results
// out, so use one Matcher per search.
class Matcher {
 public:
  Matcher(const std::vector<ObjectPathSegment>& segments, bool includeInactive, bool firstOnly)
      : _segments(segments), _includeInactive(includeInactive), _firstOnly(firstOnly) {}

  std::vector<GameObject*> Run() {
    MatchFrom(0, Scene::Main().Roots());
    return std::move(_found);
  }

 private:
  bool Visible(const GameObject& o) const { return _includeInactive || o.ActiveInHierarchy(); }

  // Tries segment `i` over the siblings in `level` (and below them for "//"). True: stop.
  // The same-name rank is counted on the way, over every sibling, active or not.
  bool MatchFrom(size_t i, const std::vector<GameObject*>& level) {
    const ObjectPathSegment& seg = _segments[i];
    int rank = 0;
    for (GameObject* o : level) {
      bool named = o->Name() == seg.name;
      bool fits = named && (!seg.index || rank == *seg.index);
      // Counted before the visibility check: if the first of two siblings named B is inactive, the
      // second is still B[1].
      if (named) ++rank;
      // Skips the whole subtree as well, as nothing below an inactive object can be active in the
      // hierarchy.
      if (!Visible(*o)) continue;
      if (fits && Accept(i, *o)) return true;
      // Retries the same segment one level down, with the rank starting again at 0. "//B[1]"
      // therefore means the second B within one sibling list, not the second in the scene. This
      // runs after a fit too, so nested matches are found.
      if (seg.anyDepth && MatchFrom(i, o->Children())) return true;
    }
    return false;
  }

  bool Accept(size_t i, GameObject& o) {
    // False here sends the caller on to its next sibling: with two roots named A, "A/B" still
    // finds a B that exists only under the second.
    if (i + 1 < _segments.size()) return MatchFrom(i + 1, o.Children());
    // "//" can reach one object by several routes: in A/A/B, "//A//B" arrives at B through both
    // the outer and the inner A. The set keeps it listed once.
    if (_seen.insert(&o).second) _found.push_back(&o);
    return _firstOnly;
  }

  const std::vector<ObjectPathSegment>& _segments;
  bool _includeInactive;
  bool _firstOnly;
  std::vector<GameObject*> _found;
  std::unordered_set<const GameObject*> _seen;
};

void CollectByName(const GameObject& o, std::string_view name, std::vector<GameObject*>& out) {
  if (!o.ActiveInHierarchy()) return;
  if (o.Name() == name) out.push_back(const_cast<GameObject*>(&o));
  for (const GameObject* child : o.Children()) CollectByName(*child, name, out);
}

}  // namespace

std::vector<ObjectPathSegment> ParseObjectPath(std::string_view path) {
  if (path.empty()) Fail(path, "the path is empty");
  std::vector<ObjectPathSegment> segments;
  size_t pos = 0;
  bool anyDepth = false;
  if (path.substr(0, 2) == "//") {
    anyDepth = true;
    pos = 2;
  } else if (path[0] == '/') {
    pos = 1;  // "/RootCanvas/..." reads as a path from the roots
  }
  while (true) {
    // Catches a lone "/" or "//" as well as a trailing separator, and guards the read of path[pos]
    // below.
    if (pos >= path.size()) Fail(path, "it ends with '/'");
    if (path[pos] == '/') Fail(path, "three or more '/' in a row");
    size_t end = path.find('/', pos);
    std::string_view text = path.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    ObjectPathSegment seg = ParseSegment(path, text);
    seg.anyDepth = anyDepth;
    segments.push_back(std::move(seg));
    if (end == std::string_view::npos) break;
    // Describes the separator in front of the next segment. For "A//B[1]", A gets false, then B
    // gets true with index 1, and `pos` skips both slashes.
    anyDepth = end + 1 < path.size() && path[end + 1] == '/';
    pos = end + (anyDepth ? 2 : 1);
  }
  return segments;
}

std::string ValidateObjectPath(std::string_view path) {
  try {
    ParseObjectPath(path);
    return {};
  } catch (const ObjectPathError& e) {
    return e.what();
  }
}

GameObject* FindByPath(std::string_view path, bool includeInactive) {
  auto segments = ParseObjectPath(path);
  auto found = Matcher(segments, includeInactive, true).Run();
  return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> FindAllByPath(std::string_view path, bool includeInactive) {
  auto segments = ParseObjectPath(path);
  return Matcher(segments, includeInactive, false).Run();
}

std::vector<GameObject*> FindAllByName(std::string_view name) {
  std::vector<GameObject*> out;
  for (const GameObject* root : Scene::Main().Roots()) CollectByName(*root, name, out);
  return out;
}

std::string FullPath(const GameObject& object) {
  std::vector<const GameObject*> chain;
  // Collected from the object up to its root, so the output loop walks it backwards.
  for (const GameObject* o = &object; o; o = o->Parent()) chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->Name();
    // The first of several gets its index too: with two B under A, the paths end in "B[0]" and
    // "B[1]".
    if (SharesName(**it)) {
      out += '[';
      out += std::to_string(SameNameRank(**it));
      out += ']';
    }
  }
  return out;
}

}  // namespace engine
