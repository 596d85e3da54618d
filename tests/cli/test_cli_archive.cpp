// hardness-cli and the archive: every download kept once, listed, and exported byte for byte in
// any time zone; locations that are not exactly one archive refused before anything is made.
#include "Files.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Result { int nExitCode = -1; QByteArray out, err; };

struct Run
{
    QString folder;           // working folder, home and settings folder of the run
    QString zone = "UTC";
    bool bUnprivileged = false;  // as root: as nobody, for whom file permissions count
};

Result cli(const QStringList& arguments, const Run& run)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TZ", run.zone);
    environment.insert("HOME", run.folder + "/home");
    environment.insert("XDG_CONFIG_HOME", run.folder + "/config");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(run.folder);
    if (run.bUnprivileged && geteuid() == 0)
        process.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", HARDNESS_CLI} + arguments);
    else
        process.start(HARDNESS_CLI, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The settings file both programs read, naming the archive.
bool configure(const QString& folder, const QString& url)
{
    return QDir().mkpath(folder + "/config/hardness-tester") &&
           writeFile(folder + "/config/hardness-tester/hardness-tester.conf", "[archive]\nurl=" + url.toUtf8() + "\n");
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
        Run run{dir.path(), "Pacific/Kiritimati"};
        QVERIFY(configure(dir.path(), "lab.sqlite"));  // next to the settings file
        auto download = [&](const QString& group, const QStringList& more = {}) {
            return cli(QStringList{"download", "--simulate", "-g", group} + more, run);
        };
        const Result csv = download("1"), json = download("2", {"-f", "json"});
        QVERIFY(csv.nExitCode == 0 && json.nExitCode == 0);
        QCOMPARE(download("4", {"--no-archive"}).nExitCode, 0);
        run.zone = "America/New_York";
        QCOMPARE(download("1").nExitCode, 0);
        QVERIFY(download("1").err.endsWith("already in the archive as download 1; not stored again.\n"));

        const QString archive = dir.filePath("config/hardness-tester/lab.sqlite");
        for (const char* folder : {"", "/config", "/config/hardness-tester"})
            QVERIFY(chmod(qPrintable(dir.path() + folder), 0555) == 0);
        QVERIFY(chmod(qPrintable(archive), 0444) == 0);
        run.bUnprivileged = true;
        const Result list = cli({"archive", "list", "--format", "json"}, run);
        const QJsonArray downloads = QJsonDocument::fromJson(list.out).object().value("downloads").toArray();
        QCOMPARE(downloads.size(), 2);
        QCOMPARE(downloads.at(0).toObject().value("group").toInt(), 2);  // newest first
        QCOMPARE(cli({"archive", "list"}, run).out.count('\n'), 3);  // heading and two lines
        QCOMPARE(cli({"archive", "export", "2", "--format", "json"}, run).out, json.out);
        QCOMPARE(cli({"archive", "export", "1"}, run).out, csv.out);
        QCOMPARE(QDir(dir.filePath("config/hardness-tester")).entryList(QDir::Files),
                 (QStringList{"hardness-tester.conf", "lab.sqlite"}));
        chmod(qPrintable(dir.path()), 0700);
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
        QVERIFY(writeFile(dir.filePath("notes.txt"), "NO,Material\n") && QDir(dir.path()).mkdir("home"));
        url.replace("$dir", dir.path());
        QVERIFY(configure(dir.path(), bSetting ? url : QString()));
        const QStringList location = bSetting ? QStringList() : QStringList{"--archive", url};
        QList<QStringList> commands{{"archive", "list"}, {"archive", "export", "1"}};
        if (!bReadOnly)
            commands.append({"download", "--simulate", "-g", "1", "-o", output});
        const QByteArray before = toolOutput("find", {dir.path()});
        for (const QStringList& command : commands) {
            const Result run = cli(command + location, {dir.path()});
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
