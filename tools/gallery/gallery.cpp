// build/gallery DIR [--language en|es|pt] [--window 1280x720] [--only PREFIX]
// Writes a PNG of every screen and panel in a telling state and a contact sheet of each family
// of pictures, and reports what a player would see as broken: text cut off or overlapping, a
// control off the screen, a missing picture, a text missing from the language's resources, a
// picture all of one colour.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "contact_sheets.h"
#include "engine/app/assets.h"
#include "engine/app/platform_log.h"
#include "engine/graphics/image.h"
#include "engine/log/log.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "pages.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/kit/ui_screen.h"
#include "support/driver.h"
#include "support/layout_check.h"

namespace {

constexpr std::string_view kMissingText = "Localized text not found";

struct Arguments {
  std::filesystem::path folder;
  int language = 0;
  engine::PixelSize window{1920, 1080};
  std::string only;  // the pages whose names begin so, and no contact sheets
};

bool Parse(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--language" && i + 1 < argc) {
      const std::string_view code = argv[++i];
      if (code == "en")
        args.language = 0;
      else if (code == "es")
        args.language = 1;
      else if (code == "pt")
        args.language = 2;
      else
        return false;
    } else if (arg == "--window" && i + 1 < argc) {
      int w = 0, h = 0;
      if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 320 || h < 240) return false;
      args.window = {w, h};
    } else if (arg == "--only" && i + 1 < argc) {
      args.only = argv[++i];
    } else if (!arg.starts_with("--") && args.folder.empty()) {
      args.folder = arg;
    } else {
      return false;
    }
  }
  return !args.folder.empty();
}

int CountMissingTexts(const ui::Node& node, const std::string& page) {
  int faults = 0;
  if (const auto* label = dynamic_cast<const ui::Label*>(&node); label && label->IsShown()) {
    if (label->Text().find(kMissingText) != std::string::npos) {
      std::printf("fault: %s: %s: \"%s\"\n", page.c_str(), label->Path().c_str(),
                  std::string(kMissingText).c_str());
      ++faults;
    }
  }
  for (const auto& child : node.Children()) faults += CountMissingTexts(*child, page);
  return faults;
}

// True when every pixel of the picture has the same colour: a curtain left down or nothing drawn.
bool IsOneColour(const engine::PixelImage& picture) {
  if (picture.argb.empty()) return true;
  const std::uint32_t first = picture.argb.front() & 0xffffffu;
  for (const std::uint32_t pixel : picture.argb)
    if ((pixel & 0xffffffu) != first) return false;
  return true;
}

// A shown tooltip that lies on one of the nodes.
std::vector<ui::LayoutFault> FindTooltipOver(ui::Root& root, const std::vector<std::string>& readable) {
  std::vector<ui::LayoutFault> faults;
  if (root.TooltipLayer().Children().empty()) return faults;
  const engine::Rect tip = root.TooltipLayer().Children().front()->Bounds();
  for (const std::string& path : readable) {
    const ui::Node* node = root.Top().Find(path);
    if (node && node->IsShown() && node->Bounds().Overlaps(tip))
      faults.push_back({path, "a tooltip lies on it"});
  }
  return faults;
}

// The panels that a player must always see whole: the tutorial's boxes and tooltips beside the
// camp and place panels, the character card and the inventory; the information panel and the
// camp and place panels beside the card and the inventory, and these beside the console; the
// group panel's controls clear of the console and the tooltips; the group's buttons, portrait and
// cards clear of the camp manager.
std::vector<ui::LayoutFault> FindCoveredPanels(ui::Root& root) {
  std::vector<std::string> tutorial{"tutorial/basics"};
  for (int box = 1; box <= 16; ++box) tutorial.push_back("tutorial/box" + std::to_string(box));
  for (const char* tip : {"location", "assignJob", "encampment", "afterAmputation", "collectWood",
                          "enterLocation", "car1", "car2"})
    tutorial.push_back(std::string("tutorial/tutorialTips/") + tip);
  const std::vector<std::string> side{"side/card", "side/inventory"};
  std::vector<std::string> panels = side;
  panels.insert(panels.end(), {"camp", "location"});
  std::vector<ui::LayoutFault> faults = ui::FindOverlaps(root, tutorial, panels);
  for (auto& fault : ui::FindOverlaps(root, {"information", "camp", "location"}, side))
    faults.push_back(std::move(fault));
  for (auto& fault : ui::FindOverlaps(root, side, {"console"})) faults.push_back(std::move(fault));
  std::vector<std::string> groupParts{"hud/group/actions", "hud/group/cards"};
  std::vector<std::string> overGroup{"console"};
  for (std::size_t i = 17; i < tutorial.size(); ++i) overGroup.push_back(tutorial[i]);
  for (auto& fault : ui::FindOverlaps(root, groupParts, overGroup)) faults.push_back(std::move(fault));
  // The camp manager leaves the group's buttons in view, and the cards to drag onto a job.
  const std::vector<std::string> groupControls{"hud/hudButtons/groupButtons", "hud/group/guard",
                                               "hud/group/swapAll", "hud/group/portrait", "hud/group/cards"};
  for (auto& fault : ui::FindOverlaps(root, {"camp"}, groupControls)) faults.push_back(std::move(fault));
  // The attack preview beside the tutorial, the tutorial's hints and the split and join panel
  // beside the console, and no tooltip on the console or the next-turn control. Under a camp or
  // place panel the hints find no other room than the console's.
  for (auto& fault : ui::FindOverlaps(root, {"hud/group/battle"}, tutorial))
    faults.push_back(std::move(fault));
  std::vector<std::string> overConsole{"splitJoinLayer/splitJoin"};
  const auto shown = [&root](const char* path) {
    const ui::Node* node = root.Top().Find(path);
    return node && node->IsShown();
  };
  if (!shown("camp") && !shown("location"))
    overConsole.insert(overConsole.end(), tutorial.begin() + 17, tutorial.end());
  for (auto& fault : ui::FindOverlaps(root, overConsole, {"console"})) faults.push_back(std::move(fault));
  for (auto& fault : FindTooltipOver(root, {"console", "hud/turn/nextTurn"}))
    faults.push_back(std::move(fault));
  return faults;
}

// Shows one page and writes it; returns its faults.
int WritePage(const gallery::Page& page, const Arguments& args) {
  engine::log::ClearErrors();
  int faults = 0;
  try {
    driver::Driver game({.window = args.window, .storedSettings = [&args](SettingsStore& s) {
                           s.WriteInt(settings_tag::language, args.language);
                         }});
    page.arrange(game);
    const auto png = args.folder / (page.name + ".png");
    const auto picture = game.Screenshot();
    if (!picture || !picture->WritePng(png)) {
      std::printf("fault: %s: the picture could not be written\n", page.name.c_str());
      ++faults;
    } else if (IsOneColour(*picture)) {
      std::printf("fault: %s: the picture is all one colour\n", page.name.c_str());
      ++faults;
    }
    auto& root = game.Screen().Interface();
    auto found = ui::FindLayoutFaults(root);
    for (auto& fault : FindCoveredPanels(root)) found.push_back(std::move(fault));
    for (const auto& fault : found) {
      std::printf("fault: %s: %s: %s\n", page.name.c_str(), fault.path.c_str(), fault.what.c_str());
      ++faults;
    }
    faults += CountMissingTexts(root.Top(), page.name);
  } catch (const std::exception& error) {
    std::printf("fault: %s: %s\n", page.name.c_str(), error.what());
    ++faults;
  }
  for (const auto& error : engine::log::Errors()) {
    std::printf("fault: %s: %s\n", page.name.c_str(), error.c_str());
    ++faults;
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!Parse(argc, argv, args)) {
    std::fprintf(stderr, "usage: gallery DIR [--language en|es|pt] [--window 1280x720] [--only PREFIX]\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("STRAGGLERS_ASSETS", STRAGGLERS_SOURCE_ASSETS, 0);
  engine::log::SetStderrLevel(engine::log::Level::Error);
  std::error_code error;
  std::filesystem::create_directories(args.folder, error);
  if (error) {
    std::fprintf(stderr, "gallery: cannot make %s: %s\n", args.folder.c_str(), error.message().c_str());
    return 2;
  }

  int pictures = 0, faults = 0;
  for (const auto& page : gallery::Pages()) {
    if (!page.name.starts_with(args.only)) continue;
    faults += WritePage(page, args);
    ++pictures;
  }
  if (!args.only.empty()) {
    std::printf("%d pictures, %d faults\n", pictures, faults);
    return faults == 0 ? 0 : 1;
  }
  engine::log::ClearErrors();
  engine::SetPlatformLogSink([](bool fault, std::string_view message) {
    engine::log::Write(fault ? engine::log::Level::Error : engine::log::Level::Info, message);
  });
  const auto sheets = gallery::WriteContactSheets(engine::FindAssetsFolder() / "art", args.folder);
  engine::SetPlatformLogSink(nullptr);
  pictures += sheets.sheets;
  faults += sheets.faults;
  std::printf("%d pictures, %d faults\n", pictures, faults);
  return faults == 0 ? 0 : 1;
}
