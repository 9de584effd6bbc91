/*
 * Checks, decodes and encodes pictures through stb_image. Files store the top row first while a
 * Picture starts at the bottom, so Decode and EncodePng both turn the rows over. Decode relies on
 * ReadSize to vet the format, length and sides before any pixels are unpacked.
 */
#include "engine/graphics/Picture.h"

#include "engine/core/Error.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>
#include <utility>

namespace qx {

void Picture::CheckSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE)
        throw ArgumentError("a picture cannot be {} x {} pixels: sides run from 1 to {}", width, height, MAX_SIDE);
}

Picture::Picture(int width, int height, Pixel fill) : m_Width(width), m_Height(height) {
    // Has to precede the allocation, where a negative side would turn into a huge count.
    CheckSize(width, height);
    m_Pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

std::pair<int, int> Picture::ReadSize(ByteView file) {
    // stb_image reads other formats too, so the file's first bytes are compared here.
    const bool isKnown = AsText(file).starts_with("\x89PNG") || AsText(file).starts_with("\xFF\xD8");
    if (!isKnown || !std::in_range<int>(file.size()))
        throw FormatError("it is neither a PNG nor a JPEG picture");
    int width = 0, height = 0;
    if (!stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr) ||
        std::max(width, height) > MAX_SIDE)
        throw FormatError("the picture's header is damaged, or a side is longer than {} pixels", MAX_SIDE);
    return {width, height};
}

Picture Picture::Decode(ByteView file) {
    // The header comes first, so that a small file cannot ask for gigabytes.
    auto [width, height] = ReadSize(file);
    // ReadSize has made sure that the length fits an int.
    const int length = static_cast<int>(file.size());
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(file.data(), length, &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!rows)
        throw FormatError("the picture is damaged or cut short");

    Picture picture(width, height);
    const std::size_t rowLength = width * sizeof(Pixel);
    // With a height of 3, file row 0 goes to y = 2 and file row 2 to y = 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&picture.At(0, height - 1 - y), rows.get() + y * rowLength, rowLength);
    return picture;
}

Bytes Picture::EncodePng() const {
    Bytes file;
    const auto append = [](void* target, void* data, int size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        static_cast<Bytes*>(target)->insert(static_cast<Bytes*>(target)->end(), first, first + size);
    };
    // The negative stride makes the writer step down from the top row, which it gets as its start:
    // at a width of 100, each step is -400 bytes.
    const int downwards = -m_Width * static_cast<int>(sizeof(Pixel));
    if (!stbi_write_png_to_func(append, &file, m_Width, m_Height, sizeof(Pixel), &At(0, m_Height - 1), downwards))
        throw Error("cannot encode a picture of {} x {} pixels: out of memory", m_Width, m_Height);
    return file;
}

} // namespace qx
