/*
 * Assembles tooltip strings from the menu's localized texts and the fixed menu texts, reading the
 * language at each call so that nothing needs refreshing when it changes. Apart from the one-text
 * tooltips, each is a bold title line above a body.
 */
#include "frontend/survivor_tooltips.h"

#include <array>
#include <string_view>

#include "frontend/menu_screen.h"
#include "texts/menu/menu_texts.h"

namespace {

// The position is the number callers pass, so the order must match SetTooltip's numbering.
constexpr std::array<std::string_view, 6> kTooltipKeys{"AllRandom", "strengthinfo",  "speedinfo",
                                                       "focusinfo", "enduranceinfo", "intelligenceinfo"};

std::string TitleAndBody(std::string_view title, std::string_view body) {
  return "<b>" + std::string(title) + "</b>\n" + std::string(body);
}

}  // namespace

std::string SetTooltip(const MainMenu& menu, int number) {
  // Checked before the cast, where a negative number would become a huge index.
  if (number < 0 || number >= static_cast<int>(kTooltipKeys.size())) return {};
  return menu.Localized(kTooltipKeys[static_cast<std::size_t>(number)]);
}

std::string SetButtonTypeTooltip(const MainMenu& menu, int profession, bool alreadyTaken) {
  const std::string title = menu.Localized("profession") + std::string(menu_text::kProfessionRule) +
                            menu.ProfessionName(profession);
  std::string body = menu.ProfessionDescription(profession);
  if (alreadyTaken) {
    // The closing tag here pairs with the one kTakenColour opens.
    body += "\n\n" + std::string(menu_text::kTakenColour) + menu.Localized("professionTaken") + "</color>";
  }
  return TitleAndBody(title, body);
}

std::string SetVipText(const MainMenu& menu) {
  return TitleAndBody(menu_text::kVipTitle, menu.Localized("vipDesc"));
}

std::string ChangePortraitTooltip(const MainMenu& menu) {
  const Language language = menu.CurrentLanguage();
  return TitleAndBody(menu_text::kChangePortraitTitle.In(language),
                      menu_text::kChangePortraitDescription.In(language));
}
