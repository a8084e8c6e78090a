// A console line or an icon's text as the labels draw it: the markup read for its colour tags,
// the typed names between literal marks drawn exactly as typed.
#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/painter.h"

std::vector<engine::TextRun> LineRuns(std::string_view line);
