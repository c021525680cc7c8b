/*
 * Checks that a content package holds every picture and text the calendar needs, and collects the
 * texts. One error string runs through all the reads: the first missing entry fills it, later
 * reads then do nothing, and the loader returns null with that error. Pictures are only checked
 * for here and are fetched later by key.
 */
#include "src/liveops/advent_calendar_event/advent_calendar_live_ops_event.h"

namespace isle {

namespace {

// Indexed by the value of PresentColours, so the order must follow the enum: Red is 2 and gives
// "Red".
constexpr const char* ColourNames[] = {"Blue", "Green", "Red", "Yellow"};

// Reads the entries in order and stops at the first one missing.
class Reader {
 public:
  // Both references are kept, so the asset and the string must outlive the reader. The string has
  // to be empty at the start.
  Reader(const IContentAsset& asset, std::string& error) : _asset(asset), _error(error) {}
  bool Image(const std::string& key) {
    if (!_error.empty()) return false;
    _error = _asset.TryFindImage(key);
    return _error.empty();
  }
  bool Text(const std::string& key, ContentText& out) {
    if (!_error.empty()) return false;
    out = _asset.TryGetText(key);
    _error = out.Error;
    return _error.empty();
  }
  bool Text(const std::string& key, LocalizedString& out) {
    ContentText text;
    if (!Text(key, text)) return false;
    out = text.Text;
    return true;
  }
  // A help panel: a picture and a text under the same key.
  bool Panel(const std::string& key, LocalizedString& out) { return Image(key) && Text(key, out); }

 private:
  const IContentAsset& _asset;
  std::string& _error;
};

}  // namespace

std::string AdventCalendarEventAssets::PresentKey(PresentColours colour, std::string_view part) {
  // A negative value becomes a huge index, so one comparison covers both ends. Red with "_Top"
  // gives "RedPresent_Top"; 7 gives an empty key.
  const auto index = static_cast<std::size_t>(colour);
  if (index >= std::size(ColourNames)) return "";
  return std::string(ColourNames[index]) + "Present" + std::string(part);
}

std::shared_ptr<const AdventCalendarEventAssets> AdventCalendarEventAssets::TryLoadFromLoadedAsset(
    const IContentAsset& asset, std::string& error) {
  // An error left by the caller would make the first read fail.
  error.clear();
  auto assets = std::make_shared<AdventCalendarEventAssets>();
  Reader read(asset, error);
  ContentText body;
  bool ok = read.Image(HUDImageKey) && read.Panel("Panel01", assets->_panel01) &&
            read.Panel("Panel02", assets->_panel02) && read.Text("Panel03", assets->_panel03) &&
            read.Text("Title", assets->_title) && read.Text("Body", assets->_body) &&
            read.Text("NextGift", assets->_nextGift) && read.Text("ChooseGift", assets->_chooseGift) &&
            read.Image(PopupHeaderKey) && read.Image(PopupFooterKey);
  for (PresentColours colour : {PresentColours::Blue, PresentColours::Green, PresentColours::Red,
                                PresentColours::Yellow}) {
    ok = ok && read.Image(PresentKey(colour)) && read.Image(PresentKey(colour, "_Top")) &&
         read.Image(PresentKey(colour, "_Bottom"));
  }
  ok = ok && read.Text("DailyNotification", assets->_dailyNotification) &&
       read.Text("ForgotCollectNotification", assets->_forgotCollectNotification) &&
       read.Text("LastDaysNotification", assets->_lastDaysNotification);
  if (!ok) return nullptr;
  return assets;
}

}  // namespace isle
