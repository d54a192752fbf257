// Writing a plot: the wait cursor is on while it is drawn and off afterwards, whatever
// the drawing does.
#include "ui/plot/plot_export.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <new>
#include <stdexcept>

using namespace mirelto;

// Runs writePlot with a drawing callback that either paints, runs out of memory or throws
// something else. The callback records the cursor it sees, and the checks afterwards cover the
// cursor, the returned path, the error text and the file on disk.
class PlotExportTest : public QObject {
    Q_OBJECT
private slots:
    void waitCursorOnlyWhileDrawing_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("format");
        QTest::newRow("drawn, PNG") << 0 << int(PlotFormat::Png);
        QTest::newRow("drawn, SVG") << 0 << int(PlotFormat::Svg);
        // Running out of memory comes back as an error text; the other exception must reach the
        // caller.
        QTest::newRow("out of memory, PNG at 4x") << 1 << int(PlotFormat::Png);
        QTest::newRow("out of memory, PDF") << 1 << int(PlotFormat::Pdf);
        QTest::newRow("another exception") << 2 << int(PlotFormat::Png);
    }

    void waitCursorOnlyWhileDrawing()
    {
        QFETCH(int, failure);
        QFETCH(int, format);
        QTemporaryDir dir;
        // The name has no suffix, so the format can only come from the choice, and the PNG is read
        // back with its format named.
        const QString path = dir.filePath(QStringLiteral("plot"));
        PlotDrawing plot;
        plot.size = QSize(40, 30);
        // Stays -1 if the callback never runs or finds no override cursor, and either fails the
        // comparison with the wait cursor.
        int cursorWhileDrawing = -1;
        plot.draw = [&](QPainter& painter, const QRectF& target) {
            const QCursor* c = QGuiApplication::overrideCursor();
            cursorWhileDrawing = c ? c->shape() : -1;
            if (failure == 1)
                throw std::bad_alloc();
            if (failure == 2)
                throw std::runtime_error("drawing failed");
            painter.fillRect(target, Qt::black);
        };
        // At scale 4 the 40 by 30 plot becomes a PNG of 160 by 120 pixels.
        const PlotFileChoice choice{PlotFormat(format), 4, path};
        QString error, written;
        if (failure == 2)
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, writePlot(plot, choice, &error));
        else
            written = writePlot(plot, choice, &error);

        QCOMPARE(cursorWhileDrawing, int(Qt::WaitCursor));
        QVERIFY(!QGuiApplication::overrideCursor());
        if (failure == 0) {
            QCOMPARE(written, path);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            if (format == int(PlotFormat::Png))
                QCOMPARE(QImage(path, "PNG").size(), QSize(160, 120));
        } else {
            QVERIFY(written.isEmpty());
            // A failed drawing must not leave a partial file behind.
            QVERIFY(!QFile::exists(path));
        }
        if (failure == 1) {
            QVERIFY2(error.contains(path) && error.contains(QStringLiteral("memory")), qPrintable(error));
        }
    }
};

QTEST_MAIN(PlotExportTest)
#include "tst_plot_export.moc"
