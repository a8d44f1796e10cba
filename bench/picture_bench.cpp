// Loading a picture into its 200 × 150 area: one prepared at that size against a camera-sized
// photo (6000 × 4000) and a flat picture of 5000 × 5000, both decoded at the size shown. For comparison, the camera photo decoded
// whole, as a reader without scaling would.
#include "ui/common/pictures.h"

#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QLabel>

namespace {

// A photo-like JPEG (gradients and fine texture, so the decoder has real work), or with `flat` a
// smooth gradient that compresses to almost nothing.
std::string WritePhoto(const TempDir& dir, const char* name, QSize size, bool flat = false) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = flat ? qRgb(x * 255 / size.width(), y * 255 / size.height(), 120)
                           : qRgb((x * 7 + y) % 256, (y * 5 + x / 3) % 256, (x ^ y) % 256);
    }
    const std::string path = (dir.path() / name).string();
    image.save(QString::fromStdString(path), "JPEG", 85);
    return path;
}

void Load(benchmark::State& state, QSize size, bool flat = false) {
    TempDir dir;
    const std::string path = WritePhoto(dir, "bild.jpg", size, flat);
    QLabel label;
    label.resize(200, 150);
    for (auto _ : state) {
        LoadPicture(&label, path);
        benchmark::DoNotOptimize(label.pixmap().cacheKey());
    }
}

} // namespace

static void LoadPreparedPicture(benchmark::State& state) {
    Load(state, {200, 150});
}
BENCHMARK(LoadPreparedPicture)->Unit(benchmark::kMillisecond);

static void LoadCameraPicture(benchmark::State& state) {
    Load(state, {6000, 4000});
}
BENCHMARK(LoadCameraPicture)->Unit(benchmark::kMillisecond);

// 5000 × 5000 pixels in a few hundred KB: the pixel count, not the file, makes the work.
static void LoadLargeFlatPicture(benchmark::State& state) {
    Load(state, {5000, 5000}, true);
}
BENCHMARK(LoadLargeFlatPicture)->Unit(benchmark::kMillisecond);

static void DecodeCameraPictureWhole(benchmark::State& state) {
    TempDir dir;
    const QString path = QString::fromStdString(WritePhoto(dir, "bild.jpg", {6000, 4000}));
    for (auto _ : state) {
        const QImage image(path);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DecodeCameraPictureWhole)->Unit(benchmark::kMillisecond);
