#pragma once

// The quiz pictures of one photo: the centre of the photo cut to 4:3, in colour and in black and
// white, at 200 × 150 pixels and, where the photo has the pixels, at 400 × 300 (the @2x files the
// program shows on screens with more than one device pixel per logical pixel).

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <stdexcept>
#include <string>

inline constexpr QSize kPictureSize{200, 150};
inline constexpr QSize kPictureSize2x{400, 300};
// A 400 × 300 picture enlarged more than this from the photo is no sharper than the 200 × 150
// one, which the program then shows instead.
inline constexpr double kMaxEnlargement2x = 1.5;
// Beyond this, the 200 × 150 picture itself looks soft; the tool says so.
inline constexpr double kMaxEnlargement = 1.5;

// JPEG quality of the pictures.
inline constexpr int kJpegQuality = 85;
inline constexpr int kJpegQuality2x = 80;

struct QuizPictures {
    QByteArray color, gray;     // JPEG, 200 × 150
    QByteArray color2x, gray2x; // JPEG, 400 × 300; empty where the photo is too small
    QSize photo;                // the photo's size as it is shown (EXIF orientation applied)
    QSize crop;                 // the 4:3 centre of it, in the photo's pixels
    bool Has2x() const { return !color2x.isEmpty(); }
    // How much the 200 × 150 picture is enlarged from the crop (1 or less: not enlarged).
    double Enlargement() const;
};

// A photo that cannot be made into pictures; what() is the German reason, without the path.
class PhotoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The 4:3 centre of a picture of `size`: as wide as it is where it is narrower than 4:3, else as
// high.
QRect CentreCrop(QSize size);

// Reads the photo at `path` (only a regular file, JPEG or PNG, its EXIF orientation applied) and
// makes its pictures. Throws PhotoError.
QuizPictures MakeQuizPictures(const std::string& path);

// The same from a decoded photo (already turned upright).
QuizPictures MakeQuizPictures(const QImage& photo);

// The gray picture of a colour one: luminance by Rec. 601, 8 bits.
QImage GrayPicture(const QImage& color);
