/*
 * Builds the dialog's object tree in code: the titled window, the column of tabs and the three
 * panels, which share one content area. The helpers create a rect, add components and wire clicks
 * through lambdas that hold raw pointers to the component they call; the panels then receive their
 * pieces through SetParts. BuildSettingsPopup joins it all, leaves the panels inactive and hands
 * them to the popup, which decides what is shown. SettingsPopupTemplate wraps this as a factory
 * under the request's type name. BuildTitledWindow knows nothing of settings, so a change to it
 * reaches its other users too.
 */
#include "src/popups/settings_popup/settings_popup_builder.h"

#include <string>
#include <vector>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/backend/accounts/views/accounts_deleter_button.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/foundations/packages/social_media_links.h"
#include "src/popups/social_login_button/social_login_button.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/buttons/animated_toggle.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_scroll_list.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/settings_popup/settings_popup.h"
#include "src/popups/settings_popup/settings_popup_contents.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;

// Taking off the insets of the content area leaves the panels 1040 - 300 - 44 = 696 wide and 620 -
// 96 - 36 = 488 high. The fixed sizes of rows and buttons below have to fit into that.
constexpr Vector2 kWindowSize{1040, 620};
constexpr float kTabWidth = 230;
constexpr float kTabHeight = 92;
constexpr Vector2 kToggleSize{132, 64};
// The settings tab's buttons.
constexpr Vector2 kButtonSize{330, 68};
// Also the inset that keeps the words On and Off clear of the knob.
constexpr float kKnobSize = 56;
// The more-games banners: their margin inside the list's inset and the gap between two.
constexpr float kBannerInset = 16;
constexpr float kBannerSpacing = 16;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment, bool bold = false) {
  return popup_layout::StyledText(rect, style, size, alignment, bold, FontSize::Size18);
}

// The gray look appears while a button is not interactable, as Add Device is until the player is
// signed in.
LumoButton* Button(RectTransform* rect, ButtonStyleType style, const LocalizedString& label,
                   FontSize size = FontSize::Size30) {
  LumoButtonLook look;
  look.style = style;
  look.uninteractableStyle = ButtonStyleType::RectangleLarge_Gray;
  look.fontSize = size;
  look.minFontSize = FontSize::Size18;
  return BuildLumoButton(*rect, look, label);
}

// Makes a child for a layout group: it gets a size but no position, which the group decides.
// Callers pass -1 as the width of rows that a Column stretches across the panel. Sized has to
// leave a LayoutElement on the rect, because the sign-in row fetches one and uses it at once.
RectTransform* Cell(const char* name, RectTransform* parent, float width, float height) {
  RectTransform* rect = RectTransform::Create(name, parent);
  Sized(rect, width, height);
  return rect;
}

// Children are stretched to the column's width but not in height: spare height is not shared out
// among them and stays below, as they are aligned to the top.
void Column(engine::HorizontalOrVerticalLayoutGroup* group, float spacing) {
  group->SetSpacing(spacing);
  group->SetChildAlignment(engine::TextAnchor::UpperCenter);
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  group->SetChildForceExpandWidth(true);
  group->SetChildForceExpandHeight(false);
}

// A switch: the track with its two labels, the knob sliding to the on side, tinted while on.
AnimatedToggle* BuildToggle(RectTransform* parent, std::function<void()> onClick) {
  // Anchored to the middle of the cell's bottom edge and raised by half its height, 64 / 2 = 32,
  // so that its lower edge rests on the cell's.
  RectTransform* rect = Placed("Toggle", parent, {0.5f, 0}, kToggleSize, {0, kToggleSize.y / 2});
  engine::Image* track = Picture(rect, "ui/buttons/Misc_Toggle");
  auto* button = rect->gameObject()->AddComponent<LumoButton>();
  button->SetTargetGraphic(track);
  button->onClick.Add(std::move(onClick));
  // Each word has the whole track beside the knob: a long one ("تشغيل") otherwise runs under it.
  RectTransform* onRect = Stretched("On", rect, {6, kKnobSize, 0, 0});
  LumoText* on = Text(onRect, TextStyleType::Default_White, FontSize::Size20, engine::TextAnchor::MiddleCenter, true);
  on->SetLocalizedString(Localization::Key("on"));
  RectTransform* offRect = Stretched("Off", rect, {kKnobSize, 6, 0, 0});
  LumoText* off = Text(offRect, TextStyleType::Default_BlueDark, FontSize::Size20, engine::TextAnchor::MiddleCenter, true);
  off->SetLocalizedString(Localization::Key("off"));
  // How far the knob's centre moves from the middle to either side: (132 - 56) / 2 - 6 = 32. At 32
  // the knob's edge is at 32 + 28 = 60 of the track's half width of 66, which leaves a margin of 6
  // at both ends.
  const float travel = (kToggleSize.x - kKnobSize) / 2 - 6;
  RectTransform* knob = Placed("Knob", rect, {0.5f, 0.5f}, {kKnobSize, kKnobSize}, {-travel, 0});
  // The knob takes no clicks itself, so a press on it still reaches the track, the button's target
  // graphic.
  Picture(knob, "ui/buttons/Toggle_Round")->SetRaycastTarget(false);

  // Both tracks have the off state as From and the on state as To, and the same duration, so knob
  // and tint arrive together. AnimatedToggle is given only the tweener and the labels; swapping
  // From and To here would show settings reversed.
  auto* tweener = rect->gameObject()->AddComponent<Tweener>();
  auto* slide = rect->gameObject()->AddComponent<AnchoredPositionXTweenerTrack>();
  slide->SetComponent(knob);
  slide->SetFrom(-travel);
  slide->SetTo(travel);
  slide->SetDuration(0.18f);
  tweener->AddTrack(slide);
  auto* tint = rect->gameObject()->AddComponent<ImageColorTweenerTrack>();
  tint->SetComponent(track);
  tint->SetFrom(engine::Color{0.72f, 0.74f, 0.8f, 1});
  tint->SetTo(engine::Color{0.45f, 0.85f, 0.35f, 1});
  tint->SetDuration(0.18f);
  tweener->AddTrack(tint);
  auto* toggle = rect->gameObject()->AddComponent<AnimatedToggle>();
  toggle->SetParts(tweener, on, off);
  return toggle;
}

// The key serves both as the object's name and as the label's localization key. The label takes
// the top 44 of the cell and the switch the bottom 64, which leaves 120 - 44 - 64 = 12 between
// them.
AnimatedToggle* ToggleCell(RectTransform* row, const char* key, std::function<void()> onClick) {
  RectTransform* cell = Cell(key, row, 220, 120);
  RectTransform* label = Placed("Label", cell, {0.5f, 1}, {220, 44}, {0, -22});
  Text(label, TextStyleType::Default_Black, FontSize::Size30, engine::TextAnchor::MiddleCenter, true)
      ->SetLocalizedString(Localization::Key(key));
  return BuildToggle(cell, std::move(onClick));
}

// The panel's buttons stand two to a row; once signing in shows a seventh, three to a row, so that the
// grid keeps its three rows and the switches above keep their room.
class SettingsButtonsGrid : public engine::Component {
 public:
  // Two columns by three rows. With three columns the same three rows hold up to nine buttons; a
  // tenth would start a fourth row, and 4 * 68 + 3 * 12 = 308 does not fit the grid's height of
  // 230.
  static constexpr int kButtonsInTwoColumns = 6;
  // Used for the grid's horizontal spacing and for the cell width in Update; the two must agree or
  // the rows change their total width.
  static constexpr float kSpacing = 20;

  void SetGrid(engine::GridLayoutGroup* grid) { _grid = grid; }

 protected:
  // Checked on each update because the buttons are switched on and off elsewhere, for instance in
  // UpdateAllContent, and nothing tells the grid about it.
  void Update() override {
    if (_grid == nullptr) return;
    int shown = 0;
    for (int i = 0; i < transform()->childCount(); ++i) {
      // Counts a button by its own flag, so the result does not depend on whether the panel around
      // it is active.
      if (transform()->GetChild(i)->gameObject()->activeSelf()) ++shown;
    }
    const int columns = shown > kButtonsInTwoColumns ? 3 : 2;
    // The grid's own column count is the remembered state, so the cell size is written only when
    // the layout changes.
    if (columns == _grid->constraintCount()) return;
    // Splits the width of two full buttons and one gap, 2 * 330 + 20 = 680, among the columns. Two
    // columns give (680 - 20) / 2 = 330, the normal width; three give (680 - 40) / 3, about 213.
    // The outer width of the grid stays the same either way.
    const float width = (2 * kButtonSize.x + kSpacing - kSpacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    _grid->SetConstraintCount(columns);
    _grid->SetCellSize({width, kButtonSize.y});
  }

 private:
  engine::GridLayoutGroup* _grid = nullptr;
};

// The rect is given no size, since the grid sets the size of its cells.
LumoButton* GridButton(RectTransform* grid, const char* name, const char* key, ButtonStyleType style,
                       std::function<void()> onClick) {
  RectTransform* rect = RectTransform::Create(name, grid);
  LumoButton* button = Button(rect, style, Localization::Key(key));
  button->onClick.Add(std::move(onClick));
  return button;
}

// The content component is added first because the click handlers below capture its pointer. The
// parts are gathered along the way and handed over at the end, so the panel must not be
// initialized or shown before this returns.
SettingsPopupSettingsContent* BuildSettingsContent(RectTransform* area) {
  RectTransform* rect = Stretched("Settings Content", area);
  auto* content = rect->gameObject()->AddComponent<SettingsPopupSettingsContent>();
  // Its rows ask a little more than the panel's height; the gaps between them give way first.
  Column(rect->gameObject()->AddComponent<engine::VerticalLayoutGroup>(), 8);
  SettingsPopupSettingsContent::Parts parts;

  // The four rows ask for 120 + 68 + 230 + 64 = 482, and three gaps of 8 bring that to 506,
  // against the 488 the panel has.
  RectTransform* toggles = Cell("Switches", rect, -1, 120);
  auto* row = toggles->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  row->SetSpacing(20);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  parts.musicToggle = ToggleCell(toggles, "music", [content] { content->OnMusicToggleClicked(); });
  parts.soundToggle = ToggleCell(toggles, "sounds", [content] { content->OnSFXToggleClicked(); });
  parts.notificationToggle = ToggleCell(toggles, "notifications", [content] { content->OnNotificationsToggleClicked(); });

  // The sign-in line and its button, whose label reads as large as the buttons' below.
  RectTransform* loginRow = Cell("Login", rect, -1, kButtonSize.y);
  // The button keeps its height as the grid's fixed cells do.
  loginRow->gameObject()->GetComponent<engine::LayoutElement>()->SetMinHeight(kButtonSize.y);
  // In a row 696 wide the text ends at 696 - 370 = 326 and the button starts at 350, so the two
  // insets keep 24 between them. Change them together.
  parts.loginText = Text(Stretched("Login Text", loginRow, {0, 370, 0, 0}), TextStyleType::Default_Black, FontSize::Size24,
                         engine::TextAnchor::MiddleLeft);
  RectTransform* loginButton = Stretched("Login Button", loginRow, {350, 0, 0, 0});
  LumoButton* login = Button(loginButton, ButtonStyleType::RectangleLarge_Green, Localization::Key("log_in"));
  auto* socialLogin = loginButton->gameObject()->AddComponent<SocialLoginButton>();
  std::vector<LumoText*> loginLabels = login->gameObject()->GetComponentsInChildren<LumoText>();
  // BuildLumoButton returns the button and not its label, so the first text below it is looked up.
  // A button without any text passes null.
  socialLogin->Configure(login, loginLabels.empty() ? nullptr : loginLabels.front());
  AddSocialLoginIcon(*socialLogin, 44);
  // The click goes straight to the SocialLoginButton and not through the panel; the panel gives it
  // the login manager in Initialize.
  login->onClick.Add([socialLogin] { socialLogin->OnClicked(); });
  parts.socialLoginButtonRoot = loginButton->gameObject();
  parts.socialLoginButton = socialLogin;

  // Holds three rows of buttons: 3 * 68 + 2 * 12 = 228.
  RectTransform* grid = Cell("Buttons", rect, -1, 230);
  auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize(kButtonSize);
  layout->SetSpacing({SettingsButtonsGrid::kSpacing, 12});
  layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  // Together with the cell size set above this is the two-column state, so SettingsButtonsGrid
  // changes nothing until a seventh button shows.
  layout->SetConstraintCount(2);
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  grid->gameObject()->AddComponent<SettingsButtonsGrid>()->SetGrid(layout);
  GridButton(grid, "Language", "language", ButtonStyleType::RectangleLarge_Blue, [content] { content->OnLanguageClicked(); });
  GridButton(grid, "Support", "support", ButtonStyleType::RectangleLarge_Blue, [content] { content->OnSupportClicked(); });
  GridButton(grid, "About Us", "about_us", ButtonStyleType::RectangleLarge_Blue, [content] { content->OnAboutUsClicked(); });
  // The button itself is kept, not its object as for the ones below, because Add Device is grayed
  // out rather than hidden.
  parts.addDeviceButton =
      GridButton(grid, "Add Device", "add_device", ButtonStyleType::RectangleLarge_Blue, [content] { content->OnAddDeviceClicked(); });
  parts.rateUsButtonRoot = GridButton(grid, "Rate Us", "rate_us", ButtonStyleType::RectangleLarge_Green,
                                      [content] { content->OnRateUsClicked(); })->gameObject();
  parts.manageConsentButtonRoot =
      GridButton(grid, "Manage Consent", "manage_consent", ButtonStyleType::RectangleLarge_BlueGray,
                 [content] { content->OnManageConsentClicked(); })->gameObject();
  // Built with an empty handler, because the AccountsDeleterButton that answers the click can be
  // added only once the button's object exists. The real handler follows below.
  LumoButton* deleteAccount = GridButton(grid, "Delete Account", "delete_account", ButtonStyleType::RectangleLarge_Red, [] {});
  parts.accountsDeleterButtonRoot = deleteAccount->gameObject();
  parts.accountsDeleterButton = deleteAccount->gameObject()->AddComponent<AccountsDeleterButton>();
  deleteAccount->onClick.Add([button = parts.accountsDeleterButton] { button->OnClicked(); });

  // Two lines of 30 and a gap of 2 make 62, inside the row's 64.
  RectTransform* ids = Cell("Ids", rect, -1, 64);
  Column(ids->gameObject()->AddComponent<engine::VerticalLayoutGroup>(), 2);
  parts.playerIdText = Text(Cell("Support Id", ids, -1, 30), TextStyleType::Default_BlueDark, FontSize::Size20,
                            engine::TextAnchor::MiddleCenter);
  parts.gameVersionText = Text(Cell("Version", ids, -1, 30), TextStyleType::Default_BlueDark, FontSize::Size20,
                               engine::TextAnchor::MiddleCenter);
  content->SetParts(parts);
  return content;
}

// The rows take 76 + 180 + 44 + 64 = 364 and the three gaps 48, in all 412 of the 488 available,
// so nothing here has to shrink.
SettingsPopupCommunityContent* BuildCommunityContent(RectTransform* area) {
  RectTransform* rect = Stretched("Community Content", area);
  auto* content = rect->gameObject()->AddComponent<SettingsPopupCommunityContent>();
  Column(rect->gameObject()->AddComponent<engine::VerticalLayoutGroup>(), 16);

  RectTransform* newsletter = Cell("Newsletter", rect, -1, 76);
  Button(Placed("Newsletter Button", newsletter, {0.5f, 0.5f}, {400, 72}), ButtonStyleType::RectangleLarge_Purple,
         Localization::Key("newsletter"))
      ->onClick.Add([content] { content->OnNewsletterClicked(); });

  RectTransform* gift = Cell("Gift Code", rect, -1, 180);
  Picture(gift, "ui/panels/cream");
  // Measured from the top of the 180 high cell, the text covers 50 - 35 = 15 to 85. The button,
  // whose centre is 56 above the bottom, covers 88 to 160. Only 3 lie between them, so a taller
  // text or button needs a taller cell.
  RectTransform* giftText = Placed("Text", gift, {0.5f, 1}, {640, 70}, {0, -50});
  Text(giftText, TextStyleType::Default_Black, FontSize::Size24, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("gift_code_info"));
  Button(Placed("Button", gift, {0.5f, 0}, {400, 72}, {0, 56}), ButtonStyleType::RectangleLarge_Gold,
         Localization::Key("redeem_gift_code"))
      ->onClick.Add([content] { content->OnRedeemGiftCodeClicked(); });

  RectTransform* follow = Cell("Follow Us", rect, -1, 44);
  Text(follow, TextStyleType::Default_Black, FontSize::Size30, engine::TextAnchor::MiddleCenter, true)
      ->SetLocalizedString(Localization::Key("follow_us"));
  RectTransform* socials = Cell("Social Buttons", rect, -1, 64);
  auto* row = socials->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  row->SetSpacing(12);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  // The button handlers share this object: each holds a copy of the shared_ptr, which keeps it
  // alive after this function has returned. It gets the analytics function to report opened links.
  auto links = std::make_shared<SocialMediaLinks>(SocialMediaLinks::Settings{}, &Analytics::SocialMediaLinkOpened);
  // The order here is the order in the row. Four buttons of 150 and three gaps of 12 take 636 of
  // the 696 available; a fifth would need 798.
  const std::pair<const char*, SocialMediaType> networks[] = {{"YouTube", SocialMediaType::YouTube},
                                                              {"Instagram", SocialMediaType::Instagram},
                                                              {"Facebook", SocialMediaType::Facebook},
                                                              {"Discord", SocialMediaType::Discord}};
  // The handler copies the type into a variable of its own (type = type), since a structured
  // binding cannot be captured by name in C++ before C++20.
  for (const auto& [name, type] : networks) {
    LumoButtonLook look;
    look.style = ButtonStyleType::RectangleSmall_Social;
    look.uninteractableStyle = ButtonStyleType::None;
    look.fontSize = FontSize::Size24;
    look.minFontSize = FontSize::Size18;
    look.textPadding = {14, 8};
    // The networks' names are their own in every language.
    BuildLumoButton(*Cell(name, socials, 150, 60), look, Localization::Literal(name))
        ->onClick.Add([links, type = type] { links->OpenUrl(type); });
  }
  content->SetParts(gift->gameObject(), newsletter->gameObject());
  return content;
}

// One banner of the list: the promoted game's picture, which is its store button.
CrossPromoBannerView* BuildBanner(engine::Transform& content) {
  RectTransform* rect = RectTransform::Create("Banner", &content);
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  // A banner whose picture size is not known gets a fallback height of a third of its width;
  // without this its picture would be stretched to that shape.
  image->SetPreserveAspect(true);
  auto* view = rect->gameObject()->AddComponent<CrossPromoBannerView>();
  view->SetParts(rect, image);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  // The view gets its ad later, through InitializeElementView, so the handler captures the view
  // and leaves it to the view which ad is meant.
  button->onClick.Add([view] { view->OnDownloadButtonClick(); });
  return view;
}

SettingsPopupMoreGamesContent* BuildMoreGamesContent(RectTransform* area) {
  RectTransform* rect = Stretched("More Games Content", area);
  auto* content = rect->gameObject()->AddComponent<SettingsPopupMoreGamesContent>();
  RectTransform* list = Stretched("Banner List", rect);
  Picture(list, "ui/panels/inset");
  // The banners scroll inside the inset, one under the other.
  RectTransform* viewport = Stretched("Banners", list, {kBannerInset, kBannerInset, kBannerInset, kBannerInset});
  popup_layout::ScrollListLook look;
  look.spacing = kBannerSpacing;
  // The recycler makes its views through this function, so nothing here knows how many banners
  // there will be.
  auto* recycler = popup_layout::RecyclerList<SettingsPopupMoreGamesRecyclerLayout>(
      *viewport, look, [](engine::Transform& parent) { return BuildBanner(parent); });
  content->SetRecyclerLayout(recycler);
  // Lies over the same area as the list; the panel's Show switches it on when there are no
  // banners.
  RectTransform* note = Stretched("Empty Note", list, {40, 40, 40, 40});
  Text(note, TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("more_games_empty"));
  content->SetEmptyNote(note->gameObject());
  return content;
}

// The selected look is the button's uninteractable style: a tab appears selected while its button
// is not interactable. The tab id set here is what the popup compares with the panels' Tab().
SettingsPopupTabView* BuildTab(RectTransform* column, const char* key, SettingsTabs tab) {
  RectTransform* rect = Cell(key, column, kTabWidth, kTabHeight);
  LumoButtonLook look;
  look.style = ButtonStyleType::Tab_Side_Deselected;
  look.uninteractableStyle = ButtonStyleType::Tab_Side_Selected;
  look.fontSize = FontSize::Size30;
  look.minFontSize = FontSize::Size18;
  look.textPadding = {18, 12};
  LumoButton* button = BuildLumoButton(*rect, look, Localization::Key(key));
  auto* view = rect->gameObject()->AddComponent<SettingsPopupTabView>();
  view->SetTabId(tab);
  view->SetButton(button);
  button->onClick.Add([view] { view->OnClicked(); });
  return view;
}

Popup* BuildSettingsPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& style) {
  RectTransform* root = Stretched("SettingsPopup", &parent);
  auto* popup = root->gameObject()->AddComponent<SettingsPopup>();
  LumoText* title = nullptr;
  RectTransform* window = BuildTitledWindow(*root, *popup, style, kWindowSize, &title);

  RectTransform* tabs = RectTransform::Create("Tabs", window);
  // Anchored along the window's left edge over its full height. The size delta of -150 makes the
  // column 620 - 150 = 470 high, enough for three tabs with gaps: 3 * 92 + 2 * 12 = 300.
  tabs->SetAnchors({0, 0}, {0, 1});
  tabs->SetPivot({0, 0.5f});
  tabs->SetSizeDelta({kTabWidth, -150});
  tabs->SetAnchoredPosition({36, -20});
  Column(tabs->gameObject()->AddComponent<engine::VerticalLayoutGroup>(), 12);
  auto* controller = tabs->gameObject()->AddComponent<SettingsPopupTabController>();
  // A braced list is evaluated from left to right and each BuildTab adds its rect to the column,
  // so this order is also the order on screen.
  controller->SetTabs({BuildTab(tabs, "settings_title", SettingsTabs::Settings),
                       BuildTab(tabs, "community", SettingsTabs::Community),
                       BuildTab(tabs, "more_games", SettingsTabs::MoreGames)});

  // The tabs end at 36 + 230 = 266 and the panels start at 230 + 70 = 300, which leaves 34 between
  // them. The area follows kTabWidth, but not the column's offset of 36.
  RectTransform* area = Stretched("Content", window, {kTabWidth + 70, 44, 96, 36});
  std::vector<SettingsPopupContentBase*> panels{BuildSettingsContent(area), BuildCommunityContent(area),
                                                BuildMoreGamesContent(area)};
  // The panels start inactive; ShowContent is what turns one on, so that activation and
  // subscription go together.
  for (SettingsPopupContentBase* panel : panels) panel->gameObject()->SetActive(false);
  popup->SetParts(title, controller, panels);
  return popup;
}

}  // namespace

// Needs a style that is not null, as it is read at once. The caller adds the popup component
// before the call, because the close button and the open animation are tied to it.
RectTransform* BuildTitledWindow(RectTransform& root, BasePopup& popup, const std::shared_ptr<const PopupStyle>& shared,
                                 Vector2 size, LumoText** titleOut) {
  const PopupStyle& style = *shared;
  const PopupStyle::Generic& g = style.generic;
  auto* group = root.gameObject()->AddComponent<engine::CanvasGroup>();
  RectTransform* windowRect = Placed("Window", &root, {0.5f, 0.5f}, size, {0, -16});
  engine::Image* windowImage = Picture(windowRect, "ui/windows/Square_White");
  RectTransform* header = Placed("Header", windowRect, {0.5f, 1}, g.headerSize, {0, g.headerOffset});
  engine::Image* headerImage = Picture(header, "ui/badges/ribbon");
  headerImage->SetRaycastTarget(false);
  // The title has no text yet. The options dialog fills it in ShowContent, with the title of the
  // tab shown.
  LumoText* title = popup_layout::Label(
      Stretched("Title", header, {g.headerTextPadding.x, g.headerTextPadding.x, g.headerTextPadding.y, g.headerTextPadding.y}),
      PopupTextLook{}, engine::TextAnchor::MiddleCenter);
  RectTransform* close = Placed("Close Button", windowRect, {1, 1}, {g.closeButtonSize, g.closeButtonSize});
  LumoButtonLook closeLook;
  closeLook.style = ButtonStyleType::Misc_CloseRound;
  closeLook.uninteractableStyle = ButtonStyleType::None;
  closeLook.clip = ClickClip::None;  // closing plays its own sound
  // Holds the popup by reference, so the popup must live as long as the button. In
  // BuildSettingsPopup it sits on the root above the window.
  BuildLumoButton(*close, closeLook, std::nullopt)->onClick.Add([&popup] { popup.OnCloseClicked(); });

  auto* window = windowRect->gameObject()->AddComponent<PopupWindow>();
  PopupWindow::Parts parts;
  parts.style = shared;
  parts.headerImage = headerImage;
  parts.bodyImage = windowImage;
  parts.titleText = title;
  parts.closeButtonRoot = close;
  // The parts go in before ApplyStyle, which needs the images and the title it is to style.
  window->SetParts(parts);
  window->ApplyStyle(PopupWindowStyleType::Square_White);
  AddOpenAnimation(popup, *group, *windowRect->gameObject()->transform(), style);
  FitWindowToScreen(root, *windowRect, style);
  // A caller that does not change the title may pass null.
  if (titleOut != nullptr) *titleOut = title;
  return windowRect;
}

// The lambda holds its own shared_ptr to the style, so the style lives as long as the template and
// can serve repeated builds.
PopupManagerView::PopupTemplate SettingsPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(SettingsPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildSettingsPopup(parent, style); }};
}

}  // namespace isle::popup_builders
