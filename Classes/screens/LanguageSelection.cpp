/*
 * Lists the languages of a plist in a scrolling popup and applies the one tapped. The language
 * number travels as the row's tag, from `makeRow` to `scrollTouchHandler`. There are two ways out:
 * a tapped row saves the choice and moves on to the title, while `close` leaves the language alone
 * and only takes the popup away. Both clear the open flag that the constructor sets.
 */
#include "screens/LanguageSelection.h"

#include "app/Screens.h"
#include "app/demoClass.h"
#include "helpers/Sounds.h"
#include "helpers/TransitionRoundFade.h"
#include "storage/Settings.h"
#include "widgets/ScrollView.h"

namespace clinic {
namespace {

constexpr const char* kLanguageFile = "LanguageName.plist";
constexpr std::size_t kLanguageCount = 55;
constexpr Size kListSize{600, 524};
constexpr Color kRowColor{27, 181, 247};
constexpr int kFontSize = 30;
/// A row's tag is this plus its language number.
constexpr int kFirstRowTag = 10000;

Ref<Node> makeRow(int language, const std::string& code, const std::string& name) {
  const auto row = make<Sprite>("RoundBox.png");
  row->setTag(kFirstRowTag + language);
  row->setColor(kRowColor);

  const auto [width, height] = row->size();
  // Languages count from 0 and the flag pictures from 1.
  row->addSprite(fmt::format("FlagNo_{}.png", language + 1), {.at = Vec2{width / 7.5f, height / 2}, .scale = 0.7f});
  row->add<Label>({.at = Vec2{width / 3.8f, height / 2}}, code, "Arial Bold", kFontSize)->setColor(kBlack);
  row->add<Label>({.at = Vec2{width / 1.8f, height / 2}}, name, "Arial", kFontSize)->setColor(kBlack);
  return row;
}

}  // namespace

LanguageSelection::LanguageSelection() {
  demoClass::Promotion_ShowHomeScreenPopup(false);
  setTouchEnabled(true);
  game.isMultiLanguagePopupOpen = true;

  Sprite* backdrop = addSprite("Complete_PopupBg.png", {.at = kCentre});
  backdrop->addSprite("PopUp_Box.png", {.at = backdrop->size().centre(), .rotation = 90});
  closeButton_ = addSprite("PopUp_Close.png", {.at = Vec2{700, 800}, .z = 25});
  addList();
}

void LanguageSelection::addList() {
  auto* list = add<ScrollView>({.at = kCentre, .z = 20}, ScrollView::Direction::Vertical);
  list->setViewSize(kListSize);
  list->onTap = [this](const Node& cell) { scrollTouchHandler(cell); };

  // If the file can't be loaded the list stays empty, and the popup can still be closed.
  const Plist languages = Plist::load(kLanguageFile).value_or(Plist{});
  const auto codes = languages.texts("LanguageCode");
  const auto names = languages.texts("Name");
  // A row needs both texts: 55 codes and 50 names make 50 rows. Entries past the 55th are ignored.
  const std::size_t rows = std::min({codes.size(), names.size(), kLanguageCount});
  if (rows < kLanguageCount) logInfo("{} has {} of the {} languages", kLanguageFile, rows, kLanguageCount);
  for (std::size_t row = 0; row < rows; ++row) list->addCell(makeRow(static_cast<int>(row), codes[row], names[row]));
}

void LanguageSelection::scrollTouchHandler(const Node& cell) {
  game.LanguageID = cell.tag() - kFirstRowTag;
  game.isMultiLanguagePopupOpen = false;
  settings().set("IsLocalAppLanguage", true);
  settings().set("MyMultiLanguageID", game.LanguageID);
  settings().flush();
  ButtonSound();
  demoClass::My_LanguageCodeIs(game.LanguageID);

  // The parent may hold the last reference, so neither a member nor `cell` may be used after this.
  removeFromParent();
  irisTo(screens.title(), 1);
  game.keyback_enable = false;
}

void LanguageSelection::touchEnded(Vec2 point) {
  if (!closeButton_->box().contains(point)) return;
  ButtonSound();
  close();
}

void LanguageSelection::close() {
  // The home screen popup, hidden by the constructor, comes back only over the main screen.
  if (game.isMainScreen) demoClass::Promotion_ShowHomeScreenPopup(true);
  demoClass::Promotion_ShowMoreButton();
  game.isMultiLanguagePopupOpen = false;
  removeFromParent();
}

}  // namespace clinic
