#pragma once
#include <cstdint>
#include <optional>

#include "engine/content/Locale.h"
#include "engine/scene/Component.h"

namespace app {

// Base of components that show content in the selected language: they re-localise on every
// change of it while enabled, and on enabling only when the language changed while disabled.
class LocalizedFromDbText : public engine::Component {
 public:
  virtual int LocalizationId() const { return _localizationId; }
  virtual void SetLocalizationId(int id) { _localizationId = id; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void UpdateLocale(const engine::Locale& locale) = 0;

  int _localizationId = -1;

 private:
  std::optional<engine::Locale> _onDisableLocale;
  std::optional<uint64_t> _subscription;
};

}  // namespace app
