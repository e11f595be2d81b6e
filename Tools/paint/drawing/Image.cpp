/*
 * Holds pictures as Cairo surfaces and moves them to and from PNG and JPEG files. Pixels are read
 * and written both by Cairo and directly through row pointers, so direct reads follow a flush and
 * direct writes end by marking the surface dirty. In memory the colours are premultiplied; saving
 * undoes that for PNG, while JPEG has no alpha to keep. Cropping is a paste into a new picture at
 * a negative offset.
 */
#include "drawing/Image.h"

#include <cairo.h>
#include <png.h>

#include <cstdio>

// jpeglib.h needs FILE and size_t to be declared first.
#include <jpeglib.h>

namespace paint {
namespace {

namespace fs = std::filesystem;

constexpr int kPngCompression = 4;
constexpr int kJpegQuality = 88;
// In pixels; at 2 pixels a unit this is the 4096 units that the error message names.
constexpr int kLargestSide = 8192;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The file closes itself when the returned pointer goes, also when an exception passes.
File open(const fs::path& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode), std::fclose);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  return file;
}

void unpremultiply(const std::uint32_t* pixels, std::vector<png_byte>& bytes) {
  // The size of bytes sets the number of pixels read, so the row must hold at least a quarter as
  // many pixels as there are bytes.
  for (auto out = bytes.begin(); out != bytes.end(); ++pixels) {
    const unsigned alpha = *pixels >> 24;
    for (const int shift : {16, 8, 0}) {
      // Divides the alpha out, rounded to the nearest: a stored 64 at alpha 128 becomes (64 × 255
      // + 64) / 128 = 128. Alpha 0 is passed by, as it would divide by zero, and the cap holds
      // back a channel larger than its alpha.
      const unsigned value = *pixels >> shift & 0xFF;
      *out++ = alpha == 0 || alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
    }
    *out++ = alpha;
  }
}

// Unfiltered rows are the fastest to write, and for painted pictures also the smallest.
void savePng(const Image& image, std::FILE* file) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_compression_level(png, kPngCompression);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> bytes(4 * image.width());
  for (int y = 0; y < image.height(); ++y) {
    unpremultiply(image.row(y), bytes);
    png_write_row(png, bytes.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
}

void saveJpeg(const Image& image, std::FILE* file) {
  jpeg_compress_struct jpeg;
  jpeg_error_mgr errors;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  jpeg_stdio_dest(&jpeg, file);
  jpeg.image_width = image.width();
  jpeg.image_height = image.height();
  jpeg.input_components = 4;
  // A 0xAARRGGBB word lies in memory as blue, green, red, alpha on a little-endian machine. The
  // fourth byte is ignored, so half-transparent white, stored as 0x80808080, is written as mid
  // grey, as if over black.
  jpeg.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<JSAMPROW>(image.row(y));
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
}

Image loadJpeg(std::FILE* file) {
  jpeg_decompress_struct jpeg;
  jpeg_error_mgr errors;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&jpeg);
  jpeg_stdio_src(&jpeg, file);
  jpeg_read_header(&jpeg, TRUE);
  // Has the decoder write the same byte order as Cairo's pixels, with an opaque alpha, straight
  // into the rows.
  jpeg.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&jpeg);
  Image image(jpeg.output_width, jpeg.output_height);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<JSAMPROW>(image.row(y));
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  jpeg_destroy_decompress(&jpeg);
  // The rows were written behind Cairo's back, and it must drop whatever it has cached of them.
  cairo_surface_mark_dirty(image.surface());
  return image;
}

}  // namespace

Image::Image(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
    throw std::runtime_error("a picture needs a size, such as 120x60, of at most 4096 units a side");
  }
  surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
}

// Rounds to whole pixels: 60.3 units become 121. A side under a quarter of a unit rounds to 0 and
// is refused.
Image::Image(Size units)
    : Image(std::lround(units.width * kPixelsPerUnit), std::lround(units.height * kPixelsPerUnit)) {}

Image Image::load(const fs::path& path) {
  // The match is exact: any extension other than ".jpg" takes the PNG way, here and in save.
  if (path.extension() == ".jpg") return loadJpeg(open(path, "rb").get());
  // A placeholder, as there is no empty Image; its surface is replaced at once.
  Image image(1, 1);
  image.surface_.reset(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
  // Cairo reports a failed read through the status of the surface it returns, not through a null
  // pointer.
  if (cairo_surface_status(image.surface())) throw std::runtime_error("cannot read " + path.string());
  return image;
}

void Image::save(const fs::path& path) const {
  cairo_surface_flush(surface());
  const File file = open(path, "wb");
  (path.extension() == ".jpg" ? saveJpeg : savePng)(*this, file.get());
  // Buffered bytes may fail only when they reach the disk, and the closing of the file reports
  // nothing, so they are forced out here.
  if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path.string());
}

int Image::width() const { return cairo_image_surface_get_width(surface()); }
int Image::height() const { return cairo_image_surface_get_height(surface()); }

// The stride is in bytes and may exceed 4 × width, so rows must be reached through it. The pixels
// are writable even from a const Image, and a change shows in all copies.
std::uint32_t* Image::row(int y) const {
  auto* bytes = cairo_image_surface_get_data(surface()) + y * cairo_image_surface_get_stride(surface());
  return reinterpret_cast<std::uint32_t*>(bytes);
}

Box Image::inkBounds() const {
  cairo_surface_flush(surface());
  const int columns = width();
  int left = columns, right = 0, top = height(), bottom = 0;
  for (int y = 0; y < height(); ++y) {
    const auto* pixels = row(y);
    for (int x = 0; x < columns; ++x) {
      // Premultiplied, a fully transparent pixel is 0 in all four bytes.
      if (pixels[x] == 0) continue;
      // Right and bottom lie one past the last ink: columns 3 to 5 give left 3, right 6 and a
      // width of 3.
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  // Without any ink, left is still the full width and right still 0, which gives an empty box.
  return left < right ? Box{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)} : Box{};
}

// The result has pixels of its own. Parts of the box beyond this picture stay transparent, and a
// box less than one pixel wide or high throws.
Image Image::cropped(const Box& pixels) const {
  Image part(pixels.width, pixels.height);
  part.paste(*this, -pixels.x, -pixels.y);
  return part;
}

void Image::paste(const Image& other, int x, int y) {
  cairo_t* context = cairo_create(surface());
  cairo_set_source_surface(context, other.surface(), x, y);
  cairo_paint(context);
  cairo_destroy(context);
}

}  // namespace paint
