/*
 * Builds the lab report as one HTML text and writes it either as that HTML or as a PDF printed
 * from it. Each tab with results gives a heading, its plot, its summary table and then a section
 * per result. The two outputs differ in how pictures are reached: HTML carries them inside the
 * text, while the PDF route refers to them by name and registers them with the text document
 * beforehand. Both routes finish the whole content in memory before the file is written.
 */
#include "app/compare/lab_report.h"
#include "app/lab/window_choice.h"

#include "io/results_csv.h"
#include "io/text/provenance.h"
#include "io/save_file.h"
#include "io/text/messages.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace mirelto {

namespace {

// The context the translation tools file this file's texts under.
class Text {
    Q_DECLARE_TR_FUNCTIONS(LabReport)
};

// Escaping must come before the line breaks are replaced, or the inserted tags would be escaped
// too. "a<b", a line break and "c" become "a&lt;b<br>c".
QString escaped(const QString& text) { return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); }

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString plotName(int n) { return QStringLiteral("plot%1.png").arg(n); }

// Writes the model's display texts, headers first, and escapes each one because labels are the
// user's own text. A cell without a value becomes an empty cell.
QString tableOf(const QAbstractItemModel& model)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (int c = 0; c < model.columnCount(); ++c)
        html += QStringLiteral("<th>%1</th>").arg(escaped(model.headerData(c, Qt::Horizontal).toString()));
    html += QStringLiteral("</tr>");
    for (int r = 0; r < model.rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < model.columnCount(); ++c)
            html += QStringLiteral("<td>%1</td>").arg(escaped(model.data(model.index(r, c)).toString()));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

QString labReportHtml(const std::vector<ReportTab>& tabs, const QString& programAndVersion, const QDateTime& when,
                      bool embedImages)
{
    // The words are the reader's language; the markup and the data (labels, parameters,
    // the time in the C locale) are not translated.
    const QString title = escaped(Text::tr("Lab report"));
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n")
                       .arg(title);
    html += QStringLiteral("<h1>%1</h1>\n<p>%2, %3</p>\n")
                .arg(title, escaped(programAndVersion),
                     escaped(QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd HH:mm"))));
    int plots = 0;
    // Cleared only by a tab that is actually written, so skipped empty tabs at the start do not
    // cause a page break before the first heading.
    bool first = true;
    for (const ReportTab& tab : tabs) {
        if (tab.results.empty())
            continue;
        // Each tab on a page of its own, when printed.
        html += QStringLiteral("<h2%1>%2</h2>\n")
                    .arg(first ? QString() : QStringLiteral(" style=\"page-break-before: always\""), escaped(tab.caption));
        first = false;
        if (!tab.plot.isNull()) {
            // The names count only plots that are written, which is the numbering writeLabReport()
            // uses for its resources. With embedded pictures no name is needed.
            const QString source = embedImages
                                       ? QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png(tab.plot).toBase64())
                                       : plotName(++plots);
            if (embedImages)
                ++plots;
            html += QStringLiteral("<p><img src=\"%1\" width=\"600\" alt=\"%2\"></p>\n")
                        .arg(source, escaped(Text::tr("%1 plot").arg(tab.caption)));
        }
        if (tab.summary && tab.summary->rowCount() > 0)
            html += tableOf(*tab.summary) + QStringLiteral("\n");
        for (const KeptResult* r : tab.results) {
            // All the values go into one arg() call. With chained calls, a label containing "%2"
            // would itself be filled in by the next value.
            html += QStringLiteral("<h3>%1</h3>\n<p><b>%2</b> %3. <b>%4</b> %5</p>\n")
                        .arg(escaped(labelOf(*r)), escaped(Text::tr("From:")), escaped(sourceDescription(*r, tab.kind)),
                             escaped(Text::tr("Measured:")), escaped(measureDescription(*r, tab.kind)));
            if (!r->notes.empty())
                html += QStringLiteral("<p><b>%1</b><br>%2</p>\n")
                            .arg(escaped(Text::tr("Notes:")), escaped(QString::fromStdString(r->notes)));
            QStringList parameters;
            // Keeps only the comment lines that begin with "# " and drops that mark, so "# a=1" is
            // listed as "a=1"; blank lines fall out.
            for (const QByteArray& line : parameterCommentLines(r->params).split('\n')) {
                const QString text = QString::fromUtf8(line).trimmed();
                if (text.startsWith(QStringLiteral("# ")))
                    parameters << escaped(text.mid(2));
            }
            html += QStringLiteral("<p><b>%1</b> %2</p>\n")
                        .arg(escaped(Text::tr("Parameters:")), parameters.join(QStringLiteral(", ")));
        }
    }
    return html + QStringLiteral("</body></html>\n");
}

bool writeLabReport(const QString& path, bool pdf, const std::vector<ReportTab>& tabs, const QString& programAndVersion,
                    const QDateTime& when, QString* error)
{
    if (!pdf)
        return writeFileAtomically(path, labReportHtml(tabs, programAndVersion, when, true).toUtf8(), error);
    QTextDocument document;
    int n = 0;
    // The condition must match the one in labReportHtml(), or pictures would land under the wrong
    // tabs. If the second of three tabs is empty, the first and third plots are plot1.png and
    // plot2.png in both places. They are registered before setHtml() so that the names can be
    // resolved.
    for (const ReportTab& tab : tabs)
        if (!tab.results.empty() && !tab.plot.isNull())
            document.addResource(QTextDocument::ImageResource, QUrl(plotName(++n)), tab.plot);
    document.setHtml(labReportHtml(tabs, programAndVersion, when, false));
    QByteArray bytes;
    {
        // The inner block ends the writer and then the buffer, so bytes holds the finished PDF
        // before it is written to the file.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(150);
        writer.setTitle(Text::tr("Lab report"));
        writer.setCreator(programAndVersion);
        document.print(&writer);
    }
    return writeFileAtomically(path, bytes, error);
}

} // namespace mirelto
