#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// After the standard headers, whose definitions it uses without including them.
#include <jpeglib.h>

// A JPEG of so many samples a pixel in the given colours, at its best quality, in one scan or progressively.
std::string jpegOf(J_COLOR_SPACE colours, int components, int width, int height, const std::vector<uint8_t>& samples,
                   bool progressive = false);
