#include "support/jpeg_exif.h"

#include <cstdint>

namespace {

std::string BigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

} // namespace

std::string WithExifOrientation(std::string_view jpeg, int orientation, std::string_view extra) {
    const std::string tiff = std::string("MM\0\x2A", 4) + BigEndian(8, 4) + BigEndian(1, 2) +
                             BigEndian(0x0112, 2) + BigEndian(3, 2) + BigEndian(1, 4) +
                             BigEndian(std::uint32_t(orientation), 2) + BigEndian(0, 2) +
                             BigEndian(0, 4) + std::string(extra);
    const std::string body = std::string("Exif\0\0", 6) + tiff;
    return std::string(jpeg.substr(0, 2)) + "\xFF\xE1" +
           BigEndian(std::uint32_t(body.size() + 2), 2) + body + std::string(jpeg.substr(2));
}
