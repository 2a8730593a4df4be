#pragma once
#include <string>

#include "engine/ui/Text.h"

namespace app {

// Binds a text to a string-table entry so it follows the selected language.
void BindLocalizedText(engine::ui::Text* text, const std::string& table, const std::string& entry);

}  // namespace app
