#include "engine/app/app.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "platform_fixture.h"

namespace engine {
namespace {

// A screen that writes what happens to it into a shared journal.
class Journaled final : public Screen {
 public:
  Journaled(std::string name, std::vector<std::string>& journal, bool takesPresses = false)
      : name_(std::move(name)), journal_(journal), takesPresses_(takesPresses) {}
  void Enter() override { journal_.push_back(name_ + " enter"); }
  void Update(double) override { journal_.push_back(name_ + " update"); }
  void Draw(Painter&) override { journal_.push_back(name_ + " draw"); }
  bool OnPointer(const PointerEvent&) override { return takesPresses_; }
  void OnKey(const KeyEvent& event) override { journal_.push_back(name_ + " key " + event.key); }
  void Leave() override { journal_.push_back(name_ + " leave"); }

 private:
  std::string name_;
  std::vector<std::string>& journal_;
  bool takesPresses_;
};

class AppTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    AppOptions options;
    options.headless = true;
    options.window = {640, 360};
    options.assets = assets_;
    app_ = std::make_unique<App>(options);
    for (const char* name : {"menu", "gameplay"}) {
      app_->RegisterScreen(
          name, [this, name](App&) { return std::make_unique<Journaled>(name, journal_, takes_); });
    }
  }
  void TearDown() override {
    app_.reset();
    PlatformTest::TearDown();
  }

  std::unique_ptr<App> app_;
  std::vector<std::string> journal_;
  bool takes_ = false;
};

TEST_F(AppTest, ScreensChangeAtTheEndOfTheFrameAndTheOldOnesEnd) {
  std::vector<std::string> ended;
  app_->SetHooks({.frame = [this](double) { journal_.push_back("clock"); },
                  .screenEnded = [&](Screen&) { ended.push_back(app_->CurrentScreenName()); }});
  app_->LoadScreen("menu");
  EXPECT_EQ(app_->CurrentScreenName(), "");
  app_->Step(0.1);
  EXPECT_EQ(app_->CurrentScreenName(), "menu");
  journal_.clear();
  app_->LoadScreen("gameplay");
  app_->Step(0.1);
  EXPECT_EQ(journal_,
            (std::vector<std::string>{"clock", "menu update", "menu draw", "menu leave", "gameplay enter"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"menu"}));
  app_->LoadScreen("credits");  // unknown: logged, nothing changes
  EXPECT_EQ(app_->CurrentScreenName(), "gameplay");
  EXPECT_EQ(LogLinesWith("credits"), 1);
  EXPECT_NEAR(app_->Time(), 0.2, 1e-9);
  app_->SetHooks({});  // `ended` goes before the app
}

TEST_F(AppTest, LosingTheFocusPausesAndNothingWaitsForAFirstFocus) {
  app_->LoadScreen("menu");
  app_->Step(0.1, false);
  EXPECT_FALSE(app_->IsPaused());
  journal_.clear();
  app_->SendFocus(false);
  app_->Step(0.1, false);
  EXPECT_TRUE(app_->IsPaused());
  EXPECT_TRUE(journal_.empty());
  app_->SendFocus(true);
  app_->Step(0.1, false);
  EXPECT_EQ(journal_, (std::vector<std::string>{"menu update"}));
  app_->SetRunInBackground(true);
  app_->SendFocus(false);
  EXPECT_FALSE(app_->IsPaused());
}

TEST_F(AppTest, APressTheScreenTakesNeverPansTheMap) {
  app_->LoadScreen("menu");
  app_->Step(0.1, false);
  int swipes = 0;
  app_->Inputs().Gestures().Add({.swipe = [&swipes](Vec2) { ++swipes; }});
  const auto drag = [this] {
    app_->SendPointer({.kind = PointerEvent::Kind::Down, .position = {10, 10}});
    app_->SendPointer({.kind = PointerEvent::Kind::Move, .position = {100, 10}});
    app_->SendPointer({.kind = PointerEvent::Kind::Up, .position = {100, 10}});
  };
  drag();
  EXPECT_EQ(swipes, 1);
  takes_ = true;
  app_->LoadScreen("gameplay");
  app_->Step(0.1, false);
  drag();
  EXPECT_EQ(swipes, 1);
  app_->SendKey({.key = "Escape"});
  EXPECT_EQ(journal_.back(), "gameplay key Escape");
  EXPECT_TRUE(app_->Inputs().IsHeld("Escape"));
}

TEST_F(AppTest, AKeySentBetweenFramesIsPressedInTheNext) {
  bool pressed = false;
  app_->SetHooks({.frame = [&](double) { pressed = app_->Inputs().WasPressed("Space"); }});
  app_->LoadScreen("menu");
  app_->Step(0.1, false);
  app_->SendKey({.key = "Space"});
  app_->Step(0.1, false);
  EXPECT_TRUE(pressed);
  app_->Step(0.1, false);
  EXPECT_FALSE(pressed);
  EXPECT_TRUE(app_->Inputs().IsHeld("Space"));
  app_->SetHooks({});
}

// The scale set is the scale at any window size, up to the largest that keeps the canvas at
// 1740 x 980 or more, where the whole interface fits.
TEST_F(AppTest, TheInterfaceScaleIsTheOneSetAsFarAsTheWindowHoldsTheInterface) {
  for (const PixelSize window : {PixelSize{1280, 720}, PixelSize{1680, 1050}, PixelSize{1920, 1080}}) {
    app_->SetResolution(window);
    const float fits =
        std::min(static_cast<float>(window.width) / 1740, static_cast<float>(window.height) / 980);
    EXPECT_FLOAT_EQ(app_->FittingScale(), fits);
    for (const float scale : {0.5f, 0.6f, 0.75f, 1.0f, 1.5f}) {
      app_->SetInterfaceScale(scale);
      EXPECT_FLOAT_EQ(app_->CanvasScale(), std::min(scale, fits)) << window.width << " " << scale;
      EXPECT_GE(app_->CanvasSize().x, 1740 - 1e-2) << window.width << " " << scale;
      EXPECT_GE(app_->CanvasSize().y, 980 - 1e-2) << window.width << " " << scale;
    }
  }
  app_->SetInterfaceScale(1);
}

TEST_F(AppTest, OnlyWebPagesAreOpened) {
  EXPECT_FALSE(app_->OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(app_->OpenUrl("https://example.org/a b"));
  EXPECT_EQ(LogLinesWith("Refused"), 2);
  EXPECT_FALSE(app_->OpenUrl("https://example.org/credits"));  // headless: nothing opens
  EXPECT_EQ(LogLinesWith("Refused"), 2);
  EXPECT_EQ(app_->SystemLanguage().size(), 2u);
}

// A screen of one coloured square, which counts how often it is drawn.
class Square final : public Screen {
 public:
  void Draw(Painter& painter) override {
    ++draws;
    painter.FillRect({10, 10, 40, 40}, color);  // canvas units: pixels 4 to 18 of the small window
  }
  Color color{1, 0, 0, 1};
  int draws = 0;
};

// The square's screen loaded and one frame stepped: the square shown.
Square* ShowSquare(App& app) {
  auto shown = std::make_shared<Square*>(nullptr);
  app.RegisterScreen("square", [shown](App&) {
    auto made = std::make_unique<Square>();
    *shown = made.get();
    return made;
  });
  app.LoadScreen("square");
  app.Step(0.1);
  return *shown;
}

// An idle frame that would show what the screen shows already is followed but not drawn; one that
// shows anything new is drawn, and so is a frame after input, without being followed first.
TEST_F(AppTest, AnIdleFrameIsDrawnOnlyWhenItShowsSomethingNew) {
  Square* square = ShowSquare(*app_);
  ASSERT_NE(square, nullptr);
  const auto red = app_->Graphics().ReadPixels();
  ASSERT_TRUE(red);
  EXPECT_GT(red->At(8, 8).r, 0.9f);
  const int first = square->draws;
  app_->Step(0.1, true, true);
  EXPECT_EQ(square->draws, first + 1);  // followed only
  square->color = {0, 0, 1, 1};
  app_->Step(0.1, true, true);
  EXPECT_EQ(square->draws, first + 3);  // followed, then drawn
  const auto blue = app_->Graphics().ReadPixels();
  ASSERT_TRUE(blue);
  EXPECT_GT(blue->At(8, 8).b, 0.9f);
  app_->Step(0.1, true, true);
  EXPECT_EQ(square->draws, first + 4);
  app_->SendKey({"A", true, false, false, false});
  app_->Step(0.1, true, true);
  EXPECT_EQ(square->draws, first + 5);  // asked for: drawn at once
}

// Where the frame can be drawn in part, every idle frame is followed first, which tells where it
// differs from the one shown, and only that part is drawn: a square that changes colour beside one
// that stays is drawn again alone, and the frame shows what a whole one shows.
TEST_F(AppTest, IdleFramesAreDrawnOnlyWhereTheyDiffer) {
  class TwoSquares final : public Screen {
   public:
    void Draw(Painter& painter) override {
      ++draws;
      painter.FillRect({10, 10, 40, 40}, changing);
      painter.FillRect({200, 100, 40, 40}, {0, 1, 0, 0.5f}, 8);
    }
    Color changing{1, 0, 0, 1};
    int draws = 0;
  };
  auto shown = std::make_shared<TwoSquares*>(nullptr);
  app_->RegisterScreen("squares", [shown](App&) {
    auto made = std::make_unique<TwoSquares>();
    *shown = made.get();
    return made;
  });
  app_->LoadScreen("squares");
  app_->Step(0.1);
  TwoSquares& squares = **shown;
  Renderer& renderer = app_->Graphics();
  ASSERT_TRUE(renderer.DrawsInPart());
  EXPECT_DOUBLE_EQ(renderer.ShareDrawnLast(), 1);
  for (const Color c : {Color{0, 0, 1, 1}, Color{0, 1, 0, 1}, Color{1, 1, 0, 1}}) {
    squares.changing = c;
    const int before = squares.draws;
    app_->Step(0.1, true, true);
    EXPECT_EQ(squares.draws - before, 2);  // followed, then drawn
    EXPECT_GT(renderer.ShareDrawnLast(), 0);
    EXPECT_LT(renderer.ShareDrawnLast(), 0.2);
    const auto inPart = renderer.ReadPixels();
    const auto whole = app_->Screenshot();
    ASSERT_TRUE(inPart && whole);
    EXPECT_EQ(inPart->argb, whole->argb);
    EXPECT_NEAR(inPart->At(8, 8).r, c.r, 0.01f);
    EXPECT_NEAR(inPart->At(8, 8).g, c.g, 0.01f);
  }
  // Nothing new: followed only.
  const int before = squares.draws;
  app_->Step(0.1, true, true);
  EXPECT_EQ(squares.draws - before, 1);
}

// A screen with a still part under what moves over it, as the map lies under its pulsing clouds.
class Stilled final : public Screen {
 public:
  void Draw(Painter& painter) override {
    if (withStill) {
      painter.FillRect({still, 10, 40, 40}, {1, 0, 0, 1});
      if (extra) painter.FillRect({300, 200, 40, 40}, {0, 0, 1, 1});
      painter.EndStillPart();
    }
    painter.FillRect({500, 10, 40, 40}, over);
  }
  float still = 10;
  bool extra = false, withStill = true;
  Color over{0, 1, 0, 1};
};

// Idle frames drawn in part over a kept still part show what whole ones show: after a whole frame
// drawn between them that moved the still part, when the still part gains a thing, and when the
// frame loses its still part altogether.
TEST_F(AppTest, FramesDrawnInPartOverAKeptStillPartShowWhatWholeOnesShow) {
  const auto inPartIsWhole = [this] {
    const auto inPart = app_->Graphics().ReadPixels();
    const auto whole = app_->Screenshot();
    return inPart && whole && inPart->argb == whole->argb;
  };
  const std::vector<std::pair<const char*, std::function<void(Stilled&)>>> cases{
      {"a whole frame between",
       [&](Stilled& s) {
         s.still = 100;
         app_->Step(0.1, true, false);  // drawn whole, as after input
         s.still = 10;
       }},
      {"a thing more in the still part",
       [&](Stilled& s) {
         app_->Step(0.1, true, true);  // nothing new
         s.extra = true;
       }},
      {"no still part any more",
       [&](Stilled& s) {
         s.withStill = false, s.over = {1, 0, 1, 1};
       }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    auto shown = std::make_shared<Stilled*>(nullptr);
    app_->RegisterScreen("stilled", [shown](App&) {
      auto made = std::make_unique<Stilled>();
      *shown = made.get();
      return made;
    });
    app_->LoadScreen("stilled");
    app_->Step(0.1);  // the screen before it goes at the end of this frame
    app_->Step(0.1);
    Stilled& s = **shown;
    s.over = {0, 1, 1, 1};
    app_->Step(0.1, true, true);  // keeps the still part
    s.over = {1, 1, 0, 1};
    app_->Step(0.1, true, true);  // drawn in part over it
    EXPECT_LT(app_->Graphics().ShareDrawnLast(), 1);
    EXPECT_TRUE(inPartIsWhole());
    change(s);
    app_->Step(0.1, true, true);
    EXPECT_TRUE(inPartIsWhole()) << "share " << app_->Graphics().ShareDrawnLast();
  }
}

}  // namespace
}  // namespace engine
