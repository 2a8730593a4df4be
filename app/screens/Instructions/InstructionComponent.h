#pragma once
#include <string>

#include "engine/content/LocalizedString.h"

namespace app {

// One element of the guide: a localised text block or a picture (by its asset key).
struct InstructionComponent {
  engine::LocalizedString Text;
  std::string Image;

  bool IsText() const { return !Text.tableReference.empty() && !Text.tableEntryReference.empty(); }
  bool IsImage() const { return !Image.empty(); }
};

}  // namespace app
