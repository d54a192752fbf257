// Mystery cell files: what they hide, what they keep, and the files they refuse.
#include "core/tuning/tuning_registry.h"
#include "io/mystery_file.h"
#include "io/settings.h"
#include "io/tuning_csv.h"
#include "core/experiment/field_map.h"
#include "core/chain/neuron_model.h"
#include "core/experiment/tuning_run.h"
#include "io/text/number_form.h"
#include "core/params/parameter_keys.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mirelto {
namespace {

// The smallest count the format accepts keeps the tests quick. The refusal cases search the file
// for the text Iterations=10000, so they depend on this minimum being 10000.
constexpr int FastIterations = MysteryCell::MinIterations;

// The field's values are unusual numbers because a test searches the whole file for them, and a
// plain 0 or 1 would turn up by chance. StimulusType is 2 so that it differs from the type 1 that
// a cell with a hidden stimulus opens with.
ModelParameters teacherNeuron()
{
    ModelParameters p;
    p.ExponentialDecay = 0.0731;
    p.DistanceToSoma = 23.5;
    p.Speed = 9.25;
    p.Period = 17.75;
    p.RadiusOfReceptiveField = 123.456;
    p.RadiusOfStimulus = 41.5;
    p.StimulusXOffset = -12.5;
    p.StimulusType = 2;
    p.StimulusRotationAngle = 33.5;
    p.SpontaneousActivity = 12.5;
    return p;
}

// EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value.
// Password and hint are fixed here, and the tests below repeat them literally.
MysteryCell makeCell(bool hideStimulus)
{
    QString error;
    const auto cell = makeMysteryCell(teacherNeuron(), QStringLiteral("s3cret pass"), QStringLiteral("ON or OFF?"),
                                      hideStimulus, &error, FastIterations);
    EXPECT_TRUE(cell) << error.toStdString();
    return *cell;
}

// The bytes before the check line with a new, matching check line: an edit that only a
// deliberate forger would make, to reach the checks behind the digest.
QByteArray redigest(QByteArray bytes)
{
    // The sum covers every byte before the check line, so an edit must be made before this call.
    // The search runs from the end to find the last such line. bytes is a copy, so the caller's
    // file stays whole for the next case.
    bytes.truncate(bytes.lastIndexOf("Digest="));
    return bytes + "Digest=" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\n';
}

// Every form in which the program writes a number: round trip, the locale forms.
QStringList numberForms(double v)
{
    return {numberform::shortestReal(v), numberform::formatReal(v, QChar('.')), numberform::formatReal(v, QChar(','))};
}

TEST(MysteryFile, KeepsTheCellAndNoHiddenValueInTheClear)
{
    for (bool hideStimulus : {false, true}) {
        SCOPED_TRACE(hideStimulus ? "stimulus hidden" : "stimulus shown");
        const MysteryCell cell = makeCell(hideStimulus);
        const QByteArray bytes = mysteryFileBytes(cell, teacherNeuron());
        // Walking the member pointers covers the whole list, so a member added to FieldMembers is
        // searched for without a change here. 23.5, for one, must appear neither as 23.5 nor as
        // 23,5.
        for (double ModelParameters::*m : FieldMembers)
            for (const QString& form : numberForms(teacherNeuron().*m))
                EXPECT_FALSE(bytes.contains(form.toLatin1())) << form.toStdString() << " in\n" << bytes.toStdString();
        // The names of the field's keys must be absent too, not just their values.
        EXPECT_FALSE(bytes.contains("ReceptiveField"));
        EXPECT_EQ(bytes.contains("41.5"), !hideStimulus) << "the stimulus is in the clear unless hidden";
        EXPECT_FALSE(bytes.contains("s3cret"));

        QString error;
        const auto loaded = parseMysteryFile(bytes, &error);
        ASSERT_TRUE(loaded) << error.toStdString();
        EXPECT_EQ(loaded->cell, cell);
        EXPECT_EQ(loaded->cell.hint, QStringLiteral("ON or OFF?"));
        EXPECT_EQ(loaded->state.params.SpontaneousActivity, 12.5);

        // Opening puts the true field into the parameters, so the model can run with it, and sets
        // FieldHidden to mark it as not to be shown.
        const ModelParameters opened = mysteryParameters(loaded->cell, loaded->state.params);
        EXPECT_TRUE(opened.FieldHidden);
        EXPECT_EQ(opened.DistanceToSoma, 23.5);
        // Exact equality: the hidden values must come back as the same doubles, with nothing lost
        // to rounding.
        EXPECT_EQ(opened.ExponentialDecay, 0.0731);
        // A hidden stimulus is replaced by the default one on opening, not merely flagged, so the
        // teacher's 41.5 is not in these parameters.
        EXPECT_EQ(opened.RadiusOfStimulus, hideStimulus ? ModelDefaults.RadiusOfStimulus : 41.5);
        EXPECT_EQ(opened.StimulusType, hideStimulus ? 1 : 2);
        // When the stimulus was hidden, opened holds only the default one, so the 41.5 and 33.5
        // checked below can come only from the cell itself.
        const ModelParameters revealed = revealedParameters(loaded->cell, opened);
        EXPECT_FALSE(revealed.FieldHidden);
        EXPECT_EQ(revealed.RadiusOfStimulus, 41.5) << "revealing brings the teacher's stimulus back";
        EXPECT_EQ(revealed.StimulusRotationAngle, 33.5);
    }
}

TEST(MysteryFile, PasswordIsCheckedAndNeverEmpty)
{
    const MysteryCell cell = makeCell(false);
    EXPECT_TRUE(mysteryPasswordMatches(cell, QStringLiteral("s3cret pass")));
    // An empty entry, a beginning of the password, a trailing blank and other letter case must all
    // fail: the entry is neither trimmed nor folded.
    for (const char* wrong : {"", "s3cret", "s3cret pass ", "S3CRET PASS"})
        EXPECT_FALSE(mysteryPasswordMatches(cell, QString::fromLatin1(wrong))) << wrong;
    QString error;
    EXPECT_FALSE(makeMysteryCell(teacherNeuron(), QString(), {}, false, &error, FastIterations));
    EXPECT_FALSE(error.isEmpty());
    // Two cells of the same neuron and password share neither salt nor scrambled values.
    const MysteryCell other = makeCell(false);
    EXPECT_NE(other.scrambled, cell.scrambled);
    EXPECT_NE(other.passwordHash, cell.passwordHash);
}

TEST(MysteryFile, RefusesDamagedAndForeignFilesNamingTheProblem)
{
    const QByteArray good = mysteryFileBytes(makeCell(true), teacherNeuron());
    // Values= is seven characters long, so adding 9 points at the third character of the value.
    // Swapping A for B, or anything else for A, always changes it.
    const qsizetype valuesAt = good.indexOf("Values=") + 9;
    QByteArray flipped = good;
    flipped[valuesAt] = flipped[valuesAt] == 'A' ? 'B' : 'A';
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* problem;
    };
    // Edits that keep the old check line stop at the check sum; those passed through redigest
    // reach the checks behind it. Cutting 10 bytes takes the line end and nine of the 64 hex
    // digits, so a check line is still found but cannot match. The forged values carry a matching
    // digest and are still refused, so they have a check of their own. 9999 lies one below the
    // smallest count.
    const Case cases[] = {
        {"cut in half", good.left(good.size() / 2), "check line is missing"},
        {"cut in the check line", good.left(good.size() - 10), "check sum does not match"},
        {"a clear value edited", QByteArray(good).replace("TimeScale=0.3", "TimeScale=0.4"), "check sum does not match"},
        {"scrambled values edited", flipped, "check sum does not match"},
        {"iterations below range", redigest(QByteArray(good).replace("Iterations=10000", "Iterations=9999")),
         "iteration count"},
        {"iterations above range", redigest(QByteArray(good).replace("Iterations=10000", "Iterations=99999999")),
         "iteration count"},
        {"a newer version", redigest(QByteArray(good).replace("Version=1", "Version=2")), "format version 2"},
        {"scrambled values forged", redigest(flipped), "hidden values"},
        {"salt missing", redigest(QByteArray(good).replace("PasswordSalt=", "PasswordSold=")), "salt"},
        {"a parameter file", QByteArray("[Stimulus]\nRadiusOfStimulus=3\n"), "check line is missing"},
        {"empty", QByteArray(), "check line is missing"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(parseMysteryFile(c.bytes, &error)) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.problem))) << c.name << ": " << error.toStdString();
    }
    // Line ends changed on the way are no edit.
    QString error;
    EXPECT_TRUE(parseMysteryFile(QByteArray(good).replace("\n", "\r\n"), &error)) << error.toStdString();
}

TEST(MysteryFile, LoadTellsMysteryCellsFromPlainFiles)
{
    QTemporaryDir dir;
    const QString cellPath = dir.filePath(QStringLiteral("cell.txt")), plainPath = dir.filePath(QStringLiteral("plain.txt"));
    QString error;
    ASSERT_TRUE(writeMysteryFile(cellPath, makeCell(false), teacherNeuron(), &error)) << error.toStdString();
    ParameterFileValues v;
    ASSERT_TRUE(writeParameterFile(plainPath, v, &error));
    // The flag starts as true so that loading the plain file has to clear it. Both a plain and a
    // broken file give no cell, and only this flag tells the caller which of the two it was.
    bool isMystery = true;
    EXPECT_FALSE(loadMysteryFile(plainPath, &isMystery, &error));
    EXPECT_FALSE(isMystery);
    EXPECT_TRUE(loadMysteryFile(cellPath, &isMystery, &error));
    EXPECT_TRUE(isMystery);

    QFile f(cellPath);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray bytes = f.readAll();
    // The first third still shows what kind of file it is, while the check line at the end is
    // gone.
    f.resize(bytes.size() / 3);
    f.close();
    EXPECT_FALSE(loadMysteryFile(cellPath, &isMystery, &error));
    EXPECT_TRUE(isMystery) << "a broken cell is refused, not read as a plain file";
    // The parser sees bytes only, so the file's name has to be added to the message by the loading
    // function.
    EXPECT_TRUE(error.contains(QStringLiteral("cell.txt"))) << error.toStdString();
}

} // namespace
} // namespace mirelto

namespace mirelto {
namespace {

// Curves and maps of a mystery cell carry every parameter but the field's, and a curve
// read back is known as one of a mystery cell.
TEST(MysteryFile, TuningAndMapFilesLeaveTheFieldOut)
{
    ModelParameters hidden = teacherNeuron();
    // The field's real values stay in the parameters; the flag alone must keep them out of both
    // files.
    hidden.FieldHidden = true;
    NeuronModel m;
    const TuningRun run = runTuning(m, hidden, TuningSweep{&tuningVariable("size"), 5, 10, 2}, TuningSettings{});
    FieldMap map;
    // The map is never computed, since only its parameter lines are checked.
    map.params = hidden;
    const QDateTime when = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    for (const QByteArray& text : {tuningCsv(run, QStringLiteral("Mirelto"), when),
                                   fieldMapCsv(map, QStringLiteral("Mirelto"), when)}) {
        for (const ParameterKey& k : runParameterKeys())
            EXPECT_EQ(text.contains(QByteArray("# ") + k.name + '='), !isFieldKey(k)) << k.name << "\n"
                                                                                      << text.toStdString();
    }
    QString error;
    const auto back = parseTuningCsv(tuningCsv(run, QStringLiteral("Mirelto"), when), &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_TRUE(back->result.params.FieldHidden);
    EXPECT_EQ(back->result.params.SpontaneousActivity, hidden.SpontaneousActivity);
}

} // namespace
} // namespace mirelto
