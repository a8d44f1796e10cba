// Build tool: writes the pictures of the program icon as a C++ source of pixels (premultiplied
// ARGB32, one picture per size), so that the program shows its built-in icon without decoding a
// PNG at start-up.
//
//   petalix_icon_pixels OUT.cpp PICTURE.png...
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdio>
#include <fstream>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("Aufruf: petalix_icon_pixels AUSGABE.cpp BILD.png...\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Made by petalix_icon_pixels from the program icon's pictures; do not edit.\n"
           "#include \"ui/program/program_icon_pixels.h\"\n\nnamespace {\n";
    std::vector<QSize> sizes;
    for (int i = 2; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i]))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr, "petalix_icon_pixels: %s ist kein lesbares Bild.\n", argv[i]);
            return 1;
        }
        sizes.push_back(image.size());
        out << "const std::uint32_t kPicture" << sizes.size() << "[] = {";
        long n = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x, ++n) {
                char value[16];
                std::snprintf(value, sizeof value, "0x%x", unsigned(line[x]));
                out << (n > 0 ? "," : "") << (n % 8 == 0 ? "\n    " : "") << value;
            }
        }
        out << "};\n";
    }
    out << "const IconPicture kPictures[] = {\n";
    for (size_t i = 0; i < sizes.size(); ++i)
        out << "    {" << sizes[i].width() << ", " << sizes[i].height() << ", kPicture" << i + 1
            << "},\n";
    out << "};\n\n} // namespace\n\nstd::span<const IconPicture> BuiltInIconPictures() {\n"
           "    return kPictures;\n}\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "petalix_icon_pixels: %s kann nicht geschrieben werden.\n", argv[1]);
        return 1;
    }
    return 0;
}
