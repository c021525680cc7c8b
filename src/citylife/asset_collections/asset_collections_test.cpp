/*
 * Checks the static lookups of asset collections, which answer from the class's registered
 * instance and not from an object the caller holds. The collection tests build one on the stack,
 * call Initialize to register it, then read back through the class while a LogCapture gathers the
 * messages. The scene test hands a collection to the component and follows it from waking to
 * destruction. The registered instance is shared between tests, so each one relies on collections
 * unregistering when they are destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "src/citylife/asset_collections/asset_collections.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

using Settings = std::shared_ptr<const MaterialAssetSettings>;

Settings Material(const char* name, bool maskable = false) {
  return std::make_shared<const MaterialAssetSettings>(
      std::make_shared<const engine::Material>(name, engine::BlendMode::Alpha, false), maskable);
}

// A minimal asset for a list collection, which takes its key from name().
struct Named {
  std::string label;
  const std::string& name() const { return label; }
};

// Passing the class itself as the last template argument gives it a base type of its own, apart
// from other collections of the same asset type.
class NamedAssetCollection : public ListAssetCollection<std::shared_ptr<const Named>, NamedAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "NamedAssetCollection";
  explicit NamedAssetCollection(std::vector<std::shared_ptr<const Named>> assets)
      : ListAssetCollection(std::string(kCollectionName), std::move(assets)) {}
};

TEST(AssetCollectionTest, TheFirstOfTwoEntriesWithOneKeyWinsAndTheSecondIsReported) {
  // Kept in a variable because the lookup is compared by pointer: the very same object must come
  // back.
  const Settings first = Material("Sprite/Transparent");
  MaterialAssetCollection collection({{MaterialType::Sprite_Transparent, first},
                                      {MaterialType::Sprite_Transparent, Material("Sprite/Other")},
                                      {MaterialType::UI_Clip, Material("UI/Clip", true)}});
  // Duplicates are reported by Initialize, not by the constructor, so capturing from here is early
  // enough.
  LogCapture log;
  collection.Initialize();
  EXPECT_EQ(MaterialAssetCollection::GetAsset(MaterialType::Sprite_Transparent), first);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Duplicate asset 'Sprite_Transparent' in 'MaterialAssetCollection'"));
  EXPECT_TRUE(MaterialAssetCollection::GetAsset(MaterialType::UI_Clip)->IsMaskable());
}

TEST(AssetCollectionTest, AnAbsentKeyIsReportedAndGivesNothing) {
  MaterialAssetCollection collection({});
  LogCapture log;
  EXPECT_EQ(MaterialAssetCollection::GetAsset(MaterialType::UI_Clip), nullptr);  // not initialised yet
  collection.Initialize();
  EXPECT_FALSE(MaterialAssetCollection::ContainsAsset(MaterialType::UI_Clip));
  EXPECT_EQ(MaterialAssetCollection::GetAsset(MaterialType::UI_Clip), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Couldn't find asset 'UI_Clip' in 'MaterialAssetCollection' Asset Collection"));
}

TEST(AssetCollectionTest, AddingReplacesAndRemovingForgetsWithoutTouchingTheEntries) {
  MaterialAssetCollection collection({{MaterialType::UI_Clip, Material("UI/Clip")}});
  collection.Initialize();
  const Settings grey = Material("UI/Greyscale");
  // The key already has an entry, so this covers replacing; the UpdateAsset call below covers a
  // key that was absent.
  MaterialAssetCollection::AddAsset(MaterialType::UI_Clip, grey);
  EXPECT_EQ(MaterialAssetCollection::GetAsset(MaterialType::UI_Clip), grey);
  MaterialAssetCollection::UpdateAsset(MaterialType::UI_ClipGreyscale, grey);
  EXPECT_TRUE(MaterialAssetCollection::ContainsAsset(MaterialType::UI_ClipGreyscale));
  MaterialAssetCollection::RemoveAsset(MaterialType::UI_Clip);
  EXPECT_FALSE(MaterialAssetCollection::ContainsAsset(MaterialType::UI_Clip));
  // Assets() is the list given to the constructor. It still holds its one entry although the
  // lookup has lost the key.
  EXPECT_EQ(collection.Assets().size(), 1u);
  // Initialising again keeps a dictionary that holds entries; rebuilding starts from the entries.
  collection.Initialize();
  // UI_ClipGreyscale, added above, keeps the dictionary from being empty, so the removed key does
  // not return here.
  EXPECT_FALSE(MaterialAssetCollection::ContainsAsset(MaterialType::UI_Clip));
  collection.BuildAssetCache();
  EXPECT_TRUE(MaterialAssetCollection::ContainsAsset(MaterialType::UI_Clip));
  // A key added at run time is not among the entries, so rebuilding drops it.
  EXPECT_FALSE(MaterialAssetCollection::ContainsAsset(MaterialType::UI_ClipGreyscale));
}

TEST(AssetCollectionTest, ListCollectionsKeyByNameAndKeepTheFirstOfANameAndALaterInstanceWins) {
  auto first = std::make_shared<const Named>(Named{"house"});
  // Three items, one usable: the second repeats the name and the third is null, which Initialize
  // has to survive.
  NamedAssetCollection older({first, std::make_shared<const Named>(Named{"house"}), nullptr});
  LogCapture log;
  older.Initialize();
  EXPECT_EQ(NamedAssetCollection::GetAsset("house"), first);
  EXPECT_TRUE(log.Any(LogLevel::Error));
  {
    auto other = std::make_shared<const Named>(Named{"tree"});
    NamedAssetCollection newer({other});
    newer.Initialize();
    EXPECT_EQ(NamedAssetCollection::Instance(), &newer);
    // The lookup goes to the newer instance, which holds just \"tree\", although the older
    // collection is still alive.
    EXPECT_FALSE(NamedAssetCollection::ContainsAsset("house"));
  }
  // The older collection is not put back as the instance when the newer one goes.
  EXPECT_EQ(NamedAssetCollection::Instance(), nullptr);  // gone with it, never left dangling
}

TEST(AssetCollectionsTest, TheSceneComponentInitialisesItsCollectionsWhenItWakes) {
  engine::Loop loop;
  engine::GameObject* object = engine::GameObject::Create("Assets");
  // Inactive before the component is added, so that Awake does not run until SetActive(true)
  // below.
  object->SetActive(false);
  auto* collections = object->AddComponent<AssetCollections>();
  auto owned = std::make_unique<MaterialAssetCollection>(
      std::vector<MaterialAssetCollection::SerializedDictionary>{{MaterialType::UI_Clip, Material("UI/Clip")}});
  // Taken before the move, which leaves the unique_ptr null.
  MaterialAssetCollection* raw = owned.get();
  collections->Add(std::move(owned));
  EXPECT_NE(MaterialAssetCollection::Instance(), raw);
  object->SetActive(true);
  EXPECT_EQ(MaterialAssetCollection::Instance(), raw);
  EXPECT_TRUE(MaterialAssetCollection::ContainsAsset(MaterialType::UI_Clip));
  engine::Destroy(object);
  // Gives the destruction a loop step to take effect; the collection goes with the component that
  // owns it.
  loop.Step(0.01);
  EXPECT_EQ(MaterialAssetCollection::Instance(), nullptr);
}

}  // namespace
}  // namespace isle
