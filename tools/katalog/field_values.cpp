#include "field_values.h"

#include "catalogue/reader.h"
#include "catalogue/utf8.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

std::string Quoted(std::string_view text) {
    return "„" + ShowControls(text) + "“";
}

constexpr std::string_view kColorLettersKnown = "WwGgBVbvRrPO";

// The letter a colour word stands for in the catalogue.
std::optional<char> LetterOfColorWord(const QString& folded) {
    static const std::map<QString, char> words = {
        {QStringLiteral("weiß"), 'W'},    {QStringLiteral("weiss"), 'W'},
        {QStringLiteral("gelb"), 'G'},    {QStringLiteral("blau"), 'B'},
        {QStringLiteral("violett"), 'V'}, {QStringLiteral("lila"), 'V'},
        {QStringLiteral("rot"), 'R'},     {QStringLiteral("rosa"), 'P'},
        {QStringLiteral("pink"), 'P'},    {QStringLiteral("orange"), 'O'},
    };
    // Both spellings of weiß, whichever way the folding took ß.
    const auto found = words.find(folded);
    if (found != words.end())
        return found->second;
    const auto again =
        words.find(QString(folded).replace(QStringLiteral("ß"), QStringLiteral("ss")));
    if (again != words.end())
        return again->second;
    return std::nullopt;
}

// The colours a letter sets, as the catalogue's table of colour letters gives them.
void SetColorsOfLetter(char letter, std::array<bool, kColorCount>& colors) {
    switch (letter) {
    case 'W':
    case 'w':
        colors[White] = true;
        break;
    case 'G':
    case 'g':
        colors[Yellow] = true;
        break;
    case 'B':
        colors[Blue] = true;
        break;
    case 'V':
        colors[Violet] = true;
        break;
    case 'b':
    case 'v':
        colors[Blue] = colors[Violet] = true;
        break;
    case 'R':
    case 'r':
    case 'P':
        colors[Red] = true;
        break;
    case 'O':
        colors[Orange] = true;
        break;
    default:
        break;
    }
}

// The fewest letters that set `colors`: blue and violet together take one ("b").
std::string ShortestLetters(const std::array<bool, kColorCount>& colors) {
    std::string letters;
    if (colors[White])
        letters += 'W';
    if (colors[Yellow])
        letters += 'G';
    if (colors[Blue] && colors[Violet])
        letters += 'b';
    else if (colors[Blue])
        letters += 'B';
    else if (colors[Violet])
        letters += 'V';
    if (colors[Red])
        letters += 'R';
    if (colors[Orange])
        letters += 'O';
    return letters;
}

const char* const kColorHelp = "erlaubt sind die Wörter weiß, gelb, blau, violett, rot, rosa und "
                               "orange oder die Farbbuchstaben des Katalogs W, G, B, V, b, R, P, O";

std::optional<int> MonthOfWord(const QString& folded) {
    static const std::map<QString, int> months = {
        {QStringLiteral("januar"), 1},    {QStringLiteral("jänner"), 1},
        {QStringLiteral("jan"), 1},       {QStringLiteral("februar"), 2},
        {QStringLiteral("feber"), 2},     {QStringLiteral("feb"), 2},
        {QStringLiteral("märz"), 3},      {QStringLiteral("maerz"), 3},
        {QStringLiteral("mär"), 3},       {QStringLiteral("mrz"), 3},
        {QStringLiteral("april"), 4},     {QStringLiteral("apr"), 4},
        {QStringLiteral("mai"), 5},       {QStringLiteral("juni"), 6},
        {QStringLiteral("jun"), 6},       {QStringLiteral("juli"), 7},
        {QStringLiteral("jul"), 7},       {QStringLiteral("august"), 8},
        {QStringLiteral("aug"), 8},       {QStringLiteral("september"), 9},
        {QStringLiteral("sep"), 9},       {QStringLiteral("sept"), 9},
        {QStringLiteral("oktober"), 10},  {QStringLiteral("okt"), 10},
        {QStringLiteral("november"), 11}, {QStringLiteral("nov"), 11},
        {QStringLiteral("dezember"), 12}, {QStringLiteral("dez"), 12},
    };
    QString word = folded;
    if (word.endsWith(QLatin1Char('.')))
        word.chop(1);
    const auto found = months.find(word);
    if (found == months.end())
        return std::nullopt;
    return found->second;
}

const char* const kMonthHelp = "erlaubt sind 1 bis 12 und die Monatsnamen Januar bis Dezember";

int Month(const QString& text, const QString& period) {
    if (text.isEmpty())
        throw ValueFault("Im Zeitraum " + Quoted(period.toStdString()) +
                         " fehlt ein Monat; ein Zeitraum ist „3-5“ oder „März-Mai“.");
    bool number = false;
    const int month = text.toInt(&number);
    if (number && !text.startsWith(QLatin1Char('+')) && !text.startsWith(QLatin1Char('-'))) {
        if (month < 1 || month > 12)
            throw ValueFault("Einen Monat " + Quoted(text.toStdString()) + " gibt es nicht; " +
                             kMonthHelp + ".");
        return month;
    }
    if (const std::optional<int> named = MonthOfWord(text.toCaseFolded()))
        return *named;
    throw ValueFault(Quoted(text.toStdString()) + " ist kein Monat; " + kMonthHelp + ".");
}

// One period, "3-5", "März bis Mai" or a single month, as start and end month.
std::array<int, 2> Period(const QString& text) {
    static const QRegularExpression dash(QStringLiteral("\\s*(?:-|\u2013|\u2014|\\sbis\\s)\\s*"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = dash.match(text);
    if (!found.hasMatch()) {
        const int month = Month(text, text);
        return {month, month};
    }
    return {Month(text.left(found.capturedStart()).trimmed(), text),
            Month(text.mid(found.capturedEnd()).trimmed(), text)};
}

} // namespace

// Case-folded, blanks at the ends and runs of blanks inside made one, for comparing words that
// people type.
QString FoldedWord(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .simplified()
        .toCaseFolded();
}

// Splits `text` at every one of the given separator characters; the pieces trimmed, empty ones
// left out.
std::vector<std::string> SplitTrimmed(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        std::string piece = TrimUtf8(text.substr(start, end - start));
        if (!piece.empty())
            pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

std::optional<std::string> ListMarks(const std::string& value) {
    const QString folded = FoldedWord(value);
    if (folded.isEmpty() || folded == QLatin1String("20"))
        return "123";
    if (folded == QLatin1String("50"))
        return " 23";
    if (folded == QLatin1String("alle"))
        return "  3";
    return std::nullopt;
}

ColorField ReadColorField(const std::string& value) {
    ColorField field;
    if (value.empty() || value == "-")
        return field;
    std::string letters;
    for (const std::string& item : SplitTrimmed(value, ",;/ ")) {
        const QString folded = FoldedWord(item);
        if (folded == QLatin1String("und"))
            continue;
        std::string given;
        if (const std::optional<char> letter = LetterOfColorWord(folded))
            given = std::string(1, *letter);
        else if (item.find_first_not_of(kColorLettersKnown) == std::string::npos)
            given = item;
        else
            throw ValueFault("Die Farbe " + Quoted(item) + " ist unbekannt; " + kColorHelp + ".");
        for (char letter : given)
            if (letters.find(letter) == std::string::npos)
                letters += letter;
    }
    for (char letter : letters)
        SetColorsOfLetter(letter, field.colors);
    if (static_cast<int>(letters.size()) > kColorLetters)
        letters = ShortestLetters(field.colors);
    if (static_cast<int>(letters.size()) > kColorLetters)
        throw ValueFault("Im Katalog ist Platz für höchstens vier Farbbuchstaben; " +
                         Quoted(value) + " braucht " + std::to_string(letters.size()) +
                         " (blau und violett zusammen zählen als einer).");
    field.letters = letters;
    return field;
}

std::vector<std::array<int, 2>> BloomPeriods(const std::string& value) {
    std::vector<std::array<int, 2>> periods;
    if (value == "-")
        return periods;
    static const QRegularExpression between(QStringLiteral("[,;]|\\sund\\s"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString& piece : QString::fromStdString(value).split(between, Qt::SkipEmptyParts)) {
        const QString period = piece.simplified();
        if (period.isEmpty())
            continue;
        const std::array<int, 2> months = Period(period);
        if (months[1] < months[0]) {
            periods.push_back({months[0], 12});
            periods.push_back({1, months[1]});
        } else {
            periods.push_back(months);
        }
    }
    if (periods.size() > 2)
        throw ValueFault("Im Katalog ist Platz für höchstens zwei Zeiträume (ein Zeitraum über "
                         "den Jahreswechsel wie „11-2“ zählt als zwei: 11-12 und 1-2).");
    return periods;
}
