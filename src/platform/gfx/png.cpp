/*
 * Writes and reads RGBA8 images through libpng: row by row with its write structs in one
 * direction, with the simplified png_image calls in the other. Both functions return false on
 * failure and put the reason in error if the caller passed one. WritePng rejects a bad image
 * before fopen, so an existing file is not truncated for it.
 */
#include "platform/gfx/png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace ZimbryCards::Platform {

namespace {
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
}  // namespace

bool WritePng(const std::string& path, const Image32& image, std::string* error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        SetError(error, "image vide");
        return false;
    }
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        SetError(error, "impossible d'ouvrir " + path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        SetError(error, "libpng indisponible");
        return false;
    }
    std::vector<png_bytep> rows(image.height);
    for (int y = 0; y < image.height; ++y) {
        rows[y] = const_cast<png_bytep>(image.At(0, y));
    }
    // libpng reports write errors by jumping back here. file and rows are built earlier, so the
    // jump skips no destructor and the return releases both.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        SetError(error, "échec d'écriture de " + path);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may fail only now, as on a full disk; FileCloser ignores the result of
    // fclose.
    if (std::fflush(file.get()) != 0) {
        SetError(error, "échec d'écriture de " + path);
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, Image32& image, std::string* error) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        SetError(error, img.message);
        return false;
    }
    // Must precede PNG_IMAGE_SIZE, which depends on the format: 2 by 3 pixels take 24 bytes.
    img.format = PNG_FORMAT_RGBA;
    // From here on image is overwritten, even if decoding then fails.
    image.width = static_cast<int>(img.width);
    image.height = static_cast<int>(img.height);
    image.rgba.assign(PNG_IMAGE_SIZE(img), 0);
    if (!png_image_finish_read(&img, nullptr, image.rgba.data(), 0, nullptr)) {
        SetError(error, img.message);
        png_image_free(&img);
        return false;
    }
    return true;
}

}  // namespace ZimbryCards::Platform
