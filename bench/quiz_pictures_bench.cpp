// The catalogue tool's work for one flower of `petalix-katalog erstellen`: a photo read upright,
// its 4:3 centre cut out and written as the four quiz pictures (colour and gray, 200 × 150 and
// 400 × 300). A camera photo (6000 × 4000), a phone photo (4032 × 3024) and a small one
// (800 × 600); the large ones are decoded at a fraction of their size.
#include "photos.h"

#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>

namespace {

// A photo-like JPEG: gradients and fine texture, so that the decoder has real work.
std::string WritePhoto(const TempDir& dir, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x * 7 + y) % 256, (y * 5 + x / 3) % 256, (x ^ y) % 256);
    }
    const std::string path = (dir.path() / "foto.jpg").string();
    image.save(QString::fromStdString(path), "JPEG", 90);
    return path;
}

void Make(benchmark::State& state, QSize size) {
    TempDir dir;
    const std::string path = WritePhoto(dir, size);
    for (auto _ : state) {
        const QuizPictures pictures = MakeQuizPictures(path);
        benchmark::DoNotOptimize(pictures.color2x.constData());
    }
}

} // namespace

static void MakePicturesOfCameraPhoto(benchmark::State& state) {
    Make(state, {6000, 4000});
}
BENCHMARK(MakePicturesOfCameraPhoto)->Unit(benchmark::kMillisecond);

static void MakePicturesOfPhonePhoto(benchmark::State& state) {
    Make(state, {4032, 3024});
}
BENCHMARK(MakePicturesOfPhonePhoto)->Unit(benchmark::kMillisecond);

static void MakePicturesOfSmallPhoto(benchmark::State& state) {
    Make(state, {800, 600});
}
BENCHMARK(MakePicturesOfSmallPhoto)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The image plugins (JPEG) are found through the application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
