// The user guide window: opened from the Help menu and by F1, its links, the find box and
// the PDF export.
#include "app_fixture.h"
#include <QPushButton>
#include <QTabWidget>
#include <QAbstractTextDocumentLayout>

#include "app/guide/user_guide_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace mirelto;
using namespace mirelto::testing;

// Drives a real main window and its guide with key presses, clicks and direct calls, and checks
// the state the guide exposes. Each test builds its own main window and gets the guide through
// openWithF1, which finds it among the children of that window. The checks then read the text
// browser, the list of matches, the index of the current match and the scroll position. File
// dialogs are answered from the queue in w.log->answers, so an answer has to be pushed before the
// save that uses it, and error boxes are collected in w.log->errors. The isolation made in init
// supplies the folder for the saved files and has to outlive the windows.
class UserGuideTest : public QObject {
    Q_OBJECT

    // Opens the guide as a user does, with F1 in the main window.
    static UserGuideWindow* openWithF1(Window& w)
    {
        // Qt matches a window's shortcut only while that window is active, so F1 sent earlier
        // could be lost.
        w->activateWindow();
        // A missed activation only warns. QVERIFY cannot be used here, because it returns without
        // a value and this helper returns a pointer.
        if (!QTest::qWaitForWindowActive(w.form.get()))
            qWarning("the main window did not become active");
        QTest::keyClick(w.form.get(), Qt::Key_F1);
        // Null when F1 opened nothing; the wait is then skipped and the null goes back to the
        // caller.
        auto* guide = w->findChild<UserGuideWindow*>();
        if (guide && !QTest::qWaitForWindowExposed(guide))
            qWarning("the guide window was not shown");
        return guide;
    }

    // Gives the words as they stand in the document, in the order of matches(), so a test can see
    // the letter case that was really found.
    static QStringList matchTexts(const UserGuideWindow& guide)
    {
        QStringList texts;
        for (const QTextCursor& c : guide.matches())
            texts << c.selectedText();
        return texts;
    }

private slots:
    // Qt Test calls init before and cleanup after each test function, also when a failed check has
    // returned early, so no test inherits the settings of another.
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void opensFromTheHelpMenuAndWithF1()
    {
        Window w = makeWindow();
        const QList<QAction*> help = w.child<QMenu>("MenuHelp")->actions();
        QVERIFY(help.size() >= 2);
        QCOMPARE(help.at(0)->text(), QStringLiteral("User guide"));
        QCOMPARE(help.at(0)->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(help.at(1)->text(), QStringLiteral("About"));
        // The guide is created on first use and not together with the main window; this also makes
        // the count of one at the end meaningful.
        QVERIFY(!w->findChild<UserGuideWindow*>());

        UserGuideWindow* guide = openWithF1(w);
        QVERIFY(guide);
        QVERIFY(guide->isVisible());
        // The guide is a child of the main form, which findChild relies on, and still a top-level
        // window of its own.
        QVERIFY(guide->isWindow());
        QCOMPARE(guide->windowTitle(), QStringLiteral("User guide - Mirelto"));
        QCOMPARE(guide->windowModality(), Qt::NonModal);
        QVERIFY(guide->minimumWidth() < guide->maximumWidth()); // resizable
        // The main window stays usable beside it.
        QVERIFY(w->isEnabled());

        // The pointer is used again after close(), so closing must hide the guide and not delete
        // it. Triggering the menu entry then has to show the same object, and the final count
        // rules out a second one.
        guide->close();
        help.at(0)->trigger();
        QVERIFY(guide->isVisible());
        QCOMPARE(w->findChildren<UserGuideWindow*>().size(), 1);
    }

    // Works in three stages: the expected headings in the plain text, then each link address
    // looked up among the anchor names, then a walk by keyboard from the contents to the last
    // section.
    void showsTheCompiledInGuideWithWorkingLinks()
    {
        Window w = makeWindow();
        UserGuideWindow* guide = openWithF1(w);
        QVERIFY(guide);
        QTextBrowser* browser = guide->browser();
        QTextDocument* doc = browser->document();
        const QString text = doc->toPlainText();
        for (const char* heading : {"What Mirelto models", "The Receptive field page", "The Stimulus page",
                                    "The experiment page", "The PSTH page", "The colour legend",
                                    "How the receptive field is computed", "The stimulus in detail", "Reading the PSTH",
                                    "The variable-radius experiment", "Files", "Using the keyboard", "Exercises"})
            QVERIFY2(text.contains(QString::fromLatin1(heading)), heading);
        // The root sign and the raised twos also show that characters outside ASCII survive the
        // way into the document.
        QVERIFY(text.contains(QStringLiteral("L = √(r² + D²)")));
        // The values the exercise test reads show as plain words, spaces kept around them.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("to a peak of [0-9.]+ at radius [0-9]+\\. Then it"))),
                 qPrintable(text.mid(text.indexOf(QStringLiteral("Exercise 1")), 400)));

        // Every link of the guide leads to an anchor of the guide.
        QStringList targets;
        // A block is a paragraph and a fragment is a run of characters with one format, so the
        // address of a link is found in the character format of its fragment.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QString href = it.fragment().charFormat().anchorHref();
                if (!href.isEmpty())
                    targets << href;
            }
        // A lower bound, since the loop over the targets would pass without checking anything if
        // no link had been found.
        QVERIFY(targets.size() >= 14);
        // The anchors are gathered in full before the comparison, because a link in the contents
        // points to a place further down the document.
        QStringList anchors;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                anchors << it.fragment().charFormat().anchorNames();
        for (const QString& target : targets) {
            // A target without the leading # would lead out of the guide. The # is not part of the
            // anchor's name, so "#tuning" is looked up as "tuning".
            QVERIFY2(target.startsWith(QChar('#')), qPrintable(target));
            QVERIFY2(anchors.contains(target.mid(1)), qPrintable(target));
        }

        // Following a link from the contents, by keyboard, moves the view to its section.
        guide->showSection(QStringLiteral("top"));
        QScrollBar* bar = browser->verticalScrollBar();
        // Starting from the very top ensures that the later scroll position comes from following
        // the link.
        QCOMPARE(bar->value(), 0);
        browser->setFocus();
        // Tab moves to the next link and QTextBrowser selects its text, so the selection tells
        // which link has the focus.
        QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("What Mirelto models"));
        // The limit of 30 ends the loop if the link is never reached; the comparison after it then
        // fails with the text that was selected instead.
        for (int i = 0; i < 30 && browser->textCursor().selectedText() != QStringLiteral("Exercises"); ++i)
            QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("Exercises"));
        QTest::keyClick(browser, Qt::Key_Return);
        // The check is repeated while events are processed, as scrolling may not be finished when
        // keyClick returns. The section lies in the lower half of the guide, hence the comparison
        // with half the maximum.
        QTRY_VERIFY(bar->value() > bar->maximum() / 2);
        // The position is in viewport coordinates, so a point just inside the upper left corner
        // gives the topmost visible block.
        const QTextBlock top = browser->cursorForPosition(QPoint(4, 4)).block();
        QVERIFY2(top.text().contains(QStringLiteral("Exercises")), qPrintable(top.text()));
    }

    // One guide stays open throughout, and each window's F1 or help button has to move that same
    // guide to its own section.
    void f1OpensTheSectionOfTheWindowItIsPressedIn()
    {
        Window w = makeWindow();
        // The block where an anchor starts is at the top of the view.
        auto shows = [](UserGuideWindow* guide, const QString& anchor) {
            QTextBrowser* browser = guide->browser();
            for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().anchorNames().contains(anchor)) {
                        // The block's top is in document coordinates, as is the scroll bar's
                        // value, so the two compare directly: a block at 1200 with the bar at 1180
                        // is 20 away and counts as shown.
                        const int top = int(browser->document()->documentLayout()->blockBoundingRect(b).top());
                        // A section near the end cannot reach the top of the view because the bar
                        // stops at its maximum, so that position is accepted as well.
                        return std::abs(top - browser->verticalScrollBar()->value()) < 40
                               || browser->verticalScrollBar()->value() == browser->verticalScrollBar()->maximum();
                    }
            // An anchor that does not exist counts as not shown, so a wrong section name in the
            // table fails the test.
            return false;
        };
        // The page is chosen before F1 is pressed, since the section that opens depends on the
        // current page.
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
        UserGuideWindow* guide = openWithF1(w);
        QVERIFY(shows(guide, QStringLiteral("page-stimulus")));
        const struct {
            const char* item;
            const char* window;
            const char* section;
        } windows[] = {{"MenuTuningCurves", "TuningWindow", "tuning"},
                       {"MenuMapReceptiveField", "FieldMapWindow", "field-map"},
                       {"MenuRecordSpikes", "RecordingWindow", "recording"},
                       {"MenuShowComparison", "ComparisonWindow", "compare"},
                       {"MenuGratingsAndFlicker", "TimeStimulusWindow", "time"},
                       {"MenuReverseCorrelation", "ReverseCorrelationWindow", "reverse-correlation"}};
        for (const auto& c : windows) {
            trigger(w, c.item);
            auto* lab = w->findChild<QWidget*>(QString::fromLatin1(c.window));
            QVERIFY(lab);
            // Both F1 and the button lead to the same section. Without going back to the top
            // before each, the second check would pass on the position left by the first.
            guide->showSection(QStringLiteral("top"));
            QTest::keyClick(lab, Qt::Key_F1);
            QVERIFY2(shows(guide, QString::fromLatin1(c.section)), c.window);
            // Its Help button does the same.
            guide->showSection(QStringLiteral("top"));
            auto* help = lab->findChild<QPushButton*>(QStringLiteral("HelpButton"));
            // The button goes by either of two object names, so the second is tried when the first
            // finds nothing.
            if (!help)
                help = lab->findChild<QPushButton*>(QStringLiteral("Help"));
            QVERIFY2(help, c.window);
            help->click();
            QVERIFY2(shows(guide, QString::fromLatin1(c.section)), c.window);
        }
    }

    void findHighlightsEveryMatchAndStepsThroughThem()
    {
        Window w = makeWindow();
        UserGuideWindow* guide = openWithF1(w);
        QVERIFY(guide);
        // A widget reports hasFocus() only in the active window, so the focus check below depends
        // on this wait.
        QVERIFY(QTest::qWaitForWindowActive(guide));
        QLineEdit* find = guide->findBox();
        QCOMPARE(find->accessibleName(), QStringLiteral("Find"));
        for (auto* b : guide->findChildren<QPushButton*>())
            QCOMPARE(b->accessibleName(), b->text());

        // The focus starts outside the find box, so that Ctrl+F has something to move.
        guide->browser()->setFocus();
        QTest::keyClick(guide, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(find->hasFocus());
        // Typed in capitals, while the matches are compared in lower case: the search must ignore
        // case.
        QTest::keyClicks(find, QStringLiteral("SPONTANEOUS"));
        const int count = int(guide->matches().size());
        // The number is read from the guide, so its text may grow. The steps below use indexes up
        // to 2, so at least three matches are needed.
        QVERIFY(count >= 5);
        for (const QString& t : matchTexts(*guide))
            QCOMPARE(t.toLower(), QStringLiteral("spontaneous"));
        // One mark for each match; the colour checks further down rely on marks and matches having
        // the same order.
        QCOMPARE(guide->browser()->extraSelections().size(), count);
        QCOMPARE(guide->currentMatch(), 0);
        QCOMPARE(guide->browser()->textCursor().selectionStart(), guide->matches().at(0).selectionStart());
        // The label counts from one and currentMatch() from zero, so index 0 reads "1 of" the
        // count.
        QCOMPARE(guide->findChild<QLabel*>(QStringLiteral("GuideMatchLabel"))->text(),
                 QStringLiteral("1 of %1").arg(count));

        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(guide->currentMatch(), 1);
        QCOMPARE(guide->browser()->textCursor().selectionStart(), guide->matches().at(1).selectionStart());
        // Sent to the window and not to the find box, so F3 has to work as a shortcut of the whole
        // guide.
        QTest::keyClick(guide, Qt::Key_F3);
        QCOMPARE(guide->currentMatch(), 2);
        QTest::keyClick(find, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(guide->currentMatch(), 1);
        QTest::mouseClick(guide->findChild<QPushButton*>(QStringLiteral("GuideFindPreviousButton")), Qt::LeftButton);
        QCOMPARE(guide->currentMatch(), 0);
        // Stepping wraps round at both ends.
        guide->findPrevious();
        // From index 0 a step back lands on the last one, with 5 matches index 4, and the next
        // step forward returns to 0.
        QCOMPARE(guide->currentMatch(), count - 1);
        QTest::mouseClick(guide->findChild<QPushButton*>(QStringLiteral("GuideFindNextButton")), Qt::LeftButton);
        QCOMPARE(guide->currentMatch(), 0);

        // Only the current match is marked differently.
        const auto marks = guide->browser()->extraSelections();
        // The wrap above left match 0 current, so marks 1 and 2 are both ordinary ones and must
        // look alike.
        QVERIFY(marks.at(0).format.background() != marks.at(1).format.background());
        QCOMPARE(marks.at(1).format.background(), marks.at(2).format.background());

        find->setText(QStringLiteral("qzxjv"));
        QVERIFY(guide->matches().isEmpty());
        // With no match there is no current one, which is shown as -1 and not as 0.
        QCOMPARE(guide->currentMatch(), -1);
        QVERIFY(guide->browser()->extraSelections().isEmpty());
        QCOMPARE(guide->findChild<QLabel*>(QStringLiteral("GuideMatchLabel"))->text(), QStringLiteral("No matches"));
        QVERIFY(!guide->findChild<QPushButton*>(QStringLiteral("GuideFindNextButton"))->isEnabled());
        guide->findNext(); // nothing to step to: no change, no crash
        QCOMPARE(guide->currentMatch(), -1);

        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(find->text().isEmpty());
        QVERIFY(guide->browser()->extraSelections().isEmpty());
    }

    void savesTheGuideAsPdf()
    {
        Window w = makeWindow();
        UserGuideWindow* guide = openWithF1(w);
        QVERIFY(guide);
        // The name has no extension, so the save has to add .pdf itself.
        const QString base = isolation_->config.dir.path() + QStringLiteral("/guide");
        w.log->answers.push_back(DialogService::FileChoice{base, 1});
        QTest::mouseClick(guide->findChild<QPushButton*>(QStringLiteral("GuideSavePdfButton")), Qt::LeftButton);
        QCOMPARE(w.log->filters.constLast(), QStringLiteral("PDF file (*.pdf)|*.pdf|"));
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));

        QFile file(base + QStringLiteral(".pdf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-1."));
        // The end marker shows that the file was written to its end; trimmed() allows for a line
        // break after it.
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        // The line break in the pattern keeps "/Type /Pages", the node of the page tree, from
        // being counted as a page.
        const qsizetype pages = pdf.count(QByteArrayLiteral("/Type /Page\n"));
        QVERIFY2(pages >= 5, QByteArray::number(pages).constData());
        // No temporary file is left beside it.
        QCOMPARE(QDir(isolation_->config.dir.path()).entryList({QStringLiteral("guide*")}, QDir::Files),
                 QStringList{QStringLiteral("guide.pdf")});

        // A chosen name with an extension is kept as it is.
        w.log->answers.push_back(DialogService::FileChoice{base + QStringLiteral("-copy.PDF"), 1});
        // Called directly this time to see its result. The extension is in capitals, and no second
        // .pdf may be added to it.
        QVERIFY(guide->saveAsPdf());
        QVERIFY(QFile::exists(base + QStringLiteral("-copy.PDF")));
    }

    void aFailedOrCancelledPdfSaveWritesNothing()
    {
        Window w = makeWindow();
        UserGuideWindow* guide = openWithF1(w);
        QVERIFY(guide);

        // No answer is queued, which counts as a cancelled dialog: the save returns false without
        // an error box.
        QVERIFY(!guide->saveAsPdf()); // cancelled
        QVERIFY(w.log->errors.isEmpty());

        const QString missing = isolation_->config.dir.path() + QStringLiteral("/no such folder/guide.pdf");
        w.log->answers.push_back(DialogService::FileChoice{missing, 1});
        QVERIFY(!guide->saveAsPdf());
        // The errors add up over the whole test, so the next failure has to bring the count to 2.
        QCOMPARE(w.log->errors.size(), 1);
        QVERIFY2(w.log->errors.constFirst().startsWith(QStringLiteral("Cannot write \"%1\": ").arg(missing)),
                 qPrintable(w.log->errors.constFirst()));
        QVERIFY(!QFile::exists(missing));

        // An existing file is not damaged by a write that cannot finish: a folder in its way.
        const QString blocked = isolation_->config.dir.path() + QStringLiteral("/folder.pdf");
        // A folder with the chosen name makes the write fail at its target, although the parent
        // folder is writable.
        QVERIFY(QDir().mkpath(blocked));
        w.log->answers.push_back(DialogService::FileChoice{blocked, 1});
        QVERIFY(!guide->saveAsPdf());
        QCOMPARE(w.log->errors.size(), 2);
        QVERIFY(w.log->errors.constLast().contains(blocked));
        QVERIFY(QFileInfo(blocked).isDir());
    }

private:
    // Held by pointer so that init and cleanup decide its lifetime. The windows are local to the
    // tests and are gone before cleanup runs.
    std::unique_ptr<TestIsolation> isolation_;
};

// Supplies main() with the application object. The moc file is included below because the class
// with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(UserGuideTest)
#include "tst_user_guide.moc"
