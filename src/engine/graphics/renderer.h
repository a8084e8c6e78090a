// The painter of the running game: it draws on the window (or, without a display, on a surface in
// memory) in canvas units, which the app maps to pixels with the interface scale. Pictures are
// rasterised from SVG at the size shown and kept; text is laid out by Pango and kept as well.
#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/image.h"
#include "engine/graphics/painter.h"

namespace engine {

namespace detail {
struct RendererState;
}

class Renderer final : public Painter {
 public:
  explicit Renderer(std::unique_ptr<detail::RendererState> state);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // A frame whose canvas units are each `pixelsPerUnit` pixels wide.
  void BeginFrame(float pixelsPerUnit, Color background);
  // Lets go of what was not used lately.
  void EndFrame();

  // Off, everything is queued as usual but nothing is handed on to be rasterised: what is left
  // is the cost of preparing a frame, which the benchmarks measure apart from the pixels.
  void SetRasterising(bool on);

  // While probing, a frame is only followed, never drawn: nothing is rasterised or laid, no kept
  // layer is touched, and the screen keeps what it shows. What the frame would show is summed up
  // in its digest all the same.
  void SetProbing(bool on);
  // A digest of what the frame drawn (or probed) since BeginFrame shows: the pictures, shapes and
  // texts, where and how, and the kept layers by version. Two frames of one digest look the same.
  std::uint64_t FrameDigest() const;
  // Where it can (SDL's software renderer, drawing into the frame's own pixels), the next frame is
  // drawn only where it differs from the one on the screen, as the probe just before it found.
  bool DrawsInPart() const;
  void DrawNextInPart();
  // Whether a frame drawn in part came out other than its probe, so that the next is to be drawn
  // whole; asking clears it.
  bool TakeWholeFrameDue();
  // The share of the frame that the last frame drawn was drawn on, 0 to 1.
  double ShareDrawnLast() const;

  // The frame drawn so far, in pixels.
  std::optional<PixelImage> ReadPixels();

  TextExtent Measure(const std::vector<TextRun>& runs, const TextStyle& style) override;
  void Image(std::string_view name, Rect where, const ImageStyle& style = {}) override;
  bool HasImage(std::string_view name) override;
  void FillRect(Rect where, Color color, float cornerRadius = 0) override;
  void StrokeRect(Rect where, Color color, float width, float cornerRadius = 0) override;
  void FillPolygon(const std::vector<Vec2>& points, Color color) override;
  void Line(Vec2 from, Vec2 to, Color color, float width) override;
  void Text(const std::vector<TextRun>& runs, Rect where, const TextStyle& style) override;
  void PushClip(Rect where) override;
  void PopClip() override;
  void PushTransform(Vec2 offset, float scale) override;
  void LayFilmGrain(Rect where) override;
  bool BeginLayer(std::uint64_t id, std::uint64_t version, Rect where) override;
  void EndLayer() override;
  void EndStillPart() override;
  void BeginBlendRun() override;
  void EndBlendRun() override;
  void PopTransform() override;
  // False also on a frame that made pictures or texts of its own: it has cost enough already.
  bool BeginPreparing(double budgetSeconds) override;
  Prepared EndPreparing() override;

  detail::RendererState& State() { return *state_; }

 private:
  std::unique_ptr<detail::RendererState> state_;
};

}  // namespace engine
