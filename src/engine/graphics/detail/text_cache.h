// Text laid out by Pango: measured in canvas units and rasterised at the pixel size it is drawn
// at. A drawn text is kept as a texture while it is drawn frame after frame; its opacity is laid
// on as it is drawn, so a text that fades in or out is rasterised once.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/painter.h"

typedef struct _PangoContext PangoContext;  // NOLINT(bugprone-reserved-identifier): Pango's own name
typedef struct _PangoLayout PangoLayout;    // NOLINT(bugprone-reserved-identifier): Pango's own name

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
  // The most opaque of the colours the text is drawn in: what the drawn texture is to be faded by.
  static float Opacity(const std::vector<TextRun>& runs, const TextStyle& style);
  // The text rasterised with every size in the style multiplied by `pixelScale`, and every
  // colour's opacity divided by `opacity` (above 0).
  Drawn Get(const std::vector<TextRun>& runs, const TextStyle& style, float pixelScale, float opacity,
            std::uint64_t frame);
  void Trim(std::uint64_t frame);
  void Clear();
  std::size_t DrawnCount() const { return entries_.size(); }
  std::size_t MeasuredCount() const { return measures_.size(); }
  // Texts rasterised so far.
  std::uint64_t Made() const { return made_; }

 private:
  PangoLayout* Layout(const std::vector<TextRun>& runs, const TextStyle& style, float pixelScale,
                      float opacity);

  struct Entry {
    Drawn drawn;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  PangoContext* context_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, TextExtent> measures_;
  std::uint64_t made_ = 0;
};

}  // namespace engine::detail
