/*
 * Builds the cloud-save conflict popup's object tree under a parent and wires it to its component.
 * Sizes and positions start from the defaults in ConflictLayout and may be overridden by a JSON
 * resource that is read again on every build. Two mirrored columns are then made, a panel of texts
 * above a button, for the local save and the cloud one. The panels' views go to the popup through
 * SetSides before the buttons are wired, and the buttons forward their clicks to it. The texts for
 * name, level and date are left blank here, because they depend on the request the popup is opened
 * with.
 */
#include "src/popups/cloud_storage_conflict_popup/cloud_storage_conflict_popup_builder.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/cloud_storage_conflict_popup/cloud_storage_conflict_popup.h"
#include "src/popups/cloud_storage_conflict_popup/cloud_storage_conflict_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Label;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

constexpr const char* kLayoutPath = "ui/cloud_storage_conflict_popup.json";

// The values here apply whenever the JSON file or one of its keys is absent. They fit together
// from the top down in a 560 high window: the body ends at 70 + 70 = 140, the panels run from 150
// to 420, and the buttons start at 560 - 34 - 86 = 440. Changing one of them usually means moving
// its neighbours too.
struct ConflictLayout {
  Vector2 size{900, 560};
  float bodyTop = 70;
  float bodyHeight = 70;
  Vector2 panelSize{370, 270};
  float panelTop = 150;
  std::string panelPicture = "ui/panels/cream";
  Vector2 buttonSize{300, 86};
  float buttonBottom = 34;
  // The four text looks are not read from JSON, so LoadLayout leaves them as they are here.
  PopupTextLook bodyText{26, false, {0.23f, 0.18f, 0.27f, 1}, {0, 0, 0, 0}, {2, -2}};
  PopupTextLook headingText{30, true, {0.23f, 0.18f, 0.27f, 1}, {0, 0, 0, 0}, {2, -2}};
  PopupTextLook nameText{28, true, {0.13f, 0.44f, 0.78f, 1}, {0, 0, 0, 0}, {2, -2}};
  PopupTextLook valueText{26, false, {0.23f, 0.18f, 0.27f, 1}, {0, 0, 0, 0}, {2, -2}};
};

// Takes a pair only as a whole: a missing key, a wrong length or a non-number in either place
// gives the fallback for both parts. So [900] or [900, "x"] keeps the default size, while [800,
// 500] replaces it. Expects a JSON object, which LoadLayout has checked beforehand.
Vector2 ReadVector(const nlohmann::json& json, const char* key, Vector2 fallback) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    return fallback;
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

ConflictLayout LoadLayout() {
  ConflictLayout layout;
  const std::optional<std::string> text = engine::Resources::LoadText(kLayoutPath);
  // A missing file is not an error: the defaults are used and nothing is logged.
  if (!text) return layout;
  // With exceptions turned off, bad JSON comes back as a discarded value. That is not an object,
  // so the check below catches it along with valid JSON of another kind, such as a bare array.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::ErrorFormat("The cloud conflict popup's layout '{0}' could not be read.", kLayoutPath);
    return layout;
  }
  // Passing the current value as the fallback lets the file name only the keys it wants to change.
  layout.size = ReadVector(json, "size", layout.size);
  layout.bodyTop = json.value("bodyTop", layout.bodyTop);
  layout.bodyHeight = json.value("bodyHeight", layout.bodyHeight);
  layout.panelSize = ReadVector(json, "panelSize", layout.panelSize);
  layout.panelTop = json.value("panelTop", layout.panelTop);
  layout.panelPicture = json.value("panelPicture", layout.panelPicture);
  layout.buttonSize = ReadVector(json, "buttonSize", layout.buttonSize);
  layout.buttonBottom = json.value("buttonBottom", layout.buttonBottom);
  return layout;
}

// One save: its heading, the account's name, its level and when it was saved.
CloudStorageConflictGroupView* BuildSide(const char* name, RectTransform* window, const ConflictLayout& layout,
                                         float centreX, const char* headingKey) {
  // The position is that of the panel's centre, measured from the window's top edge, hence the
  // added half height: with the defaults -150 - 135 = -285.
  RectTransform* panel =
      Placed(name, window, {0.5f, 1}, layout.panelSize, {centreX, -layout.panelTop - layout.panelSize.y / 2});
  Picture(panel, layout.panelPicture)->SetRaycastTarget(false);
  const float width = layout.panelSize.x - 32;
  // Five equal rows, filled by the indices 0 to 4 below. A 270 high panel gives rows of 54, whose
  // centres are pushed down by a further 8: row 0 lies at -35 and row 2 at -143.
  const float row = layout.panelSize.y / 5;
  auto place = [&](const char* part, float index) {
    return Placed(part, panel, {0.5f, 1}, {width, row}, {0, -row * (index + 0.5f) - 8});
  };
  Label(place("Heading", 0), layout.headingText, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key(headingKey));
  LumoText* account = Label(place("Name", 1), layout.nameText, engine::TextAnchor::MiddleCenter);
  RectTransform* levelRow = place("Level Row", 2);
  // The level row is split in two halves, centred at a quarter and three quarters of its width, so
  // the caption and the number can be set separately.
  Label(Placed("Level Label", levelRow, {0.25f, 0.5f}, {width / 2, row}), layout.valueText,
        engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("cloud_conflict.level"));
  LumoText* level = Label(Placed("Level", levelRow, {0.75f, 0.5f}, {width / 2, row}), layout.headingText,
                          engine::TextAnchor::MiddleCenter);
  Label(place("Saved Label", 3), layout.valueText, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("cloud_conflict.saved"));
  LumoText* date = Label(place("Saved", 4), layout.valueText, engine::TextAnchor::MiddleCenter);
  // The view sits on the panel itself and is given just the three texts that differ per save. The
  // heading and captions are fixed localized strings it never needs to touch.
  auto* view = panel->gameObject()->AddComponent<CloudStorageConflictGroupView>();
  view->SetTexts(account, level, date);
  return view;
}

LumoButton* BuildChoice(const char* name, RectTransform* window, const ConflictLayout& layout, float centreX,
                        ButtonStyleType style, const char* key) {
  // Anchored to the window's bottom edge, so the button keeps its distance from there when the
  // window's height changes. The default centre is 34 + 43 = 77 above the edge.
  RectTransform* rect = Placed(name, window, {0.5f, 0}, layout.buttonSize,
                               {centreX, layout.buttonBottom + layout.buttonSize.y / 2});
  LumoButtonLook look;
  look.style = style;
  look.fontSize = FontSize::Size30;
  look.minFontSize = FontSize::Size18;
  return BuildLumoButton(*rect, look, Localization::Key(key));
}

Popup* BuildCloudStorageConflictPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const PopupStyle& style = *shared;
  const PopupStyle::Generic& g = style.generic;
  const ConflictLayout layout = LoadLayout();
  RectTransform* root = Stretched("CloudStorageConflictPopup", &parent);
  auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* popup = root->gameObject()->AddComponent<CloudStorageConflictPopup>();
  // The same canvas group is passed to AddOpenAnimation at the end.
  popup->SetCanvasGroup(group);

  RectTransform* windowRect = Placed("Window", root, {0.5f, 0.5f}, layout.size);
  engine::Image* windowImage = Picture(windowRect, "ui/windows/Square_White");
  RectTransform* header = Placed("Header", windowRect, {0.5f, 1}, g.headerSize, {0, g.headerOffset});
  engine::Image* headerImage = Picture(header, "ui/badges/ribbon");
  headerImage->SetRaycastTarget(false);
  LumoText* title = Label(Stretched("Title", header, {g.headerTextPadding.x, g.headerTextPadding.x,
                                                      g.headerTextPadding.y, g.headerTextPadding.y}),
                          PopupTextLook{}, engine::TextAnchor::MiddleCenter);
  auto* window = windowRect->gameObject()->AddComponent<PopupWindow>();
  // The parts go in before the style and the title are applied, since they are how the window
  // learns which images and text it has.
  PopupWindow::Parts parts;
  parts.style = shared;
  parts.headerImage = headerImage;
  parts.bodyImage = windowImage;
  parts.titleText = title;
  window->SetParts(parts);
  window->ApplyStyle(PopupWindowStyleType::Square_White);
  window->SetTitle(Localization::Key("cloud_conflict.title"));

  RectTransform* bodyRect = Placed("Body", windowRect, {0.5f, 1}, {layout.size.x - 120, layout.bodyHeight},
                                   {0, -layout.bodyTop - layout.bodyHeight / 2});
  Label(bodyRect, layout.bodyText, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("cloud_conflict.body"));

  // Half the distance between the two columns, shared by panels and buttons so that they line up.
  // A width of 900 gives 215, so each 370 wide panel covers 30 to 400 from the centre, leaving 60
  // between them and 50 at the sides.
  const float offset = layout.size.x / 4 - 10;
  CloudStorageConflictGroupView* local = BuildSide("Local", windowRect, layout, -offset, "cloud_conflict.this_device");
  CloudStorageConflictGroupView* remote = BuildSide("Remote", windowRect, layout, offset, "cloud_conflict.cloud");
  popup->SetSides(local, remote);
  BuildChoice("Keep Local", windowRect, layout, -offset, ButtonStyleType::RectangleLarge_Green,
              "cloud_conflict.keep_local")
      ->onClick.Add([popup] { popup->OnLocalClicked(); });
  BuildChoice("Load Cloud", windowRect, layout, offset, ButtonStyleType::RectangleLarge_Green,
              "cloud_conflict.load_cloud")
      ->onClick.Add([popup] { popup->OnRemoteClicked(); });

  AddOpenAnimation(*popup, *group, *windowRect->gameObject()->transform(), style);
  return popup;
}

}  // namespace

// The key is the request's own type name, so the two must stay the same constant. The factory
// holds a shared pointer to the style, which keeps it alive for builds made long after this call.
PopupManagerView::PopupTemplate CloudStorageConflictPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(CloudStorageConflictPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildCloudStorageConflictPopup(parent, style); }};
}

}  // namespace isle::popup_builders
