// The parameter editors, driven through real key, focus and mouse events.
#include "app_fixture.h"
#include "user_input.h"

#include "core/params/parameters.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

} // namespace

// Drives the number editors with key, focus and mouse events and checks that the text, the track
// bar, the model parameter and the logged messages agree. Return applies a text by way of the
// track bar, while leaving the edit checks the range and either keeps the text or restores the
// earlier value. Each test builds its own window, so no case depends on another's input.
class EditorsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and each data row, so every row gets its own
    // isolation object. The windows are locals of the test bodies and are gone before cleanup()
    // drops it.
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    // The three entries build on each other. 20 drives the track bar to 15, the first 12.5 moves
    // it from 15 to 12, and only then does the second 12.5 find the bar in place, so that no move
    // of the bar overwrites the typed fraction.
    void periodReturnForms()
    {
        Window w = makeWindow();
        QLineEdit* e = w.edit("PeriodEdit");
        // Beyond the range: the track bar stops at its end and the value follows it.
        w.s().StimulusOutdated = false;
        typeInto(e, "20");
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(w.track("PeriodTrackBar")->value(), 15);
        QCOMPARE(e->text(), QStringLiteral("15"));
        QCOMPARE(w.m().P.Period, 15.0);
        // The flag was cleared before typing, so finding it set means this Return caused it.
        QVERIFY(w.s().StimulusOutdated); // the field was recomputed
        // 12.5 with the track bar elsewhere takes the track bar's 12 ...
        typeInto(e, "12.5");
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(w.m().P.Period, 12.0);
        QCOMPARE(e->text(), QStringLiteral("12"));
        // ... and keeps its fraction when the track bar already stands at 12.
        typeInto(e, "12.5");
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(w.m().P.Period, 12.5);
        QCOMPARE(e->text(), QStringLiteral("12.5"));
        QVERIFY(w.log->messages.isEmpty());
    }

    void timeScaleBeyondTheEndThenLeaving()
    {
        Window w = makeWindow();
        QLineEdit* e = w.edit("TimeScaleEdit");
        focus(e); // remembers 0.3
        // With the bar already at its end, 1000 for a time scale of 1, the Return below cannot
        // move it. The parameter is held to 1.0 but the text stays 5.
        w.track("TimeScaleTrackBar")->setValue(1000);
        typeInto(e, "5");
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(w.m().P.TimeScale, 1.0);
        QCOMPARE(e->text(), QStringLiteral("5"));
        // Leaving judges the text, not the parameter: 5 is refused although the model holds a
        // valid 1.0. Both go back to the value remembered on focus, not to the 1.0 set since.
        leave(w);
        QCOMPARE(w.log->messages, QStringList{"Please enter value from 0.001 to 1"});
        QCOMPARE(w.m().P.TimeScale, 0.3);
        QCOMPARE(e->text(), QStringLiteral("0.3"));
        QVERIFY(e->hasFocus());
        QCOMPARE(e->selectedText(), QStringLiteral("0.3"));
    }

    void leavingChecksTheRange_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: accepted
        // Both ends of a range count as inside: 0 and 15 pass for the period and 16 does not;
        // 0.001 passes for the time scale and 0.0005 does not. An empty text is refused like a
        // number out of range.
        QTest::newRow("period empty") << "PeriodEdit" << "" << "Please enter value from 0 to 15";
        QTest::newRow("period 16") << "PeriodEdit" << "16" << "Please enter value from 0 to 15";
        QTest::newRow("period 15") << "PeriodEdit" << "15" << "";
        QTest::newRow("period 0") << "PeriodEdit" << "0" << "";
        QTest::newRow("time scale 0.0005") << "TimeScaleEdit" << "0.0005" << "Please enter value from 0.001 to 1";
        QTest::newRow("time scale 0.001") << "TimeScaleEdit" << "0.001" << "";
        QTest::newRow("decay 2") << "ExponentialDecayEdit" << "2" << "Please enter value from 0 to 1";
        QTest::newRow("x offset 300") << "StimulusXOffsetEdit" << "300" << "Please enter value from -250 to 250";
        // The separator gets past the key filter, since a number may contain one, so it is left to
        // the check on leaving to refuse it when it stands alone.
        QTest::newRow("a lone separator is no number") << "SpeedEdit" << "." << "Please enter value from 0 to 26";
        QTest::newRow("begin beyond TurnOff") << "PSTHbeginLabeledEdit" << "196" << "Please enter value from 0 to 195";
    }
    void leavingChecksTheRange()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Window w = makeWindow();
        // A widget on a page that is not current is hidden and cannot take the focus, so the page
        // is switched before typing.
        if (edit.startsWith("PSTH"))
            w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("CircularStimulusOfVariableRadiusExperimentTabSheet"));
        QLineEdit* e = w.edit(qPrintable(edit));
        const QString before = e->text();
        typeInto(e, text);
        QCOMPARE(e->text(), text);
        leave(w);
        if (message.isEmpty()) {
            QVERIFY(w.log->messages.isEmpty());
            QCOMPARE(e->text(), text); // accepted as typed, nothing recomputed
        } else {
            QCOMPARE(w.log->messages, QStringList{message});
            QCOMPARE(e->text(), before);
        }
    }

    void pastedNonNumberIsRefusedOnLeaving()
    {
        Window w = makeWindow();
        QLineEdit* e = w.edit("DistanceToSomaEdit");
        focus(e);
        // setText() sends no key events, so the key filter does not see these letters and the
        // check on leaving has to catch them.
        e->setText(QStringLiteral("eighteen")); // as a paste would leave it
        leave(w);
        QCOMPARE(w.log->messages, QStringList{"Please enter value from 0 to 50"});
        QCOMPARE(e->text(), QStringLiteral("18"));
        QCOMPARE(w.m().P.DistanceToSoma, 18.0);
        w->CreateNeuronButtonClick(); // the field still computes
        QVERIFY(w.log->errors.isEmpty());
    }

    // On Return an unreadable text is logged as an error, where leaving would give the range
    // message. Parameter, bar and picture stay as they were, and the text is left for the user to
    // correct.
    void returnWithNonNumberChangesNothing()
    {
        Window w = makeWindow();
        QLineEdit* e = w.edit("SpeedEdit");
        typeInto(e, ".");
        const QImage field = w.pics().ReceptiveFieldImage;
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(w.log->errors.size(), 1);
        QCOMPARE(w.m().P.Speed, 11.0);
        QCOMPARE(w.track("SpeedTrackBar")->value(), 11);
        QCOMPARE(w.pics().ReceptiveFieldImage, field);
        QCOMPARE(e->text(), QStringLiteral("."));
    }

    void separatorKeys_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Traced for the full stop: 1, the first stop and 5 are taken, the second stop is refused
        // because there is one already, 3 is taken, the comma is not the separator in force, 2 is
        // taken, and the minus is refused as the speed starts at 0. The second row swaps the two
        // characters.
        QTest::newRow("full stop") << QChar('.') << "1.5.3,2-" << "1.532";
        QTest::newRow("comma") << QChar(',') << "1,5,3.2-" << "1,532";
    }
    void separatorKeys()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        numberform::setDecimalSeparatorOverride(separator);
        Window w = makeWindow();
        QLineEdit* e = w.edit("SpeedEdit");
        typeInto(e, typed);
        QCOMPARE(e->text(), expected);
        // The integer boxes take digits only.
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("CircularStimulusOfVariableRadiusExperimentTabSheet"));
        QLineEdit* begin = w.edit("PSTHbeginLabeledEdit");
        typeInto(begin, "1.2,3a");
        QCOMPARE(begin->text(), QStringLiteral("123"));
        // The keypad's decimal key is never a separator; its digits are digits.
        typeInto(e, "");
        QTest::keyClick(e, Qt::Key_7, Qt::KeypadModifier);
        QTest::keyClick(e, Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(e->text(), QStringLiteral("7"));
    }

    void minusOnlyFirstAndOnlyWhereTheRangeIsNegative_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // The x offset runs from -250 to 250, so a minus is taken, but only at the start: --12-
        // keeps the first and loses the other two, and 1-2 becomes 12. Speed starts at 0, so its
        // minus is dropped and the digit still counts.
        QTest::newRow("y offset") << "StimulusYOffsetEdit" << "-50" << "-50";
        QTest::newRow("x offset, second minus") << "StimulusXOffsetEdit" << "--12-" << "-12";
        QTest::newRow("x offset, within") << "StimulusXOffsetEdit" << "1-2" << "12";
        QTest::newRow("speed") << "SpeedEdit" << "-5" << "5";
        QTest::newRow("rotation, no negative angle") << "RotationOfStimulusEdit" << "-30" << "30";
    }
    void minusOnlyFirstAndOnlyWhereTheRangeIsNegative()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Window w = makeWindow();
        w.child<QTabWidget>("NeuronPageControl")->setCurrentIndex(1);
        QLineEdit* e = w.edit(qPrintable(edit));
        typeInto(e, typed);
        QCOMPARE(e->text(), expected);
    }

    void aTypedNegativeOffsetMovesTheSpot()
    {
        Window w = makeWindow();
        w.child<QTabWidget>("NeuronPageControl")->setCurrentIndex(1);
        QLineEdit* e = w.edit("StimulusYOffsetEdit");
        typeInto(e, "-50");
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(w.m().P.StimulusYOffset, -50.0);
        QCOMPARE(w.track("StimulusYOffsetTrackBar")->value(), -50);
        // A minus before one already there, or typed over the selected start of the text.
        e->setCursorPosition(0);
        // The cursor is in front of the existing minus; a second one would make --50, so the key
        // is dropped.
        QTest::keyClick(e, Qt::Key_Minus);
        QCOMPARE(e->text(), QStringLiteral("-50"));
        // The selection covers -5, so the old minus is about to go and a new one is allowed. It
        // takes the place of both characters and leaves -0.
        e->setSelection(0, 2);
        QTest::keyClick(e, Qt::Key_Minus);
        QCOMPARE(e->text(), QStringLiteral("-0"));
        QVERIFY(w.log->messages.isEmpty());
    }

    // The filter takes digits up to 62 characters. At 62 a digit is refused but Backspace works,
    // and at 61 the next digit goes in again.
    void longTextTakesOnlyEditingKeys()
    {
        Window w = makeWindow();
        QLineEdit* e = w.edit("SpeedEdit");
        focus(e);
        e->setText(QString(62, QChar('1')));
        e->end(false);
        QTest::keyClick(e, Qt::Key_2);
        QCOMPARE(e->text().size(), 62);
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text().size(), 61);
        QTest::keyClick(e, Qt::Key_2);
        QCOMPARE(e->text().size(), 62);
    }

    // Tab and the Ctrl shortcuts must get past the filter although plain letters are no part of a
    // number. Undo brings back the 18 that the cut removed.
    void theKeyboardIsNeverTrapped()
    {
        Window w = makeWindow();
        QLineEdit* e = w.edit("DistanceToSomaEdit");
        focus(e);
        QTest::keyClick(e, Qt::Key_Tab);
        QVERIFY(!e->hasFocus());
        focus(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(e->selectedText(), QStringLiteral("18"));
        QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(e->text(), QString());
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("18"));
    }

    void integerReturnMovesTheTrackBarAndDrawsMarkers()
    {
        Window w = makeWindow();
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("CircularStimulusOfVariableRadiusExperimentTabSheet"));
        w.s().PSTHOutdated = true;
        QLineEdit* e = w.edit("PSTHendLabeledEdit");
        typeInto(e, "100");
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(w.m().P.PSTHEnd, 100);
        QCOMPARE(w.track("PSTHendTrackBar")->value(), 100);
        QVERIFY(w.s().PSTHOutdated); // nothing recomputed
        const QImage& out = w.child<PictureView>("OutputImage")->picture();
        // The marker for value v is at x = 35 + v, so the end 100 is black at x 135 and the begin
        // 0 at x 35. Column 300 has no marker and is compared with the stored PSTH picture.
        QCOMPARE(out.pixelColor(35 + 100, 250), QColor(0, 0, 0));
        QCOMPARE(out.pixelColor(35 + 0, 10), QColor(0, 0, 0)); // begin marker
        QCOMPARE(out.pixelColor(300, 10), w.pics().PSTHImage.pixelColor(300, 10));
    }

    void dragPreviewsAndReleaseComputes()
    {
        Window w = makeWindow();
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
        TrackBar* size = w.track("RadiusOfStimulusTrackBar");
        const QImage stimulus = w.pics().StimulusImage;
        focus(size);
        // Keyboard changes update the value and text only.
        QTest::keyClick(size, Qt::Key_Right);
        QCOMPARE(w.m().P.RadiusOfStimulus, 37.0);
        QCOMPARE(w.edit("RadiusOfStimulusEdit")->text(), QStringLiteral("37"));
        QVERIFY(!w.s().PSTHOutdated || w.pics().StimulusImage == stimulus);
        QCOMPARE(w.pics().StimulusImage, stimulus);
        // The preview: a white disc on a copy of the field picture.
        const QImage& out = w.child<PictureView>("OutputImage")->picture();
        // The disc is centred on (250, 250) and its radius is now 37: (250, 220) is 30 away and
        // inside, while (250, 120) is 130 away and still shows the field.
        QCOMPARE(out.pixelColor(250, 220), QColor(255, 255, 255));
        QCOMPARE(out.pixelColor(250, 120), w.pics().ReceptiveFieldImage.pixelColor(250, 120));
        QCOMPARE(w.pics().ReceptiveFieldImage.pixelColor(250, 250), QColor(0, 255, 0));
        // A mouse release over the bar recomputes the stimulus.
        QTest::mouseClick(size, Qt::LeftButton, {}, handleCentre(size));
        QVERIFY(w.pics().StimulusImage != stimulus);
        QCOMPARE(w.child<PictureView>("OutputImage")->picture(), w.pics().StimulusImage);
    }

    void rotationKeepsRadians()
    {
        Window w = makeWindow();
        w.child<QRadioButton>("GratingStimulusRadioButton")->setChecked(true);
        // Copied after the grating is chosen, so a redraw caused by that choice is already in it
        // and the difference at the end comes from the rotation.
        const QImage stimulus = w.pics().StimulusImage;
        w.track("RotationOfStimulusTrackBar")->setValue(90);
        QCOMPARE(w.m().P.StimulusRotationAngle, 90.0);
        QCOMPARE(w.edit("RotationOfStimulusEdit")->text(), QStringLiteral("90"));
        QCOMPARE(w.pics().StimulusImage, stimulus);
        TrackBar* t = w.track("RotationOfStimulusTrackBar");
        QTest::mouseClick(t, Qt::LeftButton, {}, handleCentre(t));
        QVERIFY(w.pics().StimulusImage != stimulus);
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

QTEST_MAIN(EditorsTest)
#include "tst_editors.moc"
