// The user guide in the program's language: German reads guide_de.html, in the guide
// window (also when F1 opens it at a section) and in About's address of the installed
// guide; every other language reads the English guide. A process installs one language
// for good, so English is tried first and German last.
#include "app_fixture.h"

#include "app/guide/user_guide_window.h"
#include "io/language/catalogues.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace mirelto;
using namespace mirelto::testing;

class GuideLanguageTest : public QObject {
    Q_OBJECT

    static UserGuideWindow* openWithF1(Window& w)
    {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.form.get()))
            qWarning("the main window did not become active");
        QTest::keyClick(w.form.get(), Qt::Key_F1);
        auto* guide = w->findChild<UserGuideWindow*>();
        if (guide && !QTest::qWaitForWindowExposed(guide))
            qWarning("the guide window was not shown");
        return guide;
    }

    // The text of the block at the top of the guide's view.
    static QString topText(UserGuideWindow* guide)
    {
        QTextBrowser* browser = guide->browser();
        const int top = browser->verticalScrollBar()->value();
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
            if (browser->document()->documentLayout()->blockBoundingRect(b).bottom() > top + 2)
                return b.text();
        return QString();
    }

    static QString aboutText(Window& w) { return w.child<QPlainTextEdit>("AboutMemo")->toPlainText(); }

private slots:
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void englishReadsTheEnglishGuide()
    {
        QCOMPARE(installUiLanguage(QStringLiteral("en")), QStringLiteral("en"));
        Window w = makeWindow();
        UserGuideWindow* guide = openWithF1(w);
        QVERIFY(guide);
        QCOMPARE(guide->browser()->source(), QUrl(QStringLiteral("qrc:/guide/guide.html")));
        QVERIFY(guide->browser()->document()->toPlainText().startsWith(QStringLiteral("Mirelto user guide")));
        QVERIFY(!aboutText(w).contains(QStringLiteral("guide_de.html")));
    }

    void germanReadsTheGermanGuide()
    {
        QCOMPARE(installUiLanguage(QStringLiteral("de")), QStringLiteral("de"));
        Window w = makeWindow();
        // F1 on the Stimulus page opens the German guide at that page's section.
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
        UserGuideWindow* guide = openWithF1(w);
        QVERIFY(guide);
        QCOMPARE(guide->browser()->source().path(), QStringLiteral("/guide/guide_de.html"));
        const QString text = guide->browser()->document()->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Mirelto-Benutzerhandbuch")), qPrintable(text.left(80)));
        QTRY_VERIFY2(topText(guide).contains(QStringLiteral("Die Seite „Reiz“")), qPrintable(topText(guide)));
        // The sections that the laboratory's windows open stand under their German headings.
        const struct {
            const char* anchor;
            const char* heading;
        } sections[] = {{"tuning", "Tuningkurven"},
                        {"recording", "Spikes ableiten"},
                        {"time", "Reize im Zeitverlauf"},
                        {"reverse-correlation", "Rückwärtskorrelation mit weißem Rauschen"}};
        for (const auto& s : sections) {
            guide->showSection(QStringLiteral("top"));
            guide->showSection(QString::fromLatin1(s.anchor));
            QTRY_VERIFY2(topText(guide).contains(QString::fromUtf8(s.heading)), s.anchor);
        }
        // About names the installed German guide (when the build names an installed guide at all).
        const QString about = aboutText(w);
        QVERIFY2(!about.contains(QStringLiteral("/guide.html")), qPrintable(about));
        if (about.contains(QStringLiteral("file://")))
            QVERIFY2(about.contains(QStringLiteral("/mirelto/guide/guide_de.html")), qPrintable(about));
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

QTEST_MAIN(GuideLanguageTest)
#include "tst_guide_language.moc"
