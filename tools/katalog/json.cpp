#include "json.h"

#include "catalogue/names.h"
#include "catalogue/utf8.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

template <size_t N> QJsonArray Flags(const std::array<bool, N>& flags) {
    QJsonArray array;
    for (bool flag : flags)
        array.append(flag);
    return array;
}

} // namespace

QByteArray FlowerJson(const TFlower& flower, const RecordLine& line) {
    QJsonArray periods;
    for (const BloomPeriod& period : ReadPeriods(DecodeUtf8(line.text)))
        periods.append(QJsonArray{period.start, period.end});

    QJsonArray altNames;
    for (const std::string& name : flower.AltNames)
        altNames.append(Text(name));

    const QJsonObject forms{
        {"long", Text(FlowerName(flower, kFormLong))},
        {"short", Text(FlowerName(flower, kFormShort))},
        {"simple", Text(FlowerName(flower, kFormSimple))},
        {"sci", Text(FlowerName(flower, kFormSci))},
    };
    const QJsonObject pictures{
        {"color", Text(PictureFile(flower.Name, kPicColor))},
        {"gray", Text(PictureFile(flower.Name, kPicGray))},
    };
    const QJsonObject record{
        {"name", Text(flower.Name)},
        {"simpleName", Text(flower.SimpleName)},
        {"sciName", Text(flower.SciName)},
        {"hasSciName", flower.HasSciName},
        {"writtenSciName", Text(flower.WrittenSciName)},
        {"colorsKnown", flower.ColorsKnown},
        {"seasonKnown", flower.SeasonKnown},
        {"inList", Flags(flower.InList)},
        {"colors", Flags(flower.Colors)},
        {"seasons", Flags(flower.Seasons)},
        {"altNames", altNames},
        {"forms", forms},
        {"pictures", pictures},
        {"line", line.line},
        {"periods", periods},
    };
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}
