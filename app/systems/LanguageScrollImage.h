#pragma once
#include "app/widgets/ImageSpriteController.h"
#include "engine/async/Task.h"
#include "engine/content/Locale.h"
#include "engine/content/LocalizedAssetReference.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace app {

// One flag of the language row: shows its own copy of the picture its asset-table entry holds for
// its own locale, and the language's own name when it has a text for it.
class LanguageScrollImage : public engine::Component {
 public:
  ImageSpriteController* image = nullptr;
  engine::LocalizedAssetReference sprites{"Flags", "Flag"};
  engine::ui::Text* nameText = nullptr;

  // Completes when the flag shows its picture; fails when the picture cannot be fetched.
  engine::Task<void> SetLocale(engine::Locale locale);
  const engine::Locale& ShownLocale() const { return _locale; }

 private:
  engine::Locale _locale;
};

}  // namespace app
