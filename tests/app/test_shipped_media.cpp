// The media files that ship in resources/: every picture decodes at its size, every track
// decodes through the game's own media back end to music of the right length and level
// that loops without a step, and the credits roll draws the makers' logos.
#include "model/resource_path.h"
#include "ui/pages/credits_data.h"
#include "ui/pages/ending_screen.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString shipped(const QString& name)
{
    return QFileInfo(QFINDTESTDATA("../../resources/README.md")).dir().filePath(name);
}

// Interleaved 16-bit stereo samples of one decoded track.
struct Decoded {
    std::vector<qint16> samples;
    QString error;
    qint64 frames() const { return qint64(samples.size()) / 2; }
};

Decoded decode(const QString& path)
{
    Decoded out;
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioDecoder decoder;
    decoder.setAudioFormat(format);
    decoder.setSource(QUrl::fromLocalFile(path));
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer buffer = decoder.read();
        const auto* data = buffer.constData<qint16>();
        out.samples.insert(out.samples.end(), data, data + buffer.sampleCount());
    });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error),
                     [&] { out.error = decoder.errorString(); });
    QSignalSpy finished(&decoder, &QAudioDecoder::finished);
    decoder.start();
    if (!finished.wait(120'000) && out.error.isEmpty())
        out.error = u"decoding did not finish"_s;
    return out;
}

double rms_dbfs(const std::vector<qint16>& samples)
{
    double sum = 0;
    for (qint16 s : samples)
        sum += double(s) * s;
    return 20.0 * std::log10(std::sqrt(sum / double(samples.size())) / 32768.0);
}

// The largest step between neighbouring samples of one channel in [from, to) frames.
int largest_step(const std::vector<qint16>& s, qint64 from, qint64 to, int channel)
{
    int largest = 0;
    for (qint64 f = from + 1; f < to; ++f)
        largest = std::max(largest, std::abs(s[size_t(2 * f + channel)] - s[size_t(2 * f - 2 + channel)]));
    return largest;
}

} // namespace

class TestShippedMedia : public QObject {
    Q_OBJECT
private slots:
    void each_picture_decodes_at_its_size_data();
    void each_picture_decodes_at_its_size();
    void each_track_is_music_of_its_length_and_level_data();
    void each_track_is_music_of_its_length_and_level();
    void the_credits_roll_draws_the_three_logos_instead_of_placeholders();
};

void TestShippedMedia::each_picture_decodes_at_its_size_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");  // 0: any width
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("transparent_corner");

    QTest::newRow("title background") << u"title_bg.png"_s << 1920 << 1080 << false;
    QTest::newRow("credits background") << u"credits_bg.png"_s << 1920 << 1080 << false;
    QTest::newRow("Velk-40 logo") << u"logo_velk40.png"_s << 0 << 200 << true;
    QTest::newRow("Halvenmark logo") << u"logo_tesk.png"_s << 0 << 200 << true;
    QTest::newRow("Vorra logo") << u"logo_vorra.png"_s << 0 << 200 << true;
    QTest::newRow("window icon") << u"icon.png"_s << 256 << 256 << true;
    for (int size : {16, 32, 48, 64, 128, 256, 512})
        QTest::addRow("icon at %d px", size) << u"icons/icon_%1.png"_s.arg(size) << size << size
                                             << true;
}

void TestShippedMedia::each_picture_decodes_at_its_size()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, transparent_corner);

    const QImage image(shipped(file));
    QVERIFY2(!image.isNull(), qPrintable(file));
    if (width)
        QCOMPARE(image.width(), width);
    QCOMPARE(image.height(), height);
    if (transparent_corner) {
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
    } else {
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }
}

void TestShippedMedia::each_track_is_music_of_its_length_and_level_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("min_seconds");
    QTest::addColumn<double>("max_seconds");

    QTest::newRow("title") << u"bgm_title.mp3"_s << 90.0 << 150.0;
    QTest::newRow("game, long enough for a loop of two to three minutes")
        << u"bgm_game.mp3"_s << 120.0 << 180.0;
    QTest::newRow("credits") << u"bgm_credits.mp3"_s << 90.0 << 150.0;
}

void TestShippedMedia::each_track_is_music_of_its_length_and_level()
{
    QFETCH(QString, file);
    QFETCH(double, min_seconds);
    QFETCH(double, max_seconds);

    const QString path = shipped(file);
    // A few hundred kilobytes at least; no track of a few minutes needs ten megabytes.
    QVERIFY(QFileInfo(path).size() > 500'000);
    QVERIFY(QFileInfo(path).size() < 10'000'000);

    const Decoded track = decode(path);
    QVERIFY2(track.error.isEmpty(), qPrintable(track.error));
    const double seconds = double(track.frames()) / 44100.0;
    QVERIFY2(seconds >= min_seconds && seconds <= max_seconds,
             qPrintable(u"%1 s"_s.arg(seconds)));

    // All three are mastered to one loudness, so none jumps out when the page changes.
    const double level = rms_dbfs(track.samples);
    QVERIFY2(std::abs(level - -19.0) < 1.5, qPrintable(u"RMS %1 dBFS"_s.arg(level)));
    const auto [low, high] = std::minmax_element(track.samples.begin(), track.samples.end());
    QVERIFY2(*low > -32700 && *high < 32700, "the track clips");
    qInfo("%s: %lld frames (%.2f s), RMS %.1f dBFS, peak %d / %d", qPrintable(file),
          track.frames(), seconds, level, int(*low), int(*high));

    // Looping jumps from the last sample to the first: that step must be no larger than
    // the steps the music itself takes around both ends.
    const qint64 n = track.frames();
    const qint64 window = 2048;
    for (int channel = 0; channel < 2; ++channel) {
        const int seam = std::abs(track.samples[size_t(channel)]
                                  - track.samples[size_t(2 * (n - 1) + channel)]);
        const int around = std::max(largest_step(track.samples, 0, window, channel),
                                    largest_step(track.samples, n - window, n, channel));
        QVERIFY2(seam <= std::max(around, 64),
                 qPrintable(u"channel %1: seam step %2, largest step near it %3"_s
                                .arg(channel).arg(seam).arg(around)));
    }
}

void TestShippedMedia::the_credits_roll_draws_the_three_logos_instead_of_placeholders()
{
    override_resource_directory(QFileInfo(shipped(u"README.md"_s)).absolutePath());
    CreditsFacts facts;
    facts.title = u"GAME CLEAR"_s;
    facts.player_name = u"株式会社Velk"_s;
    EndingScreen page(facts);
    override_resource_directory(QString());

    QStringList logos;
    for (const CreditItem& item : page.credits_data()) {
        if (item.type != CreditItem::Type::Logo)
            continue;
        logos << item.image;
        QVERIFY2(!item.pixmap_obj.isNull(), qPrintable(item.image));
        QCOMPARE(item.pixmap_obj.height(), 100);
        QVERIFY(item.pixmap_obj.width() > 200); // a mark and a name, wider than the box
    }
    QCOMPARE(logos, (QStringList{u"logo_velk40.png"_s, u"logo_tesk.png"_s, u"logo_vorra.png"_s}));
}

int main(int argc, char* argv[])
{
    // The game's own choice of media back end (see main.cpp), unless the caller set one.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    TestShippedMedia test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shipped_media.moc"
