// The game's colours, type sizes and spacing, shared by every panel so that all look alike.
#pragma once

#include "engine/graphics/color.h"
#include "engine/graphics/painter.h"

namespace kit {

namespace colour {
// Four grounds, from darkest to lightest: slots and tabs step through them to show empty, at rest,
// raised and hovered. Being inline, each is one object shared by the files that include this
// header.
inline const engine::Color kInk = engine::Color::Hex("#16150f");
inline const engine::Color kPanel = engine::Color::Hex("#1c1f1d");
inline const engine::Color kRaised = engine::Color::Hex("#2a2e2b");
inline const engine::Color kRaisedHover = engine::Color::Hex("#343934");
inline const engine::Color kBorder = engine::Color::Hex("#4a5049");
inline const engine::Color kText = engine::Color::Hex("#e9e2cf");
inline const engine::Color kQuietText = engine::Color::Hex("#9aa08f");
inline const engine::Color kAccent = engine::Color::Hex("#f2b632");
inline const engine::Color kAccentHover = engine::Color::Hex("#f7c857");
inline const engine::Color kAccentPressed = engine::Color::Hex("#c99322");
inline const engine::Color kDanger = engine::Color::Hex("#c4432b");
inline const engine::Color kDangerHover = engine::Color::Hex("#d65a41");
inline const engine::Color kDangerPressed = engine::Color::Hex("#9e3522");
inline const engine::Color kGood = engine::Color::Hex("#7fae3f");
inline const engine::Color kPlayer = engine::Color::Hex("#5d87a8");
// The ground of a disabled slot or tab, whose edge is then kRaisedHover instead of kBorder.
inline const engine::Color kDisabled = engine::Color::Hex("#232624");
inline const engine::Color kDisabledText = engine::Color::Hex("#6b7066");
}  // namespace colour

// Spacing on the 8-unit grid.
inline constexpr float kGrid = 8;
// Also the inset of a slot's picture: 88 less 8 on both sides leaves 72.
inline constexpr float kGap = 8;
inline constexpr float kPad = 16;
inline constexpr float kTouch = 48;  // the least a pressable thing measures each way
inline constexpr float kRadius = 4;
// A selected slot draws its edge at 3 instead, so selection shows by width as well as colour.
inline constexpr float kBorderWidth = 2;

// Type: no text below 18 canvas units.
inline constexpr float kSmallText = 18;
inline constexpr float kBodyText = 20;
inline constexpr float kTitleText = 32;
inline constexpr float kBigText = 44;

// Sets font, size and colour, and leaves the other fields of the style at their defaults. A caller
// that wants another size must name the colour too, as the slot's count does.
inline engine::TextStyle Body(engine::Color color = colour::kText, float size = kBodyText) {
  engine::TextStyle style;
  style.font = engine::Font::Body;
  style.size = size;
  style.color = color;
  return style;
}

// Starts from Body and swaps only the font, so a field set there reaches titles as well. The tabs
// pass 26 in place of the default 32.
inline engine::TextStyle Title(engine::Color color = colour::kText, float size = kTitleText) {
  engine::TextStyle style = Body(color, size);
  style.font = engine::Font::Title;
  return style;
}

}  // namespace kit
