#include <gtest/gtest.h>

#include <stdexcept>

#include "app/addons/AddonProvider.h"

using app::AddonProvider;

TEST(AddonProviderTest, ListsBothRecordsInCatalogueOrderInAFreshListEachTime) {
  AddonProvider provider;
  auto all = provider.GetAllAddonsData();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->AddonTableReference(), "Equipment from Brankovar");
  EXPECT_EQ(all[1]->AddonTableReference(), "Brankovar (Vellmoor)");
  EXPECT_EQ(all[0]->AddonKey(), "addons/1/brankovar.mcaddon");
  EXPECT_EQ(all[1]->AddonKey(), "addons/2/Vellmoor_BKV.mcworld");
  EXPECT_EQ(all[0]->NameLocalizationKey(), "AddonName");
  EXPECT_EQ(all[1]->DescriptionLocalizationKey(), "AddonDescription");
  EXPECT_EQ(all[0]->IconSprite(), "Assets/Наполнение/1/icon.png");

  all.clear();
  EXPECT_EQ(provider.GetAllAddonsData().size(), 2u) << "clearing a returned list leaves the catalogue intact";
  EXPECT_EQ(provider.GetAddonData(1), provider.GetAllAddonsData()[0]) << "records are shared, not copied";
  EXPECT_EQ(provider.GetAddonData(2), provider.GetAllAddonsData()[1]);
}

TEST(AddonProviderTest, PicturesAndVersionsAreExactlyTheCataloguesText) {
  AddonProvider provider;
  auto first = provider.GetAddonData(1);
  std::vector<std::string> order;
  for (auto& key : first->DescriptionSprites()) order.push_back(key.substr(key.rfind('/') + 1));
  EXPECT_EQ(order, (std::vector<std::string>{"1.jpg", "5.jpg", "4.jpg", "2.jpg", "3.jpg"}));
  EXPECT_EQ(first->DescriptionSprites()[1], "Assets/Наполнение/1/СКР/5.jpg");
  auto second = provider.GetAddonData(2);
  ASSERT_EQ(second->DescriptionSprites().size(), 9u);
  EXPECT_EQ(second->DescriptionSprites()[8], "Assets/Наполнение/2/СКР/9.png");
  EXPECT_EQ(second->Versions(), "1.20.1, 1.20.0");
  EXPECT_EQ(first->Versions(),
            "1.20.80, 1.20.70, 1.20.60, 1.20.50, 1.20.40, 1.20.30, 1.20.12, 1.20.10, 1.20.1, 1.20.0");
}

TEST(AddonProviderTest, UnknownIdFailsWithItsNumberInTheMessage) {
  AddonProvider provider;
  for (int id : {0, 3, -1}) {
    try {
      provider.GetAddonData(id);
      ADD_FAILURE() << id;
    } catch (const std::out_of_range& error) {
      EXPECT_EQ(std::string(error.what()), "Addon with id " + std::to_string(id) + " not found.");
    }
  }
  EXPECT_EQ(provider.GetAllAddonsData().size(), 2u);
}
