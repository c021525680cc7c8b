#include "src/tutorials/view/initial_tutorial_views.h"

#include <string>

#include "engine/core/game_object.h"
#include "src/gui/hud/city_stats_bars.h"
#include "src/gui/hud/crane_bar_view.h"
#include "src/gui/hud/hud_view.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

engine::RectTransform* RectOf(engine::Component* component) {
  return component != nullptr ? component->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void StartTutorialView::ShowState(StartTutorial::TutorialState state, AdvisorPositionType advisorPosition) {
  using S = StartTutorial::TutorialState;
  LocalizedString text;
  switch (state) {
    case S::WelcomeText:
      text = Localization::Key("tutorial.welcome_to_island");
      break;
    case S::IntroductionText:
      text = Localization::Format(Localization::Key("tutorial_introduction"), {Localization::Key("vuza")});
      break;
    case S::BuildCityText:
      text = Localization::Key("tutorial.build_city_and_flourish");
      break;
    default:
      return;
  }
  ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Top, text)
                 .WithButton(WhileAlive([this] { OnContinueClicked(); }))
                 .SetOverlay(true));
}

void CranesTutorialView::ShowState(CranesTutorial::TutorialState state, AdvisorPositionType advisorPosition) {
  using S = CranesTutorial::TutorialState;
  const HUDView* hud = Dependencies().HUDView;
  if (engine::RectTransform* bar = RectOf(hud != nullptr ? hud->Objects().craneBar : nullptr)) {
    if (TutorialMask* mask = Dependencies().TutorialMask) mask->ShowOnUI(*bar, false);
  }
  const CranesTutorial& tutorial = *Tutorial();
  LocalizedString text;
  if (state == S::LimitText) {
    const std::int64_t count = tutorial.CraneCount();
    text = Localization::Format(Localization::Key("tutorial_construction_x_y_limit"),
                                {Localization::Literal(std::to_string(count)), Localization::PluralKey("currency.crane", count)});
  } else if (state == S::HireText) {
    text = Localization::Format(Localization::Key("tutorial_hire_more_constructors_x"),
                                {Localization::PluralKey("currency.crane", 2)});
  } else {
    return;
  }
  ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Bottom, text).WithButton(WhileAlive([this] {
    OnContinueClicked();
  })));
}

void CraneGiftTutorialView::ShowState(CraneGiftTutorial::TutorialState state, AdvisorPositionType advisorPosition) {
  if (state != CraneGiftTutorial::TutorialState::GiftText) return;
  ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Top, Localization::Key("tutorial_lumo6_cranes_gift"))
                 .WithButton(WhileAlive([this] { OnContinueClicked(); }), Localization::Key("thank_you"))
                 .SetOverlay(true));
}

void CityStatsBarsTutorialView::ShowState(CityStatsBarsTutorial::TutorialState state,
                                          AdvisorPositionType advisorPosition) {
  using S = CityStatsBarsTutorial::TutorialState;
  if (state == S::BarsText) {
    const HUDView* hud = Dependencies().HUDView;
    if (engine::RectTransform* bars = RectOf(hud != nullptr ? hud->Objects().cityStatsBars : nullptr)) {
      if (TutorialMask* mask = Dependencies().TutorialMask) mask->ShowOnUI(*bars, false);
    }
    ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Top, Localization::Key("tutorial_lumo6_rcc_watch_bars"))
                   .WithButton(WhileAlive([this] { OnContinueClicked(); })));
  } else if (state == S::GoodLuckText) {
    ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Top, Localization::Key("tutorial_completed_title"))
                   .WithButton(WhileAlive([this] { OnContinueClicked(); }), Localization::Key("tutorial_lets_go"))
                   .SetOverlay(true));
  }
}

}  // namespace isle
