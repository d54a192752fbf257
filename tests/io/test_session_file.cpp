// Sessions: every kept result of every tab in one file, read back exactly, and every
// file that is not one refused with a message that names the result and the problem.
#include "core/experiment/kept_results.h"
#include "core/tuning/tuning_registry.h"
#include "io/session/session_file.h"
#include "io_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirelto;
using mirelto::testing::sameBits;

namespace {

// Passed to each sessionText call here, so the text depends neither on the clock nor on the local
// time zone.
const QDateTime When(QDate(2027, 1, 2), QTime(10, 30), Qt::UTC);

// Builds a curve by formula instead of running a model, and attaches no tuning run to it.
KeptResult psth(const char* label, double timeScale, std::size_t n)
{
    KeptResult r;
    r.label = label;
    r.params.TimeScale = timeScale;
    // A quarter of the sampled span: a time scale of 0.3 and 40 points give about 3.
    r.signalOnDuration = 0.25 * timeScale * static_cast<double>(n);
    for (std::size_t j = 0; j < n; ++j) {
        r.x.push_back(static_cast<double>(j) * timeScale);
        // Climbs from 30 to 32 in thirds and starts again at j = 7. A third has no finite decimal
        // form, so a value written with too few digits comes back changed.
        r.y.push_back(30 + 1.0 / 3 * static_cast<double>(j % 7));
    }
    return r;
}

KeptResult experiment(const char* label, double decay)
{
    KeptResult r;
    r.label = label;
    r.params.ExponentialDecay = decay;
    for (int i = 0; i < 6; ++i) {
        r.x.push_back(i);
        r.y.push_back(30 + 0.1 * i * i - 1e-16 * i);
    }
    return r;
}

// Runs a real sweep, so the kept result carries a run beside its curve. kind serves twice: as the
// key that looks up the variable, and as the label, which replaces whatever keptFromTuning put
// there.
KeptResult tuning(const char* kind, double from, double to, int points, bool withSpikes)
{
    auto m = std::make_unique<NeuronModel>();
    std::optional<RecordingSettings> spikes;
    if (withSpikes) {
        spikes.emplace();
        spikes->trials = 3;
        spikes->seed = 7;
    }
    KeptResult r = keptFromTuning(runTuning(*m, ModelDefaults, {&tuningVariable(kind), from, to, points, false}, {80, 90}, spikes));
    r.label = kind;
    return r;
}

// The refusal test edits this text by search and leans on details here: the first result is
// labelled "Run 1", there is an orientation tab, and one measure begins with "spike". Change one
// of these and its replacements miss.
std::vector<SessionTab> sample()
{
    KeptResult noted = psth("PSTH 1", 0.3, 40);
    // Line ends, a percent sign, quotes, an equals sign and non-ASCII letters would all upset a
    // file of key=value lines if written raw; they must come back unchanged.
    noted.notes = "Rises at 9 ms,\n100 % \"sure\"; é ✓\r\n=% end";
    KeptResult hidden = psth("PSTH 2", 0.5, 12);
    hidden.visible = false;
    hidden.source = "Recording window";
    hidden.measure = "spike PSTH: 3 trials, seed 2 → é";
    KeptResult response;
    response.label = "Response 1";
    response.x = {0, 1, 2, 3};
    response.y = {30, -1.0 / 3, 412.5, 30};
    response.signalOnset = 1;
    response.signalOnDuration = 2;
    // Onset 1 and duration 2 agree with signalOnset and signalOnDuration above. The string has
    // equals signs of its own, which the reader must leave in the value.
    response.stimulus = "grating:sf=1.5:tf=4:motion=drift:onset_ms=1:duration_ms=2";
    return {{ResultKind::sizeTuning(), {experiment("Run 1", 0.05), tuning("size", 0, 20, 21, false)}},
            {ResultKind::of(tuningVariable("orientation")), {tuning("orientation", 0, 90, 3, true)}},
            {ResultKind::psth(), {noted, hidden}},
            {ResultKind::response(), {response}}};
}

} // namespace

TEST(SessionFile, EveryResultReadsBackExactly)
{
    const std::vector<SessionTab> tabs = sample();
    QString error;
    const auto back = parseSession(sessionText(tabs, QStringLiteral("Mirelto 2.6"), When), &error);
    // The lines below dereference back, so a refusal has to end the test here. The sizes are
    // asserted before they serve as index limits for the same reason.
    ASSERT_TRUE(back) << error.toStdString();
    ASSERT_EQ(back->size(), tabs.size());
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        EXPECT_EQ((*back)[t].kind, tabs[t].kind);
        ASSERT_EQ((*back)[t].results.size(), tabs[t].results.size());
        for (std::size_t i = 0; i < tabs[t].results.size(); ++i) {
            const KeptResult &a = tabs[t].results[i], &b = (*back)[t].results[i];
            EXPECT_EQ(b.label, a.label);
            EXPECT_EQ(b.notes, a.notes);
            EXPECT_EQ(b.source, a.source);
            EXPECT_EQ(b.measure, a.measure);
            EXPECT_EQ(b.visible, a.visible);
            EXPECT_TRUE(sameBits(b.x, a.x) && sameBits(b.y, a.y)) << a.label;
            EXPECT_TRUE(sameBits(b.standardErrors, a.standardErrors)) << a.label;
            // Only presence is compared, since the run that was read is another object at another
            // address.
            EXPECT_EQ(b.run != nullptr, a.run != nullptr);
            EXPECT_EQ(b.params.TimeScale, a.params.TimeScale);
            EXPECT_EQ(b.params.ExponentialDecay, a.params.ExponentialDecay);
            EXPECT_EQ(b.stimulus, a.stimulus);
            EXPECT_EQ(b.signalOnset, a.signalOnset);
            EXPECT_EQ(b.signalOnDuration, a.signalOnDuration);
            if (a.run) {
                EXPECT_EQ(b.run->sweep.variable, a.run->sweep.variable);
                EXPECT_EQ(b.run->spikes.has_value(), a.run->spikes.has_value());
                if (a.run->spikes)
                    EXPECT_EQ(b.run->spikes->seed, a.run->spikes->seed);
            }
        }
    }
    // An empty session is a session too.
    const auto none = parseSession(sessionText({}, QStringLiteral("Mirelto 2.6"), When), &error);
    // An empty list inside a successful result is not the same as a refusal, which tests false.
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// A curve measured by harmonics keeps its stimulus in time, F0 and F2 through a session.
TEST(SessionFile, HarmonicCurvesKeepTheirStimulusAndHarmonics)
{
    const std::vector<SessionTab> tabs{
        {ResultKind::of(tuningVariable("temporal-frequency")), {tuning("temporal-frequency", 1, 100, 3, true)}}};
    QString error;
    const auto back = parseSession(sessionText(tabs, QStringLiteral("Mirelto 2.6"), When), &error);
    ASSERT_TRUE(back) << error.toStdString();
    const TuningRun& a = *tabs[0].results[0].run;
    const TuningRun& b = *(*back)[0].results[0].run;
    EXPECT_TRUE(b.harmonic && b.settings.stimulus);
    EXPECT_TRUE(sameBits(b.f0, a.f0) && sameBits(b.f2, a.f2));
    EXPECT_TRUE(sameBits((*back)[0].results[0].standardErrors, tabs[0].results[0].standardErrors));
}

// Most cases take good text and spoil one thing. Looking for a fragment of the message shows that
// the file was refused for that reason and not for another.
TEST(SessionFile, HostileFilesAreRefusedWithAMessage)
{
    const QByteArray good = sessionText(sample(), QStringLiteral("Mirelto 2.6"), When);
    const qsizetype firstResult = good.indexOf("result\n");
    const QByteArray head = good.left(firstResult);
    // The search for the next block starts one byte after the first marker; from firstResult
    // itself it would find the same marker again and cut an empty block.
    const QByteArray oneResult = good.mid(firstResult, good.indexOf("result\n", firstResult + 1) - firstResult);
    // Works on a copy, so good stays whole for the next case. QByteArray::replace changes every
    // match, so "visible=1" is spoiled in each visible result.
    auto replaced = [&](const char* from, const char* to) {
        QByteArray b = good;
        return b.replace(from, to);
    };
    QByteArray tooMany = head;
    // The <= makes one block more than the limit: with the 32 named in the message, the labels run
    // from Run 0 to Run 32.
    for (int i = 0; i <= MaxKeptResults; ++i)
        tooMany += QByteArray(oneResult).replace("label=Run%201", "label=Run%20" + QByteArray::number(i));
    QByteArray longer = oneResult;
    // Searching back from size - 2 skips the newline that ends the block and finds the one before
    // it: "a\nb\n" would become "ax\nb\n". The block is now one byte longer than its stated count.
    longer.insert(longer.lastIndexOf("\n", longer.size() - 2), "x");
    // The picture and the UTF-16 bytes give their lengths, 16 and 6, because they hold NULs at
    // which a plain C string would end. The split tab case puts a block of the first tab before
    // and after the other tabs.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"empty", QByteArray(), "first line"},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "first line"},
        {"UTF-16", QByteArray("\xFF\xFE" "M\0i\0", 6), "UTF-16"},
        {"CR-only line ends", QByteArray(good).replace("\r\n", "\r").replace('\n', '\r'), "CR alone"},
        {"another format", replaced("format=1", "format=2"), "format 2"},
        {"no format", replaced("format=1\n", ""), "format="},
        {"unknown tab", replaced("tab=orientation", "tab=colour"), "tab="},
        {"a tab split", head + oneResult + good.mid(good.indexOf("result\ntab=orientation")) + oneResult, "stand together"},
        {"bytes beyond the end", good.left(good.size() - 40), "beyond"},
        {"bytes not a number", replaced("bytes=", "bytes=-"), "beyond"},
        {"block longer than its count", head + longer, "result 1"},
        {"label not UTF-8", replaced("label=Run%201", "label=%FF%FE"), "label="},
        {"empty label", replaced("label=Run%201", "label=%20"), "label="},
        {"visible 2", replaced("visible=1", "visible=2"), "visible="},
        {"no source", replaced("source=\n", ""), "source="},
        {"a measure of two lines", replaced("measure=spike", "measure=%0Aspike"), "measure="},
        {"unknown form", replaced("form=comparison", "form=picture"), "form="},
        {"a tuning run in another tab", replaced("tab=orientation", "tab=position"), "not of its tab"},
        {"too many results", tooMany, "at most 32"},
        {"a broken embedded file", replaced("radius,average_spike_frequency", "radius,frequency"), "result 1"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by an earlier refusal cannot satisfy the check.
        QString error;
        EXPECT_FALSE(parseSession(c.bytes, &error)) << c.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << c.name << ": " << error.toStdString();
    }
    // A byte order mark and CR LF line ends of an editor are read.
    QByteArray edited = "\xEF\xBB\xBF" + head;
    // The mark holds no line feed, so it passes through this untouched. Only the head is used,
    // with no result in it, and the null error pointer must be accepted.
    edited.replace("\n", "\r\n");
    EXPECT_TRUE(parseSession(edited, nullptr));
}

TEST(SessionFile, LoadingNamesTheFileAndRefusesWhatIsNoFile)
{
    QTemporaryDir dir;
    QString error;
    // The folder exists, so the message must tell it apart from a missing file, which is tried
    // next.
    EXPECT_FALSE(loadSession(dir.path(), &error));
    EXPECT_TRUE(error.contains(dir.path()) && error.contains(QStringLiteral("not a regular file")));
    EXPECT_FALSE(loadSession(dir.filePath(QStringLiteral("none")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("no such file")));
    QFile f(dir.filePath(QStringLiteral("s.mirelto-session")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sessionText(sample(), QStringLiteral("Mirelto 2.6"), When));
    // Closing flushes the buffered bytes; loadSession opens the file by name and would otherwise
    // find it incomplete.
    f.close();
    const auto read = loadSession(f.fileName(), &error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), sample().size());
}
