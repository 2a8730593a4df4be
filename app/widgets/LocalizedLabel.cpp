#include "app/widgets/LocalizedLabel.h"

#include "engine/content/LocalizedText.h"
#include "engine/scene/GameObject.h"

namespace app {

void BindLocalizedText(engine::ui::Text* text, const std::string& table, const std::string& entry) {
  auto* localized = text->gameObject().GetOrAddComponent<engine::LocalizedText>();
  localized->SetReference(table, entry);
}

}  // namespace app
