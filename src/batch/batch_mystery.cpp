/*
 * Runs the two batch commands that make mystery cells, one from a teacher's parameter file or a
 * whole class set with its answer key. runMysteryCommand parses the arguments, reads the password
 * and goes on to makeOne or makeSet, whose result is the exit code. For a set, drawClassCells
 * picks candidates from a closed formula, and answerOf runs the model on them to accept or reject
 * them and to supply the key's numbers. Cells are drawn from one seeded generator, so the order of
 * its calls is part of what a seed means.
 */
#include "batch_mystery.h"

#include "batch_run.h"
#include "io/mystery_file.h"
#include "io/save_file.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/neuron_model.h"
#include "core/experiment/tuning_run.h"
#include "io/text/messages.h"
#include "io/text/number_form.h"
#include "core/params/parameter_ranges.h"
#include "core/tuning/tuning_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <tuple>

namespace mirelto::batch {

namespace {

// FileProblem also covers an unusable password and a parameter file that is already a mystery
// cell; RunFailed is for a neuron or a set that cannot be computed.
enum Exit { Done = 0, Usage = 2, FileProblem = 3, RunFailed = 4 };

constexpr qint64 MaxPasswordFileBytes = 4096;

void say(const QString& text) { std::fprintf(stderr, "mirelto-batch: %s\n", text.toLocal8Bit().constData()); }

// Thrown by wholeNumber and parse and caught in runMysteryCommand. It does not derive from
// std::exception, so a handler for that type would not catch it.
struct UsageProblem {
    QString text;
};

// A count of 0 means not given, as the smallest accepted count is 1. A seed of 0 is a valid seed
// and an empty hint a valid hint, so these two need flags of their own.
struct MysteryOptions {
    bool set = false;
    QString params, out, answers, passwordFile, hint;
    bool hintGiven = false, hideStimulus = false;
    int count = 0;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    int iterations = MysteryCell::DefaultIterations;
};

// Both limits are included. Text that overflows 64 bits fails the conversion and is refused like
// any other bad text. Callers cast the result to int, so hi must fit one.
qint64 wholeNumber(const QString& option, const QString& text, qint64 lo, qint64 hi)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok || v < lo || v > hi)
        throw UsageProblem{QCoreApplication::translate("BatchMystery", "%1 takes a whole number from %2 to %3, not \"%4\"").arg(option).arg(lo).arg(hi).arg(text)};
    return v;
}

// Reads the arguments in one pass and then checks what is missing. The options of mystery-set are
// matched only when o.set is true, so --count given to mystery ends as an option it does not take.
MysteryOptions parse(const QStringList& args)
{
    MysteryOptions o;
    o.set = args.value(0) == QLatin1String("mystery-set");
    QStringList positional;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // Takes the next argument whatever it looks like, so a hint may begin with a dash, and
        // moves i past it so that the loop does not read it again. a still refers to the option
        // itself, which the messages need.
        const auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                throw UsageProblem{QCoreApplication::translate("BatchMystery", "%1 needs a value").arg(a)};
            return args.at(++i);
        };
        if (a == QLatin1String("--hint")) {
            o.hint = value();
            o.hintGiven = true;
        } else if (a == QLatin1String("--hide-stimulus")) {
            o.hideStimulus = true;
        } else if (a == QLatin1String("--password-file")) {
            o.passwordFile = value();
        } else if (a == QLatin1String("--iterations")) {
            o.iterations = int(wholeNumber(a, value(), MysteryCell::MinIterations, MysteryCell::MaxIterations));
        } else if (o.set && a == QLatin1String("--count")) {
            o.count = int(wholeNumber(a, value(), 1, ClassSetLimits::MaxCount));
        } else if (o.set && a == QLatin1String("--seed")) {
            const QString text = value();
            bool ok = false;
            // Not read through wholeNumber, whose signed result could not hold the upper half of
            // the seeds.
            o.seed = text.toULongLong(&ok);
            if (!ok)
                throw UsageProblem{QCoreApplication::translate("BatchMystery", "--seed takes a whole number from 0 to 18446744073709551615, not \"%1\"").arg(text)};
            o.seedGiven = true;
        } else if (o.set && a == QLatin1String("--out")) {
            o.out = value();
        } else if (o.set && a == QLatin1String("--answers")) {
            o.answers = value();
        } else if (a == QLatin1String("--password")) {
            // Caught ahead of the general refusal below, so that the user learns what to use
            // instead.
            throw UsageProblem{QCoreApplication::translate("BatchMystery", "a password on the command line can be read by every user of the computer; "
                                              "use --password-file FILE (- for standard input)")};
        } else if (a.startsWith(QLatin1String("--")) || (a.startsWith(QLatin1Char('-')) && a.size() > 1)) {
            // A lone dash does not come here: it counts as a file name.
            throw UsageProblem{QCoreApplication::translate("BatchMystery", "%1 does not take the option %2").arg(args.at(0), a)};
        } else {
            positional << a;
        }
    }
    if (o.passwordFile.isEmpty())
        throw UsageProblem{QCoreApplication::translate("BatchMystery", "%1 needs --password-file FILE (- for standard input)").arg(args.at(0))};
    if (o.hint.size() > MysteryCell::MaxHintLength)
        throw UsageProblem{QCoreApplication::translate("BatchMystery", "the hint may hold at most %1 characters").arg(MysteryCell::MaxHintLength)};
    if (!o.set) {
        if (positional.size() != 2)
            throw UsageProblem{QCoreApplication::translate("BatchMystery", "mystery takes a parameter file and the cell's file name")};
        if (!o.hintGiven)
            throw UsageProblem{QCoreApplication::translate("BatchMystery", "mystery needs --hint TEXT (the line the students read under the picture)")};
        o.params = positional.at(0);
        o.out = positional.at(1);
        return o;
    }
    if (!positional.isEmpty())
        throw UsageProblem{QCoreApplication::translate("BatchMystery", "mystery-set takes no file name but its options: %1").arg(positional.first())};
    if (o.count == 0 || !o.seedGiven || o.out.isEmpty() || o.answers.isEmpty())
        throw UsageProblem{QCoreApplication::translate("BatchMystery", "mystery-set needs --count N, --seed S, --out DIR and --answers KEY.csv")};
    // The key beside the cells would go to the students with them.
    const QString keyFolder = QFileInfo(QFileInfo(o.answers).absolutePath()).canonicalFilePath();
    // Canonical paths resolve links and relative parts, so two spellings of one existing folder
    // compare as equal.
    const QString cellFolder = QFileInfo(o.out).canonicalFilePath();
    if (!cellFolder.isEmpty() && keyFolder == cellFolder)
        throw UsageProblem{QCoreApplication::translate("BatchMystery", "the answer key must not go into the cells' folder %1, which the students get").arg(o.out)};
    return o;
}

// The first line of the file (standard input for "-"), without its line end.
std::optional<QString> readPassword(const QString& path)
{
    QFile file;
    const bool standardInput = path == QLatin1String("-");
    // The comma operator sets the file name before the file is opened; standard input is opened
    // from its handle and has no name to set.
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly) : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        say(QCoreApplication::translate("BatchMystery", "cannot read the password from %1: %2").arg(standardInput ? QCoreApplication::translate("BatchMystery", "standard input") : path,
                                                                       file.errorString()));
        return std::nullopt;
    }
    // One line only: a password typed at a terminal ends with Return, not with the input.
    QByteArray bytes = file.readLine(MaxPasswordFileBytes + 2); // the line end, and a byte to tell a longer line
    // A line end among the bytes read shows that the line came whole. Without one, either the
    // input ended here, which is fine up to the limit, or the line goes on; it is then refused, as
    // a shortened password would lock the cells with something the teacher did not write.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    else if (bytes.size() > MaxPasswordFileBytes) {
        say(QCoreApplication::translate("BatchMystery", "the password's line is longer than %1 bytes").arg(MaxPasswordFileBytes));
        return std::nullopt;
    }
    // Left over from a line ended by CR LF; it would otherwise become part of the password.
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    auto decode = QStringDecoder(QStringDecoder::Utf8);
    const QString password = decode(bytes);
    // The decoder works only when its result is turned into a QString, so the error can be asked
    // for only after the line above.
    if (decode.hasError()) {
        say(QCoreApplication::translate("BatchMystery", "the password is not UTF-8 text"));
        return std::nullopt;
    }
    // Input without a single byte ends here too, as readLine then returns an empty array.
    if (password.isEmpty()) {
        say(QCoreApplication::translate("BatchMystery", "the password file's first line is empty; a mystery cell needs a password"));
        return std::nullopt;
    }
    return password;
}

int makeOne(const MysteryOptions& o, const QString& password)
{
    ModelParameters loaded;
    try {
        loaded = loadParameterFile(o.params);
    } catch (const std::exception& e) {
        say(errorText(e));
        return FileProblem;
    }
    // Checked before the model runs, so a cell that is already hidden is never wrapped a second
    // time.
    if (loaded.FieldHidden) {
        say(QCoreApplication::translate("BatchMystery", "%1 is a mystery cell already; make the new cell from the teacher's own parameter file").arg(o.params));
        return FileProblem;
    }
    auto m = std::make_unique<NeuronModel>();
    try {
        // The values as a window that opened the file would hold them, the field's radius computed.
        computeRun(*m, RunInput{loaded});
    } catch (const std::exception& e) {
        say(QCoreApplication::translate("BatchMystery", "the neuron cannot be computed: %1").arg(errorText(e)));
        return RunFailed;
    }
    QString error;
    // m->P is used instead of loaded because it holds the computed radius. Both calls report
    // through error, and writing is not tried when no cell was made.
    const auto cell = makeMysteryCell(m->P, password, o.hint, o.hideStimulus, &error, o.iterations);
    if (!cell || !writeMysteryFile(o.out, *cell, m->P, &error)) {
        say(error);
        return FileProblem;
    }
    return Done;
}

QString keyNumber(double v) { return numberform::shortestReal(v); }

// The whole set is drawn before the folder is made, so a failed draw leaves nothing on disk. The
// key grows in memory and is written last, so a run that stops at a cell writes no key.
int makeSet(const MysteryOptions& o, const QString& password)
{
    std::vector<ClassCell> cells;
    try {
        cells = drawClassCells(o.count, o.seed);
    } catch (const std::exception& e) {
        say(QCoreApplication::translate("BatchMystery", "the cells cannot be computed: %1").arg(errorText(e)));
        return RunFailed;
    }
    if (!QDir().mkpath(o.out)) {
        say(QCoreApplication::translate("BatchMystery", "cannot make the folder %1").arg(o.out));
        return FileProblem;
    }
    // File numbers have as many digits as the count, but at least two, so that names sort in
    // number order: a set of 8 begins with cell-01.txt, a set of 120 with cell-001.txt.
    const int width = int(QString::number(o.count).size());
    QByteArray key = "cell,polarity,centre_radius,field_radius,optimal_radius\r\n";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QString name = QStringLiteral("cell-%1.txt").arg(int(i + 1), std::max(2, width), 10, QChar('0'));
        QString error;
        const auto cell = makeMysteryCell(cells[i].params, password, o.hint, o.hideStimulus, &error, o.iterations);
        if (!cell || !writeMysteryFile(QDir(o.out).filePath(name), *cell, cells[i].params, &error)) {
            say(error);
            return FileProblem;
        }
        const CellAnswer& a = cells[i].answer;
        // The order of the values must match the header line that key starts with.
        key += (name + QLatin1Char(',') + (a.onCentre ? QStringLiteral("ON") : QStringLiteral("OFF")) + QLatin1Char(',') +
                QString::number(a.centreRadius) + QLatin1Char(',') + keyNumber(a.fieldRadius) + QLatin1Char(',') +
                keyNumber(a.optimalRadius) + QStringLiteral("\r\n"))
                   .toUtf8();
    }
    OutputFile file(o.answers, OutputFile::Dash::StandardOutput);
    if (!file.open() || !file.write(key) || !file.commit()) {
        say(file.error());
        return FileProblem;
    }
    return Done;
}

// ---- Drawing a class's cells --------------------------------------------------------

struct Candidate {
    // Whole numbers, so that drawClassCells can compare combinations exactly when it looks for
    // repeats.
    int speed, period, distance;
    bool on;
    double centre; // the centre's radius as the continuous field has it
};

// The field's weight changes sign where the path to the soma, sqrt(r² + D²), reaches an
// odd multiple of a quarter wavelength; the centre's sign is that of the path at r = 0.
// These estimates only choose candidates: every number of the key comes from the model.
std::vector<Candidate> candidates()
{
    // Goes through every combination in a fixed order, which the seeded choice in drawClassCells
    // builds on: another loop order would give other cells for the same seed.
    std::vector<Candidate> out;
    for (int s = 1; s <= int(ranges::Speed.max); ++s)
        for (int per = 1; per <= int(ranges::Period.max); ++per)
            for (int d = 5; d <= int(ranges::DistanceToSoma.max); ++d) {
                // s * per is the wavelength. With 80 the quarter is 20, and d = 10 gives an ON
                // centre of sqrt(20² - 10²) = 17.3 and a field of sqrt(60² - 10²) = 59.2. With d =
                // 30 the first quarter beyond the path is the third, so the centre is OFF, with
                // radii 52.0 and 95.4.
                const double quarter = s * per / 4.0;
                const double phase = 2 * Pi * d / (s * per);
                const double c = std::cos(phase);
                // At a wavelength of 80, d = 16 still passes with a cosine of 0.31, while d = 17
                // is dropped with 0.23.
                if (std::fabs(c) < 0.3) // a centre close to no sign at all
                    continue;
                // Steps through odd multiples until one lies beyond d. This also keeps the
                // difference under the root in radiusAt positive.
                int firstQuarter = 1;
                while (firstQuarter * quarter <= d)
                    firstQuarter += 2;
                // ON: the path starts below a quarter wavelength; OFF: between one and three.
                if (firstQuarter > 3)
                    continue;
                const bool on = firstQuarter == 1;
                const auto radiusAt = [&](double path) { return std::sqrt(path * path - double(d) * d); };
                const double centre = radiusAt(firstQuarter * quarter);
                const double field = radiusAt((firstQuarter + 2) * quarter);
                // The margins of 0.5 and 2 keep the estimates a little inside the limits, as the
                // model's own radii can differ slightly; drawClassCells checks those against the
                // full limits.
                if (centre < ClassSetLimits::MinCentre + 0.5 || centre > ClassSetLimits::maxCentre(on) - 0.5 ||
                    field > ClassSetLimits::MaxField - 2 || field - centre < 25)
                    continue;
                out.push_back({s, per, d, on, centre});
            }
    return out;
}

int uniform(std::mt19937_64& random, int lo, int hi) // lo..hi, the same on every platform
{
    // The span counts both ends: 20 to 60 gives 41 values, and the remainder 0 to 40 is added to
    // 20. hi must not be below lo.
    const std::uint64_t span = std::uint64_t(hi - lo) + 1;
    return lo + int(random() % span);
}

} // namespace

// To be asked before runMysteryCommand, which takes every first argument other than mystery-set
// for mystery.
bool isMysteryCommand(const QStringList& args)
{
    return !args.isEmpty() && (args.first() == QLatin1String("mystery") || args.first() == QLatin1String("mystery-set"));
}

QString mysteryUsageText()
{
    // In the parts of the help (BatchHelp) a translator keeps the columns of.
    return (QStringLiteral("\n") +
            QCoreApplication::translate("BatchHelp", "Mystery cells, for teachers (the password is the first line of FILE, - for "
                                                     "standard input):\n") +
            QCoreApplication::translate("BatchHelp", "  mirelto-batch mystery PARAMS OUT --hint TEXT [--hide-stimulus] --password-file FILE\n"
                                                     "      the neuron of PARAMS as a mystery cell in OUT\n") +
            QCoreApplication::translate("BatchHelp",
                                        "  mirelto-batch mystery-set --count N --seed S --out DIR --answers KEY.csv --password-file FILE\n"
                                        "                            [--hint TEXT] [--hide-stimulus]\n"
                                        "      N different cells (ON and OFF centres of many sizes) in DIR, all under one password,\n"
                                        "      and their answer key: cell,polarity,centre_radius,field_radius,optimal_radius\n") +
            QCoreApplication::translate("BatchHelp", "  --iterations N   the password hash's PBKDF2 iterations (%1 to %2, default %3)\n"))
        .arg(MysteryCell::MinIterations)
        .arg(MysteryCell::MaxIterations)
        .arg(MysteryCell::DefaultIterations);
}

int runMysteryCommand(const QStringList& args)
{
    MysteryOptions o;
    try {
        o = parse(args);
    } catch (const UsageProblem& e) {
        say(e.text);
        std::fprintf(stderr, "%s\n", QCoreApplication::translate("BatchHelp", "Try 'mirelto-batch --help'.").toLocal8Bit().constData());
        return Usage;
    }
    // Read only once the arguments are accepted, so nobody types a password just to be told of a
    // wrong option.
    const auto password = readPassword(o.passwordFile);
    if (!password)
        return FileProblem;
    return o.set ? makeSet(o, *password) : makeOne(o, *password);
}

// Computes the key's numbers from the model itself. It works on a copy of p, so the caller's
// parameters stay unchanged and the field's radius must be taken from the answer.
CellAnswer answerOf(const ModelParameters& p)
{
    auto m = std::make_unique<NeuronModel>();
    m->P = p;
    m->P.FieldHidden = false;
    NeuronChain(*m).field();
    CellAnswer a;
    constexpr int centre = NeuronModel::PictureWidth / 2;
    a.onCentre = m->RadialProfile[centre] >= 0;
    // Walks outwards from the middle column to the first one of the other sign; a change 12
    // columns out gives a centre radius of 12. If the sign never changes, centreRadius keeps its
    // initial value.
    for (int i = centre; i < NeuronModel::PictureWidth; ++i)
        if ((m->RadialProfile[i] >= 0) != a.onCentre) {
            a.centreRadius = i - centre;
            break;
        }
    a.fieldRadius = m->P.RadiusOfReceptiveField;
    // The sweep ends at the whole part of the field's radius: 59.2 gives 0 to 59 with a count of
    // 60, one value for each whole radius. The lower bound of 1 keeps the range from being empty
    // for a tiny field.
    const double to = std::max(1.0, std::floor(a.fieldRadius));
    const TuningSweep sweep{&tuningVariable("size"), 0, to, int(to) + 1, false};
    const TuningRun run = runTuning(*m, m->P, sweep, TuningSettings{});
    // The result is found by its key, not by its position. A summary without that value leaves
    // optimalRadius as it was initialised.
    for (const TuningSummaryField& f : run.summary)
        if (std::string_view(f.key) == "optimal_radius" && f.value)
            a.optimalRadius = *f.value;
    return a;
}

std::vector<ClassCell> drawClassCells(int count, std::uint64_t seed)
{
    if (count < 1 || count > ClassSetLimits::MaxCount)
        throw std::invalid_argument(QCoreApplication::translate("BatchMystery", "the number of cells must be from 1 to %1")
                                        .arg(ClassSetLimits::MaxCount)
                                        .toStdString());
    // The first polarity, the shuffles and the decays come from this one generator in turn, so an
    // added or moved draw changes the later cells of every seed.
    std::mt19937_64 random(seed);
    std::vector<Candidate> pool[2];
    for (const Candidate& c : candidates())
        pool[c.on ? 1 : 0].push_back(c);
    // ON and OFF in turn, which one first drawn; each polarity's centres spread over the
    // range in as many bands as it has cells.
    const int firstOn = uniform(random, 0, 1);
    // Index 0 is OFF and 1 is ON. The polarity that comes first gets the odd cell: a count of 5
    // with ON first gives 2 OFF and 3 ON.
    const int perPolarity[2] = {firstOn ? count / 2 : (count + 1) / 2, firstOn ? (count + 1) / 2 : count / 2};
    int band[2] = {0, 0};
    std::set<std::tuple<int, int, int, int>> used;
    std::vector<ClassCell> cells;
    for (int i = 0; i < count; ++i) {
        // Even positions take the first polarity, odd ones the other. A polarity with no cells is
        // therefore never chosen, and the division below cannot be by zero.
        const int on = (i % 2 == 0) == (firstOn == 1) ? 1 : 0;
        // A range of 20 shared by 4 cells gives bands 5 wide, and each cell of that polarity takes
        // the next band up.
        const double width = double(ClassSetLimits::maxCentre(on == 1) - ClassSetLimits::MinCentre) / perPolarity[on];
        const double lo = ClassSetLimits::MinCentre + width * band[on], hi = lo + width;
        ++band[on];
        std::vector<const Candidate*> fits;
        for (const Candidate& c : pool[on])
            if (c.centre >= lo && c.centre < hi)
                fits.push_back(&c);
        // Allows centres up to width + 3 from the band's middle, so a band 0.5 wide accepts 3.5 to
        // either side. If this finds nothing either, the draw fails below.
        if (fits.empty()) // a narrow band: the nearest centres instead
            for (const Candidate& c : pool[on])
                if (std::fabs(c.centre - (lo + hi) / 2) < width + 3)
                    fits.push_back(&c);
        // The candidates are then tried in this order and the first to pass is taken.
        std::shuffle(fits.begin(), fits.end(), random);
        bool found = false;
        for (const Candidate* c : fits) {
            ModelParameters p;
            p.Speed = c->speed;
            p.Period = c->period;
            p.DistanceToSoma = c->distance;
            // Kept as a whole number of thousandths for the comparison in used; 35 becomes a decay
            // of 0.035.
            const int decay = uniform(random, 20, 60);
            p.ExponentialDecay = decay / 1000.0;
            // Entered before the model is asked, so a combination that fails the check below is
            // not computed again for a later cell. The same neuron with another decay counts as
            // different.
            if (!used.insert({c->speed, c->period, c->distance, decay}).second)
                continue;
            // The estimate only proposed this candidate: polarity, centre and field must now hold
            // for the model's own values, or the next one is tried.
            const CellAnswer a = answerOf(p);
            if (a.onCentre != (on == 1) || a.centreRadius < ClassSetLimits::MinCentre ||
                a.centreRadius > ClassSetLimits::maxCentre(on == 1) || a.fieldRadius > ClassSetLimits::MaxField)
                continue;
            // answerOf computed the radius in its own copy, and makeSet writes these parameters
            // without another run.
            p.RadiusOfReceptiveField = a.fieldRadius;
            cells.push_back({p, a});
            found = true;
            break;
        }
        // A set is never returned short: one cell that cannot be found ends the whole draw.
        if (!found)
            throw std::runtime_error(
                QCoreApplication::translate("BatchMystery", "no more different cells can be drawn in the teaching ranges")
                    .toStdString());
    }
    return cells;
}

} // namespace mirelto::batch
