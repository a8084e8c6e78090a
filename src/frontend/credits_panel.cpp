/*
 * Builds a hidden window of paragraphs and a link button under the given parent, and fills it from
 * the menu's localized texts. The widgets start with empty text, so SetTexts has to run before the
 * window is of use, and again for another language. Closing goes through the menu, while the link
 * reads its address from the settings store at each press.
 */
#include "frontend/credits_panel.h"

#include "engine/app/app.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frontend/menu_screen.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"

namespace {

constexpr float kTextWidth = 720;

ui::Label& AddParagraph(ui::Node& parent, std::string_view name, engine::Color color = kit::colour::kText) {
  auto& label = parent.Add<ui::Label>(name, "", kit::Body(color));
  label.SetWrap(true);
  label.SetMaxWidth(kTextWidth);
  // The minimum equals the maximum, so a short text keeps the paragraph as wide as a long one.
  label.SetMinSize({kTextWidth, 0});
  return label;
}

}  // namespace

CreditsPanel::CreditsPanel(MainMenu& menu, ui::Node& parent) : menu_(menu) {
  window_ = &parent.Add<kit::Window>("creditsPanel", "", [this] { menu_.CloseCredits(); });
  info_ = &AddParagraph(*window_, "info");
  icons_ = &AddParagraph(*window_, "icons");
  libraries_ = &AddParagraph(*window_, "libraries", kit::colour::kQuietText);
  fonts_ = &AddParagraph(*window_, "fonts", kit::colour::kQuietText);
  link_ = &window_->Add<kit::Button>("link", "", [this] { CreditsLink(); });
  window_->SetVisible(false);
}

void CreditsPanel::SetTexts() {
  window_->SetTitle(menu_.Localized("Credits"));
  info_->SetText(menu_.Localized("CreditsInfo"));
  icons_->SetText(menu_.Localized("IconInfo"));
  libraries_->SetText(menu_.Localized("CreditsLibraries"));
  fonts_->SetText(menu_.Localized("CreditsFonts"));
  link_->SetLabel(menu_.Localized("CreditsLink"));
}

void CreditsPanel::Show(bool shown) { window_->SetVisible(shown); }
bool CreditsPanel::IsOpen() const { return window_->IsVisible(); }

// Reading can write: a missing or empty setting is replaced by the default and stored, so that
// later calls find it there.
std::string CreditsPanel::PageAddress() {
  std::string address = menu_.Store().LoadText(settings_tag::creditsPage).value_or("");
  if (address.empty()) {
    address = std::string(kCreditsPageDefault);
    menu_.Store().WriteText(settings_tag::creditsPage, address);
  }
  return address;
}

void CreditsPanel::CreditsLink() {
  menu_.PlayClick();
  const std::string address = PageAddress();
  if (address.starts_with("https://") || address.starts_with("http://")) {
    menu_.GetApp().OpenUrl(address);
  } else {
    // The default, credits/index.html, has neither prefix and comes here.
    menu_.GetApp().OpenAssetPage(address);
  }
}
