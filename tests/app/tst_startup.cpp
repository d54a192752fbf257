// Start-up, the window's controls, page switching and closing.
#include "app_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <sys/stat.h>

using namespace mirelto;
using namespace mirelto::testing;

// Starts the main window against a private settings folder and drives it as a user would, through
// its tabs, text boxes, menus and closing, then reads the results from the controls, the model,
// the pictures and the outdated flags. Several tests write or replace the settings files before
// makeWindow, since the start is when they are read, and look at them again after the window has
// closed. Errors the window reports are collected in its log, where the tests count them.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so a page number or parameter saved by one closing
    // window cannot decide how the next one starts.
    void init() { config_ = std::make_unique<IsolatedConfig>(); }
    void cleanup() { config_.reset(); }

    void captionAndDetachedHandlersUntilFirstTick()
    {
        Window w = makeWindow(false);
        QCOMPARE(w->windowTitle(), QStringLiteral("Loading... Mirelto"));
        // Before the tick a page change starts nothing.
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
        // The flag would have been lowered had the page change computed the stimulus; the empty
        // SpeedEdit below shows that the parameters have not reached the controls either.
        QVERIFY(w.s().StimulusOutdated);
        QCOMPARE(w.edit("SpeedEdit")->text(), QString());
        // Goes back to the page the layout starts on, so that the receptive field page found after
        // the tick was chosen by the start-up itself.
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("PSTHTabSheet"));
        w->show();
        // The tick arrives through the event loop, so this macro keeps processing events until the
        // condition holds or its time runs out.
        QTRY_VERIFY(w->startupDone());
        QCOMPARE(w->windowTitle(), QStringLiteral("Mirelto"));
        QCOMPARE(w.child<QTabWidget>("NeuronPageControl")->currentWidget(), w.child<QWidget>("ReceptiveFieldTabSheet"));
        QCOMPARE(w.edit("RadiusOfReceptiveFieldEdit")->text(), QStringLiteral("106"));
        QCOMPARE(w.track("RadiusOfReceptiveFieldTrackBar")->maximum(), 106);
        QCOMPARE(w.track("RadiusOfReceptiveFieldTrackBar")->value(), 106);
        QVERIFY(!w.s().ReceptiveFieldOutdated && !w.s().StimulusOutdated && !w.s().PSTHOutdated);
        QCOMPARE(w.child<PictureView>("OutputImage")->picture(), w.pics().ReceptiveFieldImage);
        QCOMPARE(w.pics().ReceptiveFieldImage.pixelColor(250, 250), QColor(0, 255, 0));
        QVERIFY(w.log->errors.isEmpty());

        // A second tick (the window shown again) changes nothing.
        w.s().StimulusOutdated = true;
        // The flag raised by hand is the marker: if the start-up work ran again, the stimulus
        // would be recomputed and the flag lowered.
        w->Timer1Timer();
        QVERIFY(w.s().StimulusOutdated);
    }

    void controlsCarryTheirNamesRangesAndMenus()
    {
        Window w = makeWindow();
        // Places and captions are checked by the layout test.
        QCOMPARE(w.child<PictureView>("OutputImage")->accessibleName(), QStringLiteral("Output picture"));
        QCOMPARE(w.track("RadiusOfStimulusTrackBar")->maximum(), 600);
        QCOMPARE(w.track("StimulusXOffsetTrackBar")->minimum(), -250);
        QCOMPARE(w.track("TimeScaleTrackBar")->minimum(), 1);
        QCOMPARE(w.track("ExponentialDecayTrackBar")->tickInterval(), 50);
        // Every text box and track bar is reachable by its label's caption.
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
            // A spin box holds a line edit of its own, which findChildren also returns. It is an
            // inner part of the box and is not expected to carry a name.
            if (e->parent() && e->parent()->inherits("QAbstractSpinBox"))
                continue;
            QVERIFY2(!e->accessibleName().isEmpty(), qPrintable(e->objectName()));
        }
        for (TrackBar* t : w->findChildren<TrackBar*>())
            QVERIFY2(!t->accessibleName().isEmpty(), qPrintable(t->objectName()));
        QCOMPARE(w.edit("SpeedEdit")->accessibleName(), QStringLiteral("Parameter #1"));
        QCOMPARE(w.child<QLabel>("DistanceToSomaEdit_Label")->buddy(), w.edit("DistanceToSomaEdit"));
        // Menus
        QStringList items;
        // Goes down one level only, so the entries inside a submenu are not listed. Each action of
        // the menu bar must have a menu, as its pointer is used unchecked.
        for (QAction* a : w->menuBar()->actions())
            for (QAction* sub : a->menu()->actions())
                items << sub->objectName();
        // The order counts as well as the names: a new menu item must be added here at its place.
        // The empty strings are entries without an object name.
        QCOMPARE(items, QStringList({"menuNewNeuron", "menuLoadNeuronParameters", "menuSaveNeuronParameters",
                                     "MenuSaveMysteryCell", "MenuRevealMysteryCell",
                                     "MenuSaveNeuronReceptiveFieldImage", "MenuSaveStimulusImage", "MenuSavePSTHimage",
                                     "MenuSavePSTHdata", "MenuSaveExperimentImage", "MenuSaveExperimentData", "MenuNewSession",
                                     "MenuOpenSession", "MenuSaveSession", "menuExit",
                                     "MenuUndo", "MenuRedo", "", "MenuCopyNeuronFieldImage", "MenuCopyStimulusImage",
                                     "MenuCopyPSTHImage", "MenuCopyPSTHData", "MenuCopyExperimentImage",
                                     "MenuCopyExperimentData", "MenuLiveResponse", "MenuColourBlindSafe", "MenuProjectorMode", "MenuLanguage", "", "MenuViewReceptiveField",
                                     "MenuViewStimulus", "MenuViewExperiment", "MenuViewPSTH", "MenuViewAbout", "",
                                     "MenuFullScreen", "MenuVariableRadiusExperiment", "MenuRecordSpikes", "MenuTuningCurves",
                                     "MenuMapReceptiveField", "MenuGratingsAndFlicker", "MenuReverseCorrelation", "MenuKeepPSTH",
                                     "MenuShowComparison", "MenuClearKept", "MenuUndoClearKept", "MenuLabReport",
                                     "MenuUserGuide", "MenuAbout"}));
        // The grids' title cells
        QCOMPARE(w.child<StringGrid>("PSTHStringGrid")->cell(0, 0), QStringLiteral("Time"));
        QCOMPARE(w.child<StringGrid>("PSTHStringGrid")->cell(1, 0), QStringLiteral("Spike frequency"));
        QCOMPARE(w.child<StringGrid>("CircularStimulusOfVariableRadiusExperimentStringGrid")->cell(0, 0), QStringLiteral("Radius of stimulus"));
    }

    void aboutText()
    {
        Window w = makeWindow();
        const QStringList lines = w.child<QPlainTextEdit>("AboutMemo")->toPlainText().split(QChar('\n'));
        // The lines are checked by position, so a line added to or taken from the text shifts the
        // indexes below: 11 is the guide's address and 16, the last, the settings path.
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines.at(0), QStringLiteral("Mirelto v. 2.6"));
        QCOMPARE(lines.at(13), QStringLiteral("Last updated: 2021-06-27"));
        QCOMPARE(lines.at(16), config_->iniPath());
        // The installed guide, which a browser opens without the program.
        QVERIFY(lines.at(11).startsWith(QStringLiteral("file:///")));
        QVERIFY(lines.at(11).endsWith(QStringLiteral("/mirelto/guide/guide.html")));
    }

    void pageSwitchingRecomputesOnlyWhatIsOutdated()
    {
        Window w = makeWindow();
        // A receptive field change marks the stimulus and the PSTH out of date.
        w.edit("SpeedEdit")->setText(QStringLiteral("12"));
        w->CreateNeuronButtonClick();
        // Both flags are up together, yet each is lowered only when its own page is opened below.
        // That is what shows the work is put off until it is needed.
        QVERIFY(w.s().StimulusOutdated && w.s().PSTHOutdated);
        // QImage shares its pixels until one copy is written to, so this copy keeps the old
        // picture when the window draws the new one.
        const QImage before = w.pics().StimulusImage;
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
        QCOMPARE(w.s().ActivePageNumber, 2);
        QVERIFY(!w.s().StimulusOutdated);
        QVERIFY(w.pics().StimulusImage != before);
        QCOMPARE(w.child<PictureView>("OutputImage")->picture(), w.pics().StimulusImage);
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("PSTHTabSheet"));
        QCOMPARE(w.s().ActivePageNumber, 3);
        QVERIFY(!w.s().PSTHOutdated);
        QCOMPARE(w.child<PictureView>("OutputImage")->picture(), w.pics().PSTHImage);
        // Cells are addressed column first, and row 0 holds the titles, so this is the first
        // frequency value. It shows that opening the page fills the grid as well as the picture.
        QVERIFY(!w.child<StringGrid>("PSTHStringGrid")->cell(1, 1).isEmpty());
        // The experiment page shows its picture; About keeps the page number and picture.
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("CircularStimulusOfVariableRadiusExperimentTabSheet"));
        QCOMPARE(w.s().ActivePageNumber, 4);
        QCOMPARE(w.child<PictureView>("OutputImage")->picture(), w.pics().ExperimentImage);
        w->MenuAboutClick();
        QCOMPARE(w.child<QTabWidget>("NeuronPageControl")->currentWidget(), w.child<QWidget>("AboutTabSheet"));
        QCOMPARE(w.s().ActivePageNumber, 4);
        QCOMPARE(w.child<PictureView>("OutputImage")->picture(), w.pics().ExperimentImage);
    }

    void storedPageIsChosenAtStartup_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expectedTab");
        QTest::newRow("stimulus") << "2" << "StimulusTabSheet";
        // This page is already the current one, so choosing it gives no tab change; the start-up
        // has to be right without that signal.
        QTest::newRow("PSTH: the layout's page, no change") << "3" << "PSTHTabSheet";
        QTest::newRow("experiment") << "4" << "CircularStimulusOfVariableRadiusExperimentTabSheet";
        // The two checks part here: the tab stays on the PSTH page, while ActivePageNumber still
        // holds the 7 that was read.
        QTest::newRow("out of range keeps the layout's page") << "7" << "PSTHTabSheet";
    }
    void storedPageIsChosenAtStartup()
    {
        QFETCH(QString, page);
        QFETCH(QString, expectedTab);
        // The file must be in place before makeWindow, and its folder may not exist yet in a fresh
        // configuration.
        QDir().mkpath(QFileInfo(config_->iniPath()).path());
        QFile f(config_->iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[MireltoDemo]\nActivePage=%1\n").arg(page).toUtf8());
        f.close();
        Window w = makeWindow();
        QCOMPARE(w.child<QTabWidget>("NeuronPageControl")->currentWidget()->objectName(), expectedTab);
        QCOMPARE(w.s().ActivePageNumber, page.toInt());
        if (page == QLatin1String("7")) {
            // No page picture was copied: the picture is the blank one shown at creation
            // and the outdated flags are what the chain left.
            QVERIFY(w.child<PictureView>("OutputImage")->picture() != w.pics().PSTHImage);
        }
    }

    void closingWritesTheSettingsAndAboutKeepsThePage()
    {
        {
            // The inner scope destroys this window before the file is read and before the second
            // window starts from it.
            Window w = makeWindow();
            w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
            // About is the visible tab at exit, but it leaves ActivePageNumber at 2, and so 2 is
            // written and the stimulus page comes back.
            w->MenuAboutClick();
            w->menuExitClick();
            QVERIFY(!w->isVisible());
        }
        QFile f(config_->iniPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY2(text.startsWith(QStringLiteral("[MireltoDemo]\nActivePage=2\n")), qPrintable(text));
        Window again = makeWindow();
        QCOMPARE(again.child<QTabWidget>("NeuronPageControl")->currentWidget(), again.child<QWidget>("StimulusTabSheet"));
    }

    void unwritableSettingsAreReportedOnClose()
    {
        Window w = makeWindow();
        // Replace the folder's file by a folder: the settings cannot be written there.
        QFile::remove(config_->iniPath());
        // A folder cannot be opened for writing by any user, whereas a file made read-only would
        // still be writable for root.
        QVERIFY(QDir().mkpath(config_->iniPath()));
        w->close();
        QCOMPARE(w.log->errors.size(), 1);
        QVERIFY(w.log->errors.constFirst().contains(QStringLiteral("neuron.ini")));
    }

    // Something else where a settings file should be: the window starts (a FIFO is never
    // waited on), says so once, and leaves it as it was at closing.
    void foreignSettingsFilesAreNamedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        // Two names and three kinds give six rows, named like "neuron.ini as a fifo".
        for (const char* name : {"neuron.ini", "mirelto.ini"})
            for (const char* kind : {"fifo", "png", "folder"})
                QTest::addRow("%s as a %s", name, kind) << QString::fromLatin1(name) << QString::fromLatin1(kind);
    }
    void foreignSettingsFilesAreNamedAndLeftAlone()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        const QString folder = config_->dir.path() + QStringLiteral("/Pelmorin/Mirelto/");
        const QString path = folder + name;
        QVERIFY(QDir().mkpath(folder));
        // The length has to be given: the data holds zero bytes, and without it the array would
        // end at the first one, after 8 bytes instead of 16.
        const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        // Opening a FIFO for reading normally waits until something opens it for writing. Nothing
        // does so here, so a plain open at start-up would hang the test.
        if (kind == QStringLiteral("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(writeAll(path, png));
        {
            Window w = makeWindow(); // fails the run if the window never starts
            QCOMPARE(w.log->errors.size(), 1);
            QVERIFY2(w.log->errors.constFirst().contains(path), qPrintable(w.log->errors.constFirst()));
            // Changes a parameter, so the window closes with a value other than the one it started
            // with, and leaving the file alone is put to the test.
            w.track("SpeedTrackBar")->setValue(4);
            w->close();
            QCOMPARE(w.log->errors.size(), 1); // no second word at closing
        }
        const QFileInfo after(path);
        QCOMPARE(after.isDir(), kind == QStringLiteral("folder"));
        if (kind == QStringLiteral("png"))
            QCOMPARE(readAll(path), png);
        // Together with the isDir check above, this says that the path still exists but is neither
        // a folder nor a regular file, so it was not replaced by a saved settings file.
        if (kind == QStringLiteral("fifo"))
            QVERIFY(!after.isFile() && after.exists());
    }

    void zeroSpeedIsAnErrorThatChangesNothing()
    {
        Window w = makeWindow();
        // The picture and the radius are kept from before the entry, because a refused speed must
        // not leave a half-applied neuron: picture, model and track bar range all have to stay as
        // they were.
        const QImage field = w.pics().ReceptiveFieldImage;
        const double radius = w.m().P.RadiusOfReceptiveField;
        w.edit("SpeedEdit")->setText(QStringLiteral("0"));
        // Return is what submits the text; setText alone only fills the box.
        QTest::keyClick(w.edit("SpeedEdit"), Qt::Key_Return);
        QCOMPARE(w.log->errors.size(), 1);
        QVERIFY(w.log->errors.constFirst().contains(QStringLiteral("0")));
        QCOMPARE(w.pics().ReceptiveFieldImage, field);
        QCOMPARE(w.m().P.RadiusOfReceptiveField, radius);
        QCOMPARE(w.track("RadiusOfReceptiveFieldTrackBar")->maximum(), 106);
        QVERIFY(w->isVisible());
    }

private:
    std::unique_ptr<IsolatedConfig> config_;
};

// Supplies main with the application object. The moc file is included below because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
