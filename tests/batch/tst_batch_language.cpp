// mirelto-batch speaks the system's language to people (--help, the refusals of a command
// line) and never to programs: what it writes for them is the same in every language.
#include "batch/batch_process.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace mirelto::testing;

namespace {

QProcessEnvironment speaking(const QString& language)
{
    QProcessEnvironment env = scriptEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), language);
    return env;
}

// The options, placeholders' names and commands a help text names: what a reader types.
QSet<QString> optionsNamed(const QByteArray& help)
{
    // "--map-Datei", "--tuning- und": a language's compounds end at the option's last letter.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z]+(?:-[a-z]+)*"));
    QSet<QString> found;
    for (auto it = option.globalMatch(QString::fromUtf8(help)); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

} // namespace

class BatchLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void helpIsTranslatedAndKeepsEveryOption_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : {"de", "fr", "es"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void helpIsTranslatedAndKeepsEveryOption()
    {
        QFETCH(QString, language);
        const Result english = batch({QStringLiteral("--help")}, speaking(QStringLiteral("en")));
        const Result other = batch({QStringLiteral("--help")}, speaking(language));
        QCOMPARE(english.code, 0);
        QCOMPARE(other.code, 0);
        QCOMPARE(batch({QStringLiteral("--help")}).out, english.out); // no language set: English
        QVERIFY(english.out.startsWith("Usage:\n  mirelto-batch run PARAMS"));
        QVERIFY2(!other.out.startsWith("Usage:"), other.out.left(200).constData());
        QVERIFY(!other.out.contains("Computes the neuron of a parameter file"));
        // A translator rewords the descriptions but keeps what a user types.
        QCOMPARE(optionsNamed(other.out), optionsNamed(english.out));
        QVERIFY(optionsNamed(english.out).size() > 40);
    }

    void refusalsSpeakTheLanguageAndKeepTheirExitCodes()
    {
        const QStringList wrong{QStringLiteral("run"), QStringLiteral("neuron.txt"), QStringLiteral("--trials"),
                                QStringLiteral("many")};
        const Result english = batch(wrong, speaking(QStringLiteral("en")));
        QCOMPARE(english.code, 2);
        QVERIFY(english.err.contains("--trials expects a whole number"));
        for (const char* language : {"de", "fr", "es", "de_AT:en", "pt:es"}) {
            const Result other = batch(wrong, speaking(QString::fromLatin1(language)));
            QCOMPARE(other.code, 2);
            QVERIFY2(other.err.startsWith("mirelto-batch: --trials"), other.err.constData());
            QVERIFY2(!other.err.contains("expects a whole number"), other.err.constData());
            QVERIFY2(!other.err.contains("Try 'mirelto-batch --help'."), other.err.constData());
        }
        // A language the program does not speak is English.
        QCOMPARE(batch(wrong, speaking(QStringLiteral("pt_BR"))).err, english.err);
    }

    void whatProgramsReadIsTheSameInEveryLanguage()
    {
        QTemporaryDir dir;
        const QString params = dir.filePath(QStringLiteral("neuron.txt"));
        writeText(params, "[ReceptiveField]\nDistanceToSoma=12\n[PSTH]\nTimeScale=0.5\n");
        const auto run = [&](const char* language) {
            const QString tuning = dir.filePath(QStringLiteral("tuning-%1.csv").arg(QLatin1String(language)));
            const Result r = batch({QStringLiteral("run"), params, QStringLiteral("--psth"), QStringLiteral("-"),
                                    QStringLiteral("--tuning"), QStringLiteral("size:0:20:5=") + tuning, QStringLiteral("--fit")},
                                   speaking(QString::fromLatin1(language)));
            QFile f(tuning);
            if (r.code != 0 || !f.open(QIODevice::ReadOnly))
                qFatal("the run in %s failed: %s", language, r.err.constData());
            // The time of the run is the one line that may differ.
            static const QRegularExpression stamp(QStringLiteral("^# \\d{4}-\\d\\d-\\d\\dT[^\\n]*\\n"),
                                                  QRegularExpression::MultilineOption);
            return QString::fromUtf8(r.out + f.readAll()).remove(stamp);
        };
        const QString english = run("en");
        QVERIFY(english.contains(QStringLiteral("time,spike_frequency")));
        QVERIFY(english.contains(QStringLiteral("# fit")));
        for (const char* language : {"de", "fr", "es"})
            QVERIFY2(run(language) == english, language);
    }
};

QTEST_GUILESS_MAIN(BatchLanguageTest)
#include "tst_batch_language.moc"
