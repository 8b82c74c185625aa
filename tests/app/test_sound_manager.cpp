/*
 * Tests SoundManager without playing any sound. A fake back end records each call in a
 * PlaybackLog, and the tests compare that log with what the manager reports about itself. The log
 * belongs to the test object, so it stays readable although the manager owns the fake that writes
 * to it. Before each test init lays out two stub tracks in a temporary resource directory, and the
 * test then calls make to get its manager. Printed warnings are checked by sending stdout to a
 * file for a moment.
 */
#include "app/sound_manager.h"
#include "model/resource_path.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// Stands in for the media player and remembers what it was told.
struct PlaybackLog {
    // One entry per call, so the size tells how often a track was loaded.
    QList<QUrl> sources;
    QList<int> loops;
    int plays = 0;
    int stops = 0;
    // Follows play and stop, and a test may also clear it by hand to mimic a track that ran out.
    bool playing = false;
    // Outside the range 0 to 1, so a valid value here proves that the manager has set the volume.
    double volume = -1;
};

// Keeps only a reference to the log, which must therefore outlive the manager that owns this
// object.
class FakePlayback : public MediaPlayback {
public:
    explicit FakePlayback(PlaybackLog& log) : log_(log) {}
    void set_source(const QUrl& url) override { log_.sources.append(url); }
    void set_loops(int loops) override { log_.loops.append(loops); }
    void play() override
    {
        ++log_.plays;
        log_.playing = true;
    }
    void stop() override
    {
        ++log_.stops;
        log_.playing = false;
    }
    bool is_playing() const override { return log_.playing; }
    void set_volume(double volume) override { log_.volume = volume; }

private:
    PlaybackLog& log_;
};

// A manager whose media locations come out as the test says.
class FixedUrlSoundManager : public SoundManager {
public:
    FixedUrlSoundManager(std::unique_ptr<MediaPlayback> playback, QUrl url)
        : SoundManager(std::move(playback)), url_(std::move(url))
    {
    }

protected:
    // Ignores the file name, so a bad location can be reported even for a track that exists on
    // disk.
    QUrl media_url(const QString&) const override { return url_; }

private:
    QUrl url_;
};

// Swaps the descriptor under stdout for a temporary file while work runs, then returns what was
// written. This catches output from stdio as well as direct writes to the descriptor.
QByteArray captured_stdout(const std::function<void()>& work)
{
    QTemporaryFile file;
    if (!file.open())
        return "cannot capture";
    // Text buffered earlier has to go to the real stdout, or it would end up in the capture.
    std::fflush(stdout);
    const int saved = dup(fileno(stdout));
    dup2(file.handle(), fileno(stdout));
    work();
    // Flushed before the descriptor is restored; otherwise the captured text could still sit in
    // the buffer and appear on the real stdout.
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    // The duplicate is no longer needed, and each call would leave one more descriptor open
    // without this.
    close(saved);
    // The duplicated descriptor shares its file position, which now stands after the written text,
    // so reading has to start again from the beginning.
    file.seek(0);
    return file.readAll();
}
}

class TestSoundManager : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void it_starts_at_half_volume_with_nothing_playing();
    void the_volume_is_clamped_and_applied_at_once_data();
    void the_volume_is_clamped_and_applied_at_once();
    void a_track_is_played_from_the_resource_directory_data();
    void a_track_is_played_from_the_resource_directory();
    void a_track_that_plays_is_not_restarted();
    void another_track_replaces_the_one_playing();
    void after_stop_the_same_track_starts_again();
    void a_track_that_ended_by_itself_starts_again();
    void a_missing_file_leaves_the_current_track_playing();
    void an_invalid_media_location_prints_one_warning_and_changes_nothing_data();
    void an_invalid_media_location_prints_one_warning_and_changes_nothing();

private:
    void add_track(const QString& name);
    // Without an argument it builds the plain SoundManager; with a url it builds one that reports
    // that url for every track.
    SoundManager& make(QUrl url = QUrl());

    std::unique_ptr<QTemporaryDir> media;
    // Declared before the manager, so it is destroyed after the fake that refers to it.
    PlaybackLog log;
    std::unique_ptr<SoundManager> manager;
};

void TestSoundManager::init()
{
    media = std::make_unique<QTemporaryDir>();
    override_resource_directory(media->path());
    add_track(u"bgm_title.mp3"_s);
    add_track(u"bgm_game.mp3"_s);
    // Assigned in place, so no calls from an earlier test are counted.
    log = PlaybackLog();
}

void TestSoundManager::cleanup()
{
    manager.reset();
    override_resource_directory(QString());
    media.reset();
}

// The fake decodes nothing, so the file only has to exist and three bytes will do.
void TestSoundManager::add_track(const QString& name)
{
    QFile file(media->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("ID3");
}

// The fake passes into the manager's ownership. The returned reference is good until cleanup or
// the next call of make, which replaces the manager.
SoundManager& TestSoundManager::make(QUrl url)
{
    auto playback = std::make_unique<FakePlayback>(log);
    if (url.isEmpty())
        manager = std::make_unique<SoundManager>(std::move(playback));
    else
        manager = std::make_unique<FixedUrlSoundManager>(std::move(playback), url);
    return *manager;
}

void TestSoundManager::it_starts_at_half_volume_with_nothing_playing()
{
    SoundManager& music = make();
    QCOMPARE(music.current_volume(), 0.5);
    // The log shows 0.5 without any call to set_volume here, so the constructor itself hands the
    // starting volume to the back end.
    QCOMPARE(log.volume, 0.5);
    QCOMPARE(music.current_source(), QString());
    QCOMPARE(log.plays, 0);
}

void TestSoundManager::the_volume_is_clamped_and_applied_at_once_data()
{
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("stored");
    QTest::newRow("above one") << 1.5 << 1.0;
    QTest::newRow("below zero") << -0.2 << 0.0;
    QTest::newRow("inside") << 0.37 << 0.37;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("one") << 1.0 << 1.0;
}

// The stored value and the one sent on must agree: a request of 1.5 gives 1.0 in both places,
// while 0.37 passes unchanged. The track keeps playing throughout.
void TestSoundManager::the_volume_is_clamped_and_applied_at_once()
{
    QFETCH(double, requested);
    QFETCH(double, stored);
    SoundManager& music = make();
    music.play(u"bgm_title.mp3"_s);
    music.set_volume(requested);
    QCOMPARE(music.current_volume(), stored);
    QCOMPARE(log.volume, stored);
    QVERIFY(log.playing);
}

void TestSoundManager::a_track_is_played_from_the_resource_directory_data()
{
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("loops");
    // Endless looping reaches the back end as -1, the value Qt's QMediaPlayer uses for it; a
    // single run is 1.
    QTest::newRow("looping") << true << -1;
    QTest::newRow("once") << false << 1;
}

void TestSoundManager::a_track_is_played_from_the_resource_directory()
{
    QFETCH(bool, loop);
    QFETCH(int, loops);
    SoundManager& music = make();
    music.play(u"bgm_title.mp3"_s, loop);
    // Comparing whole lists checks the value and that it was set exactly once.
    QCOMPARE(log.sources, QList<QUrl>{QUrl::fromLocalFile(media->filePath(u"bgm_title.mp3"_s))});
    QCOMPARE(log.loops, QList<int>{loops});
    QCOMPARE(log.plays, 1);
    QCOMPARE(music.current_source(), u"bgm_title.mp3"_s);
}

void TestSoundManager::a_track_that_plays_is_not_restarted()
{
    SoundManager& music = make();
    music.play(u"bgm_game.mp3"_s);
    // Taken after the first play, so a stop made while starting that track does not count. Only
    // the second request is measured.
    const int stops = log.stops;
    music.play(u"bgm_game.mp3"_s);
    QCOMPARE(log.sources.size(), 1);
    QCOMPARE(log.plays, 1);
    QCOMPARE(log.stops, stops);
    QCOMPARE(music.current_source(), u"bgm_game.mp3"_s);
}

void TestSoundManager::another_track_replaces_the_one_playing()
{
    SoundManager& music = make();
    music.play(u"bgm_game.mp3"_s);
    const int stops = log.stops;
    music.play(u"bgm_title.mp3"_s);
    // One stop for the change of track, counted from after the first start.
    QCOMPARE(log.stops, stops + 1);
    QCOMPARE(log.sources.size(), 2);
    QCOMPARE(log.sources.last(), QUrl::fromLocalFile(media->filePath(u"bgm_title.mp3"_s)));
    QCOMPARE(music.current_source(), u"bgm_title.mp3"_s);
}

void TestSoundManager::after_stop_the_same_track_starts_again()
{
    SoundManager& music = make();
    music.play(u"bgm_title.mp3"_s);
    music.stop();
    // Stopping also clears the name, so the next request for the same track is not taken for one
    // already playing.
    QCOMPARE(music.current_source(), QString());
    QVERIFY(!log.playing);
    music.play(u"bgm_title.mp3"_s);
    QCOMPARE(log.sources.size(), 2);
    QCOMPARE(log.plays, 2);
    QCOMPARE(music.current_source(), u"bgm_title.mp3"_s);
}

void TestSoundManager::a_track_that_ended_by_itself_starts_again()
{
    SoundManager& music = make();
    music.play(u"bgm_title.mp3"_s, false);
    // The manager is not told, and its stop is not called; it can notice the end only by asking
    // is_playing.
    log.playing = false; // played through once
    music.play(u"bgm_title.mp3"_s, false);
    QCOMPARE(log.plays, 2);
}

void TestSoundManager::a_missing_file_leaves_the_current_track_playing()
{
    SoundManager& music = make();
    music.play(u"bgm_game.mp3"_s);
    const int stops = log.stops;
    // init creates no file of this name. The request is dropped without a message, unlike an
    // invalid location, which prints a warning.
    const QByteArray printed = captured_stdout([&] { music.play(u"bgm_credits.mp3"_s); });
    QCOMPARE(printed, QByteArray());
    QCOMPARE(log.stops, stops);
    QCOMPARE(log.sources.size(), 1);
    QVERIFY(log.playing);
    QCOMPARE(music.current_source(), u"bgm_game.mp3"_s);
}

void TestSoundManager::an_invalid_media_location_prints_one_warning_and_changes_nothing_data()
{
    QTest::addColumn<QUrl>("url");
    // The space in the host makes this invalid under strict parsing. The second row is a
    // well-formed address that does not point to a local file.
    QTest::newRow("not valid") << QUrl(u"file://bad host/x"_s, QUrl::StrictMode);
    QTest::newRow("not a file") << QUrl(u"http://example.invalid/bgm_title.mp3"_s);
}

void TestSoundManager::an_invalid_media_location_prints_one_warning_and_changes_nothing()
{
    QFETCH(QUrl, url);
    SoundManager& music = make(url);
    // This file exists, so the request is not dropped as a missing track and gets as far as the
    // location check. The warning names this path and not the url.
    const QString path = media->filePath(u"bgm_title.mp3"_s);
    const QByteArray printed = captured_stdout([&] { music.play(u"bgm_title.mp3"_s); });
    // The whole output is compared, so a second warning would fail the test too.
    QCOMPARE(QString::fromUtf8(printed), u"警告: 無効なメディアURL: "_s + path + u"\n"_s);
    QCOMPARE(log.sources.size(), 0);
    QCOMPARE(log.plays, 0);
    QCOMPARE(log.stops, 0);
    QCOMPARE(music.current_source(), QString());
}

// Nothing here needs a window, so the tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestSoundManager)
#include "test_sound_manager.moc"
