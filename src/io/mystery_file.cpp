/*
 * Makes, checks, writes and reads a mystery cell: model parameters whose hidden values travel
 * scrambled, beside a salted password hash. makeMysteryCell builds the cell in memory and
 * mysteryFileBytes lays it out as INI text closed by a digest line. On the way back
 * loadMysteryFile undoes encoding and line ends, then parseMysteryFile checks the digest first and
 * the fields after it. Writer and reader share the key names, the digest rule and scramble, so a
 * change on one side has to be made on the other.
 */
#include "mystery_file.h"

#include "io/text/parameter_text.h"
#include "io/ini_file.h"
#include "io/text/file_encoding.h"
#include "io/results_csv.h"
#include "io/save_file.h"
#include "io/text/number_form.h"
#include "core/params/parameter_keys.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <set>

namespace mirelto {

namespace {

// The context the translation tools file this file's texts under.
class Text {
    Q_DECLARE_TR_FUNCTIONS(MysteryFile)
};

const QString Section = QStringLiteral("Mystery");
// Opens the last line, which stands behind the INI text; the digest covers everything before this
// line and not the line itself.
const QByteArray DigestKey = QByteArrayLiteral("Digest=");
// Bounds the decoded Values before they are unscrambled and split into lines.
constexpr qsizetype MaxScrambledBytes = 4096;

// Draws each byte from the operating system's generator; bounded(256) gives 0 to 255, so every
// byte value can occur.
QByteArray randomBytes(int n)
{
    QByteArray out(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return out;
}

// SHA-256 of the salt and a block counter, block after block: no key, only a mask.
QByteArray scramble(const QByteArray& data, const QByteArray& salt)
{
    // XOR with the same mask twice gives the data back, so this one function both hides and
    // restores. The length does not change, and empty data stays empty.
    QByteArray out = data;
    QByteArray block;
    for (qsizetype i = 0; i < out.size(); ++i) {
        // A SHA-256 result has 32 bytes, so a new block is due at 0, 32, 64 and so on. Byte 40,
        // for example, is masked with byte 8 of the block for counter 1.
        if (i % 32 == 0) {
            QCryptographicHash h(QCryptographicHash::Sha256);
            h.addData(salt);
            const quint32 counter = static_cast<quint32>(i / 32);
            // Spelled out high byte first, so that the mask does not depend on the machine's byte
            // order and a file opens on another system.
            const char bytes[] = {char(counter >> 24), char(counter >> 16), char(counter >> 8), char(counter)};
            h.addData(QByteArrayView(bytes, 4));
            block = h.result();
        }
        out[i] = static_cast<char>(out[i] ^ block[i % 32]);
    }
    return out;
}

// Derives HashBytes bytes from the password's UTF-8 form. Salt and count must be the ones kept in
// the cell: with another value for either, the right password no longer matches.
QByteArray passwordHash(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              static_cast<quint64>(iterations), MysteryCell::HashBytes);
}

// One "name=value" line for each hidden key, closed by a line feed: the form readHiddenValues
// expects after unscrambling. The cell's flag and teacher must be set before.
QByteArray hiddenValuesText(const MysteryCell& cell)
{
    QByteArray out;
    for (const ParameterKey* k : hiddenKeys(cell.stimulusHidden))
        out += QByteArray(k->name) + '=' + shortestReal(parameterValue(cell.teacher, *k)).toLatin1() + '\n';
    return out;
}

QString fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return {};
}

// Control characters and line separators become spaces first; simplified then trims the ends and
// folds runs of spaces, so "two\tbars\n" becomes "two bars". The cut comes last, so that the limit
// counts only what is kept.
QString cleanHint(const QString& hint)
{
    QString out = hint;
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return out.simplified().left(MysteryCell::MaxHintLength);
}

std::optional<QByteArray> hexValue(const IniFile& ini, const char* key, int bytes)
{
    const auto v = ini.value(Section, QLatin1String(key));
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]*$"));
    // fromHex skips characters that are no hex digits, so length and pattern are checked before
    // it. With bytes = 2, "0a1F" passes, while "0a1" and "0a1g" do not.
    if (!v || v->size() != 2 * bytes || !hex.match(*v).hasMatch())
        return std::nullopt;
    return QByteArray::fromHex(v->toLatin1());
}

std::optional<QByteArray> base64Value(const IniFile& ini, const char* key)
{
    const auto v = ini.value(Section, QLatin1String(key));
    if (!v)
        return std::nullopt;
    // Empty text decodes to an empty array, not to nullopt, so a caller that needs bytes has to
    // check for them, as parseMysteryFile does for Values.
    auto decoded = QByteArray::fromBase64Encoding(v->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return decoded.decoded;
}

std::optional<int> intValue(const IniFile& ini, const char* key)
{
    const auto v = ini.value(Section, QLatin1String(key));
    if (!v)
        return std::nullopt;
    bool ok = false;
    const int n = v->toInt(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

// Fills the teacher's hidden values from the unscrambled text; an empty string when
// every expected key is there once with a finite value, else what is wrong.
QString readHiddenValues(const QByteArray& text, MysteryCell& cell)
{
    // cell.stimulusHidden decides which keys are expected, so it has to be set before the call.
    const auto expected = hiddenKeys(cell.stimulusHidden);
    std::set<const ParameterKey*> seen;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        // The writer ends its last line with a line feed, so split leaves one empty piece at the
        // end: "a=1\n" gives "a=1" and "". An empty line anywhere else has no key and is refused
        // below.
        if (line.isEmpty() && i == lines.size() - 1)
            break;
        const qsizetype eq = line.indexOf('=');
        const ParameterKey* k = eq > 0 ? findParameterKey(QString::fromLatin1(line.left(eq))) : nullptr;
        // Refuses an unknown name, a key this cell does not hide and a second line for the same
        // key. Keys are compared by address, so findParameterKey and hiddenKeys must point into
        // the same table.
        if (!k || std::find(expected.begin(), expected.end(), k) == expected.end() || seen.count(k))
            return Text::tr("its hidden values are not what this program writes");
        const auto v = parseCsvReal(QString::fromLatin1(line.mid(eq + 1)));
        if (!v || !setParameterValue(cell.teacher, *k, *v))
            return Text::tr("one of its hidden values is not a valid number");
        seen.insert(k);
    }
    // Only expected keys enter seen, each once, so equal sizes mean that none is missing.
    if (seen.size() != expected.size())
        return Text::tr("some of its hidden values are missing");
    return {};
}

} // namespace

// The order of the steps matters: the flag and the teacher's values come first because
// hiddenValuesText reads both, and each salt is drawn before the mask or hash that uses it. A
// failure returns nullopt, with a message when error is given.
std::optional<MysteryCell> makeMysteryCell(const ModelParameters& teacher, const QString& password, const QString& hint,
                                           bool hideStimulus, QString* error, int iterations)
{
    if (password.isEmpty()) {
        fail(error, Text::tr("The password must not be empty."));
        return std::nullopt;
    }
    MysteryCell cell;
    cell.hint = cleanHint(hint);
    cell.stimulusHidden = hideStimulus;
    // Only what the file hides: a cell reads back equal to the one written.
    for (const ParameterKey* k : hiddenKeys(hideStimulus)) {
        // parseMysteryFile refuses hidden values that are not finite, so they are caught here,
        // while the key can still be named.
        if (!std::isfinite(parameterValue(teacher, *k))) {
            fail(error, Text::tr("The value of %1 is not a finite number.").arg(QLatin1String(k->name)));
            return std::nullopt;
        }
        setParameterValue(cell.teacher, *k, parameterValue(teacher, *k));
    }
    // Brings the count into the range parseMysteryFile accepts: one below MinIterations is raised
    // to it instead of ending up in a file that is refused.
    cell.iterations = std::clamp(iterations, MysteryCell::MinIterations, MysteryCell::MaxIterations);
    cell.scrambleSalt = randomBytes(MysteryCell::SaltBytes);
    cell.passwordSalt = randomBytes(MysteryCell::SaltBytes);
    cell.scrambled = scramble(hiddenValuesText(cell), cell.scrambleSalt);
    cell.passwordHash = passwordHash(password, cell.passwordSalt, cell.iterations);
    return cell;
}

bool mysteryPasswordMatches(const MysteryCell& cell, const QString& password)
{
    const QByteArray h = passwordHash(password, cell.passwordSalt, cell.iterations);
    // The loop below reads both arrays at the same index, so their sizes have to agree first.
    if (h.size() != cell.passwordHash.size())
        return false;
    unsigned char diff = 0; // every byte compared, whatever the first difference
    // OR keeps every difference found: 0x41 against 0x43 sets the bit 0x02, and no equal byte
    // after it can clear that.
    for (qsizetype i = 0; i < h.size(); ++i)
        diff |= static_cast<unsigned char>(h[i] ^ cell.passwordHash[i]);
    return diff == 0;
}

ModelParameters mysteryParameters(const MysteryCell& cell, const ModelParameters& shown)
{
    // Unpacks the cell for the overload that takes the bare teacher values and the flag.
    return mirelto::mysteryParameters(cell.teacher, cell.stimulusHidden, shown);
}

ModelParameters revealedParameters(const MysteryCell& cell, const ModelParameters& shown)
{
    return mirelto::revealedParameters(cell.teacher, cell.stimulusHidden, shown);
}

QByteArray mysteryFileBytes(const MysteryCell& cell, const ModelParameters& shown)
{
    IniFile ini;
    ini.parse(QString());
    // The section comes first, so that a file cut short anywhere is still known as a
    // mystery cell and refused, not read as a plain file of default values.
    ini.setValue(Section, QStringLiteral("Version"), QString::number(MysteryCell::FormatVersion));
    const QChar sep = numberform::decimalSeparator();
    auto real = [sep](double x) { return numberform::formatReal(x, sep); };
    const QString st = QStringLiteral("Stimulus"), ps = QStringLiteral("PSTH");
    // When the stimulus is hidden, its section is left out altogether, so that the clear part does
    // not show its kind, size or place.
    if (!cell.stimulusHidden) {
        const bool grating = isGrating(shown);
        // The kind is written under three keys that have to agree; for a grating they are
        // CircularStimulus=0, GratingStimulus=1 and the matching StimulusType.
        ini.setValue(st, QStringLiteral("CircularStimulus"), grating ? QStringLiteral("0") : QStringLiteral("1"));
        ini.setValue(st, QStringLiteral("GratingStimulus"), grating ? QStringLiteral("1") : QStringLiteral("0"));
        ini.setValue(st, QStringLiteral("StimulusType"), numberform::formatInt(grating ? stimulus_type::Grating : stimulus_type::Circular));
        ini.setValue(st, QStringLiteral("RadiusOfStimulus"), real(shown.RadiusOfStimulus));
        ini.setValue(st, QStringLiteral("StimulusXOffset"), real(shown.StimulusXOffset));
        ini.setValue(st, QStringLiteral("StimulusYOffset"), real(shown.StimulusYOffset));
        ini.setValue(st, QStringLiteral("RotationOfStimulus"), real(shown.StimulusRotationAngle));
        ini.setValue(st, QStringLiteral("StimulusRotationAngle"), real(shown.StimulusRotationAngle));
        ini.setValue(st, QStringLiteral("InvertedStimulus"), shown.InvertedStimulus != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    ini.setValue(ps, QStringLiteral("SpontaneousActivity"), real(shown.SpontaneousActivity));
    ini.setValue(ps, QStringLiteral("TimeScale"), real(shown.TimeScale));
    // Base64 of the UTF-8 bytes is plain ASCII, so the toLatin1 below cannot lose a letter of the
    // hint.
    ini.setValue(Section, QStringLiteral("Hint"), QString::fromLatin1(cell.hint.toUtf8().toBase64()));
    ini.setValue(Section, QStringLiteral("HideStimulus"), cell.stimulusHidden ? QStringLiteral("1") : QStringLiteral("0"));
    ini.setValue(Section, QStringLiteral("ScrambleSalt"), QString::fromLatin1(cell.scrambleSalt.toHex()));
    ini.setValue(Section, QStringLiteral("Values"), QString::fromLatin1(cell.scrambled.toBase64()));
    ini.setValue(Section, QStringLiteral("PasswordSalt"), QString::fromLatin1(cell.passwordSalt.toHex()));
    ini.setValue(Section, QStringLiteral("Iterations"), QString::number(cell.iterations));
    ini.setValue(Section, QStringLiteral("PasswordHash"), QString::fromLatin1(cell.passwordHash.toHex()));
    QByteArray body = ini.toText().toLatin1();
    // The digest must start on a line of its own, and the reader hashes the body with its closing
    // line feed, so that line feed has to be there before the hash is taken.
    if (!body.endsWith('\n'))
        body += '\n';
    // Last, so that a file cut short anywhere has lost it or no longer matches it.
    return body + DigestKey + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n';
}

bool writeMysteryFile(const QString& path, const MysteryCell& cell, const ModelParameters& shown, QString* error)
{
    return writeFileAtomically(path, mysteryFileBytes(cell, shown), error);
}

bool looksLikeMysteryFile(const QByteArray& bytes)
{
    // Matches a line that holds nothing but the bracketed name, in any letter case and with blanks
    // around it: "[ MYSTERY ]" counts, "[Mystery] x" does not. A match says nothing about whether
    // the rest can be read.
    static const QRegularExpression header(QStringLiteral("^[ \\t]*\\[[ \\t]*mystery[ \\t]*\\][ \\t]*\\r?$"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::MultilineOption);
    return header.match(QString::fromLatin1(bytes)).hasMatch();
}

std::optional<LoadedMystery> parseMysteryFile(const QByteArray& raw, QString* error)
{
    // The reasons are clauses without a capital or a full stop, because loadMysteryFile sets them
    // after a colon in its own sentence.
    auto refuse = [&](const QString& what) -> std::optional<LoadedMystery> {
        fail(error, what);
        return std::nullopt;
    };
    if (raw.size() > MysteryCell::MaxFileSize)
        return refuse(Text::tr("it is far larger than a mystery cell can be"));
    // Line ends changed on the way (a mail, another system) are not an edit.
    QByteArray bytes = raw;
    // The digest was taken over single line feeds, so CRLF has to be turned back before hashing.
    // Line feeds at the end are dropped, however many there are, so that the last line is the
    // digest's.
    bytes.replace("\r\n", "\n");
    while (bytes.endsWith('\n'))
        bytes.chop(1);
    // For "A\nB\nDigest=..." this is 3, and the body is "A\nB\n" with its line feed, as the writer
    // hashed it. With a single line it is -1: that line is the whole text and the body is empty.
    const qsizetype lastBreak = bytes.lastIndexOf('\n');
    const QByteArray lastLine = bytes.mid(lastBreak + 1).trimmed();
    if (!lastLine.startsWith(DigestKey))
        return refuse(Text::tr("its check line is missing: the file is incomplete or was changed"));
    const QByteArray body = bytes.left(lastBreak + 1);
    // toHex writes small letters, so a sum in capitals is lowered before the comparison.
    if (lastLine.mid(DigestKey.size()).toLower() != QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex())
        return refuse(Text::tr("its check sum does not match: the file is incomplete or was changed"));

    IniFile ini;
    ini.parse(QString::fromLatin1(body));
    const auto version = intValue(ini, "Version");
    if (!version)
        return refuse(Text::tr("its format version is missing"));
    // Checked ahead of the other fields, so that a file of another format is refused for its
    // version and not for some key it lacks.
    if (*version != MysteryCell::FormatVersion)
        return refuse(Text::tr("it is of format version %1, which this version of the program does not read")
                          .arg(*version));
    LoadedMystery out;
    MysteryCell& cell = out.cell;
    const auto hint = base64Value(ini, "Hint");
    if (!hint)
        return refuse(Text::tr("its hint is missing or damaged"));
    cell.hint = cleanHint(QString::fromUtf8(*hint));
    const auto hide = intValue(ini, "HideStimulus");
    if (!hide || (*hide != 0 && *hide != 1))
        return refuse(Text::tr("whether it hides the stimulus is missing or not 0 or 1"));
    cell.stimulusHidden = *hide == 1;
    const auto scrambleSalt = hexValue(ini, "ScrambleSalt", MysteryCell::SaltBytes);
    const auto passwordSalt = hexValue(ini, "PasswordSalt", MysteryCell::SaltBytes);
    const auto hash = hexValue(ini, "PasswordHash", MysteryCell::HashBytes);
    if (!scrambleSalt || !passwordSalt || !hash)
        return refuse(Text::tr("a salt or its password hash is missing or damaged"));
    const auto iterations = intValue(ini, "Iterations");
    // The upper limit also bounds how long mysteryPasswordMatches can take with a count that comes
    // from a file.
    if (!iterations || *iterations < MysteryCell::MinIterations || *iterations > MysteryCell::MaxIterations)
        return refuse(Text::tr("its iteration count is missing or outside %1 to %2")
                          .arg(MysteryCell::MinIterations)
                          .arg(MysteryCell::MaxIterations));
    const auto scrambled = base64Value(ini, "Values");
    // base64Value lets empty data through, so it is refused here; a cell without hidden values is
    // not valid.
    if (!scrambled || scrambled->isEmpty() || scrambled->size() > MaxScrambledBytes)
        return refuse(Text::tr("its hidden values are missing or damaged"));
    cell.scrambleSalt = *scrambleSalt;
    cell.passwordSalt = *passwordSalt;
    cell.passwordHash = *hash;
    cell.iterations = *iterations;
    cell.scrambled = *scrambled;
    // Needs the flag and the scramble salt already in the cell. An empty result means success; a
    // refusal discards the half-filled cell along with out.
    if (const QString bad = readHiddenValues(scramble(cell.scrambled, cell.scrambleSalt), cell); !bad.isEmpty())
        return refuse(bad);
    for (double ModelParameters::*m : FieldMembers)
        if (!std::isfinite(cell.teacher.*m))
            return refuse(Text::tr("one of its hidden values is not a finite number"));

    // The clear part reads as every parameter file does; the field keys it lacks stay at
    // their defaults and the cell's own values take their place when it is applied.
    StoredState defaults;
    readStoredKeys(ini, out.state, defaults, false);
    // Without StimulusType the kind follows GratingStimulus: "1", or anything else but "0", gives
    // a grating, while "0" or a missing key gives a circular stimulus. A file that hides its
    // stimulus has neither key and so ends up circular.
    if (!ini.value(QStringLiteral("Stimulus"), QStringLiteral("StimulusType"))) {
        const auto grating = ini.value(QStringLiteral("Stimulus"), QStringLiteral("GratingStimulus"));
        out.state.params.StimulusType =
            grating && grating->trimmed() != QLatin1String("0") ? stimulus_type::Grating : stimulus_type::Circular;
    }
    // Comes after the clear part is read, so that field values which happen to stand there do not
    // reach the state.
    copyFieldValues(out.state.params, ModelDefaults);
    return out;
}

// Has three outcomes. nullopt with *isMystery false leaves the file to the plain reader and sets
// no error; nullopt with *isMystery true is a mystery cell refused, with the reason in error;
// otherwise the cell is returned. isMystery must not be null, error may be.
std::optional<LoadedMystery> loadMysteryFile(const QString& path, bool* isMystery, QString* error)
{
    *isMystery = false;
    // A FIFO or a device is never opened (it may never answer); the plain reader says so.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt; // left to the plain reader, which says why
    // UTF-16 takes twice the bytes of the cell it holds.
    const QByteArray raw = file.read(2 * MysteryCell::MaxFileSize + 4);
    // After a failed read the bytes may be cut short, and the digest would then blame the file's
    // content for it.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    // What an editor made of the file on the way (a byte-order mark, UTF-16, the line
    // ends of another system) is not an edit: the cell is read as it was written.
    QString why;
    const auto decoded = decodedFileBytes(raw, &why);
    if (!decoded) {
        // Works on bytes that did not decode as well, since every byte has a Latin-1 character; a
        // damaged cell can still be known by its header line.
        if (!looksLikeMysteryFile(raw))
            return std::nullopt; // the plain reader refuses it with the same words
        *isMystery = true;
        fail(error, Text::tr("\"%1\" is not a mystery cell this program can open: %2.")
                        .arg(QDir::toNativeSeparators(path), why));
        return std::nullopt;
    }
    QByteArray bytes = *decoded;
    // CRLF goes first: if lone carriage returns were replaced before it, "\r\n" would become two
    // line feeds and the digest would no longer match.
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');
    if (!looksLikeMysteryFile(bytes))
        return std::nullopt;
    *isMystery = true;
    // The header line has been found, so from here on every failure is reported as a mystery
    // cell's and not left to the plain reader.
    auto loaded = parseMysteryFile(bytes, &why);
    if (!loaded)
        fail(error, Text::tr("\"%1\" is not a mystery cell this program can open: %2.")
                        .arg(QDir::toNativeSeparators(path), why));
    return loaded;
}

} // namespace mirelto
