/*
 * Measures styled text and draws it into SDL textures through Pango and Cairo, keeping the results
 * so that a repeated text costs one key lookup. Measure and Get both build a key from what their
 * result depends on and, on a miss, lay the runs out through the same Layout, so sizes and
 * pictures agree. Measure works at scale 1, Get at the scale of the pixels. Each texture belongs
 * to its cache entry: Trim destroys those not used lately, Clear destroys them all, and a handle
 * returned earlier is dead after that.
 */
#include "engine/graphics/detail/text_cache.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/detail/pixels.h"

namespace engine::detail {
namespace {

// Debian's Bebas Neue comes in five weights that all call themselves regular; this name picks
// the one the titles are drawn in.
const char* Family(Font font) { return font == Font::Title ? "Bebas Neue Regular" : "Roboto Condensed"; }

// Pango takes 16-bit channels. Clamping comes first because a value outside 0 to 1 would wrap in
// the cast; 0.5 becomes 32768.
guint16 Channel(float c) { return static_cast<guint16>(std::lround(std::clamp(c, 0.0f, 1.0f) * 65535)); }

PangoAlignment ToPango(Align align) {
  switch (align) {
    case Align::Center: return PANGO_ALIGN_CENTER;
    case Align::End: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
  }
}

// A colour's opacity against the text's own, which is laid on as the text is drawn.
float Alpha(Color c, float opacity) { return std::min(1.0f, c.a / opacity); }

// What a laid-out text depends on. Its colours go in only for a raster (`opacity` above 0): a
// measure is the same in any colour.
std::string Key(const std::vector<TextRun>& runs, const TextStyle& style, float pixelScale, float opacity) {
  std::string key;
  // The alpha written is the one relative to `opacity`, so texts that differ only in their overall
  // fade share a raster: alpha 0.5 at opacity 0.5 gives the same key as alpha 1 at opacity 1.
  const auto color = [&key, opacity](Color c) {
    if (opacity <= 0) return;
    key += std::to_string(Channel(c.r)) + ',' + std::to_string(Channel(c.g)) + ',' +
           std::to_string(Channel(c.b)) + ',' + std::to_string(Channel(Alpha(c, opacity))) + ';';
  };
  // Measures are rounded to fixed steps so that float noise does not split entries: size to 1/64
  // pixel, wrap width to a quarter, line spacing to a hundredth. Size 20 at scale 1.5 is written
  // as 1920.
  key += std::to_string(static_cast<int>(style.font)) + '|' +
         std::to_string(std::lround(style.size * pixelScale * 64)) + '|' +
         std::to_string(static_cast<int>(style.align)) + '|' +
         std::to_string(std::lround(style.wrapWidth * pixelScale * 4)) + '|' +
         std::to_string(std::lround(style.lineSpacing * 100)) + '|';
  color(style.color);
  for (const auto& run : runs) {
    key += run.bold ? 'B' : 'R';
    if (run.color) color(*run.color);
    // The length in front keeps run boundaries unambiguous whatever the text holds: runs "a" and
    // "b" give "R1:aR1:b", while the single run "aR1:b" gives "R5:aR1:b".
    key += std::to_string(run.text.size()) + ':' + run.text;
  }
  return key;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
  // Unhinted metrics and unrounded positions make a layout scale in proportion, so a text
  // measured in canvas units takes the same room when drawn at any pixel size.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // Grey coverage does not depend on what lies behind the glyphs, which are drawn on a transparent
  // surface.
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context_, options);
  // The context keeps its own copy of the options.
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context_, FALSE);
}

TextCache::~TextCache() {
  Clear();
  g_object_unref(context_);
}

// The highest alpha among the runs, to be passed to Get and applied again when drawing. Runs of
// 0.8 and 0.4 give 0.8, and Alpha then rasters them at 1 and 0.5. No runs give 0.
float TextCache::Opacity(const std::vector<TextRun>& runs, const TextStyle& style) {
  float opacity = 0;
  for (const auto& run : runs) opacity = std::max(opacity, run.color.value_or(style.color).a);
  return std::clamp(opacity, 0.0f, 1.0f);
}

PangoLayout* TextCache::Layout(const std::vector<TextRun>& runs, const TextStyle& style, float pixelScale,
                               float opacity) {
  PangoLayout* layout = pango_layout_new(context_);
  std::string text;
  PangoAttrList* attributes = pango_attr_list_new();
  // Pango counts attribute ranges in bytes of UTF-8, which is what the string's size gives. The
  // list takes ownership of each attribute.
  const auto add = [attributes](PangoAttribute* attribute, std::size_t start, std::size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes, attribute);
  };
  for (const auto& run : runs) {
    const std::size_t start = text.size();
    text += run.text;
    const Color c = run.color.value_or(style.color);
    add(pango_attr_foreground_new(Channel(c.r), Channel(c.g), Channel(c.b)), start, text.size());
    // Pango reads a foreground alpha of 0 as not set and would draw the run opaque, so the lowest
    // value used is 1.
    add(pango_attr_foreground_alpha_new(std::max<guint16>(1, Channel(Alpha(c, opacity)))), start,
        text.size());
    if (run.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD), start, text.size());
  }
  // Literal text: nothing in it is read as markup.
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  pango_layout_set_attributes(layout, attributes);
  // The layout holds its own reference to the list.
  pango_attr_list_unref(attributes);

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, Family(style.font));
  pango_font_description_set_weight(font,
                                    style.font == Font::BodyBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in device units and so escapes any DPI scaling. Size 20 at scale 1.5 is 30
  // pixels, or 30720 Pango units; anything below one pixel is raised to one.
  pango_font_description_set_absolute_size(
      font, std::max(1.0, static_cast<double>(style.size * pixelScale)) * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  pango_layout_set_alignment(layout, ToPango(style.align));
  if (style.lineSpacing != 1.0f) pango_layout_set_line_spacing(layout, style.lineSpacing);
  // With no width set the text breaks only at its own line breaks. With one, a word is split only
  // if it does not fit on a line by itself.
  if (style.wrapWidth > 0) {
    pango_layout_set_width(layout, static_cast<int>(style.wrapWidth * pixelScale * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  return layout;
}

TextExtent TextCache::Measure(const std::vector<TextRun>& runs, const TextStyle& style) {
  // Layout asks again and again for the same texts: keep the answers, within reason.
  constexpr std::size_t kMaxMeasures = 8192;
  std::string key = Key(runs, style, 1, 0);
  if (auto found = measures_.find(key); found != measures_.end()) return found->second;
  // A full table is dropped whole, which needs no record of age; the texts still in use are
  // measured again as they are asked for.
  if (measures_.size() >= kMaxMeasures) measures_.clear();
  // The key was built with opacity 0 to leave the colours out, but Layout divides by its opacity,
  // so it gets 1. Colour does not change the extents.
  PangoLayout* layout = Layout(runs, style, 1, 1);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  TextExtent extent{static_cast<float>(logical.width) / PANGO_SCALE,
                    static_cast<float>(logical.height) / PANGO_SCALE, pango_layout_get_line_count(layout)};
  g_object_unref(layout);
  measures_.emplace(std::move(key), extent);
  return extent;
}

TextCache::Drawn TextCache::Get(const std::vector<TextRun>& runs, const TextStyle& style, float pixelScale,
                                float opacity, std::uint64_t frame) {
  // A miss inserts an empty entry here, to be filled below. The frame is stamped before the
  // texture is looked at, so a hit also keeps the entry from Trim.
  auto& entry = entries_[Key(runs, style, pixelScale, opacity)];
  entry.lastUsed = frame;
  if (entry.drawn.texture) return entry.drawn;

  ++made_;
  PangoLayout* layout = Layout(runs, style, pixelScale, opacity);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // The texture covers the logical box, grown to hold ink that reaches out of it.
  const int left = std::min(logical.x, ink.x), top = std::min(logical.y, ink.y);
  const int right = std::max(logical.x + logical.width, ink.x + ink.width);
  const int bottom = std::max(logical.y + logical.height, ink.y + ink.height);
  // Empty text has no width, and a texture needs at least one pixel each way.
  const int w = std::max(1, right - left), h = std::max(1, bottom - top);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, -left, -top);
  pango_cairo_show_layout(cr, layout);
  cairo_destroy(cr);
  entry.drawn.texture = TextureFromCairo(renderer_, surface);
  entry.drawn.width = w;
  entry.drawn.height = h;
  // Where the logical box sits inside the texture, so that text can be placed by its box and not
  // by its ink.
  entry.drawn.left = logical.x - left;
  entry.drawn.top = logical.y - top;
  entry.drawn.boxWidth = logical.width;
  entry.drawn.boxHeight = logical.height;
  cairo_surface_destroy(surface);
  g_object_unref(layout);
  return entry.drawn;
}

// Entries stamped with `frame` or later stay: one last used in frame 9 survives Trim(9) and goes
// at Trim(10). Measures are left alone, as they hold no textures.
void TextCache::Trim(std::uint64_t frame) {
  std::erase_if(entries_, [frame](auto& item) {
    if (item.second.lastUsed >= frame) return false;
    SDL_DestroyTexture(item.second.drawn.texture);
    return true;
  });
}

void TextCache::Clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.drawn.texture);
  entries_.clear();
}

}  // namespace engine::detail
