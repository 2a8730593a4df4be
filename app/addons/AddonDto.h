#pragma once
#include <memory>
#include <string>
#include <vector>

namespace app {

// One catalogue record; it never changes after construction. Asset references are the assets'
// address keys in the asset store: the record names them and never loads them.
class AddonDto {
 public:
  AddonDto(std::string addonTableReference, std::string nameLocalizationKey, std::string descriptionLocalizationKey,
           std::string versions, std::string iconSprite, std::vector<std::string> descriptionSprites,
           std::string addonKey)
      : _addonTableReference(std::move(addonTableReference)),
        _nameLocalizationKey(std::move(nameLocalizationKey)),
        _descriptionLocalizationKey(std::move(descriptionLocalizationKey)),
        _versions(std::move(versions)),
        _iconSprite(std::move(iconSprite)),
        _descriptionSprites(std::move(descriptionSprites)),
        _addonKey(std::move(addonKey)) {}

  const std::string& AddonTableReference() const { return _addonTableReference; }
  const std::string& NameLocalizationKey() const { return _nameLocalizationKey; }
  const std::string& DescriptionLocalizationKey() const { return _descriptionLocalizationKey; }
  const std::string& Versions() const { return _versions; }
  const std::string& IconSprite() const { return _iconSprite; }
  const std::vector<std::string>& DescriptionSprites() const { return _descriptionSprites; }
  const std::string& AddonKey() const { return _addonKey; }

 private:
  std::string _addonTableReference;
  std::string _nameLocalizationKey;
  std::string _descriptionLocalizationKey;
  std::string _versions;
  std::string _iconSprite;
  std::vector<std::string> _descriptionSprites;
  std::string _addonKey;
};

// Records are shared, never copied: the screen parameter of the add-on page holds one of these.
using AddonDtoPtr = std::shared_ptr<const AddonDto>;

}  // namespace app
