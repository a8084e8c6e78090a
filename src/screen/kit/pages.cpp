/*
 * Takes the largest width and the largest height separately over the pages, so pages of 300x100
 * and 200x400 ask for 300x400.
 */
#include "screen/kit/pages.h"

#include <algorithm>
#include <memory>

namespace kit {

ui::Size Pages::MeasureContent(ui::TextMeasurer& measurer, float availableWidth) {
  ui::Size size{};
  for (const std::unique_ptr<ui::Node>& page : Children()) {
    const ui::Size wanted = page->MeasureAsShown(measurer, availableWidth);
    size = {std::max(size.w, wanted.w), std::max(size.h, wanted.h)};
  }
  return size;
}

}  // namespace kit
