#include "engine/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/handle.h"
#include "engine/problems.h"

namespace sprout {
namespace {

Color straight(Color c) {
  if (c.a == 0) return c;
  const auto divided = [&](int channel) {
    return static_cast<std::uint8_t>(std::min(255, channel * 255 / c.a));
  };
  return {divided(c.r), divided(c.g), divided(c.b), c.a};
}

// A JPEG whose end is cut off decodes without a word, grey where the end was. Its last scan has to be
// followed by the end-of-image marker, which the coded data cannot hold: a byte 0xFF in it is followed
// by 0 or by a restart marker.
bool isCutShortJpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xD8\xFF")) return false;
  const size_t lastScan = bytes.rfind("\xFF\xDA");
  return lastScan == bytes.npos || bytes.find("\xFF\xD9", lastScan) == bytes.npos;
}

SDL_Surface* decode(const Path& file) {
  const std::optional<std::string> bytes = readFile(file);
  if (!bytes || isCutShortJpeg(*bytes)) return nullptr;
  const std::string type = file.extension().string().substr(file.has_extension() ? 1 : 0);
  return quietly([&] {
    return IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1,
                            type.c_str());
  });
}

}  // namespace

std::optional<Image> Image::load(const Path& file) {
  Handle<SDL_Surface> surface(decode(file), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  Image image(surface->w, surface->h);
  for (int row = 0; row < image.height; ++row) {
    std::memcpy(&image.at(0, row), static_cast<char*>(surface->pixels) + row * surface->pitch, image.pitch());
  }
  for (Color& pixel : image.pixels) {
    if (pixel.a != 255) pixel = premultiplied(pixel);
  }
  return image;
}

bool Image::savePng(const Path& file) const {
  std::vector<Color> colors(pixels.size());
  std::ranges::transform(pixels, colors.begin(), straight);
  const Handle<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(colors.data(), width, height, 32, pitch(), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);

  // Encoded in memory, where the encoder cannot overlook a full disk. No PNG is twice its raw size.
  constexpr size_t kRoomForHeaders = 1024;
  std::string png(2 * colors.size() * sizeof(Color) + kRoomForHeaders, '\0');
  const Handle<SDL_RWops> stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_FreeRW);
  if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    reportProblem("cannot encode " + file.string());
    return false;
  }
  png.resize(SDL_RWtell(stream.get()));
  return writeFileAtomically(file, png);
}

}  // namespace sprout
