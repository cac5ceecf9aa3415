// Writes 24-bit RGB pixels as a PNG file (stored, uncompressed deflate).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// rgb holds width * height pixels, three bytes each, top row first.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);
