// A template's flat OpenDocument source read back for checks: the text of
// each cell by address, every font name it mentions, its column widths and
// row heights and its page set-up, lengths in millimetres.
#pragma once

#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

namespace kadrelo::fixtures {

struct TemplateSource {
    QMap<QString, QString> texts; // "A17" → "摘要"
    QSet<QString> fonts;
    std::vector<double> columnWidths; // A, B, …
    std::vector<double> rowHeights;   // row 1, 2, …
    double pageWidth = 0;
    double pageHeight = 0;
    double marginTop = 0;
    double marginBottom = 0;
    double marginLeft = 0;
    bool valid = false;

    static QString columnName(int column) {
        QString name;
        for (++column; column > 0; column = (column - 1) / 26)
            name.prepend(QChar(u'A' + (column - 1) % 26));
        return name;
    }

    // "12mm", "0.5cm", "15pt" in millimetres.
    static double millimetres(QStringView length) {
        const struct {
            QStringView unit;
            double mm;
        } units[] = {{u"mm", 1}, {u"cm", 10}, {u"in", 25.4}, {u"pt", 25.4 / 72}};
        for (const auto& u : units) {
            if (length.endsWith(u.unit))
                return length.chopped(u.unit.size()).toDouble() * u.mm;
        }
        return 0;
    }

    // Sum of columns [first, last] or rows [first, last], counted from 1.
    static double sum(const std::vector<double>& sizes, int first, int last) {
        double total = 0;
        for (int i = first; i <= last && i <= static_cast<int>(sizes.size()); ++i)
            total += sizes[i - 1];
        return total;
    }

    // An attribute by its local name, whatever its namespace; empty when absent.
    static QStringView attribute(const QXmlStreamAttributes& attributes, QStringView name) {
        for (const QXmlStreamAttribute& a : attributes) {
            if (a.name() == name)
                return a.value();
        }
        return {};
    }

    static TemplateSource read(const QString& path) {
        TemplateSource source;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return source;
        QXmlStreamReader xml(&file);
        QHash<QString, double> columnStyles;
        QHash<QString, double> rowStyles;
        int row = 0;
        int column = 0;
        QString cell;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) {
                if (xml.isEndElement() && xml.name() == u"table-row")
                    column = 0;
                continue;
            }
            const QXmlStreamAttributes a = xml.attributes();
            for (const QXmlStreamAttribute& attribute : a) {
                if (attribute.name().startsWith(u"font-name") || attribute.name() == u"font-family")
                    source.fonts.insert(attribute.value().toString().remove(u'\''));
            }
            const QStringView name = xml.name();
            const auto repeat = [&](QStringView count) {
                return std::max(1, attribute(a, count).toInt());
            };
            if (name == u"style" && attribute(a, u"family") == u"table-column") {
                const QString style = attribute(a, u"name").toString();
                xml.readNextStartElement();
                columnStyles[style] = millimetres(attribute(xml.attributes(), u"column-width"));
            } else if (name == u"style" && attribute(a, u"family") == u"table-row") {
                const QString style = attribute(a, u"name").toString();
                xml.readNextStartElement();
                rowStyles[style] = millimetres(attribute(xml.attributes(), u"row-height"));
            } else if (name == u"page-layout-properties") {
                source.pageWidth = millimetres(attribute(a, u"page-width"));
                source.pageHeight = millimetres(attribute(a, u"page-height"));
                source.marginTop = millimetres(attribute(a, u"margin-top"));
                source.marginBottom = millimetres(attribute(a, u"margin-bottom"));
                source.marginLeft = millimetres(attribute(a, u"margin-left"));
            } else if (name == u"table-column") {
                for (int i = repeat(u"number-columns-repeated"); i > 0; --i)
                    source.columnWidths.push_back(
                        columnStyles.value(attribute(a, u"style-name").toString()));
            } else if (name == u"table-row") {
                const int rows = repeat(u"number-rows-repeated");
                for (int i = 0; i < rows; ++i)
                    source.rowHeights.push_back(
                        rowStyles.value(attribute(a, u"style-name").toString()));
                row = static_cast<int>(source.rowHeights.size()) - rows + 1;
            } else if (name == u"table-cell" || name == u"covered-table-cell") {
                cell = columnName(column) + QString::number(row);
                column += repeat(u"number-columns-repeated");
            } else if (name == u"p") {
                source.texts[cell] += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        }
        source.valid = !xml.hasError();
        return source;
    }
};

} // namespace kadrelo::fixtures
