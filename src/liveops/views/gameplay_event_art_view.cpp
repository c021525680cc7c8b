/*
 * Replaces entries in the shared currency and character collections with pictures and names from
 * event packages, and puts the old entries back later. Apply runs at once on Initialize and again
 * on each change of the art, reading each package through a small adapter. Before an entry is
 * first replaced, its shipped look is saved in the view, and Restore writes those saved looks
 * back. The collections are shared by the whole game, so Deinitialize has to run for the shipped
 * looks to return.
 */
#include "src/liveops/views/gameplay_event_art_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "src/citylife/asset_collections/views/character_sprite_asset_collection.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/economy/currencies/views/remote_currency_sprites.h"
#include "src/liveops/events/gameplay_event/content_asset.h"
#include "src/liveops/events/gameplay_event/gameplay_event_art.h"

namespace isle {

namespace {

// An event's package read as downloaded content: its pictures are pictures of the game's data. A
// sprite sheet names its first frame "<name>_0"; the frames after it follow as long as the data
// holds them.
class ContentAsLoadedAsset final : public ILoadedAsset {
 public:
  explicit ContentAsLoadedAsset(const IContentAsset& content) : _content(content) {}

  LoadedText TryGetText(const std::string& key) const override {
    ContentText text = _content.TryGetText(key);
    return {std::move(text.Text), text.Style, std::move(text.Error)};
  }
  LoadedImage TryGetImage(const std::string& key) const override {
    const std::string picture = _content.ImageResource(key);
    // A package may name no picture for the key, or one the library does not hold; both become the
    // same error text instead of a failed load.
    if (picture.empty() || !engine::SpriteLibrary::Contains(picture)) {
      return {{}, IContentAsset::MissingImageError(key)};
    }
    engine::Sprite sprite = engine::SpriteLibrary::Load(picture);
    if (!sprite) return {{}, IContentAsset::MissingImageError(key)};
    return {std::move(sprite), {}};
  }
  LoadedSpriteSheet TryGetSpriteSheet(const std::string& key) const override {
    const std::string first = _content.ImageResource(key);
    if (first.empty() || !engine::SpriteLibrary::Contains(first)) {
      return {{}, 0, 0, "Missing sprite sheet with key '" + key + "'"};
    }
    LoadedSpriteSheet sheet;
    // Just the part after the last underscore counts, and it must be exactly "0": "crane_frames_0"
    // is numbered with the stem "crane_frames_", while "crane_10" is taken as a single picture.
    const std::size_t underscore = first.rfind('_');
    const bool numbered = underscore != std::string::npos && first.substr(underscore + 1) == "0";
    if (!numbered) {
      sheet.sprites.push_back(engine::SpriteLibrary::Load(first));
    } else {
      const std::string stem = first.substr(0, underscore + 1);
      // Stops at the first missing number, so with frames 0, 1 and 3 the sheet has two frames.
      for (int frame = 0; engine::SpriteLibrary::Contains(stem + std::to_string(frame)); ++frame) {
        sheet.sprites.push_back(engine::SpriteLibrary::Load(stem + std::to_string(frame)));
      }
    }
    // The frames are separate pictures, laid out as one row with a column for each.
    sheet.columns = static_cast<int>(sheet.sprites.size());
    sheet.rows = 1;
    return sheet;
  }

 private:
  // Not owned: the adapter is made as a temporary for a single read, while the lent entry holds
  // the content.
  const IContentAsset& _content;
};

}  // namespace

void GameplayEventArtView::Initialize(GameplayEventArt& art) {
  Deinitialize();
  _art = &art;
  _artGuard = art.Guard();
  _changedHandle = art.ChangedEvent.Add([this] { Apply(); });
  // Shows art that was lent before the view subscribed, for which no further change would be
  // raised.
  Apply();
}

void GameplayEventArtView::Deinitialize() {
  if (_art != nullptr && _artGuard) _art->ChangedEvent.Remove(_changedHandle);
  _changedHandle = 0;
  _art = nullptr;
  _artGuard = engine::LifeGuard();
  // Needs no guard, since it touches the collections and not the art. Calling Deinitialize twice
  // is harmless here, because the first call empties the saved lists.
  Restore();
}

// Goes through the whole list on each change, so looks already applied are applied again.
void GameplayEventArtView::Apply() {
  if (_art == nullptr || !_artGuard) return;
  for (const GameplayEventArt::CurrencyArt& lent : _art->Currencies()) {
    if (lent.Content == nullptr || !CurrencySpriteAssetCollection::ContainsAsset(lent.Type)) continue;
    const RemoteCurrencySprites::ReadResult read = RemoteCurrencySprites::TryCreateFromLoadedAsset(
        lent.Type, lent.Prefix, ContentAsLoadedAsset(*lent.Content), lent.WithNames);
    if (read.sprites == nullptr) {
      // A package without a currency's pictures keeps the shipped ones.
      engine::Log::Warning("[GameplayEventArtView] " + std::string(CurrencyEnumExtensions::ToCurrencyString(lent.Type)) +
                           ": " + read.error);
      continue;
    }
    // The look is saved the first time a type is replaced and not again. On a second pass GetAsset
    // would return the lent look, and saving that would lose the shipped one.
    const bool kept = std::any_of(_shippedCurrencies.begin(), _shippedCurrencies.end(),
                                  [&](const auto& shipped) { return shipped.first == lent.Type; });
    // Has to come before UpdateAsset, while the collection still holds the shipped entry.
    if (!kept) _shippedCurrencies.emplace_back(lent.Type, CurrencySpriteAssetCollection::GetAsset(lent.Type));
    CurrencySpriteAssetCollection::UpdateAsset(*read.sprites);
  }
  for (const GameplayEventArt::CharacterArt& lent : _art->Characters()) {
    if (lent.Content == nullptr || !CharacterSpriteAssetCollection::ContainsAsset(lent.Type)) continue;
    const LoadedImage image = ContentAsLoadedAsset(*lent.Content).TryGetImage(lent.ImageKey);
    // A missing portrait is logged and skipped before anything is saved or replaced, so the other
    // characters still get theirs.
    if (!image) {
      engine::Log::Warning("[GameplayEventArtView] " + std::string(NameOf(lent.Type)) + ": " + image.error);
      continue;
    }
    const bool kept = std::any_of(_shippedCharacters.begin(), _shippedCharacters.end(),
                                  [&](const auto& shipped) { return shipped.first == lent.Type; });
    if (!kept) _shippedCharacters.emplace_back(lent.Type, CharacterSpriteAssetCollection::GetAsset(lent.Type));
    CharacterSpriteAssetCollection::UpdateAsset(lent.Type, engine::LazySprite(image.sprite));
  }
}

void GameplayEventArtView::Restore() {
  for (auto& [type, shipped] : _shippedCurrencies) CurrencySpriteAssetCollection::UpdateAsset(type, shipped);
  for (auto& [type, shipped] : _shippedCharacters) CharacterSpriteAssetCollection::UpdateAsset(type, shipped);
  // Emptied so that a later Initialize saves the looks afresh instead of treating these types as
  // already saved.
  _shippedCurrencies.clear();
  _shippedCharacters.clear();
}

}  // namespace isle
