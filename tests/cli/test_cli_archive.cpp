// hardness-cli and the archive: every download kept once, listed, and exported byte for byte in
// any time zone; locations that are not exactly one archive refused before anything is made.
#include "Files.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Result { int nExitCode = -1; QByteArray out, err; };

// As root, bUnprivileged runs it as nobody, for whom file permissions count.
Result cli(const QStringList& arguments, bool bUnprivileged = false)
{
    QProcess process;
    if (bUnprivileged && geteuid() == 0)
        process.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", HARDNESS_CLI} + arguments);
    else
        process.start(HARDNESS_CLI, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The runs that follow work in folder, their home and settings folders in it, the settings file
// naming url as the archive.
bool settle(const QString& folder, const QString& url)
{
    qputenv("HOME", (folder + "/home").toUtf8());
    qputenv("XDG_CONFIG_HOME", (folder + "/config").toUtf8());
    return QDir::setCurrent(folder) && QDir().mkpath("home") && QDir().mkpath("config/hardness-tester") &&
           writeFile("config/hardness-tester/hardness-tester.conf", "[archive]\nurl=" + url.toUtf8() + "\n");
}

} // namespace

class TestCliArchive : public QObject
{
    Q_OBJECT

private slots:
    // Downloaded 14 hours ahead of UTC, listed and exported in New York and, read-only, by nobody.
    void downloadListExportRoundTrip()
    {
        QTemporaryDir dir;
        QVERIFY(settle(dir.path(), "lab.sqlite"));  // next to the settings file
        qputenv("TZ", "Pacific/Kiritimati");
        auto download = [&](const QString& group, const QStringList& more = {}) {
            return cli(QStringList{"download", "--simulate", "-g", group} + more);
        };
        const Result csv = download("1"), json = download("2", {"-f", "json"});
        QVERIFY(csv.nExitCode == 0 && json.nExitCode == 0);
        QCOMPARE(download("4", {"--no-archive"}).nExitCode, 0);
        qputenv("TZ", "America/New_York");
        QCOMPARE(download("1").nExitCode, 0);
        QVERIFY(download("1").err.endsWith("already in the archive as download 1; not stored again.\n"));

        for (const char* path : {".", "config", "config/hardness-tester", "config/hardness-tester/lab.sqlite"})
            QVERIFY(chmod(path, 0555) == 0);
        const Result list = cli({"archive", "list", "--format", "json"}, true);
        const QJsonArray downloads = QJsonDocument::fromJson(list.out).object().value("downloads").toArray();
        QCOMPARE(downloads.size(), 2);
        QCOMPARE(downloads.at(0).toObject().value("group").toInt(), 2);  // newest first
        QCOMPARE(cli({"archive", "list"}, true).out.count('\n'), 3);  // heading and two lines
        QCOMPARE(cli({"archive", "export", "2", "--format", "json"}, true).out, json.out);
        QCOMPARE(cli({"archive", "export", "1"}, true).out, csv.out);
        QCOMPARE(QDir("config/hardness-tester").entryList(QDir::Files), (QStringList{"hardness-tester.conf", "lab.sqlite"}));
    }

    // A location that is not exactly one archive: one line naming what is wrong, exit code 74, no
    // output, nothing made anywhere, no password shown.
    void archiveTroubleIsExit74_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("bSetting");
        QTest::addColumn<bool>("bReadOnly");  // only list and export: a download would make it
        QTest::addColumn<QString>("message");
        QTest::newRow("not an archive") << "$dir/notes.txt" << false << false << "Archive $dir/notes.txt: file is not a";
        QTest::newRow("bad port") << "postgresql://u:secret@host:notaport/db" << false << false
                                  << "'postgresql://u:***@host:notaport/db' has a bad port 'notaport'";
        QTest::newRow("port out of range") << "postgresql://u@[::1]:99999/db?password=secret" << true << false
                                           << "'postgresql://u@[::1]:99999/db?password=***' has a bad port '99999'";
        QTest::newRow("relative path in a URL") << "sqlite://relative/sub.sqlite" << false << false << "the host 'relative'";
        QTest::newRow("NUL") << "sqlite://$dir/nul%00byte.sqlite" << false << false << "contains a NUL character.";
        QTest::newRow("unknown scheme") << "mysql://u@host/db" << false << false << "has the unknown scheme 'mysql'";
        QTest::newRow("unknown option") << "postgresql://u@host/db?sslmod=require" << false << false
                                        << "the option 'sslmod', which is no PostgreSQL connection option.";
        QTest::newRow("missing file") << "none.sqlite" << false << true << "Archive $dir/none.sqlite: no archive yet.";
        QTest::newRow("~ in the settings") << "~/none.sqlite" << true << true << "Archive $dir/home/none.sqlite: no archive";
    }
    void archiveTroubleIsExit74()
    {
        QFETCH(QString, url);
        QFETCH(bool, bSetting);
        QFETCH(bool, bReadOnly);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString output = dir.filePath("out.csv");
        url.replace("$dir", dir.path());
        QVERIFY(settle(dir.path(), bSetting ? url : QString()) && writeFile("notes.txt", "NO,Material\n"));
        const QStringList location = bSetting ? QStringList() : QStringList{"--archive", url};
        QList<QStringList> commands{{"archive", "list"}, {"archive", "export", "1"}};
        if (!bReadOnly)
            commands.append({"download", "--simulate", "-g", "1", "-o", output});
        const QByteArray before = toolOutput("find", {dir.path()});
        for (const QStringList& command : commands) {
            const Result run = cli(command + location);
            QCOMPARE(run.nExitCode, 74);
            QCOMPARE(run.err.count('\n'), 1);
            QVERIFY2(run.err.startsWith("hardness-cli: ") && run.err.contains(message.replace("$dir", dir.path()).toUtf8()) &&
                         !run.err.contains("secret"), run.err.constData());
            QVERIFY(run.out.isEmpty());
        }
        QCOMPARE(toolOutput("find", {dir.path()}), before);
        QVERIFY(!QFile::exists("/sub.sqlite"));
    }
};

QTEST_GUILESS_MAIN(TestCliArchive)
#include "test_cli_archive.moc"
