// A panel of the kit's widgets as the shop and the heads-up display use them: progress bars of
// three styles, currency cards in their frames, a recycling list, a tooltip, a sale badge, level
// balloons, a timer, grouped numbers in two cultures and the price and video buttons. Drawn
// offscreen and written to the screenshot folder as widgets-panel.png for a person to look at; a few
// pixels are checked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/place.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/economy/currencies/currency.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/progress_bars/progress_bar_style_asset_collection.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/recycler/recycler_scroll_rect.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/testing/recording_popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

using engine::RectTransform;
using engine::testing::Fill;
using engine::testing::FromTopLeft;
using engine::testing::Picture;

// Positions below are written for this size: the rightmost widgets end at x = 1240, which leaves
// 40 free on both sides. The pixel checks use the same numbers, so a new size means redoing both.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Puts a text on the rect's own object and returns it. Bold and the minimum size are the same for
// all labels here; what is not set keeps the defaults of LumoTextLook.
LumoText* Label(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = FontSize::Size18;
  look.alignment = alignment;
  look.bold = true;
  return BuildLumoText(*rect, look);
}

struct IslandRow {
  // Not owned: the rows outlive the function that makes them, so a key must be a string literal or
  // live as long as the list.
  const char* key = "";
  // With the spacing of 6 set in BuildList, rows of 44 start every 50; the count of views checked
  // at the end of the test rests on this.
  engine::Vector2 Size() const { return {280, 44}; }
  // Compares the letters and not the pointers, as equal literals need not share an address;
  // neither key may be null.
  friend bool operator==(const IslandRow& a, const IslandRow& b) { return std::string(a.key) == b.key; }
};

class IslandRowView : public engine::Component {
 public:
  LumoText* text = nullptr;
};

class IslandList : public RecyclerScrollRect<IslandRow, IslandRowView> {
 protected:
  // A view may have served another row before, so whatever depends on the row must be set here
  // each time; the text is all there is.
  void InitializeElementView(IslandRowView& view, const IslandRow& row) override {
    view.text->SetLocalizedString(Localization::Key(row.key));
  }
  // Nothing to undo: the next InitializeElementView overwrites the text.
  void DeinitializeElementView(IslandRowView&) override {}
};

struct Panel {
  std::vector<ProgressBarWithText*> bars;
  IslandList* list = nullptr;
  WatchVideoButton* video = nullptr;
  LumoText* englishNumber = nullptr;
  LumoText* germanNumber = nullptr;
  // Declared before ads, which is built from it, as members are initialized in the order of
  // declaration. BuildBottomRow uses this pointer to set whether a video is ready.
  std::shared_ptr<sdk::LocalRewardedVideoSdk> sdk = std::make_shared<sdk::LocalRewardedVideoSdk>();
  VideoAds2Manager ads{sdk};
  testing::RecordingPopupManager popups;
};

// Builds three bars side by side. Each is 380 wide and the step is 410, so they start at 40, 450
// and 860 and the last ends at 1240.
void BuildBars(engine::Transform* canvas, Panel& panel) {
  struct Bar {
    ProgressBarType type;
    ProgressBarWithText::TextFormat format;
    std::int64_t current, max;
  };
  const Bar bars[] = {{ProgressBarType::Default_Green, ProgressBarWithText::TextFormat::ShowCurrentAndMax, 1234, 5000},
                      {ProgressBarType::Building_Blue, ProgressBarWithText::TextFormat::ShowTimer, 1200, 3725},
                      {ProgressBarType::Default_Orange, ProgressBarWithText::TextFormat::ShowRemaining, 30, 120}};
  float x = 40;
  for (const Bar& b : bars) {
    RectTransform* root = FromTopLeft("Bar", canvas, x, 96, 380, 48);
    // The object stays inactive until its parts are set: a component added to an inactive object
    // is not woken yet, so the bar's first callbacks find the background, mask and label in place.
    root->gameObject()->SetActive(false);
    BaseProgressBar::Parts parts;
    parts.backgroundImage = Picture(Fill("Background", root), "ui/progress_bars/Default_Green_background");
    RectTransform* maskRect = Fill("FillMask", root, 4);
    parts.fillMask = Picture(maskRect, "ui/progress_bars/Default_Green_fill");
    // One image serves as both mask and fill; as a Filled image with a horizontal method it can
    // show a share of its width without being resized.
    parts.fillImage = parts.fillMask;
    parts.fillMask->SetType(engine::Image::Type::Filled);
    parts.fillMask->SetFillMethod(engine::Image::FillMethod::Horizontal);
    parts.fillMaskTransform = maskRect;
    LumoText* label = Label(Fill("Label", root, 6), TextStyleType::Default_White, FontSize::Size24,
                            engine::TextAnchor::MiddleCenter);
    auto* bar = root->gameObject()->AddComponent<ProgressBarWithText>();
    bar->SetParts(parts);
    bar->SetTextElements({label});
    bar->SetLabel(label);
    bar->SetTextFormat(b.format);
    root->gameObject()->SetActive(true);
    bar->ApplyStyle(b.type);
    // The shares are 1234 / 5000 = 0.2468, 1200 / 3725 = 0.32 and 30 / 120 = 0.25; the first is
    // the one whose pixels the test reads.
    bar->SetProgress(b.current, b.max);
    panel.bars.push_back(bar);
    x += 410;
  }
}

// A currency card: a header band in the frame's gradient with the currency's name, the frame's
// picture, the icon and the amount.
void BuildCard(engine::Transform* canvas, float x, FrameStyleType frame, const Currency& currency,
               NumberFormatting formatting, CurrencyAmountView::ZeroHandling zero) {
  // Cards 176 wide are placed every 180 by the test, so the fifth, at 760, ends at 936, just short
  // of the list at 940.
  RectTransform* root = FromTopLeft("Card", canvas, x, 176, 176, 196);
  Picture(Fill("Frame", root), "ui/frames/" + std::string(NameOf(frame)));
  RectTransform* headerRect = FromTopLeft("Header", root, 10, 10, 156, 40);
  Picture(headerRect, "ui/panels/white");
  auto* headerGradient = headerRect->gameObject()->AddComponent<FrameGradient>();
  LumoText* name = Label(Fill("Name", headerRect, 4), TextStyleType::Default_White, FontSize::Size24,
                         engine::TextAnchor::MiddleCenter);
  auto* frameView = root->gameObject()->AddComponent<FrameViewWithHeader>();
  // The name label is shared: the frame view gets it along with the header, while CurrencyNameView
  // below writes the currency's name into it.
  frameView->Configure({headerGradient, nullptr, {name}}, nullptr);

  auto* icon = root->gameObject()->AddComponent<CurrencyIconView>();
  icon->Configure(Picture(FromTopLeft("Icon", root, 48, 58, 80, 80), "currencies/Cash_default", false),
                  CurrencyViewSettings::SpriteType::Default);
  RectTransform* amountRect = FromTopLeft("Amount", root, 8, 144, 160, 40);
  auto* amount = amountRect->gameObject()->AddComponent<CurrencyAmountView>();
  amount->Configure(Label(amountRect, TextStyleType::Default_Black, FontSize::Size30, engine::TextAnchor::MiddleCenter),
                    formatting, zero);
  auto* nameView = root->gameObject()->AddComponent<CurrencyNameView>();
  nameView->Configure(name, CurrencyNameView::PluralHandling::BasedOnValue);
  auto* frameComponent = root->gameObject()->AddComponent<CurrencyViewFrameComponent>();
  frameComponent->SetFrameView(frameView);
  auto* view = root->gameObject()->AddComponent<CurrencyView>();
  view->SetCurrencyComponents({frameComponent, icon, nameView, amount});
  view->Initialize(currency);
  // The frame of a card may differ from its currency's own (a locked or rare card).
  frameView->ApplyStyle(frame, true);
}

// Builds a list with more rows than its window can show, so that the reuse of views can be
// checked. The mask on the viewport cuts off rows that stick out.
void BuildList(engine::Transform* canvas, Panel& panel) {
  RectTransform* window = FromTopLeft("ListWindow", canvas, 940, 176, 300, 196);
  Picture(window, "ui/panels/inset");
  RectTransform* view = Fill("Viewport", window, 8);
  view->gameObject()->AddComponent<engine::RectMask2D>();
  view->gameObject()->SetActive(false);
  panel.list = view->gameObject()->AddComponent<IslandList>();
  panel.list->SetHorizontal(false);
  panel.list->SetScrollDirection(Enums::ScrollDirection::Vertical);
  panel.list->SetContentAlignment(1);
  panel.list->SetSpacing({0, 6});
  panel.list->SetContent(RectTransform::Create("Content", view));
  // The prefab is a function: each call builds a fresh row under the given parent and returns its
  // view, whose text InitializeElementView fills later.
  panel.list->SetPrefab([](engine::Transform& parent) {
    RectTransform* row = RectTransform::Create("Row", &parent);
    Picture(Fill("Background", row), "ui/panels/cream");
    auto* rowView = row->gameObject()->AddComponent<IslandRowView>();
    rowView->text = Label(Fill("Text", row, 6), TextStyleType::Default_Black, FontSize::Size24,
                          engine::TextAnchor::MiddleLeft);
    return rowView;
  });
  view->gameObject()->SetActive(true);
  std::vector<IslandRow> rows;
  // Seven rows take 7 * 44 + 6 * 6 = 344, more than the 196 of the window, so some rows have to
  // stay without a view.
  for (const char* key : {"island_a_name", "island_b_name", "island_c_name", "island_d_name", "island_e_name",
                          "island_f_name", "island_g_name"}) {
    rows.push_back({key});
  }
  panel.list->Initialize(std::move(rows));
  panel.list->ScrollToElement(1);
}

// Fills the lower part of the picture in two rows, from about y = 400 and from y = 560. The number
// labels and the video button are kept in the panel.
void BuildBottomRow(engine::Transform* canvas, Panel& panel) {
  // A tooltip bubble with a title and a description.
  RectTransform* tooltip = FromTopLeft("Tooltip", canvas, 40, 400, 330, 120);
  Picture(tooltip, "ui/tooltip");
  Label(FromTopLeft("Title", tooltip, 18, 16, 294, 36), TextStyleType::Default_Black, FontSize::Size30,
        engine::TextAnchor::MiddleLeft)
      ->SetLocalizedString(Localization::Key("max_level_reached"));
  Label(FromTopLeft("Description", tooltip, 18, 56, 294, 40), TextStyleType::Default_Blue, FontSize::Size24,
        engine::TextAnchor::MiddleLeft)
      ->SetLocalizedString(Localization::Format(Localization::Key("xp_needed"), {Localization::Integer(std::int64_t{2500})}));

  // A sale badge.
  RectTransform* badgeRect = FromTopLeft("Badge", canvas, 400, 410, 120, 56);
  Picture(badgeRect, "ui/badges/text");
  LumoText* badgeText = Label(Fill("Text", badgeRect, 6), TextStyleType::Default_White, FontSize::Size30,
                              engine::TextAnchor::MiddleCenter);
  auto* badge = badgeRect->gameObject()->AddComponent<TextBadge>();
  badge->Configure(badgeRect->gameObject(), badgeText, nullptr, nullptr);
  badge->TryShowSalePercentage(0.3f, false);

  // Level balloons from red to green.
  float x = 550;
  for (int level : {0, 3, 6, 10}) {
    RectTransform* balloon = FromTopLeft("Level", canvas, x, 404, 64, 64);
    engine::Image* image = Picture(balloon, "grid_tile_icons/BuildingLevelBalloon", false);
    LumoText* text = Label(Fill("Text", balloon, 8), TextStyleType::Default_White, FontSize::Size24,
                           engine::TextAnchor::MiddleCenter);
    auto* label = balloon->gameObject()->AddComponent<LevelLabelView>();
    label->Configure(image, text);
    label->Initialize(level);
    x += 72;
  }

  // A timer and grouped numbers in English and German.
  RectTransform* timerRow = FromTopLeft("Timer", canvas, 860, 404, 380, 48);
  Picture(FromTopLeft("TimerIcon", timerRow, 0, 0, 48, 48), "icons/timer", false);
  LumoText* timerText = Label(FromTopLeft("TimerText", timerRow, 56, 0, 320, 48), TextStyleType::Default_BlueDark,
                              FontSize::Size30, engine::TextAnchor::MiddleLeft);
  // A tick is 100 nanoseconds, ten million to the second, so this is 3725 seconds, or 1:02:05. The
  // LL keeps the product in 64 bits, as 37,250,000,000 does not fit in 32.
  timerText->SetLocalizedString(Localization::TimeSpan(engine::TimeSpan::FromTicks(3725LL * 10'000'000), true));
  panel.englishNumber = Label(FromTopLeft("English", canvas, 860, 456, 180, 40), TextStyleType::Default_BlueDark,
                              FontSize::Size30, engine::TextAnchor::MiddleLeft);
  panel.germanNumber = Label(FromTopLeft("German", canvas, 1050, 456, 190, 40), TextStyleType::Default_BlueDark,
                             FontSize::Size30, engine::TextAnchor::MiddleLeft);
  // Set before the number is written below, so that the grouping follows German rules: 1.234.567
  // where the other label has 1,234,567.
  panel.germanNumber->SetOverrideCulture(Localization::FindCulture("German"));
  // Both labels get the same component, digit limit and value, so the culture is what makes their
  // texts differ.
  for (LumoText* text : {panel.englishNumber, panel.germanNumber}) {
    auto* number = text->gameObject()->AddComponent<NumberTextView>();
    number->SetText(text);
    number->SetMaxDigits(9);
    number->Initialize(1234567);
  }

  // A price button and the video button while no video is ready.
  RectTransform* priceRect = FromTopLeft("Price", canvas, 40, 560, 260, 84);
  LumoButtonLook look;
  look.style = ButtonStyleType::RectangleLarge_Gold;
  LumoButton* price = BuildLumoButton(*priceRect, look, std::nullopt);
  auto* priceIcon = priceRect->gameObject()->AddComponent<CurrencyIconView>();
  priceIcon->Configure(Picture(FromTopLeft("Icon", priceRect, 24, 12, 60, 60), "currencies/Gold_default", false),
                       CurrencyViewSettings::SpriteType::Default);
  RectTransform* priceTextRect = FromTopLeft("Amount", priceRect, 92, 10, 150, 64);
  auto* priceAmount = priceTextRect->gameObject()->AddComponent<CurrencyAmountView>();
  priceAmount->Configure(Label(priceTextRect, TextStyleType::Button_Gold, FontSize::Size36, engine::TextAnchor::MiddleLeft),
                         NumberFormatting::None, CurrencyAmountView::ZeroHandling::Free);
  auto* priceView = priceRect->gameObject()->AddComponent<CurrencyView>();
  priceView->SetCurrencyComponents({priceIcon, priceAmount});
  auto* currencyButton = priceRect->gameObject()->AddComponent<CurrencyButton>();
  currencyButton->Configure(priceView, price);
  currencyButton->Initialize(Currency(CurrencyType::Gold, 250), true);

  RectTransform* videoRect = FromTopLeft("Video", canvas, 330, 560, 260, 84);
  LumoButton* videoButton = BuildLumoButton(*videoRect, look, std::nullopt);
  // The play sign and the spinner share one square, centred in the button: (260 - 60) / 2 = 100
  // and (84 - 60) / 2 = 12.
  engine::GameObject* play = FromTopLeft("Play", videoRect, 100, 12, 60, 60)->gameObject();
  Picture(play->GetComponent<RectTransform>(), "icons/check", false);
  engine::GameObject* spinner = FromTopLeft("Spinner", videoRect, 100, 12, 60, 60)->gameObject();
  Picture(spinner->GetComponent<RectTransform>(), "icons/timer", false);
  panel.video = videoRect->gameObject()->AddComponent<WatchVideoButton>();
  panel.video->Configure(videoButton, play, spinner);
  // Told before Initialize and Show, so that the button begins with no video ready and the picture
  // has its waiting look.
  panel.sdk->SetReady(false);
  panel.video->Initialize(panel.ads, panel.popups, [] { return true; });
  panel.video->Show();

  // A banner over a gradient of the banner style.
  RectTransform* banner = FromTopLeft("Banner", canvas, 620, 560, 620, 84);
  banner->gameObject()->AddComponent<BannerGradient>()->ApplyStyle(BannerGradientType::Default_Black);
  Label(Fill("Text", banner, 8), TextStyleType::Gradient_EventYellow, FontSize::Size50, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("sale"));
}

// Builds the whole panel in one scene, runs it for a few frames, writes the picture and then
// checks texts, view counts and pixels. The inner block ends the loop before the language and
// locale are put back.
TEST(WidgetsPanelScreenshotOffscreenTest, TheWidgetsOfTheShopAndHeadsUpDisplayAreDrawn) {
  const engine::testing::ScreenshotFolder shots;
  // A fixed locale makes the expected 1,234,567 independent of the machine's language.
  SystemLocale::ResetForTests(std::vector<std::string>{"en"});
  Localization::ResetForTests();
  {
    engine::Loop loop;
    std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
    ASSERT_NE(renderer, nullptr);
    engine::FrameRenderer frames(loop, *renderer);
    testing::KitStyles styles;
    // ApplyStyle is given little more than a type, so the looks must be loaded before any widget
    // is built; the locals keep the collections alive for the whole block.
    auto bars = ProgressBarStyleAssetCollection::Load();
    bars->Initialize();
    auto gradients = FrameGradientAssetCollection::Load();
    gradients->Initialize();
    auto banners = BannerGradientAssetCollection::Load();
    banners->Initialize();
    auto frameStyles = FrameStyleSettingsAssetCollection::Load();
    frameStyles->Initialize();
    auto currencyLooks = CurrencyViewSettings::Load();
    currencyLooks->Initialize();

    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<LumoCanvasScaler>();
    scaler->SetUIScaleMode(LumoCanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferencePixelsPerUnit(1);
    Picture(FromTopLeft("Backdrop", root->transform(), 0, 0, kWidth, kHeight), "ui/windows/Fancy_Blue");
    Panel panel;
    BuildBars(root->transform(), panel);
    BuildCard(root->transform(), 40, FrameStyleType::Currency_Cash, Currency(CurrencyType::Cash, 1234567),
              NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
    BuildCard(root->transform(), 220, FrameStyleType::Currency_Gold, Currency(CurrencyType::Gold, 250),
              NumberFormatting::PlusX, CurrencyAmountView::ZeroHandling::Number);
    BuildCard(root->transform(), 400, FrameStyleType::Rarity_Rare, Currency(CurrencyType::Token, 0),
              NumberFormatting::None, CurrencyAmountView::ZeroHandling::Free);
    BuildCard(root->transform(), 580, FrameStyleType::Surface_Grass, Currency(CurrencyType::Crane, 3),
              NumberFormatting::TimesX, CurrencyAmountView::ZeroHandling::Number);
    BuildCard(root->transform(), 760, FrameStyleType::Locked_Square, Currency(CurrencyType::XP, 1),
              NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
    BuildList(root->transform(), panel);
    BuildBottomRow(root->transform(), panel);
    // Three frames pass before the picture, so that work the widgets leave for a later update is
    // done.
    for (int frame = 0; frame < 3; ++frame) loop.Step(1.0 / 60);
    ASSERT_TRUE(renderer->Screenshot(shots / "widgets-panel.png"));

    EXPECT_EQ(panel.englishNumber->text(), "1,234,567");
    EXPECT_EQ(panel.germanNumber->text(), "1.234.567");
    // The list made views only for the rows its window shows.
    EXPECT_LE(panel.list->VisibleViewCount(), 5u);
    // Rows start every 50 and the window is 196 high, so it can meet five of them at most; seven
    // views would mean that nothing is recycled.
    EXPECT_GE(panel.list->VisibleViewCount(), 3u);
    // The first bar is filled a quarter of its way and empty beyond.
    const engine::Color32 filled = renderer->ReadPixel(40 + 30, kHeight - (96 + 24));
    // Here y is counted from the bottom, hence 720 - 120 = 600 for the middle of a bar that spans
    // 96 to 144 from the top. The fill ends about 94 into the bar (0.2468 of 380), so 30 lies
    // inside it and 340 well beyond.
    const engine::Color32 empty = renderer->ReadPixel(40 + 340, kHeight - (96 + 24));
    EXPECT_NE(filled, empty);
  }
  // Outside the block, when the loop that ran the texts is gone.
  Localization::ResetForTests();
  SystemLocale::ResetForTests();
}

}  // namespace
}  // namespace isle
