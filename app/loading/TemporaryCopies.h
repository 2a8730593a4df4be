#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// A copy in progress lives beside its destination under a random name ending in ".temp" and is
// moved into place only when complete. A run that is killed mid-copy leaves it behind; the next
// start removes such files so private storage never fills up with them.
std::string TemporaryCopyName();
bool IsTemporaryCopyName(std::string_view fileName);

// Removes every temporary copy under `folder` (all depths, links not followed) and returns how many
// went. Files of any other name are left alone; a missing folder is nothing to do. Never throws:
// what cannot be removed is logged and left for the next start.
int RemoveTemporaryCopies(const std::filesystem::path& folder);

}  // namespace app
