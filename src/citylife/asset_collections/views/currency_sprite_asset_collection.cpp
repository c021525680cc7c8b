/*
 * Reads the look of currencies from a data file and answers questions about it by type, name,
 * Currency or chest. Load passes ReadSettings to ReadEntries, which turns a JSON value into one
 * immutable, shared settings object or refuses it with a reason. The static getters reduce their
 * argument to a CurrencyType, find the settings in the registered collection and give an empty or
 * default result when there are none. Remote sprites replace an entry with a changed copy, so
 * settings already handed out stay as they were.
 */
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"

#include <algorithm>
#include <charconv>

#include "engine/render/sprite_library.h"
#include "src/citylife/asset_collections/asset_collection_data.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/views/remote_currency_sprites.h"
#include "src/foundations/utilities/enum_by_name.h"
#include "src/gui/buttons/button_style_type.h"
#include "src/gui/frames/frame_styles.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

using Settings = std::shared_ptr<const CurrencyAssetSettings>;

// Accepts \"#RRGGBB\" and \"#RRGGBBAA\"; without the last pair alpha stays 255. For \"#FF8000\"
// the loop runs with i = 0, 2 and 4, reads 255, 128 and 0, and gives about (1, 0.5, 0, 1).
std::optional<engine::Color> HexColor(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  unsigned channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const char* from = text.data() + 1 + i;
    const auto [end, error] = std::from_chars(from, from + 2, channels[i / 2], 16);
    // The end is checked as well as the error: \"1G\" parses as 1 and stops early, and would
    // otherwise pass as a colour.
    if (error != std::errc() || end != from + 2) return std::nullopt;
  }
  return engine::Color{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
}

// An absent field and one that is not a string both give an empty string, which callers take as
// not given.
std::string Text(const nlohmann::json& value, const char* name) {
  const auto it = value.find(name);
  return it != value.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Loaded when first shown: a start reads every currency's look but shows few of them.
engine::LazySprite Picture(const nlohmann::json& value, const char* name) {
  const std::string key = Text(value, name);
  return key.empty() ? engine::LazySprite() : engine::LazySprite::FromKey(key);
}

// A missing button is allowed and gets default settings. One that is present but malformed gives
// nothing and sets error, which makes ReadSettings refuse the currency.
std::optional<CurrencyButtonAssetSettings> Button(const nlohmann::json& value, const char* name, std::string& error) {
  const auto it = value.find(name);
  if (it == value.end()) return CurrencyButtonAssetSettings();
  const auto style = it->is_object() && it->value("style", nlohmann::json()).is_string()
                         ? EnumByName<ButtonStyleType>(it->at("style").get_ref<const std::string&>())
                         : std::nullopt;
  const nlohmann::json size = it->is_object() ? it->value("fontSize", nlohmann::json()) : nlohmann::json();
  // The range is checked in 64 bits before narrowing: 4294967312 would become 16 as a 32-bit
  // number. A missing size is null here and fails the integer test.
  if (!style || !size.is_number_integer() || size.get<std::int64_t>() <= 0 || size.get<std::int64_t>() > 1000) {
    error = std::string("\"") + name + "\" is {\"style\": a ButtonStyleType, \"fontSize\": a size in pixels}";
    return std::nullopt;
  }
  return CurrencyButtonAssetSettings(*style, size.get<std::int32_t>());
}

// Refuses the whole currency at the first faulty field, apart from plain text and picture fields,
// which Text turns to empty. ReadEntries logs the error and leaves the entry out.
std::optional<Settings> ReadSettings(const nlohmann::json& value, std::string& error) {
  const auto frames = value.is_object() ? value.find("animatedSprites") : value.end();
  if (frames == value.end() || !frames->is_array()) {
    error = "the value has no \"animatedSprites\": [picture keys]";
    return std::nullopt;
  }
  CurrencyAssetSettings::Fields fields;
  for (const nlohmann::json& key : *frames) {
    if (!key.is_string()) {
      error = "\"animatedSprites\" lists picture keys";
      return std::nullopt;
    }
    // Just the key is kept here; a frame's picture is not loaded while the file is read.
    fields._animatedSprites.push_back(engine::LazySprite::FromKey(key.get<std::string>()));
  }
  if (const std::string context = Text(value, "gameContext"); !context.empty()) {
    // The position in this list becomes the enumeration's value: \"ChallengesEvent\" is at index 2
    // and is cast to GameContext 2. The names must therefore stay in the order of GameContext,
    // which has to count up from 0.
    static constexpr std::string_view kContexts[] = {"Default",           "Visiting",         "ChallengesEvent",
                                                     "AdventCalendarEvent", "EventIslandEvent", "LeaderboardEventIslandEvent"};
    const auto* found = std::find(std::begin(kContexts), std::end(kContexts), context);
    if (found == std::end(kContexts)) {
      error = "\"gameContext\" '" + context + "' is no GameContext";
      return std::nullopt;
    }
    fields._gameContext = static_cast<GameContext>(found - std::begin(kContexts));
  }
  // The default of 12 applies when the field is absent. A field of the wrong type, such as \"24\"
  // in quotes, is returned as it is and refused below.
  const nlohmann::json fps = value.value("framesPerSecond", nlohmann::json(12));
  if (!fps.is_number() || !(fps.get<float>() > 0) || fps.get<float>() > 120) {
    error = "\"framesPerSecond\" is a number above 0 and at most 120";
    return std::nullopt;
  }
  fields._animatedFramesPerSecond = fps.get<float>();
  fields._defaultSprite = Picture(value, "defaultSprite");
  fields._specialSprite = Picture(value, "specialSprite");
  fields._singularLocalizationKey = Text(value, "singular");
  fields._pluralLocalizationKey = Text(value, "plural");
  // An absent frame style leaves the default of Fields in place, while a name that is not a
  // FrameStyleType refuses the currency.
  if (const std::string frame = Text(value, "frameStyle"); !frame.empty()) {
    const std::optional<FrameStyleType> type = EnumByName<FrameStyleType>(frame);
    if (!type) {
      error = "\"frameStyle\" '" + frame + "' is no FrameStyleType";
      return std::nullopt;
    }
    fields._frameSettings = *type;
  }
  // Both buttons are read before either is tested, so when both are malformed the message for the
  // small one replaces that for the large one.
  std::optional<CurrencyButtonAssetSettings> large = Button(value, "largeButton", error);
  std::optional<CurrencyButtonAssetSettings> small = Button(value, "smallButton", error);
  if (!large || !small) return std::nullopt;
  fields._largeCurrencyButtonSettings = std::move(*large);
  fields._smallCurrencyButtonSettings = std::move(*small);
  // The colours are optional as a pair: leaving out the block is fine, giving one colour without
  // the other is not.
  if (const auto wheel = value.find("wheelOfFortune"); wheel != value.end()) {
    const auto normal = wheel->is_object() ? HexColor(wheel->value("normal", nlohmann::json())) : std::nullopt;
    const auto highlight = wheel->is_object() ? HexColor(wheel->value("highlight", nlohmann::json())) : std::nullopt;
    if (!normal || !highlight) {
      error = "\"wheelOfFortune\" is {\"normal\", \"highlight\"} as \"#RRGGBB\"";
      return std::nullopt;
    }
    fields._wheelOfFortuneColorScheme = {*normal, *highlight};
  }
  if (const auto packs = value.find("packs"); packs != value.end()) {
    if (!packs->is_array()) {
      error = "\"packs\" is a list of {\"sprite\", \"title\"}";
      return std::nullopt;
    }
    for (const nlohmann::json& pack : *packs) {
      if (!pack.is_object()) {
        error = "\"packs\" is a list of {\"sprite\", \"title\"}";
        return std::nullopt;
      }
      // A pack without a sprite or title is still added with empty parts, so the packs after it
      // keep their positions in the list.
      fields._packSprites.push_back({Picture(pack, "sprite"), Text(pack, "title")});
    }
  }
  return std::make_shared<const CurrencyAssetSettings>(std::move(fields));
}

Settings Find(CurrencyType type) { return CurrencySpriteAssetCollection::GetAsset(type); }

// Settings that are not found give an empty sprite and an error naming the currency, so callers
// need no null check of their own.
engine::Sprite SpriteOf(CurrencyType type, CurrencySpriteType spriteType) {
  if (const Settings settings = Find(type)) return settings->GetSprite(spriteType);
  engine::Log::ErrorFormat("No currency sprite available for {0}: {1}", std::string_view("CurrencyType"),
                           CurrencyEnumExtensions::ToCurrencyString(type));
  return {};
}

// An unknown name is logged and returned as Unknown, not stopped here. Callers go on to look up
// Unknown, which is why SpriteOf may log a second message for the same name.
CurrencyType TypeOfName(std::string_view name) {
  const CurrencyType type = CurrencyEnumExtensions::ToCurrencyType(name);
  if (type == CurrencyType::Unknown) {
    engine::Log::Error("No currency sprites available for currency: " + std::string(name));
  }
  return type;
}

}  // namespace

std::unique_ptr<CurrencySpriteAssetCollection> CurrencySpriteAssetCollection::Load(std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  // Callers get a collection in either case; a file that cannot be read gives one without entries.
  if (!json) return std::make_unique<CurrencySpriteAssetCollection>(std::vector<SerializedDictionary>{});
  return std::make_unique<CurrencySpriteAssetCollection>(
      asset_data::ReadEntries<CurrencyType, Settings>(*json, path, &ReadSettings));
}

// Currency leads to the overload by name, and that one to the lookup by type, so names are
// resolved and reported in one place.
Settings CurrencySpriteAssetCollection::GetAsset(const Currency& currency) { return GetAsset(currency.Name()); }

Settings CurrencySpriteAssetCollection::GetAsset(std::string_view currencyName) {
  return GetAsset(TypeOfName(currencyName));
}

engine::Sprite CurrencySpriteAssetCollection::GetCurrencySprite(CurrencyType currencyType,
                                                                CurrencySpriteType spriteType) {
  return SpriteOf(currencyType, spriteType);
}

engine::Sprite CurrencySpriteAssetCollection::GetCurrencySprite(const Currency& currency,
                                                                CurrencySpriteType spriteType) {
  // The explicit string_view picks the overload by name.
  return GetCurrencySprite(std::string_view(currency.Name()), spriteType);
}

engine::Sprite CurrencySpriteAssetCollection::GetCurrencySprite(std::string_view currencyName,
                                                                CurrencySpriteType spriteType) {
  return SpriteOf(TypeOfName(currencyName), spriteType);
}

engine::Sprite CurrencySpriteAssetCollection::GetCurrencySprite(TreasureChestType chestType,
                                                                CurrencySpriteType spriteType) {
  // A chest type outside the four known ones becomes Unknown and ends in SpriteOf's handling of
  // missing settings.
  return SpriteOf(ToCurrencyType(chestType), spriteType);
}

LocalizedString CurrencySpriteAssetCollection::GetLocalization(const Currency& currency) {
  const Settings settings = GetAsset(currency);
  return settings ? settings->GetLocalization(currency.Value()) : LocalizedString();
}

LocalizedString CurrencySpriteAssetCollection::GetLocalization(CurrencyType currencyType, std::int64_t amount) {
  const Settings settings = Find(currencyType);
  return settings ? settings->GetLocalization(amount) : LocalizedString();
}

// A plain int converts equally well to bool and to std::int64_t, so between this overload and the
// one by amount the caller has to pass the exact type.
LocalizedString CurrencySpriteAssetCollection::GetLocalization(CurrencyType currencyType, bool plural) {
  const Settings settings = Find(currencyType);
  return settings ? settings->GetLocalization(plural) : LocalizedString();
}

engine::Sprite CurrencySpriteAssetCollection::GetCurrencyPackSprite(CurrencyType currencyType, int index) {
  const Settings settings = Find(currencyType);
  return settings ? settings->GetPackSprite(index) : engine::Sprite();
}

engine::Sprite CurrencySpriteAssetCollection::GetCurrencyPackSprite(const Currency& currency, int index) {
  return GetCurrencyPackSprite(std::string_view(currency.Name()), index);
}

engine::Sprite CurrencySpriteAssetCollection::GetCurrencyPackSprite(std::string_view currencyName, int index) {
  return GetCurrencyPackSprite(TypeOfName(currencyName), index);
}

LocalizedString CurrencySpriteAssetCollection::GetCurrencyPackLocalization(CurrencyType currencyType, int index) {
  const Settings settings = Find(currencyType);
  if (!settings) return LocalizedString();
  // The pack's title is a pattern, and the currency's plural name is the single argument filled
  // into it. The settings are tested first because both parts come from them.
  return Localization::Format(settings->GetLocalizedPackTitle(index), {settings->PluralName()});
}

GameContext CurrencySpriteAssetCollection::GetGameContext(CurrencyType currencyType) {
  const Settings settings = Find(currencyType);
  // Default is also the answer for a currency without settings, so callers cannot tell the two
  // cases apart.
  return settings ? settings->GameContext() : GameContext::Default;
}

// The settings are shared and never change under a reader: the entry gets an updated copy.
void CurrencySpriteAssetCollection::UpdateAsset(const RemoteCurrencySprites& remoteCurrencySprites) {
  const Settings current = Find(remoteCurrencySprites.CurrencyType());
  // Remote sprites change an existing look; for a currency without an entry they are dropped and
  // no entry is made.
  if (!current) return;
  // The copy is not const, so the remote sprites can be applied before it is published.
  auto updated = std::make_shared<CurrencyAssetSettings>(*current);
  updated->ApplyRemoteSprites(remoteCurrencySprites);
  // Swaps the pointer in the dictionary. Code that still holds the old settings keeps the old
  // pictures until it looks the currency up again.
  UpdateAsset(remoteCurrencySprites.CurrencyType(), std::move(updated));
}

// A new chest type needs a case here, or its sprite lookups fall through to Unknown.
CurrencyType CurrencySpriteAssetCollection::ToCurrencyType(TreasureChestType chestType) {
  switch (chestType) {
    case TreasureChestType::Wooden:
      return CurrencyType::WoodenTreasureChest;
    case TreasureChestType::Silver:
      return CurrencyType::SilverTreasureChest;
    case TreasureChestType::Gold:
      return CurrencyType::GoldTreasureChest;
    case TreasureChestType::Diamond:
      return CurrencyType::DiamondTreasureChest;
    default:
      return CurrencyType::Unknown;
  }
}

}  // namespace isle
