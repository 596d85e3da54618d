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
    // Downloaded 14 hours ahead of UTC, listed and exported in New York and, read-only, by nobody:
    // in a folder anyone may write to, the reading leaves no files there that would keep the
    // archive's owner from storing.
    void downloadListExportRoundTrip()
    {
        QTemporaryDir dir;
        QVERIFY(settle(dir.path(), "lab.sqlite"));  // next to the settings file
        qputenv("TZ", "Pacific/Kiritimati");
        auto download = [&](const QString& group, const QStringList& more = {}) {
            return cli(QStringList{"download", "--simulate", "-g", group} + more);
        };
        const Result csv = download("1"), json = download("2", {"-f", "json"});  // each kept
        QCOMPARE(download("4", {"--no-archive"}).nExitCode, 0);
        QCOMPARE(download("3", {"-o", "config/hardness-tester/lab.sqlite"}).nExitCode, 64);  // not over the archive
        qputenv("TZ", "America/New_York");
        const Result again = download("1");
        QVERIFY(again.nExitCode == 0 && again.err.endsWith("in the archive as download 1; not stored again.\n"));

        for (const char* path : {".", "config", "config/hardness-tester/lab.sqlite"})
            QVERIFY(chmod(path, 0555) == 0);
        QVERIFY(chmod("config/hardness-tester", 0777) == 0);
        const QByteArray list = cli({"archive", "list", "--format", "json"}, true).out;
        const QJsonArray downloads = QJsonDocument::fromJson(list).object().value("downloads").toArray();
        QVERIFY(downloads.size() == 2 && downloads.at(0)["group"] == 2);  // newest first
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
        QTest::newRow("port out of range") << "postgresql://u@[::1]:99999/db?password=secret" << true << false
                                           << "'postgresql://u@[::1]:99999/db?password=***' has a bad port '99999'";
        QTest::newRow("relative path in a URL") << "sqlite://relative/sub.sqlite" << false << false << "the host 'relative'";
        QTest::newRow("NUL") << "sqlite://$dir/nul%00byte.sqlite" << false << false << "contains a NUL character.";
        QTest::newRow("unknown scheme") << "mysql://u@host/db" << false << false << "has the unknown scheme 'mysql'";
        QTest::newRow("unknown option") << "postgresql://u:secret@host/db?sslmod=require" << false << false
                                        << "'postgresql://u:***@host/db?sslmod=require' has the option 'sslmod'";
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
        url.replace("$dir", dir.path());
        message.replace("$dir", dir.path());
        QVERIFY(settle(dir.path(), bSetting ? url : QString()) && writeFile("notes.txt", "NO,Material\n"));
        const QStringList location = bSetting ? QStringList() : QStringList{"--archive", url};
        QList<QStringList> commands{{"archive", "list"}, {"archive", "export", "1"}};
        if (!bReadOnly)
            commands.append({"download", "--simulate", "-g", "1", "-o", dir.filePath("out.csv")});
        const QByteArray before = toolOutput("find", {dir.path()});
        for (const QStringList& command : commands) {
            const Result run = cli(command + location);
            QCOMPARE(run.nExitCode, 74);
            QVERIFY2(run.out.isEmpty() && run.err.count('\n') == 1 && run.err.startsWith("hardness-cli: ") &&
                         run.err.contains(message.toUtf8()) && !run.err.contains("secret"), run.err.constData());
        }
        QCOMPARE(toolOutput("find", {dir.path()}), before);
        QVERIFY(!QFile::exists("/sub.sqlite"));
    }
};

QTEST_GUILESS_MAIN(TestCliArchive)
#include "test_cli_archive.moc"
