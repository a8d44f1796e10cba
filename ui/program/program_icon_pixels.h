#pragma once

#include <cstdint>
#include <span>

// One picture of the built-in program icon: `width` × `height` pixels, premultiplied ARGB32 (as
// QImage::Format_ARGB32_Premultiplied holds them), line by line.
struct IconPicture {
    int width;
    int height;
    const std::uint32_t* pixels;
};

// The pictures of the program icon as the icon theme is given them (packaging/icons), one per
// size; made at build time (make_icon_pixels.cpp).
std::span<const IconPicture> BuiltInIconPictures();
