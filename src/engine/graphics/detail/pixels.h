// Moving Cairo's pixels into SDL textures: Cairo keeps premultiplied alpha, SDL blends straight.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <vector>

namespace engine::detail {

// The surface's pixels as straight-alpha 0xAARRGGBB words, rows packed.
std::vector<std::uint32_t> StraightPixels(cairo_surface_t* surface);

// A texture with the surface's pixels, or null when SDL cannot make one.
SDL_Texture* TextureFromCairo(SDL_Renderer* renderer, cairo_surface_t* surface);

}  // namespace engine::detail
