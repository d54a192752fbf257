// File and clipboard commands of the window, answered through scripted dialogs.
#include "app_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QRadioButton>
#include <functional>

using namespace mirelto;
using namespace mirelto::testing;

// Replaces the file's content. A failure ends the whole test program through qFatal(), since a
// QVERIFY in a helper would only return from the helper and let the test go on.
static void writeText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Checks what the file and clipboard commands write, read and refuse. A test pushes the answers
// that the file dialog and the replace question are to give, runs the command, then looks at the
// files, the clipboard and the log of errors, messages, offered names and questions. A dialog with
// no answer waiting counts as cancelled. The chosen filter entry, not the typed name, decides the
// extension and the format.
class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void settingsSurviveARestart()
    {
        {
            // The block ends this window before the next one is made. Both use the same isolation,
            // so the second window finds the settings the first wrote on closing.
            Window w = makeWindow();
            w.track("SpeedTrackBar")->setValue(1); // equal to the old compare value
            w.track("TimeScaleTrackBar")->setValue(500);
            w.child<QRadioButton>("GratingStimulusRadioButton")->setChecked(true);
            w->close();
        }
        Window again = makeWindow();
        QCOMPARE(again.m().P.Speed, 1.0);
        QCOMPARE(again.m().P.TimeScale, 0.5);
        QCOMPARE(again.m().P.StimulusType, 2);
        QVERIFY(again.child<QRadioButton>("GratingStimulusRadioButton")->isChecked());
    }

    void parameterFileRoundTrip()
    {
        const QString base = isolation_->config.dir.path() + QStringLiteral("/cell");
        {
            Window w = makeWindow();
            w.child<QRadioButton>("GratingStimulusRadioButton")->setChecked(true);
            w.track("RotationOfStimulusTrackBar")->setValue(30);
            w.track("StimulusXOffsetTrackBar")->setValue(-40);
            w.track("DistanceToSomaTrackBar")->setValue(20);
            w.child<QCheckBox>("InvertedStimulusCheckBox")->setChecked(true);
            // The dialog answers with .dat, but entry 1 is the text format, so the name is put
            // right to cell.txt and no cell.dat may appear.
            w.log->answers.push_back(DialogService::FileChoice{base + QStringLiteral(".dat"), 1});
            w->menuSaveNeuronParametersClick();
            QCOMPARE(w.log->filters.constLast(), QStringLiteral("TXT file (*.txt)|*.txt|"));
            QVERIFY(QFile::exists(base + QStringLiteral(".txt")));
            QVERIFY(!QFile::exists(base + QStringLiteral(".dat")));
        }
        Window w = makeWindow();
        QStringList captions;
        // Connected only now, so titles set while the window was built are not in the list. The
        // load must change the title twice, to the loading text and back.
        connect(w.form.get(), &QWidget::windowTitleChanged, this, [&](const QString& t) { captions << t; });
        w.log->answers.push_back(DialogService::FileChoice{base + QStringLiteral(".txt"), 1});
        w->menuLoadNeuronParametersClick();
        QVERIFY(w.log->errors.isEmpty());
        QCOMPARE(captions, QStringList({"Loading... Mirelto", "Mirelto"}));
        QCOMPARE(w.m().P.StimulusType, 2);
        QCOMPARE(w.m().P.StimulusRotationAngle, 30.0);
        QCOMPARE(w.m().P.StimulusXOffset, -40.0);
        QCOMPARE(w.m().P.DistanceToSoma, 20.0);
        QCOMPARE(w.m().P.InvertedStimulus, 1);
        QVERIFY(w.child<QRadioButton>("GratingStimulusRadioButton")->isChecked());
        QCOMPARE(w.child<QTabWidget>("NeuronPageControl")->currentWidget(), w.child<QWidget>("ReceptiveFieldTabSheet"));
    }

    void unreadableOrUnconvertibleChangesNothing()
    {
        Window w = makeWindow();
        // A text that does not convert stops the save before anything is written.
        const QString target = isolation_->config.dir.path() + QStringLiteral("/keep.txt");
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Other]\nkey=1\n");
        f.close();
        // abc does not convert to a number, and the save has to find that out before it touches
        // the target, whose content must come through byte for byte.
        w.edit("PeriodEdit")->setText(QStringLiteral("abc"));
        w.log->answers.push_back(DialogService::FileChoice{target, 1});
        w.child<QAction>("menuSaveNeuronParameters")->trigger();
        QCOMPARE(w.log->errors.size(), 1);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[Other]\nkey=1\n"));
        f.close();
        // A folder cannot be read as a parameter file: an error, and no parameter changes.
        const ModelParameters before = w.m().P;
        w.log->answers.push_back(DialogService::FileChoice{isolation_->config.dir.path(), 1});
        w.child<QAction>("menuLoadNeuronParameters")->trigger();
        QCOMPARE(w.log->errors.size(), 2);
        QCOMPARE(w.m().P.Speed, before.Speed);
        // A failed load must not leave the loading title behind.
        QCOMPARE(w->windowTitle(), QStringLiteral("Mirelto"));
    }

    void picturesAreSavedAsLastDrawn_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("png") << 1 << ".png";
        QTest::newRow("jpeg") << 2 << ".jpg";
        QTest::newRow("bmp") << 3 << ".bmp";
    }
    void picturesAreSavedAsLastDrawn()
    {
        QFETCH(int, filter);
        QFETCH(QString, suffix);
        Window w = makeWindow();
        const QImage drawn = w.pics().StimulusImage;
        // Out of date but not redrawn: the saved picture is the last drawn one.
        w.track("RadiusOfStimulusTrackBar")->setValue(80);
        // The flag is set by hand, so a save that redraws whatever is out of date would write the
        // stimulus of radius 80 and differ from the copy taken above.
        w.s().StimulusOutdated = true;
        // The last dot starts the extension, so my.picture is saved as my.png and not as
        // my.picture.png.
        const QString base = isolation_->config.dir.path() + QStringLiteral("/my.picture");
        w.log->answers.push_back(DialogService::FileChoice{base, filter});
        w->MenuSaveStimulusImageClick();
        QVERIFY(w.log->errors.isEmpty());
        const QString written = isolation_->config.dir.path() + QStringLiteral("/my") + suffix;
        QImage read(written);
        QCOMPARE(read.size(), QSize(500, 500));
        // JPEG is lossy, so for entry 2 only the size is compared. For the others both sides are
        // brought to one pixel format, because a file may be read back in a different format from
        // the one it was drawn in.
        if (filter != 2)
            QCOMPARE(read.convertToFormat(QImage::Format_RGB888), drawn.convertToFormat(QImage::Format_RGB888));
        QVERIFY(!QApplication::overrideCursor());
        // The three formats first, in their order; the enlarged PNG entries after them.
        QCOMPARE(w.log->filters.constLast(),
                 QStringLiteral("PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|"
                                "PNG image, twice the size (*.png)|*.png|PNG image, four times the size (*.png)|*.png|"));
    }

    void enlargedPicturesAreWholePixelBlocks_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("factor");
        // Entries 4 and 5 are also PNG and differ only in the factor: the 500 by 500 picture
        // becomes 1000 or 2000 pixels a side.
        QTest::newRow("twice the size") << 4 << 2;
        QTest::newRow("four times the size") << 5 << 4;
    }
    void enlargedPicturesAreWholePixelBlocks()
    {
        QFETCH(int, filter);
        QFETCH(int, factor);
        Window w = makeWindow();
        // The typed .jpg disagrees with the PNG entry chosen, so the file must be big.png and
        // big.jpg must not exist.
        const QString base = isolation_->config.dir.path() + QStringLiteral("/big.jpg");
        const QString written = isolation_->config.dir.path() + QStringLiteral("/big.png");
        // The File menu's items and the features' save share one path.
        const std::function<void()> saves[] = {
            [&] { w->MenuSavePSTHimageClick(); },
            [&] { w->services().savePicture(w.pics().PSTHImage, QStringLiteral("psth.png")); },
        };
        for (const auto& save : saves) {
            // The file of the previous save is removed, or the second path could pass on the first
            // one's result and would also raise the replace question.
            QFile::remove(written);
            w.log->answers.push_back(DialogService::FileChoice{base, filter});
            save();
            QVERIFY(w.log->errors.isEmpty());
            QImageReader reader(written);
            QCOMPARE(reader.format(), QByteArray("png"));
            const QImage read = reader.read().convertToFormat(QImage::Format_RGB32);
            const QImage drawn = w.pics().PSTHImage.convertToFormat(QImage::Format_RGB32);
            QCOMPARE(read.size(), QSize(500, 500) * factor);
            // FastTransformation takes the nearest pixel without blending, so each drawn pixel
            // becomes a block of factor by factor equal pixels. A smoothed enlargement would mix
            // colours at the edges.
            QCOMPARE(read, drawn.scaled(drawn.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            QVERIFY(!QFile::exists(base));
        }
    }

    void cancelAndUnwritableTargets()
    {
        Window w = makeWindow();
        w->MenuSavePSTHimageClick(); // cancelled: nothing happens
        QVERIFY(w.log->errors.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        // The folders above the file do not exist and saving does not create them, so the file
        // cannot be opened.
        const QString folder = isolation_->config.dir.path() + QStringLiteral("/missing/deeper/field");
        w.log->answers.push_back(DialogService::FileChoice{folder, 1});
        w->MenuSaveNeuronReceptiveFieldImageClick();
        QCOMPARE(w.log->errors.size(), 1);
        // The error names the file with its extension already added, field.png and not the field
        // that was typed.
        QVERIFY(w.log->errors.constFirst().contains(QStringLiteral("field.png")));
        QVERIFY(!QApplication::overrideCursor());
        w.log->answers.push_back(DialogService::FileChoice{folder, 1});
        w->MenuSavePSTHdataClick();
        QCOMPARE(w.log->errors.size(), 2);
        QVERIFY(!QApplication::overrideCursor());
    }

    void savingOffersAFittingNameAndAsksBeforeReplacing()
    {
        Window w = makeWindow();
        const QString dir = isolation_->config.dir.path();
        // Nothing saved yet: the command's own name.
        w->MenuSavePSTHdataClick();
        QCOMPARE(w.log->offered.constLast().fileName, QStringLiteral("psth.txt"));
        w.log->answers.push_back(DialogService::FileChoice{dir + QStringLiteral("/psth2"), 1});
        w->MenuSavePSTHdataClick();
        QVERIFY(QFile::exists(dir + QStringLiteral("/psth2.txt")));
        // Another command offers its own name in the same folder, with its filter entry;
        // the same command offers what was chosen last.
        w->MenuSaveNeuronReceptiveFieldImageClick();
        QCOMPARE(w.log->offered.constLast().fileName, dir + QStringLiteral("/field.png"));
        QCOMPARE(w.log->offered.constLast().filterIndex, 1);
        w->MenuSavePSTHdataClick();
        // The typed psth2 is offered again without the extension added for writing, and the
        // cancelled picture dialog in between has not replaced it.
        QCOMPARE(w.log->offered.constLast().fileName, dir + QStringLiteral("/psth2"));
        QVERIFY(w.log->replaceQuestions.isEmpty()); // no file was there

        // The question names the file that would be written, after its extension is put
        // right; "no" leaves the file as it was.
        const QString picture = dir + QStringLiteral("/field.png");
        // These bytes are no picture on purpose: after a no the content is compared with them, and
        // after the final yes the file must be readable as a picture.
        writeText(picture, "keep me");
        struct Save {
            std::function<void()> command;
            QString typed, written;
            int entry;
        };
        // All three names end at files that exist: field.png was just written and psth2.txt was
        // saved above. The last row aims the parameter file at the PSTH data's name, and the
        // question is asked there too.
        const Save saves[] = {
            {[&] { w->MenuSaveNeuronReceptiveFieldImageClick(); }, QStringLiteral("/field.jpg"), QStringLiteral("/field.png"), 1},
            {[&] { w->MenuSavePSTHdataClick(); }, QStringLiteral("/psth2.csv"), QStringLiteral("/psth2.txt"), 1},
            {[&] { w->menuSaveNeuronParametersClick(); }, QStringLiteral("/psth2"), QStringLiteral("/psth2.txt"), 1},
        };
        for (const Save& save : saves) {
            const QString written = dir + save.written;
            const QByteArray before = readAll(written);
            w.log->answers.push_back(DialogService::FileChoice{dir + save.typed, save.entry});
            w.log->replaceAnswers.push_back(false);
            save.command();
            QCOMPARE(w.log->replaceQuestions.constLast(), written);
            QCOMPARE(readAll(written), before);
            QVERIFY(w.log->errors.isEmpty());
            // No file may appear under the typed name either; a row whose two names agree would be
            // exempt, since its file exists.
            QVERIFY(!QFile::exists(dir + save.typed) || save.typed == save.written);
        }
        w.log->answers.push_back(DialogService::FileChoice{dir + QStringLiteral("/field"), 1});
        w.log->replaceAnswers.push_back(true);
        w->MenuSaveNeuronReceptiveFieldImageClick();
        QCOMPARE(w.log->replaceQuestions.constLast(), picture);
        // A picture of the right size can be read only if the yes let the new file replace the old
        // bytes.
        QCOMPARE(QImage(picture).size(), w.pics().ReceptiveFieldImage.size());
    }

    void psthDataAndClipboard()
    {
        Window w = makeWindow();
        const QString base = isolation_->config.dir.path() + QStringLiteral("/data.csv");
        w.log->answers.push_back(DialogService::FileChoice{base, 1});
        w->MenuSavePSTHdataClick();
        QFile f(isolation_->config.dir.path() + QStringLiteral("/data.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // The saved file puts a comma and a space between index and value, the clipboard a tab and
        // a space; both end their lines with CR LF.
        QVERIFY(text.startsWith("0, 30\r\n1, "));
        QCOMPARE(text.count("\r\n"), 1024);
        w->MenuCopyPSTHDataClick();
        const QString clip = QGuiApplication::clipboard()->text();
        QVERIFY(clip.startsWith(QStringLiteral("0\t 30\r\n")));
        w->MenuCopyStimulusImageClick();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888),
                 w.pics().StimulusImage.convertToFormat(QImage::Format_RGB888));
        // After the field is recomputed on its own the series is cleared: neither the data
        // nor the picture is handed on until the PSTH is computed again, and no file
        // dialog opens for it.
        w->CreateNeuronButtonClick();
        const QString lastClip = QGuiApplication::clipboard()->text();
        // Counts the dialogs so far. An unchanged count after the four commands shows that they
        // refuse before asking for a name.
        const qsizetype offered = w.log->offered.size();
        const std::function<void()> exports[] = {
            [&] { w->MenuCopyPSTHDataClick(); }, [&] { w->MenuCopyPSTHImageClick(); },
            [&] { w->MenuSavePSTHdataClick(); }, [&] { w->MenuSavePSTHimageClick(); }};
        for (const auto& command : exports) {
            // Cleared for each command, so the comparison expects exactly one message from that
            // command.
            w.log->messages.clear();
            command();
            QCOMPARE(w.log->messages, QStringList{QStringLiteral(
                "The PSTH has not been computed for the current parameters; compute it on the PSTH page first.")});
        }
        QCOMPARE(w.log->offered.size(), offered);
        QCOMPARE(QGuiApplication::clipboard()->text(), lastClip);
        w->CalculatePeriStimulusTimeHistogramButtonClick();
        w->MenuCopyPSTHDataClick();
        // The same text as the first copy: the parameters had not changed, only the computed
        // series was missing.
        QCOMPARE(QGuiApplication::clipboard()->text(), clip);
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

QTEST_MAIN(FilesTest)
#include "tst_files.moc"
