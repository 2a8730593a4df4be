/*
 * Stores and finds values by entry, then by locale code, with no fallback between codes.
 */
#include "engine/content/LocalizedTable.h"

namespace engine {

std::string* LocalizedTable::Set(const std::string& entry, const std::string& code, std::string value) {
  // The entry is created if needed; emplace leaves an existing value untouched.
  auto [it, added] = _entries[entry].emplace(code, std::move(value));
  return added ? &it->second : nullptr;
}

const std::string* LocalizedTable::Find(std::string_view entry, std::string_view code) const {
  auto e = _entries.find(entry);
  if (e == _entries.end()) return nullptr;
  auto v = e->second.find(code);
  return v == e->second.end() ? nullptr : &v->second;
}

}  // namespace engine
