#include "engine/graphics/renderer.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/app/app.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/detail/renderer_state.h"
#include "engine/graphics/detail/svg_cache.h"
#include "engine/graphics/detail/text_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "platform_fixture.h"

namespace engine {
namespace {

constexpr float kTolerance = 0.02f;

::testing::AssertionResult Near(Color actual, Color expected) {
  const bool close = std::abs(actual.r - expected.r) < kTolerance &&
                     std::abs(actual.g - expected.g) < kTolerance &&
                     std::abs(actual.b - expected.b) < kTolerance;
  if (close) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), wanted (" << expected.r << ", "
         << expected.g << ", " << expected.b << ")";
}

const Color kBackground = Color::Hex("#000000");
const Color kRed = Color::Hex("#ff0000");
const Color kBlue = Color::Hex("#0000ff");

// A screen that draws whatever the test hands it.
class Canvas final : public Screen {
 public:
  std::function<void(Painter&)> draw;
  void Draw(Painter& painter) override {
    if (draw) draw(painter);
  }
};

class RendererTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    WriteSvg("flat/red", "<rect width=\"16\" height=\"16\" fill=\"#ff0000\"/>");
    WriteSvg("flat/halves",
             "<rect width=\"8\" height=\"16\" fill=\"#ff0000\"/><rect x=\"8\" width=\"8\" height=\"16\" "
             "fill=\"#0000ff\"/>");
    WriteSvg("flat/white", "<rect width=\"16\" height=\"16\" fill=\"#ffffff\"/>");
  }

  void TearDown() override {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    app_.reset();
    PlatformTest::TearDown();
  }

  // Draws one frame on a surface in memory, one pixel a canvas unit, and reads it back.
  PixelImage Draw(const std::function<void(Painter&)>& draw, PixelSize size = {200, 100}) {
    if (!renderer_) {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
      sdl_ = SDL_CreateSoftwareRenderer(surface_);
      renderer_ = detail::MakeRenderer(sdl_, assets_ / "art");
      if (frameWritable_) renderer_->State().frameSurface = [this] { return surface_; };
    }
    renderer_->BeginFrame(1, kBackground);
    draw(*renderer_);
    renderer_->EndFrame();
    auto image = renderer_->ReadPixels();
    EXPECT_TRUE(image.has_value());
    return image.value_or(PixelImage{});
  }

  // Starts over on a new surface; where the frame is writable, the renderer is handed the
  // surface's pixels, as the app hands it those of its window, and keeps its layers as copies.
  void Restart(bool frameWritable) {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    sdl_ = nullptr, surface_ = nullptr;
    frameWritable_ = frameWritable;
  }
  const detail::RendererState::Layer& LayerOf(std::uint64_t id) { return renderer_->State().layers.at(id); }

  // The same through a headless app, whose canvas follows the interface scale.
  PixelImage DrawOnApp(const std::function<void(Painter&)>& draw, PixelSize window, float scale = 1) {
    AppOptions options;
    options.headless = true;
    options.window = window;
    options.assets = assets_;
    app_ = std::make_unique<App>(options);
    app_->SetBackground(kBackground);
    app_->SetInterfaceScale(scale);
    app_->RegisterScreen("canvas", [&draw](App&) {
      auto screen = std::make_unique<Canvas>();
      screen->draw = draw;
      return screen;
    });
    app_->LoadScreen("canvas");
    auto image = app_->Screenshot();
    EXPECT_TRUE(image.has_value());
    return image.value_or(PixelImage{});
  }

  // Large soft pictures drawn in a blend run are blended on the processor; drawn outside one, SDL
  // lays them. The processor takes each pixel's nearest picture pixel where SDL scales smoothly,
  // which the picture's gentle slopes keep to a few levels. The picture: rings of colour over a
  // soft edge, and a light patch off its middle, so that a mirror shows.
  void WriteCloud() {
    WriteSvg("soft/cloud",
             "<defs><radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"#ffe000\"/>"
             "<stop offset=\"0.3\" stop-color=\"#ffe000\"/>"
             "<stop offset=\"0.55\" stop-color=\"#2040ff\" stop-opacity=\"0.8\"/>"
             "<stop offset=\"0.8\" stop-color=\"#ff3020\" stop-opacity=\"0.4\"/>"
             "<stop offset=\"1\" stop-color=\"#ff3020\" stop-opacity=\"0\"/></radialGradient>"
             "<radialGradient id=\"h\"><stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.7\"/>"
             "<stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></radialGradient></defs>"
             "<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"url(#g)\"/>"
             "<ellipse cx=\"30\" cy=\"35\" rx=\"18\" ry=\"12\" fill=\"url(#h)\"/>",
             100);
  }

  static constexpr PixelSize kFrame{512, 320};

  static void Bands(Painter& p) {
    for (int i = 0; i < 8; ++i) {
      const auto level = static_cast<float>(i) / 7;
      p.FillRect({static_cast<float>(i) * 64, 0, 64, 320}, Color{level, 0.3f, 1 - level, 1});
    }
    p.FillRect({0, 140, 512, 30}, Color::Hex("#f0f0f0"));
  }
  static void Cloud(Painter& p, Rect where, ImageStyle style = {}) { p.Image("soft/cloud", where, style); }
  // Laid pixel for pixel from its raster.
  static void Unscaled(Painter& p) { Cloud(p, {0, 30, 512, 256}); }

  // A frame over bands of colour, its pictures drawn in a blend run or not; `held` is how many
  // the run holds back at the end of `draw`.
  PixelImage DrawOverBands(const std::function<void(Painter&)>& draw, bool run, std::size_t* held = nullptr,
                           const std::function<void(Painter&)>& after = nullptr) {
    return Draw(
        [&](Painter& p) {
          Bands(p);
          if (run) p.BeginBlendRun();
          draw(p);
          if (held) *held = renderer_->State().blendRun.pieces.size();
          if (run) p.EndBlendRun();
          if (after) after(p);
        },
        kFrame);
  }

  struct Difference {
    int largest = 0;       // of any channel of any pixel
    double withinOne = 0;  // the share of pixels no channel of which is more than a level off
    double withinTwo = 0;
  };
  // The shares are of the pixels that the pictures change from `bare`.
  static Difference Compare(const PixelImage& a, const PixelImage& b, const PixelImage& bare) {
    Difference d;
    int one = 0, two = 0, changed = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i) {
      int most = 0;
      for (const int shift : {16, 8, 0}) {
        most = std::max(most, std::abs(static_cast<int>((a.argb[i] >> shift) & 255) -
                                       static_cast<int>((b.argb[i] >> shift) & 255)));
      }
      d.largest = std::max(d.largest, most);
      if (b.argb[i] == bare.argb[i] && a.argb[i] == bare.argb[i]) continue;
      ++changed, one += most <= 1, two += most <= 2;
    }
    d.withinOne = changed ? static_cast<double>(one) / changed : 1;
    d.withinTwo = changed ? static_cast<double>(two) / changed : 1;
    return d;
  }

  bool frameWritable_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<App> app_;
};

TEST_F(RendererTest, DrawsAnSvgPictureWhereItIsPlaced) {
  const auto image = Draw([](Painter& p) { p.Image("flat/red", {50, 20, 40, 40}); });
  ASSERT_EQ(image.width, 200);
  EXPECT_TRUE(Near(image.At(70, 40), kRed));
  EXPECT_TRUE(Near(image.At(52, 22), kRed));
  EXPECT_TRUE(Near(image.At(45, 40), kBackground));
  EXPECT_TRUE(Near(image.At(95, 40), kBackground));
}

TEST_F(RendererTest, SmallPicturesShareAnAtlasAndLargeOnesStandAlone) {
  const auto image = Draw(
      [](Painter& p) {
        p.Image("flat/red", {0, 0, 40, 40});
        p.Image("flat/halves", {40, 0, 40, 40});  // its neighbour on the page does not bleed in
        p.Image("flat/halves", {100, 0, 400, 300});
      },
      {500, 300});
  EXPECT_TRUE(Near(image.At(78, 20), kBlue));
  EXPECT_TRUE(Near(image.At(41, 20), kRed));
  EXPECT_TRUE(Near(image.At(39, 39), kRed));
  EXPECT_TRUE(Near(image.At(120, 150), kRed));
  EXPECT_TRUE(Near(image.At(480, 150), kBlue));
}

// After a zoom the atlas holds the pictures at every size passed; it starts afresh only once what
// is shown now would fit in half a page.
TEST_F(RendererTest, TheAtlasStartsAfreshWhenLittleOfItIsShown) {
  Draw([](Painter&) {});
  detail::SvgCache cache(sdl_, assets_ / "art");
  std::uint64_t frame = 1;
  // The sizes from 64 to 256 pixels of three pictures take more than a page.
  for (const char* name : {"flat/red", "flat/halves", "flat/white"}) {
    for (float w = 64; w <= detail::SvgCache::kAtlasLargest; w *= 1.19f) {
      for (float h = 64; h <= detail::SvgCache::kAtlasLargest; h *= 1.19f) {
        EXPECT_NE(cache.Get(name, w, h, frame).texture, nullptr);
      }
    }
  }
  ASSERT_GE(cache.AtlasPages(), 2);
  EXPECT_FALSE(cache.CompactAtlas(1));  // all of it was shown since the first frame
  ++frame;
  cache.Get("flat/red", 20, 20, frame);
  EXPECT_TRUE(cache.CompactAtlas(frame));
  EXPECT_EQ(cache.AtlasPages(), 0);
  EXPECT_FALSE(cache.CompactAtlas(frame));
  EXPECT_NE(cache.Get("flat/red", 20, 20, frame).texture, nullptr);  // rasterised again
  EXPECT_EQ(cache.AtlasPages(), 1);
}

// A picture too large for the atlas, shown at several sizes at once, is laid from the largest
// raster made of it that is at most twice the size wanted; one laid only in the place of smaller
// ones goes with the others not shown, and one wider than the window is rasterised at its width.
TEST_F(RendererTest, ALargePictureShownAtSeveralSizesIsLaidFromOneRaster) {
  Draw([](Painter&) {});
  detail::SvgCache cache(sdl_, assets_ / "art");
  const auto small = cache.Get("flat/red", 300, 300, 1);
  const auto large = cache.Get("flat/red", 400, 400, 1);
  ASSERT_NE(small.texture, nullptr);
  ASSERT_NE(large.texture, small.texture);
  EXPECT_EQ(cache.Get("flat/red", 300, 300, 1).texture, large.texture);
  EXPECT_EQ(cache.OwnRasters(), 2);
  cache.Get("flat/red", 400, 400, 2);
  EXPECT_EQ(cache.Get("flat/red", 300, 300, 2).texture, large.texture);
  EXPECT_TRUE(cache.Trim(2));  // the raster of 300 pixels was not wanted since the first frame
  EXPECT_EQ(cache.OwnRasters(), 1);
  EXPECT_NE(cache.Get("flat/red", 900, 900, 3).texture, large.texture);  // more than twice as large
  EXPECT_EQ(cache.Get("flat/red", 300, 300, 3).texture, large.texture);
  EXPECT_TRUE(cache.Trim(3));  // that one was laid only in the place of a smaller one
  EXPECT_EQ(cache.OwnRasters(), 1);
  EXPECT_NE(cache.Get("flat/red", 300, 300, 4).texture, nullptr);  // at its own size again
  EXPECT_EQ(cache.OwnRasters(), 2);
  EXPECT_TRUE(cache.Trim(4));  // the largest, not shown since
  EXPECT_EQ(cache.OwnRasters(), 1);
  EXPECT_FALSE(cache.Trim(4));

  const auto wide = cache.Get("flat/halves", 3000, 1500, 4, 1000);
  int w = 0, h = 0;
  ASSERT_EQ(SDL_QueryTexture(wide.texture, nullptr, nullptr, &w, &h), 0);
  EXPECT_GE(w, 1000);
  EXPECT_LT(w, 1200);
  EXPECT_NEAR(h * 2, w, w / 8);
  const auto image = Draw([](Painter& p) { p.Image("flat/halves", {-700, 0, 1600, 100}); });
  EXPECT_TRUE(Near(image.At(50, 50), kRed));  // scaled up from the window's width
  EXPECT_TRUE(Near(image.At(150, 50), kBlue));
}

TEST_F(RendererTest, TintsFadesMirrorsAndRotates) {
  const auto image = Draw([](Painter& p) {
    p.Image("flat/white", {0, 0, 40, 40}, {.tint = Color::Hex("#00ff00")});
    p.Image("flat/white", {50, 0, 40, 40}, {.tint = Color{1, 1, 1, 0.5f}});
    p.Image("flat/halves", {100, 0, 40, 40}, {.mirrorX = true});
    p.Image("flat/halves", {150, 0, 40, 40}, {.rotationDegrees = 90});
  });
  EXPECT_TRUE(Near(image.At(20, 20), Color::Hex("#00ff00")));
  EXPECT_TRUE(Near(image.At(70, 20), Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(Near(image.At(105, 20), kBlue));  // mirrored: blue on the left
  EXPECT_TRUE(Near(image.At(135, 20), kRed));
  EXPECT_TRUE(Near(image.At(170, 5), kRed));  // turned clockwise: the left half is on top
  EXPECT_TRUE(Near(image.At(170, 35), kBlue));
}

TEST_F(RendererTest, ShapesClipsAndTransforms) {
  const auto image = Draw([](Painter& p) {
    p.FillRect({0, 0, 40, 40}, kRed, 12);
    p.PushClip({50, 0, 20, 100});
    p.FillRect({40, 0, 60, 40}, kBlue);
    p.PopClip();
    p.PushTransform({100, 50}, 2);
    p.FillRect({0, 0, 10, 10}, kRed);
    p.PopTransform();
    p.FillPolygon({{150, 0}, {190, 0}, {190, 40}, {170, 10}, {150, 40}}, kBlue);  // concave
    p.Line({0, 80}, {100, 80}, kRed, 4);
  });
  EXPECT_TRUE(Near(image.At(20, 20), kRed));
  EXPECT_TRUE(Near(image.At(1, 1), kBackground));  // the rounded corner
  EXPECT_TRUE(Near(image.At(60, 20), kBlue));
  EXPECT_TRUE(Near(image.At(45, 20), kBackground));  // clipped away
  EXPECT_TRUE(Near(image.At(80, 20), kBackground));
  EXPECT_TRUE(Near(image.At(115, 65), kRed));  // 100 + 2 * 0..10
  EXPECT_TRUE(Near(image.At(125, 75), kBackground));
  EXPECT_TRUE(Near(image.At(185, 30), kBlue));
  EXPECT_TRUE(Near(image.At(170, 35), kBackground));  // inside the notch
  EXPECT_TRUE(Near(image.At(50, 80), kRed));
  EXPECT_TRUE(Near(image.At(50, 86), kBackground));
}

TEST_F(RendererTest, TheCanvasIsScaledByTheInterfaceScale) {
  // At a scale of 0.5 every canvas unit is half a pixel.
  const auto image = DrawOnApp(
      [](Painter& p) {
        p.Image("flat/red", {1740 - 200, 0, 200, 200});
      },
      {870, 490}, 0.5f);
  EXPECT_TRUE(Near(image.At(860, 50), kRed));
  EXPECT_TRUE(Near(image.At(760, 50), kBackground));
  EXPECT_FLOAT_EQ(app_->CanvasScale(), 0.5f);
  // A larger window at scale 1: a new surface, and the pictures are made again for it.
  app_->SetResolution({1740, 980});
  app_->SetInterfaceScale(1);
  const auto larger = app_->Screenshot().value();
  EXPECT_EQ(larger.width, 1740);
  EXPECT_TRUE(Near(larger.At(1700, 100), kRed));
  EXPECT_TRUE(Near(larger.At(1500, 100), kBackground));
}

TEST_F(RendererTest, AMissingPictureIsLoggedOnceAndDrawsNothing) {
  const auto image = Draw([](Painter& p) {
    EXPECT_FALSE(p.HasImage("nowhere/ghost"));
    p.Image("nowhere/ghost", {0, 0, 100, 100});
    p.Image("nowhere/ghost", {0, 0, 50, 50});
    p.Image("../outside", {0, 0, 50, 50});
    p.FillRect({150, 0, 10, 10}, kRed);
  });
  EXPECT_TRUE(Near(image.At(20, 20), kBackground));
  EXPECT_TRUE(Near(image.At(155, 5), kRed));  // drawing went on
  EXPECT_EQ(LogLinesWith("nowhere/ghost"), 1);
  EXPECT_EQ(LogLinesWith("../outside"), 1);
  EXPECT_EQ(faults_, 2);  // faults, so that a test or the gallery fails on them
}

TEST_F(RendererTest, TextIsDrawnInTheColoursOfItsRuns) {
  const auto image = Draw([](Painter& p) {
    p.FillRect({0, 0, 200, 100}, Color::Hex("#00ff00"));  // text lands over what is under it
    p.Text({{"IIIIIIII", kRed}, {"IIIIIIII", kBlue}}, {0, 0, 200, 100}, {.size = 60, .align = Align::Start});
  });
  int red = 0, blue = 0;
  for (int x = 0; x < image.width; ++x) {
    const Color c = image.At(x, 40);
    red += c.r > 0.8f && c.b < 0.2f;
    blue += c.b > 0.8f && c.r < 0.2f;
  }
  EXPECT_GT(red, 10);
  EXPECT_GT(blue, 10);
}

TEST_F(RendererTest, TextIsAlignedInItsRectangle) {
  const auto columns = [this](Align align) {
    const auto image = Draw([align](Painter& p) {
      p.Text({{.text = "W", .color = kRed}}, {0, 0, 200, 100}, {.size = 40, .align = align});
    });
    int first = image.width, last = -1;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.At(x, y).r > 0.5f) first = std::min(first, x), last = std::max(last, x);
      }
    }
    return std::pair{first, last};
  };
  EXPECT_LT(columns(Align::Start).second, 50);
  const auto [left, right] = columns(Align::Center);
  EXPECT_NEAR((left + right) / 2.0, 100, 4);
  EXPECT_GT(columns(Align::End).first, 150);
}

// A text that fades out is rasterised once and faded as it is drawn; the same text in another
// colour is measured once.
TEST_F(RendererTest, AFadingTextIsRasterisedOnceAndFadedAsItIsDrawn) {
  const auto redAt = [this](float alpha) {
    const auto image = Draw([alpha](Painter& p) {
      p.Text({{"IIIIIIII"}}, {0, 0, 200, 100}, {.size = 60, .color = kRed.WithAlpha(alpha)});
    });
    float red = 0;
    for (int x = 0; x < image.width; ++x) red = std::max(red, image.At(x, 40).r);
    return red;
  };
  EXPECT_GT(redAt(1), 0.9f);
  for (float alpha = 0.9f; alpha > 0.05f; alpha -= 0.1f) EXPECT_NEAR(redAt(alpha), alpha, 0.03f);
  EXPECT_EQ(redAt(0), 0);
  EXPECT_EQ(renderer_->State().texts->DrawnCount(), 1u);

  // Runs of their own opacity keep it against the most opaque one.
  const auto image = Draw([](Painter& p) {
    p.Text({{"IIIIIIII", kRed.WithAlpha(0.5f)}, {"IIIIIIII", kBlue.WithAlpha(0.25f)}}, {0, 0, 200, 100},
           {.size = 60});
  });
  float red = 0, blue = 0;
  for (int x = 0; x < image.width; ++x)
    red = std::max(red, image.At(x, 40).r), blue = std::max(blue, image.At(x, 40).b);
  EXPECT_NEAR(red, 0.5f, 0.03f);
  EXPECT_NEAR(blue, 0.25f, 0.03f);

  const std::vector<TextRun> words{{.text = "Seven survivors"}};
  const TextExtent first = renderer_->Measure(words, {.size = 20, .color = kRed});
  const std::size_t measured = renderer_->State().texts->MeasuredCount();
  const TextExtent again = renderer_->Measure(words, {.size = 20, .color = kBlue.WithAlpha(0.3f)});
  EXPECT_EQ(again.width, first.width);
  EXPECT_EQ(renderer_->State().texts->MeasuredCount(), measured);
}

// A text that grows is laid out once at its largest size and drawn smaller from that raster.
TEST_F(RendererTest, AMagnifiedTextIsDrawnFromOneRasterAtItsSize) {
  const auto inkWidth = [this](float magnify) {
    const auto image = Draw([magnify](Painter& p) {
      p.Text({{"WWW", kRed}}, {0, 0, 200, 100}, {.size = 60, .align = Align::Center, .magnify = magnify});
    });
    int first = image.width, last = -1;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.At(x, y).r > 0.5f) first = std::min(first, x), last = std::max(last, x);
      }
    }
    return std::pair{first, last};
  };
  const auto [left, right] = inkWidth(1);
  ASSERT_GT(right - left, 60);
  for (const float m : {0.5f, 0.6f, 0.75f, 0.9f}) {
    const auto [l, r] = inkWidth(m);
    EXPECT_NEAR(r - l, (right - left) * m, 3) << m;
    EXPECT_NEAR((l + r) / 2.0, (left + right) / 2.0, 2) << m;  // still centred
  }
  EXPECT_EQ(renderer_->State().texts->DrawnCount(), 1u);
}

TEST_F(RendererTest, MeasuredTextWrapsWithinItsWidth) {
  Draw([](Painter&) {});
  Renderer& r = *renderer_;
  const std::vector<TextRun> words{{.text = "Seven survivors walk through the burnt town at dusk"}};
  const TextExtent line = r.Measure(words, {.size = 20});
  const TextExtent wrapped = r.Measure(words, {.size = 20, .wrapWidth = 150});
  EXPECT_EQ(line.lines, 1);
  EXPECT_GT(line.width, 150);
  EXPECT_GT(wrapped.lines, 1);
  EXPECT_LE(wrapped.width, 150);
  EXPECT_NEAR(wrapped.height, line.height * wrapped.lines, line.height * 0.5f);
  // Titles and bigger sizes take more room; markup-like text is measured as the letters it is.
  EXPECT_GT(r.Measure(words, {.size = 40}).width, line.width * 1.8f);
  EXPECT_GT(r.Measure({{.text = "<b>x</b>"}}, {.size = 20}).width,
            r.Measure({{.text = "x"}}, {.size = 20}).width * 3);
}

TEST_F(RendererTest, AScreenshotIsWrittenAsPng) {
  const auto image = Draw([](Painter& p) { p.FillRect({0, 0, 10, 10}, kRed); });
  const auto file = assets_ / "shot.png";
  ASSERT_TRUE(image.WritePng(file));
  EXPECT_GT(std::filesystem::file_size(file), 50u);
  EXPECT_FALSE(image.WritePng(assets_ / "no-such-folder" / "shot.png"));
}

TEST_F(RendererTest, FilmGrainLaidOnPartOfTheFrameLeavesTheRestAndWhatFollowsClear) {
  const auto draw = [](Painter& p) {
    p.FillRect({0, 0, 200, 100}, Color::Hex("#808080"));
    p.LayFilmGrain({0, 0, 100, 100});
    p.FillRect({0, 0, 50, 100}, Color::Hex("#808080"));  // drawn over the grain: as plain as before
  };
  const auto plain = Draw([](Painter& p) { p.FillRect({0, 0, 200, 100}, Color::Hex("#808080")); });
  const auto grained = Draw(draw);
  int under = 0, over = 0, outside = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      const bool changed = grained.At(x, y) != plain.At(x, y);
      (x < 50 ? over : x < 100 ? under : outside) += changed;
    }
  }
  EXPECT_GT(under, 100);
  EXPECT_EQ(over, 0);
  EXPECT_EQ(outside, 0);
}

// A kept layer is laid as it was drawn for as long as its version holds, and drawn again when it
// changes: to something else, to nothing at all, and back to something. What reaches past its
// rectangle is cut there. Where the frame can be written, it is kept as the copy of its pixels
// alone, and one with nothing in it keeps nothing.
TEST_F(RendererTest, AKeptLayerIsLaidUntilItsVersionChanges) {
  for (const bool writable : {false, true}) {
    Restart(writable);
    SCOPED_TRACE(writable ? "kept as copies" : "kept on pages");
    struct Step {
      std::uint64_t version;
      std::optional<Color> content;  // drawn when the layer asks for it; none: nothing
      bool drawn;                    // the layer asked for its content
      Color shown;                   // where the content lies
    };
    const std::vector<Step> steps{
        {1, kRed, true, kRed},         {1, kBlue, false, kRed}, {2, std::nullopt, true, kBackground},
        {2, kRed, false, kBackground}, {3, kBlue, true, kBlue}, {3, std::nullopt, false, kBlue},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const Step& step = steps[i];
      bool drawn = false;
      const auto image = Draw([&](Painter& p) {
        p.FillRect({0, 0, 10, 10}, kBlue);  // before the layer: stays under its clear part
        drawn = p.BeginLayer(7, step.version, {20, 20, 100, 60});
        if (drawn && step.content) p.FillRect({100, 40, 60, 20}, *step.content);  // reaches past the right
        p.EndLayer();
      });
      SCOPED_TRACE(i);
      EXPECT_EQ(drawn, step.drawn);
      EXPECT_TRUE(Near(image.At(110, 50), step.shown));
      EXPECT_TRUE(Near(image.At(130, 50), kBackground));  // cut at the layer's edge
      EXPECT_TRUE(Near(image.At(5, 5), kBlue));
      EXPECT_TRUE(Near(image.At(30, 30), kBackground));
      const bool holds = step.shown != kBackground;
      EXPECT_EQ(LayerOf(7).page != nullptr, holds && !writable);
      EXPECT_EQ(LayerOf(7).copy.empty(), !holds || !writable);
    }
  }
}

// Layers of one size share one picture between them; what one of them draws past its edge never
// shows in another, whichever is drawn first, nor once they are both kept.
TEST_F(RendererTest, LayersSideBySideKeepToTheirOwnPictures) {
  for (const bool writable : {false, true}) {
    Restart(writable);
    SCOPED_TRACE(writable ? "kept as copies" : "kept on pages");
    const auto draw = [](Painter& p) {
      if (p.BeginLayer(2, 1, {100, 0, 50, 50})) p.StrokeRect({100, 0, 50, 50}, kBlue, 4);
      p.EndLayer();
      if (p.BeginLayer(1, 1, {0, 0, 50, 50})) p.FillRect({-50, -50, 300, 200}, kRed);
      p.EndLayer();
      if (p.BeginLayer(3, 1, {0, 50, 50, 50})) p.StrokeRect({0, 50, 50, 50}, kBlue, 4);
      p.EndLayer();
    };
    for (int frame = 0; frame < 2; ++frame) {
      SCOPED_TRACE(frame);
      const auto image = Draw(draw);
      EXPECT_TRUE(Near(image.At(25, 25), kRed));
      EXPECT_TRUE(Near(image.At(75, 25), kBackground));
      EXPECT_TRUE(Near(image.At(101, 25), kBlue));
      EXPECT_TRUE(Near(image.At(125, 25), kBackground));
      EXPECT_TRUE(Near(image.At(1, 75), kBlue));
      EXPECT_TRUE(Near(image.At(25, 75), kBackground));
    }
  }
}

// A layer far larger than the screen holds what is seen of it and a margin: a pan within the
// margin lays it as kept, one past it draws it again, and one that takes it off the screen
// leaves it as it was.
TEST_F(RendererTest, ALayerLargerThanTheScreenIsDrawnAgainAsAPanLeavesWhatItHolds) {
  for (const bool writable : {false, true}) {
    Restart(writable);
    SCOPED_TRACE(writable ? "kept as copies" : "kept on pages");
    struct Step {
      float pan;          // how far the layer lies left of the screen's edge
      bool drawn;         // the layer asked for its content
      int redUntil = -1;  // the screen's red part ends here, blue beyond; none: nothing shown
    };
    const std::vector<Step> steps{
        {0, true, 200}, {50, false, 200},  {400, true, 100}, {420, false, 80},
        {800, true, 0}, {1200, false, -1}, {800, false, 0},  {0, true, 200},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const Step& step = steps[i];
      bool drawn = false;
      const auto image = Draw([&](Painter& p) {
        // 1000 pixels wide: red on its left half, blue on its right.
        drawn = p.BeginLayer(5, 1, {-step.pan, 0, 1000, 100});
        if (drawn) {
          p.FillRect({-step.pan, 0, 500, 100}, kRed);
          p.FillRect({500 - step.pan, 0, 500, 100}, kBlue);
        }
        p.EndLayer();
      });
      SCOPED_TRACE(i);
      EXPECT_EQ(drawn, step.drawn);
      for (const int x : {0, 40, 79, 81, 99, 101, 160, 199}) {
        const Color wanted = step.redUntil < 0 ? kBackground : x < step.redUntil ? kRed : kBlue;
        EXPECT_TRUE(Near(image.At(x, 50), wanted)) << x;
      }
    }
  }
}

#if defined(__GLIBC__)
// On the OpenGL renderer, where a picture that was drawn into stays with the renderer's framebuffer
// of its size unless it is taken off: a layer laid at a new size each frame, as through a zoom,
// gives back the page of each size it leaves, and is laid right after each change.
TEST_F(RendererTest, LayerPagesOfSizesLeftBehindGiveBackTheirMemory) {
  if (SDL_VideoInit("offscreen") != 0) GTEST_SKIP() << "no offscreen display: " << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("layers", 0, 0, 700, 600, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_RendererInfo info{};
  if (!sdl || SDL_GetRendererInfo(sdl, &info) != 0 || std::string_view(info.name) != "opengl") {
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    SDL_VideoQuit();
    GTEST_SKIP() << "no OpenGL renderer offscreen";
  }
  const auto inUse = [] {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
  };
  {
    auto renderer = detail::MakeRenderer(sdl, assets_ / "art");
    double before = 0;
    for (int frame = 0; frame < 24; ++frame) {
      if (frame == 4) before = inUse();
      const float width = 500 + 8 * static_cast<float>(frame);  // about a megabyte a page
      renderer->BeginFrame(1, kBackground);
      renderer->FillRect({0, 0, 10, 10}, kBlue);
      if (renderer->BeginLayer(1, 1, {20, 20, width, 500})) renderer->FillRect({20, 20, width, 500}, kRed);
      renderer->EndLayer();
      renderer->EndFrame();
      const auto image = renderer->ReadPixels();
      ASSERT_TRUE(image.has_value());
      SCOPED_TRACE(frame);
      EXPECT_TRUE(Near(image->At(5, 5), kBlue));
      EXPECT_TRUE(Near(image->At(static_cast<int>(width), 300), kRed));
      EXPECT_TRUE(Near(image->At(static_cast<int>(width) + 30, 300), kBackground));
      SDL_RenderPresent(sdl);
    }
    // Twenty pages left behind would hold twenty megabytes.
    EXPECT_LT(inUse() - before, 5e6);
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_VideoQuit();
}
#endif

TEST_F(RendererTest, WorldTextAndPicturesFollowTheCamera) {
  Camera camera{.position = {1000, 500}, .zoom = 50, .viewport = {0, 0, 200, 100}};
  const auto image = Draw([&camera](Painter& p) {
    DrawWorldImage(p, camera, "flat/red", {1000 + 50, 500 + 25}, {20, 20});  // right of and above the middle
  });
  EXPECT_TRUE(Near(image.At(150, 25), kRed));
  EXPECT_TRUE(Near(image.At(150, 75), kBackground));
}

// A closed panel kept ready is made on the frames before it opens, and draws nothing meanwhile;
// the frame that opens it makes nothing more. A frame that made pictures of its own leaves the
// panel for the next, and a budget that is spent stops the making until then.
TEST_F(RendererTest, AClosedPanelKeptReadyIsMadeBeforeItOpensAndDrawsNothingUntilThen) {
  Draw([](Painter&) {});
  Renderer& r = *renderer_;
  const auto made = [&r] { return r.State().pictures->Made() + r.State().texts->Made(); };
  ui::Root root(r);
  root.SetCanvasSize({200, 100});
  auto& shown = root.Top().Add<ui::Label>("shown", "Seven survivors", TextStyle{.size = 12});
  shown.SetAnchor(ui::Anchor::BottomLeft);
  root.Top()
      .Add<ui::Image>("shownPicture", "flat/white", ui::Size{10, 10})
      .SetAnchor(ui::Anchor::BottomRight);
  auto& panel = root.Top().Add<ui::Node>("panel");
  panel.SetAnchor(ui::Anchor::TopLeft).SetKeptReady(true);
  panel.Add<ui::Image>("picture", "flat/red", ui::Size{40, 40});
  panel.SetVisible(false);
  const auto frame = [&](double budget) {
    return Draw([&](Painter& p) {
      root.Draw(p);
      root.PrepareHidden(p, budget);
    });
  };

  // What is shown is made on the first frame, so the panel waits for the next.
  frame(1);
  EXPECT_EQ(r.State().pictures->Made(), 2u);  // the white picture read and rasterised
  const std::uint64_t beforeSpent = made();
  frame(0);  // no time at all: nothing is made
  EXPECT_EQ(made(), beforeSpent);
  const auto prepared = frame(1);
  EXPECT_GT(made(), beforeSpent);
  EXPECT_TRUE(Near(prepared.At(20, 20), kBackground));  // made, not drawn
  EXPECT_FALSE(panel.IsVisible());
  EXPECT_EQ(panel.Measured(), (ui::Size{}));

  // A picture too large for the atlas would take a texture of its own: that waits until it shows.
  auto& large = root.Top().Add<ui::Image>("large", "flat/halves", ui::Size{300, 60});
  large.SetKeptReady(true).SetVisible(false);
  const std::uint64_t beforeLarge = r.State().pictures->Made();
  frame(1);
  EXPECT_EQ(r.State().pictures->Made(), beforeLarge + 1);  // read, not rasterised
  EXPECT_EQ(r.State().pictures->OwnRasters(), 0);
  root.Top().Remove(large);

  panel.SetVisible(true);
  const std::uint64_t beforeOpening = made();
  const auto opened = frame(1);
  EXPECT_EQ(made(), beforeOpening);
  EXPECT_TRUE(Near(opened.At(20, 20), kRed));
}

}  // namespace
}  // namespace engine

namespace engine {
// Pictures that reach over the borders of layers side by side, laid piece by piece, show as they
// do drawn straight on the frame: nothing shifted, cut or lost at a piece's edge, wherever the
// pieces' slots lie on their pages.
TEST_F(RendererTest, PicturesOverLayersSideBySideShowAsDrawnWhole) {
  for (const bool writable : {false, true}) {
    Restart(writable);
    SCOPED_TRACE(writable ? "kept as copies" : "kept on pages");
    // Lopsided, so that a mirrored one shows.
    WriteSvg("flat/disc",
             "<circle cx=\"50\" cy=\"50\" r=\"45\" fill=\"#ff8000\" fill-opacity=\"0.8\"/>"
             "<circle cx=\"30\" cy=\"35\" r=\"15\" fill=\"#ffffff\"/>",
             100);
    struct Disc {
      Rect where;
      float alpha;
      bool mirror = false;
    };
    const std::vector<Disc> discs{{{-30, -20, 90, 90}, 1, true}, {{30, 10, 70, 70}, 0.7f, true},
                                  {{110, -40, 120, 120}, 0.5f},  {{60, 40, 100, 100}, 0.9f},
                                  {{170, 50, 60, 60}, 1, true},  {{-60, 60, 80, 80}, 0.6f}};
    const auto draw = [&](Painter& p, const Rect* piece) {
      for (const Disc& d : discs) {
        if (!piece || d.where.Overlaps(*piece))
          p.Image("flat/disc", d.where, {.tint = {1, 1, 1, d.alpha}, .mirrorX = d.mirror});
      }
    };
    const auto whole = Draw([&](Painter& p) { draw(p, nullptr); });
    for (int frame = 0; frame < 2; ++frame) {
      const auto pieces = Draw([&](Painter& p) {
        for (int py = 0; py < 2; ++py) {
          for (int px = 0; px < 4; ++px) {
            const Rect piece{static_cast<float>(px) * 50, static_cast<float>(py) * 50, 50, 50};
            if (p.BeginLayer(100 + py * 4 + px, 1, piece)) draw(p, &piece);
            p.EndLayer();
          }
        }
      });
      for (int y = 0; y < 100; y += 3) {
        for (int x = 0; x < 200; x += 3) {
          ASSERT_TRUE(Near(pieces.At(x, y), whole.At(x, y))) << x << "," << y << " frame " << frame;
        }
      }
    }
  }
}
}  // namespace engine

namespace engine {
namespace {

TEST_F(RendererTest, PicturesBlendedOnTheProcessorShowAsSdlLaysThem) {
  WriteCloud();
  struct Case {
    const char* name;
    std::function<void(Painter&)> draw;
    std::size_t held;                               // at the end of the run
    std::function<void(Painter&)> after = nullptr;  // after the run
    bool unscaled = false;
  };
  const std::vector<Case> cases{
      {"at its raster's size", Unscaled, 1, nullptr, true},
      {"scaled down to 0.9",
       [&](Painter& p) {
         p.PushTransform({60, 20}, 0.9f);
         Cloud(p, {0, 0, 305, 305});
         p.PopTransform();
       },
       1},
      {"scaled up to 1.3",
       [&](Painter& p) {
         // Wider than the window: from the raster of the window's width, the unscaled one's.
         p.PushTransform({-78, -13}, 1.3f);
         Cloud(p, {0, 0, 512, 256});
         p.PopTransform();
       },
       1},
      {"mirrored",
       [&](Painter& p) {
         Cloud(p, {20, 5, 305, 305}, {.mirrorX = true});
       },
       1},
      {"faded",
       [&](Painter& p) {
         Cloud(p, {60, 10, 300, 300}, {.tint = {1, 1, 1, 0.5f}});
       },
       1},
      {"partly off every edge",
       [&](Painter& p) {
         Cloud(p, {-150, 10, 300, 300});
         Cloud(p, {370, 10, 300, 300}, {.mirrorX = true});
         Cloud(p, {50, -150, 300, 300});
         Cloud(p, {150, 170, 300, 300}, {.mirrorX = true});
         Cloud(p, {-60, -50, 640, 453.75f});
       },
       5},
      {"under a clip",
       [&](Painter& p) {
         p.PushClip({90, 40, 200, 150});
         Cloud(p, {40, 7, 305, 305});
         Cloud(p, {300, 0, 305, 305});     // clipped away
         p.PushClip({150, 20, 200, 250});  // the first is laid under the first clip alone
         Cloud(p, {100, 0, 305, 305}, {.mirrorX = true});
       },
       1},
      {"several overlapping",
       [&](Painter& p) {
         Cloud(p, {0, 0, 305, 305});
         Cloud(p, {80, 20, 305, 305}, {.tint = {1, 1, 1, 0.6f}, .mirrorX = true});
         p.PushTransform({120, 40}, 0.9f);
         Cloud(p, {0, 0, 305, 305});
         p.PopTransform();
       },
       3},
      // Held pictures land in order among what is drawn between them.
      {"a fill and a small picture under and over",
       [&](Painter& p) {
         p.FillRect({100, 100, 60, 60}, kRed);
         Cloud(p, {40, 7, 305, 305});
         p.FillRect({150, 150, 60, 60}, kBlue);
         p.Image("flat/halves", {220, 60, 40, 40});
         Cloud(p, {100, 30, 305, 305}, {.mirrorX = true});
       },
       1},
      {"a turned and a tinted picture among them",
       [&](Painter& p) {
         Cloud(p, {40, 7, 305, 305});
         Cloud(p, {10, 10, 300, 300}, {.rotationDegrees = 30});
         Cloud(p, {90, 10, 300, 300}, {.tint = Color::Hex("#80ff80")});
         Cloud(p, {100, 30, 305, 305}, {.mirrorX = true});
       },
       1},
      {"a kept layer begun among them",
       [&](Painter& p) {
         Cloud(p, {40, 7, 305, 305});
         if (p.BeginLayer(3, 1, {100, 100, 200, 150})) {
           p.FillRect({120, 120, 60, 60}, kRed);
           Cloud(p, {100, 100, 305, 305});
         }
         p.EndLayer();
         Cloud(p, {100, 30, 305, 305}, {.mirrorX = true});
       },
       1},
      {"a fill after the run",
       [&](Painter& p) {
         Cloud(p, {40, 7, 305, 305});
       },
       1,
       [](Painter& p) {
         p.FillRect({100, 100, 100, 100}, kBlue);
         Cloud(p, {150, 30, 305, 305});
       }},
  };
  const auto bare = DrawOverBands([](Painter&) {}, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawOverBands(c.draw, false, nullptr, c.after);  // the pictures' rasters made, for both to draw from
    const auto bySdl = DrawOverBands(c.draw, false, nullptr, c.after);
    std::size_t held = 0;
    const auto byProcessor = DrawOverBands(c.draw, true, &held, c.after);
    EXPECT_EQ(held, c.held);
    const Difference d = Compare(byProcessor, bySdl, bare);
    EXPECT_EQ(d.largest, 0) << d.withinOne << " within a level";
  }
}

// The small pictures of the atlas, laid by the processor straight into the frame, show as SDL
// lays them: at their raster's size, faded, scaled either way, cut by the frame's edges and by a
// clip, and among what SDL draws; and so do turned pictures, tinted or faded, of the atlas or of
// their own.
TEST_F(RendererTest, PicturesLaidByTheProcessorOutsideARunShowAsSdlLaysThem) {
  WriteCloud();
  Restart(true);
  const auto halves = [](Painter& p, Rect where, ImageStyle style = {}) {
    p.Image("flat/halves", where, style);
  };
  const std::vector<std::pair<const char*, std::function<void(Painter&)>>> cases{
      {"at its raster's size",
       [&](Painter& p) {
         halves(p, {20, 20, 40, 40});
       }},
      {"faded",
       [&](Painter& p) {
         halves(p, {20, 20, 40, 40}, {.tint = {1, 1, 1, 0.5f}});
       }},
      {"scaled",
       [&](Painter& p) {
         p.PushTransform({10, 10}, 0.93f);
         halves(p, {0, 0, 40, 40});
         p.PopTransform();
         p.PushTransform({60, 5}, 1.37f);
         halves(p, {0, 0, 40, 40}, {.tint = {1, 1, 1, 0.7f}});
         p.PopTransform();
       }},
      {"off the edges",
       [&](Painter& p) {
         halves(p, {-13, 30, 40, 40});
         halves(p, {180, -17, 40, 40});
         p.PushTransform({170, 70}, 1.2f);
         halves(p, {0, 0, 40, 40});
         p.PopTransform();
       }},
      {"under a clip and among fills",
       [&](Painter& p) {
         p.FillRect({10, 10, 50, 50}, kRed);
         p.PushClip({30, 25, 100, 30});
         halves(p, {20, 20, 40, 40});
         p.PushTransform({70, 10}, 1.1f);
         halves(p, {0, 0, 40, 40});
         p.PopTransform();
         p.PopClip();
         p.FillRect({40, 40, 50, 50}, {0, 0, 1, 0.5f});
         halves(p, {80, 30, 40, 40}, {.tint = {1, 1, 1, 0.4f}});
       }},
      {"turned",
       [&](Painter& p) {
         halves(p, {20.3f, 20.6f, 40, 40}, {.rotationDegrees = 17});
         halves(p, {70, 10, 30, 60}, {.tint = {0.6f, 0.7f, 0.5f, 1}, .rotationDegrees = -3.5f});
         halves(p, {120, 20, 40, 40}, {.tint = {1, 1, 1, 0.45f}, .rotationDegrees = 45});
         halves(p, {170, 60, 40, 40}, {.rotationDegrees = 200});  // over the edge
         p.PushClip({10, 50, 60, 30});
         halves(p, {10, 40, 40, 40}, {.rotationDegrees = 9});
         p.PopClip();
         Cloud(p, {40, 10, 120, 80}, {.rotationDegrees = 12});
       }},
  };
  const auto bare = DrawOverBands([](Painter&) {}, false);
  for (const auto& [name, draw] : cases) {
    SCOPED_TRACE(name);
    renderer_->State().atlasOnProcessor = false;
    DrawOverBands(draw, false);  // the rasters made, for both to draw from
    const auto bySdl = DrawOverBands(draw, false);
    renderer_->State().atlasOnProcessor = true;
    std::size_t held = 0;
    const auto byProcessor = DrawOverBands(draw, false, &held);
    EXPECT_GE(held, 1u);  // the last picture, still held when the drawing ends
    const Difference d = Compare(byProcessor, bySdl, bare);
    EXPECT_EQ(d.largest, 0) << d.withinOne << " within a level";
  }
}

// What is held is laid when the frame is read back before the run ends, and at the frame's end
// when it never does; the next frame begins with no run open.
TEST_F(RendererTest, HeldPicturesShowWhenTheFrameIsReadBeforeTheRunEnds) {
  WriteCloud();
  const auto bySdl = DrawOverBands(Unscaled, false);
  const auto bare = DrawOverBands([](Painter&) {}, false);
  Renderer& r = *renderer_;
  r.BeginFrame(1, kBackground);
  Bands(r);
  r.BeginBlendRun();
  Unscaled(r);
  EXPECT_EQ(r.State().blendRun.pieces.size(), 1u);
  const auto read = r.ReadPixels();
  ASSERT_TRUE(read.has_value());
  EXPECT_LE(Compare(*read, bySdl, bare).largest, 1);
  r.EndBlendRun();
  r.EndFrame();

  const auto unended = Draw(
      [](Painter& p) {
        Bands(p);
        p.BeginBlendRun();
        Unscaled(p);
      },
      kFrame);
  EXPECT_LE(Compare(unended, bySdl, bare).largest, 1);
  std::size_t held = 1;
  Draw(
      [&](Painter& p) {
        Unscaled(p);
        held = r.State().blendRun.pieces.size();
      },
      kFrame);
  EXPECT_EQ(held, 0u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// What the tests of layers kept as copies draw in a layer: soft and see-through, so that a colour
// not set back from its alpha or a pixel out of place shows, and a fill reaching past its edges,
// so that a lost cut does. (A scaled picture cut at a layer's edge is laid a little apart from one
// cut by a clip, on a page as on the frame.)
void SoftPatches(Painter& p, Rect r) {
  p.Image("soft/cloud", {r.x, r.y, r.w * 0.8f, r.h});
  p.FillRect({r.x + r.w / 3, r.y - 10, r.w, r.h / 2}, Color{0.1f, 0.9f, 0.3f, 0.45f});
  p.Image("soft/cloud", {r.x + r.w / 3, r.y + r.h / 3, r.w * 2 / 3, r.h * 2 / 3},
          {.tint = {1, 1, 1, 0.6f}, .mirrorX = true});
}

// The same, drawn straight on the frame, cut where the layer is.
void SoftPatchesStraight(Painter& p, Rect r) {
  p.PushClip(r);
  SoftPatches(p, r);
  p.PopClip();
}

// Filled boxes, square and round, opaque and see-through, on fractions of a pixel, cut by a clip
// and by the frame's edge: where the frame can be written the processor fills them, to the very
// pixels SDL's own triangles fill.
TEST_F(RendererTest, ShapesFilledOnTheProcessorShowAsSdlFillsThem) {
  struct Box {
    Rect where;
    float radius;
    Color color;
  };
  const std::vector<Box> boxes{
      {{10, 10, 120, 60}, 0, Color{0.9f, 0.2f, 0.1f, 1}},
      {{30.5f, 40.25f, 200, 90}, 8, Color{0.1f, 0.8f, 0.3f, 0.5f}},
      {{150.3f, 20.7f, 90, 140}, 30, Color{0.2f, 0.3f, 1, 0.85f}},
      {{-20, 150, 100, 60}, 12, Color{1, 1, 1, 0.1f}},
      {{420, 250, 120, 90}, 20, Color{0, 0, 0, 0.6f}},
  };
  const auto draw = [&](Painter& p) {
    Bands(p);
    for (const Box& b : boxes) p.FillRect(b.where, b.color, b.radius);
    p.PushClip({60, 60, 100, 50});
    p.FillRect({40, 40, 200, 200}, Color{1, 0.5f, 0, 0.7f}, 10);
    p.PopClip();
    // Convex outlines cut into triangles their own way: ellipses (a token's shadow) and a
    // hexagon, and a shape that is not convex, which SDL fills.
    for (const auto& [rx, ry, alpha] :
         {std::tuple{30.0f, 7.0f, 0.14f}, {24.6f, 5.74f, 0.3f}, {80.3f, 41.2f, 0.5f}}) {
      std::vector<Vec2> ellipse;
      for (int i = 0; i < 28; ++i) {
        const float t = static_cast<float>(i) * 2 * 3.14159265f / 28;
        ellipse.push_back({300.4f + rx * std::cos(t), 120.7f + ry * std::sin(t)});
      }
      p.FillPolygon(ellipse, {0, 0, 0, alpha});
    }
    p.FillPolygon({{400, 200}, {440, 180}, {480, 200}, {480, 240}, {440, 260}, {400, 240}},
                  {0.3f, 0.6f, 0.9f, 0.8f});
    p.FillPolygon({{100, 250}, {200, 250}, {150, 270}, {200, 320}, {100, 320}}, {0.9f, 0.9f, 0.2f, 0.6f});
  };
  Restart(false);
  const auto bare = Draw(Bands, kFrame);
  const auto bySdl = Draw(draw, kFrame);
  Restart(true);
  const auto byProcessor = Draw(draw, kFrame);
  EXPECT_EQ(byProcessor.argb, bySdl.argb);
  EXPECT_NE(bySdl.argb, bare.argb);
}

// A box's border lies on the edge of its fill all the way along its sides, however the box falls
// on the pixels and whatever was drawn just before it: no pixel of the fill shows outside the
// border, and nothing of what is under it shows between the two. Where the frame can be written
// the processor draws both, from the same corners.
TEST_F(RendererTest, BordersLieOnTheEdgeOfTheirFill) {
  struct Box {
    Rect where;
    float width, radius;
    bool thin = false;  // under a pixel wide, as a small window lays a border: the processor's alone
  };
  // The turn button and the message log where a 1280 x 720 window lays them, and borders thinner
  // than a pixel, one of them from just left of the frame's edge.
  const std::vector<Box> boxes{
      {{10, 10, 120, 60}, 2, 0},
      {{30.5f, 90.25f, 200, 90}, 2, 8},
      {{250.3f, 20.7f, 90, 140}, 3, 30},
      {{380.6f, 30.4f, 111.3f, 70.55f}, 1.5f, 6},
      {{20.75f, 210.5f, 300.2f, 80}, 2, 4},
      {{1062.5306f, 637.7143f, 205.7143f, 70.5306f}, 1.4694f, 2.9388f},
      {{886.2040f, 473.1429f, 382.0409f, 158.6938f}, 1.4694f, 2.9388f},
      {{600.8f, 300.3f, 28.17f, 20.6f}, 0.583f, 1.2f, true},
      {{650.45f, 300.9f, 60.3f, 40.2f}, 0.92f, 1.84f, true},
      {{-0.5f, 400.2f, 90.7f, 50.5f}, 0.92f, 1.84f, true},
  };
  const Color fill = Color::Hex("#f0b030"), border = Color::Hex("#101010");
  const auto draw = [&](Painter& p) {
    for (const Box& b : boxes) {
      p.FillRect(b.where, fill, b.radius);
      // A shape of three triangles, which SDL is handed in one go with the border's.
      const Vec2 at{b.where.x + 20, b.where.y + b.where.h / 2};
      if (!b.thin)
        p.FillPolygon({at, at + Vec2{10, -6}, at + Vec2{4, 0}, at + Vec2{10, 6}, at + Vec2{0, 8}},
                      Color::Hex("#2060c0"));
      p.StrokeRect(b.where, border, b.width, b.radius);
    }
  };
  for (const bool writable : {false, true}) {
    SCOPED_TRACE(writable ? "the processor draws" : "SDL draws");
    Restart(writable);
    const auto image = Draw(draw, {1280, 720});
    const std::uint32_t background = image.argb[0];
    const auto isBare = [&](int x, int y) {
      return image.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)] == background;
    };
    // Along a run of pixels across a side, the first and the last that are not the background are
    // the border's, and none between them is the background.
    const auto faultsAcross = [&](auto at, int from, int to) {
      int first = -1, last = -1;
      for (int i = from; i <= to; ++i) {
        const auto [x, y] = at(i);
        if (isBare(x, y)) continue;
        if (first < 0) first = i;
        last = i;
      }
      if (first < 0) return 1;
      for (int i = first; i <= last; ++i) {
        const auto [x, y] = at(i);
        if (isBare(x, y)) return 1;
      }
      const auto [fx, fy] = at(first);
      const auto [lx, ly] = at(last);
      return Near(image.At(fx, fy), border) && Near(image.At(lx, ly), border) ? 0 : 1;
    };
    for (const Box& b : boxes) {
      if (b.thin && !writable) continue;
      SCOPED_TRACE(::testing::Message() << "box at " << b.where.x << ", " << b.where.y);
      const int x0 = std::max(0, static_cast<int>(b.where.x) - 2),
                x1 = static_cast<int>(b.where.x + b.where.w) + 2;
      const int y0 = static_cast<int>(b.where.y) - 2, y1 = static_cast<int>(b.where.y + b.where.h) + 2;
      // The straight part of the sides, clear of the corners.
      const int corner = static_cast<int>(std::ceil(b.radius + b.width)) + 2;
      int faults = 0;
      for (int y = y0 + corner; y <= y1 - corner; ++y)
        faults += faultsAcross([y](int x) { return std::pair{x, y}; }, x0, x1);
      for (int x = x0 + corner; x <= x1 - corner; ++x)
        faults += faultsAcross([x](int y) { return std::pair{x, y}; }, y0, y1);
      EXPECT_EQ(faults, 0);
      // The border leaves the fill inside it.
      EXPECT_TRUE(Near(image.At(static_cast<int>(b.where.x + b.where.w) - corner, y0 + corner), fill));
    }
  }
}

// Layers of different sizes, built one after another in one frame on the one scratch, which grows
// for the larger, and laid from their copies for frames after without being drawn again, show as
// their content drawn straight, under what is drawn after them.
TEST_F(RendererTest, LayersKeptAsCopiesShowAsTheirContentDrawnStraight) {
  WriteCloud();
  Restart(true);
  const std::vector<Rect> rects{{20, 20, 120, 80}, {150, 40, 300, 250}, {40, 200, 90, 90}};
  const auto over = [](Painter& p) { p.FillRect({100, 60, 80, 200}, Color{1, 1, 1, 0.3f}); };
  const auto bare = Draw(Bands, kFrame);
  const auto straight = Draw(
      [&](Painter& p) {
        Bands(p);
        for (const Rect& r : rects) SoftPatchesStraight(p, r);
        over(p);
      },
      kFrame);
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    int drawn = 0;
    const auto kept = Draw(
        [&](Painter& p) {
          Bands(p);
          for (std::size_t i = 0; i < rects.size(); ++i) {
            if (p.BeginLayer(40 + i, 1, rects[i])) SoftPatches(p, rects[i]), ++drawn;
            p.EndLayer();
          }
          over(p);
        },
        kFrame);
    EXPECT_EQ(drawn, frame == 0 ? 3 : 0);
    for (std::size_t i = 0; i < rects.size(); ++i) {
      EXPECT_EQ(LayerOf(40 + i).page, nullptr) << i;
      EXPECT_FALSE(LayerOf(40 + i).copy.empty()) << i;
    }
    // Three see-through colours laid one over another round a few levels apart on a page too.
    const Difference d = Compare(kept, straight, bare);
    EXPECT_LE(d.largest, 4) << d.withinOne << " within a level";
  }
  ASSERT_NE(renderer_->State().scratch, nullptr);
  EXPECT_EQ(renderer_->State().scratch->width, 300);
  EXPECT_EQ(renderer_->State().scratch->height, 250);
}

// The scratch goes once no layer has been drawn on it for a while; the layers kept as copies show
// on without it, and one drawn again makes it anew.
TEST_F(RendererTest, TheScratchIsLetGoAfterFramesUnusedAndMadeAgain) {
  Restart(true);
  const auto frame = [&](std::uint64_t version, Color content) {
    return Draw([&](Painter& p) {
      if (p.BeginLayer(9, version, {20, 20, 100, 60})) p.FillRect({30, 30, 40, 40}, content);
      p.EndLayer();
    });
  };
  const auto first = frame(1, kRed);
  ASSERT_NE(renderer_->State().scratch, nullptr);
  for (int i = 0; i < 40; ++i) {
    const auto again = frame(1, kBlue);  // kept: the blue is never drawn
    ASSERT_EQ(again.argb, first.argb) << i;
    if (i < 5) {
      EXPECT_NE(renderer_->State().scratch, nullptr) << i;
    }
  }
  EXPECT_EQ(renderer_->State().scratch, nullptr);
  const auto redrawn = frame(2, kBlue);
  EXPECT_NE(renderer_->State().scratch, nullptr);
  EXPECT_TRUE(Near(redrawn.At(50, 50), kBlue));
  EXPECT_TRUE(Near(redrawn.At(100, 50), kBackground));
  EXPECT_FALSE(LayerOf(9).copy.empty());
}

// While a picture is the target drawn into (as the app's, when the frame is shown at another
// size), the frame's pixels cannot be written: a layer kept as its copy is laid on that target
// nonetheless, one drawn then is kept on a page, and both show once the frame is written again.
TEST_F(RendererTest, ALayerKeptAsItsCopyShowsOnARenderTarget) {
  WriteCloud();
  Restart(true);
  const Rect copied{20, 20, 100, 60}, paged{150, 70, 120, 70};
  const auto straight = [&](Painter& p) {
    Bands(p);
    SoftPatchesStraight(p, copied);
    SoftPatchesStraight(p, paged);
  };
  const auto layers = [&](Painter& p) {
    Bands(p);
    if (p.BeginLayer(1, 1, copied)) SoftPatches(p, copied);
    p.EndLayer();
    if (p.BeginLayer(2, 1, paged)) SoftPatches(p, paged);
    p.EndLayer();
  };
  const auto bare = Draw(Bands);
  const auto whole = Draw(straight);
  SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 300, 160);
  ASSERT_NE(target, nullptr);
  const auto onTarget = [&](const std::function<void(Painter&)>& draw) {
    SDL_SetRenderTarget(sdl_, target);
    auto image = Draw(draw);
    SDL_SetRenderTarget(sdl_, nullptr);
    return image;
  };
  const auto bareOnTarget = onTarget(Bands);
  const auto wholeOnTarget = onTarget(straight);
  ASSERT_EQ(wholeOnTarget.width, 300);

  // Layer 1 alone first, kept as its copy.
  Draw([&](Painter& p) {
    if (p.BeginLayer(1, 1, copied)) SoftPatches(p, copied);
    p.EndLayer();
  });
  ASSERT_FALSE(LayerOf(1).copy.empty());
  const auto laidOnTarget = onTarget(layers);
  EXPECT_NE(LayerOf(2).page, nullptr);
  EXPECT_LE(Compare(laidOnTarget, wholeOnTarget, bareOnTarget).largest, 4);
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_LE(Compare(Draw(layers), whole, bare).largest, 4);
  }
  SDL_DestroyTexture(target);
}

}  // namespace
}  // namespace engine
