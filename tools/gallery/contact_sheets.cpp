/*
 * Draws a grid of pictures for the subfolders of the art folder that hold an index.txt with usable
 * entries, and writes each grid as a PNG. WriteContactSheets finds and sorts the subfolders,
 * ReadIndex turns an index into entries with proportions taken from the SVG files, and Sheet
 * paints them in a headless app. The grid constants serve both Sheet and the window height worked
 * out for it, so the two must change together. A fault is printed and counted, and the work goes
 * on with the next family.
 */
#include "contact_sheets.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/app/app.h"
#include "engine/graphics/renderer.h"
#include "engine/log/log.h"
#include "screen/kit/palette.h"

namespace gallery {
namespace {

// Ten cells of 176 and two margins of 16 take 1792 of the 1920 pixels across, so an eleventh
// column would not fit.
constexpr int kColumns = 10;
constexpr float kCell = 176, kPicture = 144, kLabel = 28, kMargin = 16;
constexpr int kWidth = 1920;

struct Entry {
  std::string label, picture;
  float aspect = 1;  // width over height of the picture's own view box
};

// The width over the height of an SVG file's view box, or 1 where it has none that reads.
float ReadAspect(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Only the first 4096 bytes are searched. A shorter file ends the read early, so the text is cut
  // to the count really read; a file that does not open leaves it empty and gives 1.
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  const auto at = head.find("viewBox=\"");
  if (at == std::string::npos) return 1;
  const auto end = head.find('"', at + 9);
  if (end == std::string::npos) return 1;
  std::string numbers = head.substr(at + 9, end - at - 9);
  std::replace(numbers.begin(), numbers.end(), ',', ' ');
  std::istringstream box(numbers);
  float x = 0, y = 0, w = 0, h = 0;
  box >> x >> y >> w >> h;
  // The stream turns false if one of the four numbers does not read, and the height is tested
  // before it divides. "0,0,200,100" gives 2.
  return box && w > 0 && h > 0 ? w / h : 1;
}

std::vector<Entry> ReadIndex(const std::filesystem::path& family) {
  std::vector<Entry> entries;
  std::ifstream in(family / "index.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    std::string label, file;
    if (!(fields >> label >> file)) continue;
    // The extension is dropped here and put back for ReadAspect, so "oak" and "oak.svg" in the
    // index mean the same picture.
    if (file.size() > 4 && file.ends_with(".svg")) file.resize(file.size() - 4);
    // Entries name their file either within the family or from the art folder.
    const std::string name = family.filename().string();
    const std::string picture = file.find('/') == std::string::npos ? name + "/" + file : file;
    entries.push_back({label, picture, ReadAspect(family.parent_path() / (picture + ".svg"))});
  }
  return entries;
}

class Sheet final : public engine::Screen {
 public:
  explicit Sheet(std::vector<Entry> entries) : entries_(std::move(entries)) {}
  void Draw(engine::Painter& painter) override {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      // Entry 23 falls in column 3 of row 2: x is 16 + 3 * 176 = 544 and y is 16 + 2 * 204 = 424.
      const float x = kMargin + static_cast<float>(i % kColumns) * kCell;
      const float y = kMargin + static_cast<float>(i / kColumns) * (kCell + kLabel);
      painter.FillRect({x, y, kCell - 8, kCell - 8}, kit::colour::kPanel, kit::kRadius);
      // Each picture keeps its own proportions, as large as fits the square.
      const float aspect = entries_[i].aspect;
      // The longer side is held at 144: an aspect of 2 gives 144 by 72, and 0.5 gives 72 by 144.
      const float w = aspect >= 1 ? kPicture : kPicture * aspect;
      const float h = aspect >= 1 ? kPicture / aspect : kPicture;
      const float middle = (kCell - 8) / 2;
      painter.Image(entries_[i].picture, {x + middle - w / 2, y + middle - h / 2, w, h});
      engine::TextStyle style = kit::Body(kit::colour::kQuietText, kit::kSmallText);
      style.align = engine::Align::Center;
      painter.Text({{entries_[i].label}}, {x, y + kCell - 4, kCell - 8, kLabel}, style);
    }
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace

SheetResult WriteContactSheets(const std::filesystem::path& artFolder,
                               const std::filesystem::path& outFolder) {
  SheetResult result;
  std::vector<std::filesystem::path> families;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(artFolder, error)) {
    if (item.is_directory() && std::filesystem::exists(item.path() / "index.txt"))
      families.push_back(item.path());
  }
  if (error) {
    std::printf("fault: the art folder %s cannot be read\n", artFolder.c_str());
    ++result.faults;
  }
  // A directory iterator promises no order; sorting keeps the order of the sheets and their faults
  // the same between runs.
  std::sort(families.begin(), families.end());
  for (const auto& family : families) {
    auto entries = ReadIndex(family);
    if (entries.empty()) continue;
    // Rounds up, so 23 entries need 3 rows. The height stays 1080 up to 5 rows (1052) and grows
    // from 6 (1256).
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    const int height = std::max(1080, static_cast<int>(2 * kMargin + rows * (kCell + kLabel)));
    engine::AppOptions options;
    options.headless = true;
    options.window = {kWidth, height};
    engine::App app(options);
    app.SetBackground(kit::colour::kInk);
    app.RegisterScreen("sheet", [&entries](engine::App&) { return std::make_unique<Sheet>(entries); });
    app.LoadScreen("sheet");
    // The count taken here keeps errors logged for earlier sheets from being reported again under
    // this one.
    const std::size_t errorsBefore = engine::log::ErrorCount();
    const auto picture = app.Screenshot();
    const std::string name = "sheet_" + family.filename().string() + ".png";
    if (!picture || !picture->WritePng(outFolder / name)) {
      std::printf("fault: %s could not be written\n", name.c_str());
      ++result.faults;
      continue;
    }
    ++result.sheets;
    const auto errors = engine::log::Errors();
    for (std::size_t i = errorsBefore; i < errors.size(); ++i) {
      std::printf("fault: %s: %s\n", name.c_str(), errors[i].c_str());
      ++result.faults;
    }
  }
  return result;
}

}  // namespace gallery
