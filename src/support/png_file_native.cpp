// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/png_file.h"
#include "support/support_names.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "support/output_file.h"

namespace bj::support {

bool WritePng(const std::string& path, const IndexedImage& image) {
  return WritePng(path, image, kPalette);
}

bool WritePng(const std::string& path, const IndexedImage& image, std::span<const Rgb> palette) {
  return WritePngFile(path, image, palette).empty();
}

std::string WritePngFile(const std::string& path, const IndexedImage& image) {
  return WritePngFile(path, image, kPalette);
}

// The palette's size is checked before the file is opened, and WritePngStream relies on that bound
// because it copies the entries into an array of 256.
std::string WritePngFile(const std::string& path, const IndexedImage& image,
                         std::span<const Rgb> palette) {
  if (palette.empty() || palette.size() > 256) return "cannot write " + path + ": bad palette";
  OutputFile file(path);
  if (!file.ok()) return file.Problem();
  if (!WritePngStream(file.stream(), image, palette)) {
    file.Abandon();
    return file.Problem();
  }
  // Writing every row is not yet success: the answer of Finish decides.
  return file.Finish() ? std::string() : file.Problem();
}

// Checks neither argument: `pixels` must hold width * height indices and the palette 1 to 256
// entries. `out` stays open for the caller on success and on failure.
bool WritePngStream(FILE* out, const IndexedImage& image, std::span<const Rgb> palette) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // libpng reports a failed write (a full disk) by jumping back here.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  // From here on a libpng call may jump back to the setjmp above, which skips destructors, so the
  // code below makes no object that has one.
  png_init_io(png, out);
  // At 8 bits a pixel, one byte of `pixels` is one sample, and rows go out without packing.
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[256];
  for (std::size_t i = 0; i < palette.size(); ++i) {
    colours[i] = {palette[i].r, palette[i].g, palette[i].b};
  }
  png_set_PLTE(png, info, colours, static_cast<int>(palette.size()));
  // Writes the header chunks, the palette among them, so the palette has to be set before this.
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    png_write_row(png, image.pixels.data() + static_cast<std::size_t>(y) * image.width);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Colours must match exactly: one channel off by one is refused. `image` is set only once every
// pixel has matched; otherwise `error` says why.
PngResult ReadPalettePng(const std::string& path) {
  PngResult result;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) {
    result.error = std::string("cannot read PNG: ") + img.message;
    return result;
  }
  // libpng converts whatever the file holds to four bytes a pixel. PNG_IMAGE_SIZE works from this
  // format, so it is set first.
  img.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr)) {
    result.error = std::string("cannot decode PNG: ") + img.message;
    png_image_free(&img);
    return result;
  }
  IndexedImage out;
  out.width = static_cast<int>(img.width);
  out.height = static_cast<int>(img.height);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (std::size_t i = 0; i < out.pixels.size(); ++i) {
    const uint8_t* px = &rgba[4 * i];
    int found = -1;
    for (int c = 0; c < 4; ++c) {
      // Alpha, px[3], is not compared.
      if (px[0] == kPalette[c].r && px[1] == kPalette[c].g && px[2] == kPalette[c].b) found = c;
    }
    if (found < 0) {
      char where[96];
      // The index becomes column and row: in a picture 320 wide, pixel 645 is (5, 2).
      std::snprintf(where, sizeof where, "pixel (%zu, %zu) is #%02X%02X%02X, not a palette colour",
                    i % out.width, i / out.width, px[0], px[1], px[2]);
      result.error = where;
      return result;
    }
    out.pixels[i] = static_cast<uint8_t>(found);
  }
  result.image = std::move(out);
  return result;
}

}  // namespace bj::support
