/*
 * Pulls the printed text out of a PDF written by Qt's PDF printer. pdfStreams scans for stream
 * keywords and inflates bodies whose dictionary names FlateDecode. pdfText runs in two passes over
 * the same streams: first it builds one glyph-code-to-text map from every CMap stream's bfrange
 * and bfchar sections, then it decodes each hex string shown by Tj in the remaining streams
 * through that map, in order.
 */
#pragma once
// The text shown on the pages of a PDF file that Qt's PDF printer wrote: the
// glyphs of every text-showing operator, in order, through the fonts'
// ToUnicode maps. Enough for checking what was printed, not a PDF reader.
#include <map>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QtEndian>

namespace testing_support {

inline QByteArray inflatePdfStream(const QByteArray& data) {
    // qUncompress wants the expected size in front; it grows as needed.
    QByteArray framed(4, '\0');
    // The size hint is eight times the compressed length plus 1024, so a 100-byte body gives 1824.
    qToBigEndian<quint32>(static_cast<quint32>(data.size() * 8 + 1024), framed.data());
    return qUncompress(framed + data);
}

inline std::vector<QByteArray> pdfStreams(const QByteArray& pdf) {
    std::vector<QByteArray> streams;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream", at)) >= 0) {
        // Skips the "stream" found inside "endstream", whose three bytes before it read "end".
        if (at >= 3 && pdf.mid(at - 3, 3) == "end") {
            at += 6;
            continue;
        }
        // The nearest "<<" before the keyword is taken as the stream's dictionary, and the filter
        // is looked for only between it and the keyword.
        const qsizetype dictionary = pdf.lastIndexOf("<<", at);
        qsizetype begin = at + 6;
        // The end-of-line after the keyword is not part of the body, so CRLF or LF is skipped.
        if (pdf.mid(begin, 2) == "\r\n") begin += 2;
        else if (pdf.mid(begin, 1) == "\n") begin += 1;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) break;
        const QByteArray body = pdf.mid(begin, end - begin);
        const bool flate = dictionary >= 0 && pdf.mid(dictionary, at - dictionary).contains("/FlateDecode");
        streams.push_back(flate ? inflatePdfStream(body) : body);
        // Resumes after the nine characters of "endstream".
        at = end + 9;
    }
    return streams;
}

inline QString pdfText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const std::vector<QByteArray> streams = pdfStreams(file.readAll());

    // One map for all fonts; a code defined again later replaces the earlier text.
    std::map<uint, QString> unicode;
    const QRegularExpression range(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(\[[^\]]*\]|<[0-9A-Fa-f]+>))");
    const QRegularExpression hex(R"(<([0-9A-Fa-f]+)>)");
    const auto toText = [](const QString& digits) {
        QString text;
        // Every four hex digits make one UTF-16 unit, so "00E7" gives "ç"; a trailing group
        // shorter than four digits is dropped.
        for (qsizetype i = 0; i + 4 <= digits.size(); i += 4) text += QChar(digits.mid(i, 4).toUShort(nullptr, 16));
        return text;
    };
    for (const QByteArray& stream : streams) {
        if (!stream.contains("begincmap")) continue;
        const QString map = QString::fromLatin1(stream);
        for (const QString& section : {QStringLiteral("bfrange"), QStringLiteral("bfchar")}) {
            qsizetype from = 0;
            while ((from = map.indexOf("begin" + section, from)) >= 0) {
                const qsizetype to = map.indexOf("end" + section, from);
                const QString body = map.mid(from, to - from);
                if (section == "bfchar") {
                    auto it = hex.globalMatch(body);
                    while (it.hasNext()) {
                        const uint code = it.next().captured(1).toUInt(nullptr, 16);
                        // bfchar entries come in pairs, source code then target; an unpaired last
                        // code is dropped.
                        if (it.hasNext()) unicode[code] = toText(it.next().captured(1));
                    }
                } else {
                    auto it = range.globalMatch(body);
                    while (it.hasNext()) {
                        const auto match = it.next();
                        uint code = match.captured(1).toUInt(nullptr, 16);
                        const QString target = match.captured(3);
                        if (target.startsWith('[')) {
                            auto each = hex.globalMatch(target);
                            while (each.hasNext()) unicode[code++] = toText(each.next().captured(1));
                        } else {
                            // Single-target form: the last character goes up by one per code, so
                            // <0003> <0005> <0041> maps 3, 4 and 5 to "A", "B" and "C".
                            QString first = toText(target.mid(1, target.size() - 2));
                            for (uint last = match.captured(2).toUInt(nullptr, 16); code <= last; ++code) {
                                unicode[code] = first;
                                first.back() = QChar(first.back().unicode() + 1);
                            }
                        }
                    }
                }
                // The next search for this section starts at the end marker just found.
                from = to;
            }
        }
    }

    QString text;
    // Only hex strings shown by Tj are read, four digits per glyph.
    const QRegularExpression show(R"(<([0-9A-Fa-f]+)>\s*Tj)");
    for (const QByteArray& stream : streams) {
        if (stream.contains("begincmap")) continue;
        auto it = show.globalMatch(QString::fromLatin1(stream));
        while (it.hasNext()) {
            const QString digits = it.next().captured(1);
            // A code missing from the map adds an empty string.
            for (qsizetype i = 0; i + 4 <= digits.size(); i += 4) text += unicode[digits.mid(i, 4).toUInt(nullptr, 16)];
        }
    }
    return text;
}

} // namespace testing_support
