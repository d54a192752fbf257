/*
 * Checks that pictures and PSTH series reach disk exactly as asked, or not at all. Synthetic
 * QImages and a fixed series of 1024 numbers go through the save functions into a temporary
 * folder, and the resulting files are read back as raw bytes and, for pictures, decoded by Qt. The
 * pure helpers behind the saving (name, format, enlarging, text) are also checked directly against
 * tables. A save answers with the path it really wrote, whose extension follows the format and not
 * the name given; an empty string means failure, with the reason in the error text.
 */
#include "render/picture_file.h"
#include "io_test_support.h"

#include <QFileInfo>
#include <QImageReader>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace mirelto;

namespace {

// A picture as the model draws them (500 x 500, blue-green-red bytes) in which no two
// neighbouring pixels are alike, so that a shifted row or swapped channel shows.
QImage testPicture()
{
    // For example (0,0) is 0,0,0, its right neighbour is 7,0,1 and the pixel below is 1,13,1 in
    // red, green, blue. The mask wraps each sum into one byte.
    QImage image(500, 500, QImage::Format_BGR888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (y * 13 + x / 2) & 0xFF, (x ^ y) & 0xFF));
    return image;
}

// Smooth colours: what JPEG keeps well, for a check that the colours came through.
QImage smoothPicture()
{
    QImage image(500, 500, QImage::Format_BGR888);
    // With x and y up to 499 the halves reach 249 and blue falls from 255 to 6, so no channel
    // needs wrapping and there are no sudden jumps.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x / 2, y / 2, 255 - x / 2));
    return image;
}

// The order of the fields matters: jpegFrame fills them by position, and the file stores the
// height before the width.
struct JpegFrame {
    int marker = 0; // 0xC0 baseline, 0xC2 progressive, ...
    int precision = 0, height = 0, width = 0, components = 0;
};

// Walks the marker segments up to the first start-of-frame.
std::optional<JpegFrame> jpegFrame(const QByteArray& b)
{
    // Plain char may be signed, and then a 0xFF byte would read as -1 and match none of the
    // markers below.
    auto byte = [&b](qsizetype i) { return static_cast<unsigned char>(b[i]); };
    // A JPEG starts with FF D8, which has no length after it, so the walk begins at byte 2.
    if (b.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return std::nullopt;
    qsizetype i = 2;
    // Four bytes must be left for one step: two of marker and two of length.
    while (i + 4 <= b.size()) {
        if (byte(i) != 0xFF)
            return std::nullopt;
        const int marker = byte(i + 1);
        // Lengths are stored high byte first and count their own two bytes but not the marker.
        const int length = byte(i + 2) << 8 | byte(i + 3);
        // C4, C8 and CC lie within the range but are not frames: Huffman tables, a reserved code
        // and arithmetic-coding conditions.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The last byte read is i + 9, hence the 10. A width of 500 stands as 01 F4, which is 1 <<
        // 8 | 0xF4.
        if (startOfFrame && i + 10 <= b.size())
            return JpegFrame{marker, byte(i + 4), byte(i + 5) << 8 | byte(i + 6), byte(i + 7) << 8 | byte(i + 8), byte(i + 9)};
        // A segment FF E0 00 10 at byte 2 has length 16, so the next marker is expected at 2 + 2 +
        // 16 = 20. Even a length of 0 moves on by 2, so the loop ends.
        i += 2 + length;
    }
    return std::nullopt;
}

// Each test gets a fixture of its own and so an empty folder, which QTemporaryDir removes
// afterwards.
class ExportTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(ExportTest, PngAndBmpHoldExactlyThePicturesPixels)
{
    const QImage picture = testPicture();
    QString error;
    const QString png = savePicture(picture, file("field"), PictureFormat::Png, &error);
    // The name has no extension, so the answer must have gained one. A failure stops the test
    // here, as the checks below need the file.
    ASSERT_EQ(png, file("field.png")) << error.toStdString();
    const QString bmp = savePicture(picture, file("field"), PictureFormat::Bmp, &error);
    ASSERT_EQ(bmp, file("field.bmp")) << error.toStdString();

    // QImage's == also compares the pixel format, and the decoders may choose different ones.
    // Bringing both sides to RGB32 leaves just the colours to compare.
    const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    for (const QString& path : {png, bmp}) {
        const QImage decoded(path);
        ASSERT_FALSE(decoded.isNull()) << path.toStdString();
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), expected) << path.toStdString();
    }
    const QByteArray bmpBytes = iotest::readAll(bmp);
    // Guards the reads of bytes 28 and 29, where a BMP header holds its bits per pixel, low byte
    // first.
    ASSERT_GT(bmpBytes.size(), 30);
    EXPECT_TRUE(bmpBytes.startsWith("BM"));
    EXPECT_EQ(static_cast<unsigned char>(bmpBytes[28]) | static_cast<unsigned char>(bmpBytes[29]) << 8, 24)
        << "bits per pixel";
    EXPECT_TRUE(iotest::readAll(png).startsWith("\x89PNG\r\n\x1A\n"));
}

TEST_F(ExportTest, JpegIsAColourBaselineFrameOfThePicturesSize)
{
    // The white cleared PSTH picture, a smooth colour picture, and a grey indexed one
    // that a writer would otherwise store with one component.
    QImage white(500, 500, QImage::Format_BGR888);
    // A new QImage holds uninitialised memory until it is filled.
    white.fill(Qt::white);
    QImage grey(320, 200, QImage::Format_Indexed8);
    QVector<QRgb> greys;
    for (int i = 0; i < 256; ++i)
        greys.append(qRgb(i, i, i));
    grey.setColorTable(greys);
    // For an indexed image this is a table index, not a colour; entry 128 is the grey 128,128,128.
    grey.fill(128);

    for (const QImage& picture : {white, smoothPicture(), grey}) {
        QString error;
        // The three passes share one name, so the second and third also show that an existing file
        // is replaced. Even ".jpeg" is turned into ".jpg".
        const QString path = savePicture(picture, file("pic.jpeg"), PictureFormat::Jpeg, &error);
        ASSERT_EQ(path, file("pic.jpg")) << error.toStdString();
        const QByteArray bytes = iotest::readAll(path);
        const auto frame = jpegFrame(bytes);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(frame->marker, 0xC0) << "baseline";
        EXPECT_EQ(frame->precision, 8);
        EXPECT_EQ(frame->components, 3) << "colour";
        EXPECT_EQ(frame->width, picture.width());
        EXPECT_EQ(frame->height, picture.height());
        const QImage decoded(path);
        EXPECT_EQ(decoded.size(), picture.size());
    }

    // The colours come through close to the picture's (quality 75, not a grey copy).
    const QImage smooth = smoothPicture();
    // The error pointer may be null when the caller wants no message.
    ASSERT_FALSE(savePicture(smooth, file("smooth"), PictureFormat::Jpeg, nullptr).isEmpty());
    const QImage smoothBack = QImage(file("smooth.jpg")).convertToFormat(QImage::Format_RGB32);
    long long difference = 0;
    // Steps of 7 from 0 to 497 give 72 positions each way, which is where the 72 * 72 * 3 = 15552
    // compared values below come from.
    for (int y = 0; y < 500; y += 7)
        for (int x = 0; x < 500; x += 7) {
            const QRgb a = smooth.pixel(x, y), b = smoothBack.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // The division drops the remainder, so the check passes while the sum is below 4 * 15552 =
    // 62208.
    EXPECT_LT(difference / (72 * 72 * 3), 4) << "mean difference per channel";
}

TEST(ReplaceExtension, ReplacesOnlyTheFilesOwnExtension)
{
    // The last dot counts only after the last slash, and a dot that begins the name starts no
    // extension: ".hidden" gains one, while ".hidden.jpg" loses its ".jpg".
    const std::pair<QString, QString> png[] = {
        {"field", "field.png"},
        {"field.jpg", "field.png"},
        {"my.picture", "my.png"},
        {"field.", "field.png"},
        {"a.b.c", "a.b.png"},
        {"/home/u/pictures.2024/field", "/home/u/pictures.2024/field.png"},
        {"/home/u/pictures.2024/field.bmp", "/home/u/pictures.2024/field.png"},
        {"rel.dir/sub/x.y.z", "rel.dir/sub/x.y.png"},
        {".hidden", ".hidden.png"},
        {"/tmp/.hidden.jpg", "/tmp/.hidden.png"},
    };
    for (const auto& [in, out] : png)
        EXPECT_EQ(replaceExtension(in, ".png"), out) << in.toStdString();
    const std::pair<QString, QString> txt[] = {
        {"cell", "cell.txt"}, {"cell.dat", "cell.txt"}, {"my.cell", "my.txt"}, {"data.csv", "data.txt"}};
    for (const auto& [in, out] : txt)
        EXPECT_EQ(replaceExtension(in, ".txt"), out) << in.toStdString();
}

TEST(PictureFormat, EnlargedEntriesFollowTheThreeFormats)
{
    // Entries 4 and 5 are PNG at 2 and 4 times the size. An index outside 1 to 5 falls back to BMP
    // at its own size.
    const struct {
        int index;
        PictureChoice choice;
    } cases[] = {
        {1, {PictureFormat::Png, 1}}, {2, {PictureFormat::Jpeg, 1}}, {3, {PictureFormat::Bmp, 1}},
        {4, {PictureFormat::Png, 2}}, {5, {PictureFormat::Png, 4}}, {6, {PictureFormat::Bmp, 1}},
        {0, {PictureFormat::Bmp, 1}}, {-1, {PictureFormat::Bmp, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureChoiceForFilterIndex(c.index), c.choice) << c.index;
}

TEST(PictureFormat, EnlargingGivesWholePixelBlocks)
{
    const QImage picture = testPicture();
    for (int factor : {2, 4}) {
        const QImage big = enlargeByBlocks(picture, factor);
        ASSERT_EQ(big.size(), picture.size() * factor);
        EXPECT_EQ(big.format(), picture.format());
        // Qt's own nearest-neighbour scaling at a whole factor is the reference.
        EXPECT_EQ(big, picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation))
            << factor;
        // Steps of 7 and 3 share no factor with 2 or 4, so the samples fall on each position
        // within a block. At factor 4, big pixel (9,7) must equal picture pixel (2,1).
        for (int y = 0; y < big.height(); y += 7)
            for (int x = 0; x < big.width(); x += 3)
                ASSERT_EQ(big.pixel(x, y), picture.pixel(x / factor, y / factor)) << x << "," << y;
    }
    EXPECT_EQ(enlargeByBlocks(picture, 1), picture);
    // A refused factor or an empty picture gives a null image, which callers must test for.
    EXPECT_TRUE(enlargeByBlocks(picture, 0).isNull());
    EXPECT_TRUE(enlargeByBlocks(picture, 100).isNull()); // 50000 pixels a side: refused
    EXPECT_TRUE(enlargeByBlocks(QImage(), 2).isNull());
    // A picture of fewer than 8 bits a pixel comes out as whole colours, too.
    QImage mono(3, 2, QImage::Format_Mono);
    mono.fill(0);
    // In a 1-bit image the value set is an index, not a colour. The pixel (1,0) must become
    // columns 2 and 3 of rows 0 and 1.
    mono.setPixel(1, 0, 1);
    const QImage bigMono = enlargeByBlocks(mono, 2);
    ASSERT_EQ(bigMono.size(), QSize(6, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(bigMono.pixel(x, y), mono.pixel(x / 2, y / 2)) << x << "," << y;
}

TEST(PictureFormat, FilterEntriesPickTheFormat)
{
    EXPECT_EQ(pictureFormatForFilterIndex(1), PictureFormat::Png);
    EXPECT_EQ(pictureFormatForFilterIndex(2), PictureFormat::Jpeg);
    // Index 4 is BMP here, although pictureChoiceForFilterIndex makes it an enlarged PNG; the two
    // mappings agree up to 3 but are not interchangeable.
    for (int other : {3, 0, -1, 4, 1000})
        EXPECT_EQ(pictureFormatForFilterIndex(other), PictureFormat::Bmp) << other;
    EXPECT_EQ(pictureExtension(PictureFormat::Png), ".png");
    EXPECT_EQ(pictureExtension(PictureFormat::Jpeg), ".jpg");
    EXPECT_EQ(pictureExtension(PictureFormat::Bmp), ".bmp");
}

TEST_F(ExportTest, JpegChosenForAPngNameLeavesThePngAlone)
{
    const QByteArray existing = "not touched";
    ASSERT_TRUE(iotest::writeAll(file("a.png"), existing));
    ASSERT_EQ(savePicture(testPicture(), file("a.png"), PictureFormat::Jpeg, nullptr), file("a.jpg"));
    EXPECT_EQ(iotest::readAll(file("a.png")), existing);
    EXPECT_EQ(QImageReader(file("a.jpg")).format(), "jpeg");

    // In a folder with a dot in its name.
    ASSERT_TRUE(QDir(dir.path()).mkdir("shots.v2"));
    EXPECT_EQ(savePicture(testPicture(), file("shots.v2/field"), PictureFormat::Png, nullptr), file("shots.v2/field.png"));
    EXPECT_TRUE(QFileInfo::exists(file("shots.v2/field.png")));
}

TEST_F(ExportTest, UnwritablePictureReportsTheFileAndLeavesNoHalfFile)
{
    ASSERT_TRUE(iotest::writeAll(file("plain"), "x"));
    QString error;
    // A plain file stands where the folder should be, so opening fails whatever the user's rights.
    // The message names field.png, the path after the extension was replaced.
    EXPECT_EQ(savePicture(testPicture(), file("plain") + "/field.jpg", PictureFormat::Png, &error), QString());
    EXPECT_TRUE(error.startsWith("Cannot write \"" + file("plain") + "/field.png\": ")) << error.toStdString();

    const QByteArray old = "old picture";
    ASSERT_TRUE(iotest::writeAll(file("field.bmp"), old));
    error.clear();
    {
        // The inner block ends the limit before the files are read back.
        iotest::FileSizeLimit limit(10000); // the BMP is 750 kB
        EXPECT_EQ(savePicture(testPicture(), file("field"), PictureFormat::Bmp, &error), QString());
    }
    EXPECT_TRUE(error.contains(file("field.bmp"))) << error.toStdString();
    EXPECT_EQ(iotest::readAll(file("field.bmp")), old);
    // The full listing would also show a temporary file left behind by the failed save.
    EXPECT_EQ(iotest::entries(dir.path()), (QStringList{"field.bmp", "plain"}));

    error.clear();
    EXPECT_EQ(savePicture(QImage(), file("empty"), PictureFormat::Png, &error), QString());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file("empty.png")));
}

// ---- PSTH data ----

std::vector<double> psthSeries()
{
    // The odd values sit at the start and the very end: a leading zero, a negative exponent, a
    // large exponent, a sum that is not exactly 0.3 in binary, and a plain fraction.
    std::vector<double> series(1024, 30.0);
    series[1] = 0.05;
    series[2] = -1.5e-7;
    series[3] = 1e15;
    series[4] = 0.1 + 0.2;
    series[1023] = 12.5;
    return series;
}

TEST(PSTHText, FileAndClipboardLinesByteForByte)
{
    const std::vector<double> series = psthSeries();
    for (const QChar sep : {QChar('.'), QChar(',')}) {
        const QString s = sep;
        QByteArray expectedFile;
        QString expectedClipboard;
        for (int i = 0; i < 1024; ++i) {
            QString value = "30";
            if (i == 1)
                value = "0" + s + "05";
            else if (i == 2)
                value = "-1" + s + "5E-7";
            else if (i == 3)
                value = "1E15";
            else if (i == 4)
                value = "0" + s + "3";
            else if (i == 1023)
                value = "12" + s + "5";
            expectedFile += (QString::number(i) + ", " + value + "\r\n").toLatin1();
            expectedClipboard += QString::number(i) + "\t " + value + "\r\n";
        }
        const QByteArray fileText = psthFileText(series, sep);
        EXPECT_EQ(fileText, expectedFile);
        EXPECT_TRUE(fileText.startsWith("0, 30\r\n"));
        EXPECT_TRUE(fileText.endsWith("\r\n1023, 12" + s.toLatin1() + "5\r\n"));
        EXPECT_EQ(psthClipboardText(series, sep), expectedClipboard);
        // Without the cast, a signed char above 0x7F would be negative and pass the comparison.
        for (const char c : fileText)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    }
}

TEST_F(ExportTest, SavedPSTHDataIsTheFileTextUnderATxtName)
{
    const std::vector<double> series = psthSeries();
    QString error;
    const QString path = savePSTHData(series, file("data.csv"), ',', &error);
    ASSERT_EQ(path, file("data.txt")) << error.toStdString();
    EXPECT_EQ(iotest::readAll(path), psthFileText(series, ','));
    EXPECT_FALSE(QFileInfo::exists(file("data.csv")));

    const QByteArray old = "old data";
    ASSERT_TRUE(iotest::writeAll(file("data.txt"), old));
    {
        // The shortest line, "0, 30" with its line end, takes 7 bytes, so 1024 lines far exceed
        // 100.
        iotest::FileSizeLimit limit(100);
        EXPECT_EQ(savePSTHData(series, file("data"), '.', &error), QString());
    }
    EXPECT_TRUE(error.startsWith("Cannot write \"" + file("data.txt") + "\": ")) << error.toStdString();
    EXPECT_EQ(iotest::readAll(file("data.txt")), old);
    EXPECT_EQ(iotest::entries(dir.path()), QStringList{"data.txt"});
}

} // namespace
