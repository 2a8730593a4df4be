#include "McaddonWriter.h"

#include <nlohmann/json.hpp>

#include <string>

#include "BrankovarItems.h"
#include "ImageCodec.h"
#include "ItemSprites.h"
#include "ZipWriter.h"

namespace assetgen {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

const std::string kBP = "BP/", kRP = "RP/";

ordered_json Manifest(const std::string& name, const std::string& description, const char* uuid, const char* moduleType,
                      const char* moduleUuid) {
  ordered_json m;
  m["format_version"] = 2;
  m["header"] = {{"name", name},
                 {"description", description},
                 {"uuid", uuid},
                 {"version", {1, 0, 0}},
                 {"min_engine_version", {1, 20, 0}}};
  m["modules"] = ordered_json::array({{{"type", moduleType}, {"uuid", moduleUuid}, {"version", {1, 0, 0}}}});
  return m;
}

struct Slot {
  const char* wearSlot;
  const char* enchantSlot;
  const char* group;
};

Slot SlotsOf(ItemKind kind) {
  switch (kind) {
    case ItemKind::Sword: return {nullptr, "sword", "itemGroup.name.sword"};
    case ItemKind::Axe: return {nullptr, "axe", "itemGroup.name.axe"};
    case ItemKind::Mace: return {nullptr, "sword", "itemGroup.name.sword"};
    case ItemKind::Shield: return {"slot.weapon.offhand", nullptr, nullptr};
    case ItemKind::Helmet: return {"slot.armor.head", "armor_head", "itemGroup.name.helmet"};
    case ItemKind::Chestplate: return {"slot.armor.chest", "armor_torso", "itemGroup.name.chestplate"};
    case ItemKind::Leggings: return {"slot.armor.legs", "armor_legs", "itemGroup.name.leggings"};
    case ItemKind::Boots: return {"slot.armor.feet", "armor_feet", "itemGroup.name.boots"};
  }
  return {nullptr, nullptr, nullptr};
}

ordered_json ItemDefinition(const BrankovarItem& item) {
  const std::string identifier = "brankovar:" + item.id;
  const Slot slot = SlotsOf(item.kind);
  ordered_json description{{"identifier", identifier}};
  description["menu_category"] = {{"category", "equipment"}};
  if (slot.group) description["menu_category"]["group"] = slot.group;
  ordered_json components;
  components["minecraft:icon"] = {{"texture", "brankovar_" + item.id}};
  components["minecraft:display_name"] = {{"value", "item." + identifier + ".name"}};
  components["minecraft:max_stack_size"] = 1;
  components["minecraft:durability"] = {{"max_durability", item.durability}};
  if (item.damage > 0) {
    components["minecraft:hand_equipped"] = true;
    components["minecraft:damage"] = item.damage;
  }
  if (slot.wearSlot) components["minecraft:wearable"] = {{"slot", slot.wearSlot}, {"protection", item.protection}};
  if (item.kind == ItemKind::Shield) components["minecraft:allow_off_hand"] = {{"value", true}};
  if (slot.enchantSlot) components["minecraft:enchantable"] = {{"slot", slot.enchantSlot}, {"value", 14}};
  components["minecraft:repairable"] = {
      {"repair_items", ordered_json::array({{{"items", ordered_json::array({"minecraft:iron_ingot"})}, {"repair_amount", item.durability / 4}}})}};
  ordered_json root;
  root["format_version"] = "1.20.50";
  root["minecraft:item"] = {{"description", description}, {"components", components}};
  return root;
}

// Worn armour needs an attachable that maps the armour layer texture onto the player.
ordered_json Attachable(const BrankovarItem& item) {
  const char* geometry = nullptr;
  const char* hide = nullptr;
  int layer = 1;
  switch (item.kind) {
    case ItemKind::Helmet: geometry = "geometry.humanoid.armor.helmet"; hide = "variable.helmet_layer_visible = 0.0;"; break;
    case ItemKind::Chestplate: geometry = "geometry.humanoid.armor.chestplate"; hide = "variable.chest_layer_visible = 0.0;"; break;
    case ItemKind::Leggings: geometry = "geometry.humanoid.armor.leggings"; hide = "variable.leg_layer_visible = 0.0;"; layer = 2; break;
    case ItemKind::Boots: geometry = "geometry.humanoid.armor.boots"; hide = "variable.boot_layer_visible = 0.0;"; break;
    default: return nullptr;
  }
  ordered_json description{{"identifier", "brankovar:" + item.id},
                           {"materials", {{"default", "armor"}, {"enchanted", "armor_enchanted"}}},
                           {"textures",
                            {{"default", "textures/models/armor/brankovar_layer_" + std::to_string(layer)},
                             {"enchanted", "textures/misc/enchanted_item_glint"}}},
                           {"geometry", {{"default", geometry}}},
                           {"scripts", {{"parent_setup", hide}}},
                           {"render_controllers", ordered_json::array({"controller.render.armor"})}};
  ordered_json root;
  root["format_version"] = "1.10.0";
  root["minecraft:attachable"] = {{"description", description}};
  return root;
}

}  // namespace

std::vector<uint8_t> McaddonWriter::Build(const Image& packIcon) {
  ZipWriter zip;
  const std::vector<uint8_t> icon = ImageCodec::EncodePng(packIcon);
  const auto& items = BrankovarItems::All();

  zip.AddDirectory(kBP);
  ordered_json bp = Manifest("Brankovar Equipment BP", "Knight weapons and armour of Brankovar", kBehaviourUuid, "data",
                             kBehaviourModuleUuid);
  bp["dependencies"] = ordered_json::array({{{"uuid", kResourceUuid}, {"version", {1, 0, 0}}}});
  zip.AddFile(kBP + "manifest.json", bp.dump(2) + "\n");
  zip.AddFile(kBP + "pack_icon.png", icon);
  zip.AddDirectory(kBP + "items");
  for (const BrankovarItem& item : items) zip.AddFile(kBP + "items/" + item.id + ".json", ItemDefinition(item).dump(2) + "\n");

  zip.AddDirectory(kRP);
  ordered_json rp = Manifest("Brankovar Equipment RP", "Textures of the knight weapons and armour of Brankovar",
                             kResourceUuid, "resources", kResourceModuleUuid);
  zip.AddFile(kRP + "manifest.json", rp.dump(2) + "\n");
  zip.AddFile(kRP + "pack_icon.png", icon);
  zip.AddDirectory(kRP + "textures");
  zip.AddDirectory(kRP + "textures/items");
  ordered_json atlas{{"resource_pack_name", "brankovar"}, {"texture_name", "atlas.items"}, {"texture_data", ordered_json::object()}};
  for (const BrankovarItem& item : items) {
    zip.AddFile(kRP + "textures/items/" + item.id + ".png", ImageCodec::EncodePng(ItemSprites::Sprite(item.kind)));
    // The game's schema wants a list of texture paths here, even for one.
    atlas["texture_data"]["brankovar_" + item.id] = {{"textures", ordered_json::array({"textures/items/" + item.id})}};
  }
  zip.AddFile(kRP + "textures/item_texture.json", atlas.dump(2) + "\n");
  zip.AddDirectory(kRP + "textures/models");
  zip.AddDirectory(kRP + "textures/models/armor");
  for (int layer = 1; layer <= 2; ++layer)
    zip.AddFile(kRP + "textures/models/armor/brankovar_layer_" + std::to_string(layer) + ".png",
                ImageCodec::EncodePng(ItemSprites::ArmourLayer(layer)));
  zip.AddDirectory(kRP + "attachables");
  for (const BrankovarItem& item : items) {
    ordered_json attachable = Attachable(item);
    if (!attachable.is_null()) zip.AddFile(kRP + "attachables/" + item.id + ".json", attachable.dump(2) + "\n");
  }
  zip.AddDirectory(kRP + "texts");
  std::string lang = "pack.name=Brankovar Equipment\npack.description=Knight weapons and armour of Brankovar\n";
  for (const BrankovarItem& item : items) lang += "item.brankovar:" + item.id + ".name=" + item.displayName + "\n";
  zip.AddFile(kRP + "texts/en_US.lang", lang);
  zip.AddFile(kRP + "texts/languages.json", std::string("[\n  \"en_US\"\n]\n"));
  return zip.Finish();
}

}  // namespace assetgen
