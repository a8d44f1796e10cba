// The data the program ships with, as the windows will load it, and what it shows.
#include "catalogue/facts.h"
#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "catalogue/search.h"
#include "catalogue/utf8.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString kDataDir = PETALIX_DATA_DIR;
// The table the pictures are made from: for every picture the crop of its source picture.
const QString kContentTable = PETALIX_CONTENT_TABLE;
// Names that belong to another plant, which no flower may carry as an alternative name.
const QString kNameConflicts = PETALIX_NAME_CONFLICTS;

TFlowers ShippedCatalogue(std::vector<RecordLine>* lines = nullptr) {
    TFlowers flowers;
    ReadFlowersFrom((kDataDir + "/Blumen.txt").toStdString(), flowers, lines);
    return flowers;
}

// The crop (width and height in source pixels) of every picture, by the flower's full name
// ("Blumen" for the title picture), from the columns "name" and "crop" ("x,y,w,h").
std::map<std::string, std::pair<int, int>> CropSizes() {
    std::map<std::string, std::pair<int, int>> sizes;
    QFile table(kContentTable);
    EXPECT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text)) << kContentTable.toStdString();
    const QStringList header = QString::fromUtf8(table.readLine()).chopped(1).split('\t');
    const qsizetype name = header.indexOf("name");
    const qsizetype crop = header.indexOf("crop");
    EXPECT_GE(name, 0);
    EXPECT_GE(crop, 0);
    while (!table.atEnd()) {
        const QStringList fields = QString::fromUtf8(table.readLine()).chopped(1).split('\t');
        if (fields.size() != header.size())
            continue;
        const QStringList box = fields[crop].split(',');
        EXPECT_EQ(box.size(), 4) << fields[name].toStdString();
        if (box.size() == 4)
            sizes[fields[name].toStdString()] = {box[2].toInt(), box[3].toInt()};
    }
    return sizes;
}

// The rows of a tab-separated table with a header line, each as a map from column name to value.
std::vector<std::map<std::string, std::string>> TableRows(const QString& path) {
    std::vector<std::map<std::string, std::string>> rows;
    QFile table(path);
    EXPECT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    const QStringList header = QString::fromUtf8(table.readLine()).chopped(1).split('\t');
    while (!table.atEnd()) {
        const QStringList fields = QString::fromUtf8(table.readLine()).chopped(1).split('\t');
        EXPECT_EQ(fields.size(), header.size()) << path.toStdString();
        if (fields.size() != header.size())
            continue;
        std::map<std::string, std::string>& row = rows.emplace_back();
        for (qsizetype i = 0; i < header.size(); ++i)
            row[header[i].toStdString()] = fields[i].toStdString();
    }
    return rows;
}

TFlowerFactsList ShippedFacts() {
    TFlowerFactsList facts;
    ReadFactsFrom(FactsFileBeside((kDataDir + "/Blumen.txt").toStdString()), facts);
    return facts;
}

// A name as the conflict check compares it: folded for search (case, umlauts), without hyphens
// and blanks, so "Apfel-Rose" and "Apfelrose" are one name.
std::string ComparedName(const std::string& name) {
    std::string folded = FoldForSearch(name);
    std::erase_if(folded, [](char c) { return c == '-' || c == ' '; });
    return folded;
}

// Names of every picture pair shipped: the flowers and the title picture.
std::vector<std::string> PictureNames() {
    std::vector<std::string> names{std::string(kTitlePicture)};
    for (const TFlower& flower : ShippedCatalogue())
        names.push_back(flower.Name);
    return names;
}

QStringList PictureFiles() {
    return QDir(kDataDir + "/pics").entryList({"*.jpg"}, QDir::Files);
}

// The sizes beyond 200 x 150, by the suffix of their files, smallest first.
struct LargerSize {
    const char* suffix;
    QSize size;
};
constexpr LargerSize kLargerSizes[] = {
    {"@2x", {400, 300}},
    {"@3x", {600, 450}},
    {"@4x", {800, 600}},
};

// "Name2.jpg", "@3x" -> "Name2@3x.jpg"
QString SizedFile(const QString& file, const char* suffix) {
    return file.chopped(4) + suffix + ".jpg";
}

// "Name2@3x.jpg" -> the @3x entry; nullptr for a picture of 200 x 150.
const LargerSize* LargerSizeOf(const QString& file) {
    for (const LargerSize& larger : kLargerSizes)
        if (file.endsWith(QLatin1String(larger.suffix) + ".jpg"))
            return &larger;
    return nullptr;
}

QSize SizeOf(const QString& file) {
    const LargerSize* larger = LargerSizeOf(file);
    return larger ? larger->size : QSize(200, 150);
}

// Sharpness floors, the same as the content self-check's: the variance of the 4-neighbour
// Laplacian over the luminance. The out-of-focus forget-me-not of the first edition measured 8.
// The same crop at a larger size has less detail per pixel, so each size has its own floor.
constexpr double kSharpnessFloor = 200;

double SharpnessFloor(const QString& file) {
    const LargerSize* larger = LargerSizeOf(file);
    if (!larger)
        return kSharpnessFloor;
    const QString suffix = QLatin1String(larger->suffix);
    return suffix == "@2x" ? 50 : suffix == "@3x" ? 20 : 10;
}

double LaplacianVariance(const QImage& picture) {
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const int w = gray.width();
    const int h = gray.height();
    double sum = 0;
    double sumSq = 0;
    for (int y = 1; y < h - 1; ++y) {
        const uchar* above = gray.constScanLine(y - 1);
        const uchar* row = gray.constScanLine(y);
        const uchar* below = gray.constScanLine(y + 1);
        for (int x = 1; x < w - 1; ++x) {
            const double v = above[x] + below[x] + row[x - 1] + row[x + 1] - 4.0 * row[x];
            sum += v;
            sumSq += v * v;
        }
    }
    const double n = double(w - 2) * (h - 2);
    const double mean = sum / n;
    return sumSq / n - mean * mean;
}

// Mean absolute difference of the colour channels of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    return total / (3.0 * a.width() * a.height());
}

// A picture enlarged further than this from its crop shows no more detail than the next smaller
// one; the program then shows that one.
constexpr double kMaxEnlargement = 1.5;

double Enlargement(std::pair<int, int> crop, QSize size) {
    return std::max(double(size.width()) / crop.first, double(size.height()) / crop.second);
}

// The picture files that must ship: colour and gray for every name, and their larger files
// exactly where the crop has the pixels for them.
std::set<QString> ExpectedPictureFiles() {
    const auto crops = CropSizes();
    std::set<QString> expected;
    for (const std::string& name : PictureNames()) {
        const auto crop = crops.find(name);
        EXPECT_NE(crop, crops.end()) << name << " has no row in the content table";
        for (std::string_view type : {kPicColor, kPicGray}) {
            const QString file = QString::fromStdString(PictureFile(name, type)).mid(7);
            expected.insert(file);
            for (const LargerSize& larger : kLargerSizes)
                if (crop != crops.end() && Enlargement(crop->second, larger.size) <= kMaxEnlargement)
                    expected.insert(SizedFile(file, larger.suffix));
        }
    }
    return expected;
}

bool Exists(const QString& file) {
    return QFileInfo::exists(kDataDir + "/pics/" + file);
}

// Hues in degrees, from <= hue < to, wrapping past 360 where from > to.
struct HueRange {
    int from, to;
    bool Holds(double hue) const {
        return from <= to ? hue >= from && hue < to : hue >= from || hue < to;
    }
};

// The hues a first colour letter (column 61) stands for, generous where colour names overlap. The
// quiz counts red, pink and purple all as "Rot", so R, r and P share one range from purple to
// salmon pink; a salmon-orange or a green-blue flower still falls outside.
const std::map<char32_t, HueRange> kLetterHues = {
    {U'R', {270, 30}},  {U'r', {270, 30}},  {U'P', {270, 30}},  {U'O', {5, 50}},
    {U'G', {30, 65}},   {U'g', {30, 65}},   {U'B', {170, 255}}, {U'V', {240, 330}},
    {U'b', {190, 330}}, {U'v', {190, 330}},
};

// The hue the flower in a picture shows, or -1 where less than 1 % of the picture holds a flower
// colour. Counted are coloured pixels (saturation at least 0.2) that are neither the plain paper of
// a plate (the colour of most of the border), nor foliage (green, and yellow-green unless bright
// and strong), nor soil, stems and dry grass (dull browns and ochres); each by its saturation,
// the middle of the picture, where the flower mostly is, counting more. The flower's hue is the
// weighted mean hue of the 30-degree window that gathers most.
double DominantFlowerHue(const QImage& source) {
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    const int w = picture.width();
    const int h = picture.height();
    std::array<std::vector<int>, 3> border;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 4 || y < 4 || x >= w - 4 || y >= h - 4) {
                const QRgb p = picture.pixel(x, y);
                border[0].push_back(qRed(p));
                border[1].push_back(qGreen(p));
                border[2].push_back(qBlue(p));
            }
    std::array<int, 3> paper{};
    for (int c = 0; c < 3; ++c) {
        std::vector<int> values = border[c];
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        paper[c] = values[values.size() / 2];
    }
    const auto isPaper = [&](QRgb p) {
        return std::abs(qRed(p) - paper[0]) <= 28 && std::abs(qGreen(p) - paper[1]) <= 28 &&
               std::abs(qBlue(p) - paper[2]) <= 28;
    };
    size_t paperBorder = 0;
    for (size_t i = 0; i < border[0].size(); ++i)
        paperBorder += isPaper(qRgb(border[0][i], border[1][i], border[2][i])) ? 1 : 0;
    const bool plain = paperBorder >= 0.6 * border[0].size();

    std::array<double, 36> bins{};
    std::array<double, 36> hueSums{};
    double total = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = picture.pixel(x, y);
            if (plain && isPaper(p))
                continue;
            float hue, sat, val;
            QColor(p).getHsvF(&hue, &sat, &val);
            if (hue < 0 || sat < 0.2f || val < 0.3f)
                continue;
            const double deg = hue * 360.0;
            if ((deg >= 65 && deg < 170) || (deg >= 15 && deg < 65 && val < 0.6f) ||
                (deg >= 50 && deg < 65 && !(val >= 0.75f && sat >= 0.45f)))
                continue;
            const double dx = (x - w / 2.0) / (0.35 * w);
            const double dy = (y - h / 2.0) / (0.35 * h);
            const double weight = sat * std::exp(-(dx * dx + dy * dy) / 2);
            const size_t bin = static_cast<size_t>(deg / 10) % 36;
            bins[bin] += weight;
            hueSums[bin] += weight * deg;
            total += weight;
        }
    if (total < 0.01 * w * h)
        return -1;
    size_t best = 0;
    double bestSum = -1;
    for (size_t i = 0; i < 36; ++i) {
        const double sum = bins[(i + 35) % 36] + bins[i] + bins[(i + 1) % 36];
        if (sum > bestSum) {
            bestSum = sum;
            best = i;
        }
    }
    // The mean across the window, counting a neighbour bin past 0 or 360 degrees on this side.
    double sum = 0;
    double weights = 0;
    for (int k = static_cast<int>(best) - 1; k <= static_cast<int>(best) + 1; ++k) {
        const size_t bin = static_cast<size_t>((k + 36) % 36);
        const double shift = k < 0 ? -360.0 : k > 35 ? 360.0 : 0.0;
        sum += hueSums[bin] + shift * bins[bin];
        weights += bins[bin];
    }
    return std::fmod(sum / weights + 360.0, 360.0);
}

// Pictures whose hue says nothing about their first colour, and why.
const std::map<std::string, std::string> kHueNotMeaningful = {
    {"Garten-Hortensie", "pale florets among sunlit yellow-green leaves of the same brightness: "
                         "the strongest hue is the leaves'"},
    {"Echtes Lungenkraut", "flowers among sunlit dry grass of the same brightness; the flowers "
                           "also turn from pink to blue-violet"},
    {"Gefleckte Taubnessel", "a few small pale pink flowers on the plate, too little colour"},
    {"Wasser-Minze", "small pale lilac flower heads, too little colour"},
    // Faults of the picture, named in its credits; they stay until the material has a faithful
    // picture.
    {"Gundermann", "the plate prints the blue-violet flowers pale pink; the material has no "
                   "other figure"},
    {"Deutsche Schwertlilie", "the plate prints the falls wine-red instead of violet"},
};

} // namespace

TEST(ShippedPictures, EveryPictureIsAJpegOfItsSize) {
    const QStringList files = PictureFiles();
    ASSERT_EQ(files.size(), static_cast<qsizetype>(ExpectedPictureFiles().size()));
    for (const QString& file : files) {
        QImageReader reader(kDataDir + "/pics/" + file);
        EXPECT_EQ(reader.format(), "jpeg") << file.toStdString();
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull())
            << file.toStdString() << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), SizeOf(file)) << file.toStdString();
    }
}

TEST(ShippedPictures, ColourAndGrayPicturesPairUpAndNoPictureIsStray) {
    // Every size of colour and gray for which the flower's crop has the pixels, the small ones
    // at least; nothing else.
    const QStringList files = PictureFiles();
    EXPECT_EQ(std::set<QString>(files.begin(), files.end()), ExpectedPictureFiles());
}

TEST(ShippedPictures, NoLargerPictureEnlargedMoreThanOneAndAHalfTimes) {
    const auto crops = CropSizes();
    std::map<std::string, int> shipped; // by suffix: the flowers that have the size
    for (const std::string& name : PictureNames()) {
        const QString file = QString::fromStdString(PictureFile(name, kPicColor)).mid(7);
        for (const LargerSize& larger : kLargerSizes) {
            if (!Exists(SizedFile(file, larger.suffix)) &&
                !Exists(SizedFile(file.chopped(4) + "2.jpg", larger.suffix)))
                continue;
            ++shipped[larger.suffix];
            const auto crop = crops.find(name);
            ASSERT_NE(crop, crops.end()) << name;
            EXPECT_LE(Enlargement(crop->second, larger.size), kMaxEnlargement)
                << name << ": " << larger.suffix << " picture from a crop of "
                << crop->second.first << " x " << crop->second.second;
        }
    }
    // Most pictures have the pixels for 400 x 300 and 600 x 450, some for 800 x 600; a flower
    // without them ships the smaller pictures only.
    EXPECT_GT(shipped["@2x"], 80);
    EXPECT_GT(shipped["@3x"], 50);
    EXPECT_GT(shipped["@4x"], 5);
}

TEST(ShippedPictures, LargerPictureShowsTheSameCrop) {
    // Both scaled down to 40 x 30, where sharpening and JPEG noise are gone: the same crop gives
    // nearly the same picture, a crop shifted by a tenth of its width does not.
    const auto coarse = [](const QImage& image) {
        return image.scaled(40, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    int compared = 0;
    for (const QString& file : PictureFiles()) {
        if (LargerSizeOf(file))
            continue;
        const QImage small(kDataDir + "/pics/" + file);
        for (const LargerSize& larger : kLargerSizes) {
            const QString bigFile = SizedFile(file, larger.suffix);
            if (!Exists(bigFile))
                continue;
            const QImage big(kDataDir + "/pics/" + bigFile);
            ASSERT_FALSE(small.isNull() || big.isNull()) << bigFile.toStdString();
            EXPECT_LT(MeanDifference(coarse(small), coarse(big)), 4.0) << bigFile.toStdString();
            const int tenth = big.width() / 10;
            const QImage shifted = big.copy(tenth, 0, big.width() - tenth, big.height() * 9 / 10);
            EXPECT_GT(MeanDifference(coarse(small), coarse(shifted)), 4.0)
                << bigFile.toStdString();
            ++compared;
        }
    }
    EXPECT_GT(compared, 250);
}

TEST(ShippedPictures, EveryPictureIsSharp) {
    for (const QString& file : PictureFiles()) {
        const QImage image(kDataDir + "/pics/" + file);
        ASSERT_FALSE(image.isNull()) << file.toStdString();
        EXPECT_GE(LaplacianVariance(image), SharpnessFloor(file)) << file.toStdString();
    }
}

TEST(ShippedPictures, SharpnessFloorRejectsAnOutOfFocusPicture) {
    // Out of focus as the first edition's forget-me-not was: the detail below a few pixels gone.
    for (const char* file : {"Wald-Vergissmeinnicht.jpg", "Gaensebluemchen2.jpg"}) {
        const QImage sharp(kDataDir + "/pics/" + file);
        ASSERT_FALSE(sharp.isNull()) << file;
        const QImage soft = sharp.scaled(50, 38, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .scaled(200, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_GE(LaplacianVariance(sharp), kSharpnessFloor) << file;
        EXPECT_LT(LaplacianVariance(soft), kSharpnessFloor) << file;
    }
}

TEST(ShippedPictures, EveryPictureHasACreditRow) {
    QFile credits(kDataDir + "/pics/CREDITS");
    ASSERT_TRUE(credits.open(QIODevice::ReadOnly | QIODevice::Text));
    std::set<QString> credited;
    // An entry starts with a line of its file names: "Name.jpg, Name2.jpg, Name@2x.jpg, ...".
    while (!credits.atEnd()) {
        const QStringList names = QString::fromUtf8(credits.readLine()).chopped(1).split(", ");
        if (std::all_of(names.begin(), names.end(), [](const QString& name) {
                return name.endsWith(".jpg") && !name.contains(' ');
            }))
            credited.insert(names.begin(), names.end());
    }
    for (const QString& file : PictureFiles())
        EXPECT_TRUE(credited.count(file)) << file.toStdString() << " has no credit row";
}

TEST(ShippedPictures, GrayPicturesHaveNoColour) {
    for (const TFlower& flower : ShippedCatalogue()) {
        const QString file = QString::fromStdString(PictureFile(flower.Name, kPicGray)).mid(7);
        QStringList paths{kDataDir + "/pics/" + file};
        for (const LargerSize& larger : kLargerSizes)
            if (Exists(SizedFile(file, larger.suffix)))
                paths << kDataDir + "/pics/" + SizedFile(file, larger.suffix);
        for (const QString& path : paths) {
            const QImage image(path);
            ASSERT_FALSE(image.isNull()) << path.toStdString();
            EXPECT_TRUE(image.allGray()) << path.toStdString();
        }
    }
}

TEST(ShippedPictures, DominantFlowerHueAgreesWithTheFirstColour) {
    // A picture must not teach a colour the catalogue does not state: the flower's hue in the
    // colour picture falls in the range of the first colour letter. White has no hue and "-"
    // states no colour; those and the pictures listed above are not measured.
    std::vector<RecordLine> lines;
    const TFlowers flowers = ShippedCatalogue(&lines);
    ASSERT_EQ(lines.size(), flowers.size());
    int measured = 0;
    for (size_t i = 0; i < flowers.size(); ++i) {
        const std::u32string line = DecodeUtf8(lines[i].text);
        ASSERT_GE(line.size(), static_cast<size_t>(columns::kColorFirst)) << flowers[i].Name;
        const char32_t letter = line[columns::kColorFirst - 1];
        if (letter == U'W' || letter == U'w' || letter == U'-' ||
            kHueNotMeaningful.count(flowers[i].Name))
            continue;
        const auto range = kLetterHues.find(letter);
        ASSERT_NE(range, kLetterHues.end()) << flowers[i].Name;
        const QString file = QString::fromStdString(PictureFile(flowers[i].Name, kPicColor));
        const QImage picture(kDataDir + "/" + file.mid(2));
        ASSERT_FALSE(picture.isNull()) << file.toStdString();
        const double hue = DominantFlowerHue(picture);
        EXPECT_TRUE(hue >= 0 && range->second.Holds(hue))
            << flowers[i].Name << ": first colour " << EncodeUtf8(std::u32string(1, letter))
            << ", flower hue " << hue << (hue < 0 ? " (no flower colour found)" : "");
        ++measured;
    }
    EXPECT_GT(measured, 60);
    for (const auto& [name, reason] : kHueNotMeaningful)
        EXPECT_TRUE(std::any_of(flowers.begin(), flowers.end(),
                                [&](const TFlower& f) { return f.Name == name; }))
            << name << " is not in the catalogue";
}

TEST(ShippedPictures, FlowerHueTellsColoursApart) {
    // The measure itself on plain pictures: a red, a blue and a yellow flower on green foliage, a
    // green one that has no flower colour, and a pink flower on a plate's yellowed paper.
    const auto flower = [](QColor petals, QColor ground) {
        QImage image(200, 150, QImage::Format_RGB32);
        image.fill(ground);
        for (int y = 40; y < 110; ++y)
            for (int x = 60; x < 140; ++x)
                image.setPixelColor(x, y, petals);
        return image;
    };
    const QColor leaves(60, 120, 40);
    const auto shows = [&](const QImage& picture, char32_t letter) {
        const double hue = DominantFlowerHue(picture);
        return hue >= 0 && kLetterHues.at(letter).Holds(hue);
    };
    EXPECT_TRUE(shows(flower(QColor(220, 30, 40), leaves), U'R'));
    EXPECT_FALSE(shows(flower(QColor(220, 30, 40), leaves), U'B'));
    EXPECT_TRUE(shows(flower(QColor(60, 90, 220), leaves), U'B'));
    EXPECT_FALSE(shows(flower(QColor(60, 90, 220), leaves), U'R'));
    EXPECT_TRUE(shows(flower(QColor(250, 220, 30), leaves), U'G'));
    EXPECT_FALSE(shows(flower(QColor(250, 220, 30), leaves), U'V'));
    EXPECT_EQ(DominantFlowerHue(flower(QColor(40, 90, 60), leaves)), -1);
    EXPECT_TRUE(shows(flower(QColor(230, 120, 170), QColor(245, 226, 173)), U'P'));
}

TEST(ShippedFacts, EveryFlowerHasItsFactsInCatalogueOrder) {
    TFlowerFactsList facts;
    ASSERT_NO_THROW(facts = ShippedFacts());
    const TFlowers flowers = ShippedCatalogue();
    ASSERT_EQ(facts.size(), flowers.size());
    for (size_t i = 0; i < flowers.size(); ++i)
        EXPECT_EQ(facts[i].Name, flowers[i].Name);
}

TEST(ShippedFacts, EveryFactHasASource) {
    for (const TFlowerFacts& f : ShippedFacts()) {
        EXPECT_FALSE(f.Family.empty() || f.FamilySource.empty()) << f.Name;
        EXPECT_FALSE(f.Origin == FactOrigin::Unknown || f.OriginSource.empty()) << f.Name;
        EXPECT_FALSE(f.Habitat.empty() || f.HabitatSource.empty()) << f.Name;
        EXPECT_NE(f.Picture, FactPicture::Unknown) << f.Name;
        if (f.Poisonous != FactPoison::Unknown) {
            EXPECT_FALSE(f.PoisonSource.empty()) << f.Name;
        } else {
            EXPECT_TRUE(f.PoisonNote.empty()) << f.Name;
        }
        if (f.Protected != FactProtection::Unknown) {
            EXPECT_FALSE(f.ProtectionSource.empty()) << f.Name;
        } else {
            EXPECT_TRUE(f.ProtectionNote.empty()) << f.Name;
        }
        // Every flower shows at least family, origin and habitat.
        EXPECT_GE(FactLines(f).size(), 3u) << f.Name;
    }
}

TEST(ShippedFacts, PoisonousAndProtectedStandOut) {
    const TFlowerFactsList facts = ShippedFacts();
    const auto marked = [&](const std::string& name, FactMark mark) {
        const TFlowerFacts* f = FindFacts(facts, name);
        if (!f)
            return false;
        const std::vector<TFactLine> lines = FactLines(*f);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const TFactLine& line) { return line.Mark == mark; });
    };
    for (const char* name :
         {"Gewöhnlicher Seidelbast", "Roter Fingerhut", "Oleander", "Christrose"})
        EXPECT_TRUE(marked(name, FactMark::Poisonous)) << name;
    for (const char* name : {"Edelweiß", "Türkenbund-Lilie", "Stängelloser Enzian"})
        EXPECT_TRUE(marked(name, FactMark::Protected)) << name;
    EXPECT_FALSE(marked("Gänseblümchen", FactMark::Poisonous));
    EXPECT_FALSE(marked("Gänseblümchen", FactMark::Protected));
}

TEST(ShippedFacts, PlatesSayWhatTheyAre) {
    // 21 of the 90 pictures are 19th-century plates or clip art; each is labelled as such, and
    // where a plate's colours contradict the facts, its line says what the flower looks like.
    int drawn = 0;
    for (const TFlowerFacts& f : ShippedFacts()) {
        if (f.Picture != FactPicture::Plate && f.Picture != FactPicture::ClipArt)
            continue;
        ++drawn;
        const std::vector<TFactLine> lines = FactLines(f);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const TFactLine& line) {
            return line.Label == "Bild" && line.Mark == FactMark::Picture;
        })) << f.Name;
    }
    EXPECT_EQ(drawn, 21);
    const TFlowerFactsList facts = ShippedFacts();
    for (const auto& [name, truth] : std::vector<std::pair<std::string, std::string>>{
             {"Stängelloser Enzian", "tiefblau"},
             {"Edelweiß", "weißfilzig"},
             {"Deutsche Schwertlilie", "blauviolett"}}) {
        const TFlowerFacts* f = FindFacts(facts, name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->Picture, FactPicture::Plate) << name;
        EXPECT_TRUE(f->PictureNote.starts_with("Historische Tafel; ")) << name;
        EXPECT_NE(f->PictureNote.find(truth), std::string::npos) << name;
    }
}

TEST(ShippedCatalogueNames, NoAlternativeNameBelongsToAnotherPlant) {
    const TFlowers flowers = ShippedCatalogue();
    std::map<std::string, std::string> conflicts;
    for (const auto& row : TableRows(kNameConflicts))
        conflicts[ComparedName(row.at("name"))] = row.at("belongs_to");
    EXPECT_GT(conflicts.size(), 10u);
    for (const TFlower& flower : flowers)
        for (const std::string& alt : flower.AltNames) {
            const std::string compared = ComparedName(alt);
            const auto conflict = conflicts.find(compared);
            EXPECT_EQ(conflict, conflicts.end())
                << flower.Name << ": " << alt << " belongs to " << conflict->second;
            for (const TFlower& other : flowers) {
                if (&other == &flower)
                    continue;
                for (const std::string& name : SearchNames(other))
                    EXPECT_NE(ComparedName(name), compared)
                        << flower.Name << ": " << alt << " is a name of " << other.Name;
            }
        }
    // The names a botanist's review found to belong to another plant or to rest on one web page.
    for (const char* removed : {"Tausendblatt", "Apfelrose", "Dünenrose", "Edelraute", "Hasenbrot",
                                "Scharlach-Salbei", "Feld-Thymian", "Herzkraut", "Gottesauge",
                                "Sonnenkrone", "Herbstsafran", "Bauern-Krokus"})
        for (const TFlower& flower : flowers)
            EXPECT_EQ(std::count(flower.AltNames.begin(), flower.AltNames.end(), removed), 0)
                << flower.Name << ": " << removed;
}

TEST(ShippedCatalogueNames, EveryFlowerHasItsWrittenScientificName) {
    for (const TFlower& flower : ShippedCatalogue()) {
        EXPECT_FALSE(flower.WrittenSciName.empty()) << flower.Name;
        if (flower.HasSciName) {
            EXPECT_EQ(flower.SciName, flower.WrittenSciName) << flower.Name;
        }
    }
}

TEST(ShippedCatalogueLists, TheTwentyListHoldsTheBestKnown) {
    // The 20-list holds exactly the flowers of fame 1 in the content table, the 50-list none of
    // fame 3.
    std::map<std::string, std::string> fame;
    for (const auto& row : TableRows(kContentTable))
        fame[row.at("name")] = row.at("fame");
    int first = 0;
    for (const TFlower& flower : ShippedCatalogue()) {
        ASSERT_TRUE(fame.count(flower.Name)) << flower.Name;
        EXPECT_EQ(flower.InList[0], fame[flower.Name] == "1") << flower.Name;
        if (flower.InList[1]) {
            EXPECT_NE(fame[flower.Name], "3") << flower.Name;
        }
        first += flower.InList[0];
    }
    EXPECT_EQ(first, 20);
}

TEST(ShippedIcons, RightAndWrongMarks) {
    for (const char* name : {"correct.png", "false.png", "correct@2x.png", "false@2x.png"}) {
        QImageReader reader(kDataDir + "/" + name);
        EXPECT_EQ(reader.format(), "png") << name;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QString(name).contains("@2x") ? QSize(62, 62) : QSize(31, 31))
            << name;
        EXPECT_TRUE(image.hasAlphaChannel()) << name;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << name << ": corner not transparent";
    }
    // Told apart by shape, not by colour alone: the gray forms differ clearly.
    const QImage tick =
        QImage(kDataDir + "/correct.png").convertToFormat(QImage::Format_Grayscale8);
    const QImage cross = QImage(kDataDir + "/false.png").convertToFormat(QImage::Format_Grayscale8);
    int differing = 0;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x)
            differing += std::abs(qGray(tick.pixel(x, y)) - qGray(cross.pixel(x, y))) > 64 ? 1 : 0;
    EXPECT_GT(differing, 40);
}

TEST(ShippedHelp, HelpPageExistsAndCreditsEveryPicture) {
    QFile help(kDataDir + "/help.html");
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(help.readAll());
    EXPECT_TRUE(page.contains("<meta charset=\"utf-8\">", Qt::CaseInsensitive));
    for (const TFlower& flower : ShippedCatalogue())
        EXPECT_TRUE(page.contains(QString::fromStdString(flower.Name).toHtmlEscaped()))
            << flower.Name;
}

// The page says how typed names are judged (character for character, blanks at either end do not
// count, the blank a short name begins with need not be typed), what a repeat and the search do,
// names the windows for learning and the help key, and every link within it has its target.
TEST(ShippedHelp, HelpPageDescribesTheProgram) {
    QFile help(kDataDir + "/help.html");
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(help.readAll());
    for (const char* statement : {
             // typed names
             "<li><b>Tippen:</b> Getippte Namen müssen Zeichen für Zeichen stimmen: Groß- und "
             "Kleinschreibung, Umlaute und ß, Bindestriche und die Leerzeichen zwischen den Wörtern "
             "zählen. Leerzeichen vor dem Namen und dahinter zählen nicht.</li>",
             "Wer den Namen tippt, braucht das Leerzeichen nicht: „Schlüsselblume“ ist richtig.",
             // the repeat of kinds 4 and 6
             "Beim „Blütenfarben Quiz (Blumen)“ und beim „Blütezeit Quiz (Blumen)“ kommt jede falsch "
             "beantwortete Frage noch einmal: dieselbe Farbe oder Jahreszeit, und unter den sechs "
             "Blumen, neu gemischt, stehen die, die Sie falsch angekreuzt oder vergessen haben.",
             // the search
             "„maigloeckchen“ und „maiglockchen“ finden das Maiglöckchen, „Loewenzahn“ und "
             "„lowenzahn“ den Löwenzahn.",
         })
        EXPECT_TRUE(page.contains(QString::fromUtf8(statement))) << statement;
    for (const char* named :
         {"<kbd>F1</kbd>", "Auswertung…", "Auswertung des letzten Durchgangs…", "Falsche wiederholen",
          "Blumen ansehen…", "Schreibweise nachsichtig prüfen", "Diese Blumen üben", "Neuer Durchgang",
          "Karteikarten…", "Schwierige abfragen", "<kbd>Strg+1</kbd> bis <kbd>Strg+8</kbd>",
          "Bilder groß ansehen"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(named))) << named;
    const QRegularExpression internal(QStringLiteral(R"re(href="#([^"]+)")re"));
    int links = 0;
    for (const QRegularExpressionMatch& link : internal.globalMatch(page)) {
        ++links;
        EXPECT_TRUE(page.contains(QStringLiteral(R"(id="%1")").arg(link.captured(1))))
            << link.captured(1).toStdString();
    }
    EXPECT_GE(links, 8);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
