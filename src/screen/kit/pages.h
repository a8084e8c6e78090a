// Pages of which one shows at a time, as the tabs of a card: the holder is as large as its largest
// page, so that switching pages neither resizes nor moves the window around them.
#pragma once

#include "engine/ui/node.h"

namespace kit {

class Pages : public ui::Node {
 protected:
  ui::Size MeasureContent(ui::TextMeasurer& measurer, float availableWidth) override;
};

}  // namespace kit
