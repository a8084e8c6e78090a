// Text laid out by Pango: measured in canvas units and rasterised at the pixel size it is drawn
// at. A drawn text is kept as a texture while it is drawn frame after frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/painter.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace engine::detail {

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  TextExtent Measure(const std::vector<TextRun>& runs, const TextStyle& style);

  struct Drawn {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;        // the texture, in pixels
    int left = 0, top = 0;            // where the logical box starts inside the texture
    int boxWidth = 0, boxHeight = 0;  // the logical box: what alignment places
  };
  // The text rasterised with every size in the style multiplied by `pixelScale`.
  Drawn Get(const std::vector<TextRun>& runs, const TextStyle& style, float pixelScale, std::uint64_t frame);
  void Trim(std::uint64_t frame);
  void Clear();

 private:
  PangoLayout* Layout(const std::vector<TextRun>& runs, const TextStyle& style, float pixelScale);

  struct Entry {
    Drawn drawn;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  PangoContext* context_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, TextExtent> measures_;
};

}  // namespace engine::detail
