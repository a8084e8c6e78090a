// What the interface and the map draw with: pictures by name, shapes and text, in canvas
// units with y down. The renderer behind it rasterises and batches; nothing here knows SDL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/color.h"

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  // True when the two share some area; rectangles that only touch do not.
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// How a picture is laid on its rectangle.
struct ImageStyle {
  Color tint{};  // multiplies the picture; alpha fades it
  bool mirrorX = false;
  float rotationDegrees = 0;  // about the rectangle's centre, clockwise on screen
};

enum class Font : unsigned char { Body, BodyBold, Title };  // Roboto Condensed, its bold, Bebas Neue
enum class Align : unsigned char { Start, Center, End };

// One stretch of text in one colour. Text is always literal: nothing in it is markup.
struct TextRun {
  std::string text;
  std::optional<Color> color{};  // none: the style's colour
  bool bold = false;
};

struct TextStyle {
  Font font = Font::Body;
  float size = 20;  // canvas units
  Color color = Color::Hex("#e9e2cf");
  Align align = Align::Start;
  Align verticalAlign = Align::Start;
  float wrapWidth = 0;  // 0: one line, never wrapped
  float lineSpacing = 1.0f;
  // Drawn this many times its size from the text laid out at `size`: a text that grows or shrinks
  // frame by frame is laid out once, at the largest size it reaches. Measuring leaves it out.
  float magnify = 1;
};

struct TextExtent {
  float width = 0, height = 0;
  int lines = 1;
};

// Measures text exactly as the painter will draw it; layout asks it before anything is drawn.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextExtent Measure(const std::vector<TextRun>& runs, const TextStyle& style) = 0;
};

class Painter : public TextMeasurer {
 public:
  // A picture under assets/art, by its path without the extension ("items/shotgun").
  // A missing picture is logged once and drawn as nothing.
  virtual void Image(std::string_view name, Rect where, const ImageStyle& style = {}) = 0;
  virtual bool HasImage(std::string_view name) = 0;
  virtual void FillRect(Rect where, Color color, float cornerRadius = 0) = 0;
  virtual void StrokeRect(Rect where, Color color, float width, float cornerRadius = 0) = 0;
  virtual void FillPolygon(const std::vector<Vec2>& points, Color color) = 0;
  virtual void Line(Vec2 from, Vec2 to, Color color, float width) = 0;
  virtual void Text(const std::vector<TextRun>& runs, Rect where, const TextStyle& style) = 0;

  // Everything drawn until the matching pop is cut to the rectangle (intersected with the last).
  virtual void PushClip(Rect where) = 0;
  virtual void PopClip() = 0;
  // Everything drawn until the matching pop is moved and scaled: canvas = world * scale + offset.
  virtual void PushTransform(Vec2 offset, float scale) = 0;
  virtual void PopTransform() = 0;

  // Lays a fine grain that moves from frame to frame over what was drawn so far in the rectangle,
  // as an old film shows; what is drawn later lies clear of it. A painter without one does nothing.
  virtual void LayFilmGrain(Rect /*where*/) {}

  // A kept layer: what lies in `where` is drawn once into a picture of its own and laid as that
  // picture on later frames, for as long as its `version` stays the same. True: draw the content
  // now, then call EndLayer, which lays it; false: the kept picture is laid as it is, and nothing
  // needs drawing (EndLayer still follows). Drawing in a layer is unclipped. A painter that keeps
  // nothing has everything drawn each time.
  virtual bool BeginLayer(std::uint64_t /*id*/, std::uint64_t /*version*/, Rect /*where*/) { return true; }
  virtual void EndLayer() {}

  // What was drawn so far this frame holds still for long stretches while what is drawn over it
  // moves (the map under clouds that pulse): a renderer may keep the frame as it stands here and
  // start the next from it. Once a frame, outside kept layers.
  virtual void EndStillPart() {}

  // A run of large soft pictures laid one over another straight onto the frame (a cover of
  // clouds): a renderer without a GPU may blend them on the processor, over a copy of the part of
  // the frame they cover, which it lays back at the end of the run or before anything else is
  // drawn.
  virtual void BeginBlendRun() {}
  virtual void EndBlendRun() {}

  // Preparing: what is drawn from here to EndPreparing reaches no pixel. It is only made ready to
  // be drawn (pictures read and rasterised, texts laid out and rasterised, at the sizes asked) and
  // kept as if drawn this frame, so that showing it later costs no more than any other frame.
  // Once `budgetSeconds` have gone, nothing more is made; a picture that would need more room
  // than the pictures have already is left until it is drawn. False: this painter keeps nothing,
  // so there is nothing to prepare.
  virtual bool BeginPreparing(double /*budgetSeconds*/) { return false; }
  enum class Prepared : unsigned char {
    Ready,      // all of it was ready already
    Made,       // some of it was made now, and all of it is ready
    Unfinished  // the time ran out before all of it was made
  };
  virtual Prepared EndPreparing() { return Prepared::Ready; }
};

}  // namespace engine
