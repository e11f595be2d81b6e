/*
 * Encodes raw samples with libjpeg into memory and returns the finished file as a string.
 */
#include "Tests/support/JpegFiles.h"

#include <cstdlib>

std::string jpegOf(J_COLOR_SPACE colours, int components, int width, int height, const std::vector<uint8_t>& samples,
                   bool progressive) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  // Null and a size of 0 make jpeg_mem_dest allocate the buffer, which is freed here once its
  // bytes are copied.
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &out, &size);
  encoder.image_width = width;
  encoder.image_height = height;
  encoder.input_components = components;
  encoder.in_color_space = colours;
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, 100, TRUE);
  if (progressive) jpeg_simple_progression(&encoder);
  jpeg_start_compress(&encoder, TRUE);
  while (encoder.next_scanline < encoder.image_height) {
    // Rows lie packed without padding: at 16 pixels of 3 samples, row 2 starts at sample 96.
    auto* row = const_cast<JSAMPROW>(samples.data() + static_cast<size_t>(encoder.next_scanline) * width * components);
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  std::free(out);
  return bytes;
}
