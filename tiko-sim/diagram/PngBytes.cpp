// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/PngBytes.h"

#include <QSysInfo>
#include <csetjmp>
#include <png.h>

namespace tiko {

namespace {

void Append(png_structp png, png_bytep data, png_size_t size) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void NoFlush(png_structp) {}

// libpng reports its errors by a long jump back to where the writing began, so the rows are
// written in a function of their own that holds no object with a destructor.
bool WriteRows(png_structp png, png_infop info, const QImage& rgb, QByteArray* out) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, out, Append, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()),
                 static_cast<png_uint_32>(rgb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // Each pixel is a native 0xffRRGGBB: libpng drops the 0xff and orders the rest as it goes,
    // which spares a copy of the whole picture.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < rgb.height(); ++y) {
        png_write_row(png, rgb.constScanLine(y));
    }
    png_write_end(png, info);
    return true;
}

} // namespace

std::optional<QByteArray> PngBytes(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QByteArray bytes;
    // Room for a diagram's bytes at once, which it takes in a few allocations otherwise.
    bytes.reserve(static_cast<qsizetype>(rgb.sizeInBytes() / 4));
    const bool written = info && !rgb.isNull() && WriteRows(png, info, rgb, &bytes);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!written) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace tiko
