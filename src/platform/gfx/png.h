#pragma once
// PNG files for screenshots and test images.

#include <cstdint>
#include <string>
#include <vector>

namespace ZimbryCards::Platform {

// An RGBA8 image with rows from the top.
struct Image32 {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    // Pixel (x, y), y counted from the top.
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Writes the image; false (with the reason in error) when the file cannot be written.
bool WritePng(const std::string& path, const Image32& image, std::string* error = nullptr);
// Reads an 8-bit PNG into RGBA; false when the file is missing or not a PNG.
bool ReadPng(const std::string& path, Image32& image, std::string* error = nullptr);

}  // namespace ZimbryCards::Platform
