// The page's reading of parameter files and mystery cells against the desktop's own
// reader: every file of the table is taken or refused alike, with the same parameters or
// the same sentence. Then a mystery cell in the page: hidden, and revealed only by its
// password's hash.
#include "parameter_file.h"
#include "web_messages.h"
#include "web_neuron.h"

#include "core/params/parameter_keys.h"
#include "io/mystery_file.h"
#include "io/run/run_input.h"
#include "io/text/messages.h"
#include "io/text/number_form.h"
#include "render/hidden_field.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QPasswordDigestor>
#include <QTemporaryDir>
#include <cmath>

namespace {

using mirelto::ModelParameters;

// Flattens a parameter set into one line of text, so that a single comparison covers every listed
// key and a failure prints both sets in full. The three fields after the loop are added by hand.
// std::to_string writes a floating value with six decimals, so a smaller difference between the
// two readers does not show here.
std::string described(const ModelParameters& p)
{
    std::string out;
    for (const auto* list : {&mirelto::runParameterKeys(), &mirelto::averagingWindowKeys()})
        for (const mirelto::ParameterKey& k : *list)
            out += std::string(k.name) + "=" + std::to_string(mirelto::parameterValue(p, k)) + " ";
    return out + "TurnOff=" + std::to_string(p.TurnOffSignalPSTHResponse) + " Engine=" + std::to_string(p.GraphicsEngine) +
           " Hidden=" + std::to_string(p.FieldHidden);
}

// What one reader made of a file: params is set when it was taken; when the reader threw, params
// is empty and refusal holds the sentence shown to the user. Both readers are brought to this form
// so that they can be compared field by field.
struct Outcome {
    std::optional<ModelParameters> params;
    std::string refusal;
};

// Takes no separator: the desktop reader works under the override that the calling test has set
// beforehand.
Outcome desktop(const QString& path)
{
    try {
        return {mirelto::loadParameterFile(path), {}};
    } catch (const std::exception& e) {
        return {std::nullopt, mirelto::errorText(e).toStdString()};
    }
}

// The page reads bytes from memory. The path is handed over only as the file's name, and must
// equal the one given to the desktop reader, because the refusal sentences quote it.
Outcome page(const std::string& bytes, const QString& path, char separator)
{
    try {
        return {mirelto::web::readParameterBytes(bytes, path.toStdString(), separator).params, {}};
    } catch (const std::exception& e) {
        return {std::nullopt, mirelto::web::errorText(e)};
    }
}

// A mystery cell's file with its check line made again, as an editor who knew the
// format would make it: what the page must still refuse for the right reason.
QByteArray redigested(QByteArray body)
{
    // The sum covers everything before the Digest line, never that line itself. With a matching
    // sum an edited cell gets past the check sum, so the refusal has to come from the check on the
    // edited value.
    return body + "Digest=" + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n';
}

// Cuts at the last "Digest=", leaving exactly the bytes that redigested() hashes, including the
// line end before the check line.
QByteArray mysteryBody(const QByteArray& file) { return file.left(file.lastIndexOf("Digest=")); }

// Builds the file of a mystery cell whose hidden neuron is teacher and whose openly written
// parameters are shown. The two radii of the stimulus differ, 80 against 44, so a test can tell
// whose stimulus it sees. If kept is given it receives a copy of the cell, for its salt and
// iteration count.
QByteArray cellFile(bool hideStimulus, mirelto::MysteryCell* kept = nullptr)
{
    ModelParameters teacher;
    teacher.DistanceToSoma = 23.5;
    teacher.Speed = 7.25;
    teacher.Period = 9;
    teacher.ExponentialDecay = 0.0125;
    teacher.RadiusOfStimulus = 80;
    teacher.StimulusType = 2;
    // The password is "owl", which the reveal test derives its key from. The accented letter in
    // the hint checks that text beyond ASCII survives the file. The least iteration count keeps
    // the tests quick, and the table relies on it being written as Iterations=10000.
    const auto cell = mirelto::makeMysteryCell(teacher, QStringLiteral("owl"), QStringLiteral("Find the \u00e9dge"),
                                               hideStimulus, nullptr, mirelto::MysteryCell::MinIterations);
    if (kept)
        *kept = *cell;
    // Text replacements in the table look for SpontaneousActivity=12 as written from here, so a
    // change of this value must be made there too.
    ModelParameters shown;
    shown.RadiusOfStimulus = 44;
    shown.SpontaneousActivity = 12;
    return mirelto::mysteryFileBytes(*cell, shown);
}

// Works on its own copy and replaces every occurrence. If the searched text does not occur, the
// bytes come back unchanged and the case no longer tests its edit, so keep these texts in step
// with what the file writer produces.
QByteArray replaced(QByteArray bytes, const char* from, const char* to) { return bytes.replace(from, to); }

// One row of the table. The name also becomes the test's name, with everything but letters and
// digits turned into underscores, so two names must still differ after that.
struct FileCase {
    const char* name;
    QByteArray bytes;
};

// Gives the files only, without expected results: the desktop reader's answer is the expectation.
// The word "refused" in a name is therefore a description and is not itself asserted.
std::vector<FileCase> fileCases()
{
    const QByteArray full = "[MireltoDemo]\r\nActivePage=2\r\n\r\n[ReceptiveField]\r\nRadiusOfReceptiveField=90\r\n"
                            "DistanceToSoma=25\r\nExponentialDecay=0.013\r\nParameter1=7\r\nParameter2=9\r\n\r\n"
                            "[Stimulus]\r\nRadiusOfStimulus=20\r\nStimulusXOffset=-41\r\nStimulusYOffset=-12\r\n"
                            "StimulusType=2\r\nStimulusRotationAngle=30\r\nInvertedStimulus=1\r\n\r\n[PSTH]\r\n"
                            "SpontaneousActivity=12.5\r\nTimeScale=0.25\r\n\r\n[CircularStimulusExperiment]\r\n"
                            "begin_PSTH_circular_stimulus_of_variable_radius_experiment=5\r\n"
                            "end_PSTH_circular_stimulus_of_variable_radius_experiment=40\r\n";
    // Each ASCII character becomes two bytes after the mark: 'T' is 54 00 in the little-endian
    // text and 00 54 in the big-endian one. The loop runs over a QByteArray and not over the bare
    // literal, whose closing NUL would be encoded as well.
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    for (const char c : QByteArray("[PSTH]\nTimeScale=0.5\n")) {
        utf16le += c;
        utf16le += '\0';
        utf16be += '\0';
        utf16be += c;
    }
    // The redigested cases are all cut from this one cell, so each differs from the accepted file
    // in its edit and its check sum alone.
    const QByteArray cell = cellFile(false), hidingCell = cellFile(true);
    const QByteArray body = mysteryBody(cell);
    // A QByteArray made from a plain literal ends at the first NUL, so rows containing one state
    // their length. The lone surrogate is the pair 00 D8, little-endian for D800, followed by '['
    // instead of its second half. The literal after \xA0 is split because the escape would
    // otherwise swallow the 8 as another hex digit. The edited cell keeps its old check sum, while
    // the redigested ones carry a matching one.
    return {
        {"empty", ""},
        {"every key, CR LF", full},
        {"lone CR line ends", replaced(full, "\r\n", "\r")},
        {"names in any case, quotes, blanks, comments",
         "; a comment\n  [ psth ]  \n  spontaneousactivity =  \"7\" \ntimescale='0.125'\n[stimulus]\nradiusofstimulus\t=\t15\t\n"},
        {"a section twice, a key twice: the first is read",
         "[PSTH]\nTimeScale=0.2\nTimeScale=0.9\n[Stimulus]\nRadiusOfStimulus=10\n[psth]\nSpontaneousActivity=3\nTimeScale=0.7\n"},
        {"lines before any header, [] and [ ]", "TimeScale=0.4\n[PSTH]\nSpontaneousActivity=5\n[]\nx=1\n[ ]\n"},
        {"legacy grating flag and rotation key", "[Stimulus]\nGratingStimulus=1\nRotationOfStimulus=45\nRadiusOfStimulus=60\n"},
        {"legacy flag off, new keys win", "[Stimulus]\nGratingStimulus=0\nStimulusType=2\nRotationOfStimulus=45\nStimulusRotationAngle=10\nRadiusOfStimulus=60\n"},
        {"numbers that do not convert keep the default",
         "[PSTH]\nSpontaneousActivity=abc\nTimeScale=1e999\n[Stimulus]\nStimulusType=1.0\nInvertedStimulus=99999999999\nRadiusOfStimulus=\n"},
        {"blanks beyond ASCII around a number", "[PSTH]\nSpontaneousActivity=\xA0" "8\x85\nTimeScale=0.5\xE9\n"},
        {"a decimal comma", "[PSTH]\nSpontaneousActivity=8,5\nTimeScale=0.5\n"},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF[PSTH]\nTimeScale=0.6\n"},
        {"UTF-16 little-endian", utf16le},
        {"UTF-16 big-endian, an odd last byte", utf16be + QByteArray("\0", 1)},
        {"UTF-16 with a lone surrogate", utf16le + QByteArray("\x00\xD8[\0", 4)},
        {"UTF-16 without a mark", utf16le.mid(2)},
        {"UTF-32 refused", QByteArray("\xFF\xFE\0\0[\0\0\0", 8)},
        {"no section of a parameter file: refused", "TimeScale=0.4\n[Other]\nx=1\n"},
        {"a section header alone", "[psth]\n"},
        {"a NUL and bytes of any encoding", QByteArray("[PSTH]\nTime\0Scale=0.5\nSpontaneousActivity=4\n[\xC3\xA9t\xE9]\nk=v\n", 52)},
        {"outside its range: refused", "[ReceptiveField]\nParameter1=0\n"},
        {"the stimulus far off: refused", "[Stimulus]\nStimulusXOffset=1e6\n"},
        {"negative lengths corrected", "[Stimulus]\nRadiusOfStimulus=-5\n[PSTH]\nTimeScale=-1\nSpontaneousActivity=-3\n"},
        {"a mystery cell", cell},
        {"a mystery cell hiding its stimulus too", hidingCell},
        {"a mystery cell whose lines end in CR LF", replaced(cell, "\n", "\r\n")},
        {"a mystery cell with its check sum in capitals", body + "Digest=" + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().toUpper() + "\n"},
        {"a mystery cell edited", replaced(cell, "SpontaneousActivity=12", "SpontaneousActivity=13")},
        {"a mystery cell cut short", cell.left(cell.size() / 2)},
        {"a mystery header alone", "[ Mystery ]\r\n[PSTH]\nTimeScale=0.5\n"},
        {"a mystery cell of another version", redigested(replaced(body, "Version=1", "Version=2"))},
        {"a mystery cell with a damaged hint", redigested(replaced(body, "Hint=", "Hint=*"))},
        {"a mystery cell hiding its stimulus, flag not 0 or 1", redigested(replaced(body, "HideStimulus=0", "HideStimulus=2"))},
        {"a mystery cell with too few iterations", redigested(replaced(body, "Iterations=10000", "Iterations=9999"))},
        {"a mystery cell with a short salt", redigested(replaced(body, "PasswordSalt=", "PasswordSalt=0"))},
        {"a mystery cell without its values", redigested(replaced(body, "Values=", "Valuez="))},
        {"a mystery cell with its stimulus type as the old flag", redigested(replaced(body, "StimulusType=", "Old="))},
        {"a mystery cell with a value outside its range", redigested(replaced(body, "TimeScale=0.3", "TimeScale=5"))},
    };
}

class ParameterFileCase : public ::testing::TestWithParam<FileCase> {};

// The same bytes go to the desktop through a real file and to the page from memory, once for each
// decimal separator.
TEST_P(ParameterFileCase, ReadsAsTheDesktopReadsIt)
{
    const FileCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("neuron.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    // Closing writes out what QFile still buffers; the desktop reader opens the path on its own
    // and could otherwise find an incomplete file.
    file.close();
    // Both separators are tried on every file, so a value such as 8,5 is read once where the comma
    // is the user's separator and once where it is not.
    for (const char separator : {'.', ','}) {
        mirelto::numberform::setDecimalSeparatorOverride(QChar(separator));
        const Outcome want = desktop(path);
        const Outcome got = page(c.bytes.toStdString(), path, separator);
        // The override is shared state outside this test. It is cleared before the checks because
        // a failing ASSERT returns at once and would leave it set for the tests that follow.
        mirelto::numberform::setDecimalSeparatorOverride(std::nullopt);
        EXPECT_EQ(got.refusal, want.refusal) << separator;
        // Must be fatal: the comparison below dereferences both optionals, and want.params alone
        // decides whether it is reached.
        ASSERT_EQ(got.params.has_value(), want.params.has_value()) << separator;
        if (want.params) {
            EXPECT_EQ(described(*got.params), described(*want.params)) << separator;
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in a parameterised name, so "every key,
// CR LF" becomes every_key__CR_LF. The cast to unsigned char is needed because isalnum is
// undefined for negative values.
INSTANTIATE_TEST_SUITE_P(Files, ParameterFileCase, ::testing::ValuesIn(fileCases()), [](const auto& info) {
    std::string n;
    for (const char* ch = info.param.name; *ch; ++ch)
        n += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
    return n;
});

// The table only shows that both readers agree; here the sentences themselves are fixed word for
// word.
TEST(ParameterFile, RefusalsNameTheFileAndTheReason)
{
    try {
        mirelto::web::readParameterBytes("[Stimulus]\nStimulusXOffset=1e6\n", "x.txt", '.');
        // Reached only if nothing was thrown. FAIL records the failure and returns, so the handler
        // below cannot swallow it.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(mirelto::web::errorText(e), "Cannot read \"x.txt\": StimulusXOffset=1e+06 is outside its range -250 to 250");
    }
    try {
        // The check sum is deliberately not made again, so it is the sum that must be reported and
        // not the missing Version key.
        mirelto::web::readParameterBytes(replaced(cellFile(false), "Version", "Vers").toStdString(), "cell.txt", '.');
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "\"cell.txt\" is not a mystery cell this program can open: its check sum does not match: "
                               "the file is incomplete or was changed.");
    }
}

// The desktop's picture as the page's canvas holds it.
std::vector<unsigned char> rgbaOf(const QImage& image)
{
    // Four bytes a pixel, row by row from the top, in the order red, green, blue, alpha. Alpha is
    // always 255, so the page's picture has to be fully opaque to match.
    std::vector<unsigned char> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            out.insert(out.end(), {static_cast<unsigned char>(qRed(c)), static_cast<unsigned char>(qGreen(c)),
                                   static_cast<unsigned char>(qBlue(c)), 255});
        }
    return out;
}

// Derives the key that reveal() expects in place of the password: 32 bytes, hence 64 hex digits.
// The salt and iteration count must be those of the very cell that was opened.
std::string pbkdf2Hex(const mirelto::MysteryCell& cell, const char* password)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, QByteArray(password), cell.passwordSalt,
                                              quint64(cell.iterations), 32)
        .toHex()
        .toStdString();
}

TEST(WebNeuronMystery, StaysHiddenUntilItsPassword)
{
    for (const bool hideStimulus : {false, true}) {
        mirelto::MysteryCell cell;
        const QByteArray file = cellFile(hideStimulus, &cell);
        mirelto::web::WebNeuron web;
        ASSERT_EQ(web.open(file.toStdString(), "cell.txt", '.'), "");
        EXPECT_TRUE(web.hidden());
        // A hidden value is answered with NaN. It has to be tested with isnan, since NaN is
        // unequal even to itself.
        for (const char* key : {"DistanceToSoma", "Parameter1", "Parameter2", "ExponentialDecay", "RadiusOfReceptiveField"})
            EXPECT_TRUE(std::isnan(web.get(key))) << key;
        EXPECT_TRUE(std::isnan(web.fieldRadius()));
        EXPECT_NE(web.set("Parameter1", 5), "");
        EXPECT_EQ(web.psthCsv("t").find("Parameter1"), std::string::npos);
        EXPECT_EQ(web.fieldPicture(), rgbaOf(mirelto::hiddenFieldPicture()));
        EXPECT_EQ(web.stimulusPicture(), rgbaOf(mirelto::hiddenStimulusPicture(web.model())));
        // The hint comes out as UTF-8, where the accented letter is C3 A9. The literal is split
        // because the d and e after it are hex digits and would be read as part of the escape.
        EXPECT_EQ(web.mysteryHint(), "Find the \xC3\xA9" "dge");
        EXPECT_EQ(web.passwordSaltHex(), cell.passwordSalt.toHex().toStdString());
        EXPECT_EQ(web.passwordIterations(), cell.iterations);

        // Kept from before the attempts, to show that a failed reveal leaves the response as it
        // was.
        const std::vector<double> hiddenPsth = web.psth();
        // Three ways to fail: a well-formed key from a password with one letter changed, no key at
        // all, and text of the right length, 64, that is not hex.
        EXPECT_FALSE(web.reveal(pbkdf2Hex(cell, "own")));
        EXPECT_FALSE(web.reveal(""));
        EXPECT_FALSE(web.reveal(std::string(64, 'z')));
        EXPECT_TRUE(web.hidden());
        EXPECT_EQ(web.psth(), hiddenPsth);

        ASSERT_TRUE(web.reveal(pbkdf2Hex(cell, "owl")));
        EXPECT_FALSE(web.hidden());
        EXPECT_EQ(web.get("DistanceToSoma"), 23.5);
        // Parameter1 is the key under which the file and the page hold Speed, which cellFile() set
        // to 7.25.
        EXPECT_EQ(web.get("Parameter1"), 7.25);
        // Revealed, the student's own stimulus stays unless the teacher's was hidden.
        EXPECT_EQ(web.get("RadiusOfStimulus"), hideStimulus ? 80 : 44);
        // With an open stimulus the radius is 44 before and after, so an equal response shows that
        // the hidden run already used the teacher's neuron.
        if (!hideStimulus) {
            EXPECT_EQ(web.psth(), hiddenPsth) << "the same neuron, now shown";
        }
        // Once revealed there is nothing left to reveal, so even the right key now returns false.
        EXPECT_FALSE(web.reveal(pbkdf2Hex(cell, "owl")));
    }
}

// Opening either replaces the neuron completely or not at all. After the refused file the cell is
// still hidden, with the same response and its salt; after an acceptable plain file both the
// hiding and the salt are gone.
TEST(WebNeuronMystery, ARefusedFileChangesNothing)
{
    mirelto::web::WebNeuron web;
    ASSERT_EQ(web.open(cellFile(false).toStdString(), "cell.txt", '.'), "");
    const std::vector<double> before = web.psth();
    EXPECT_NE(web.open("[ReceptiveField]\nParameter1=0\n", "bad.txt", '.'), "");
    EXPECT_TRUE(web.hidden());
    EXPECT_EQ(web.psth(), before);
    EXPECT_FALSE(web.passwordSaltHex().empty());
    ASSERT_EQ(web.open("[PSTH]\nTimeScale=0.5\n", "plain.txt", '.'), "");
    EXPECT_FALSE(web.hidden());
    EXPECT_TRUE(web.passwordSaltHex().empty());
}

} // namespace
