// The archive in the window: a download lands in the history, and opened from there with the
// instrument unplugged it fills table and chart and saves the same CSV bytes; the history never
// holds up the window.
#include "CBarChartPlot.h"
#include "CTableResult.h"
#include "Files.h"
#include "MainWindow.h"
#include "MeasureArchive.h"
#include "MeasureRecord.h"
#include "ModalAnswerer.h"
#include "MyHistoryDialog.h"
#include "MyWndControl.h"
#include "SimulatedInstrument.h"

#include <QtTest>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

#include <qwt_plot_barchart.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class TestHistory : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Save as CSV through the file dialog; the answerer closes the message that follows.
    QByteArray savedCsv(MainWindow& w, const QString& name)
    {
        const QString path = dir.filePath(name);
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                acceptDialog(dialog);
            }
        });
        w.saveCSV();
        return fileBytes(path);
    }

    // Opens Archive > History... and hands the dialog to use; confirmations are answered Yes.
    void useHistory(MainWindow& w, const std::function<void(MyHistoryDialog*)>& use)
    {
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Yes)->click();
            if (auto* history = qobject_cast<MyHistoryDialog*>(modal))
                use(history);
        });
        for (QAction* item : w.menuBar()->findChildren<QAction*>()) {
            if (item->text() == "&History...")
                item->trigger();
        }
    }

    // Chooses the newest download once listed and presses the button named action; returns what
    // assistive technology hears of the history's fields.
    QStringList useNewest(MainWindow& w, const QString& action)
    {
        QStringList names;
        useHistory(w, [&](MyHistoryDialog* history) {
            auto* list = history->findChild<QTableView*>();
            if (QTest::qWaitFor([&] { return list->model()->rowCount() > 0; }, 10000))
                list->selectRow(0);
            for (QWidget* field : history->findChildren<QWidget*>()) {
                if (!field->accessibleName().isEmpty())
                    names << QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
            }
            for (QPushButton* button : history->findChildren<QPushButton*>()) {
                if (button->text() == action)
                    button->click();
            }
            // Opened (the dialog closes) or deleted (the list is read again).
            QVERIFY(QTest::qWaitFor([&] { return !history->isVisible() || list->model()->rowCount() == 0; }, 10000));
        });
        return names;
    }

    // Group nGroupNumber from the demo instrument, as a user loads it.
    bool download(int nGroupNumber)
    {
        SimulatedInstrument::demo().resetToDemo();
        QPushButton* loadData = pControl->pButtons[MyWndControl::LoadData];
        if (!QTest::qWaitFor([&] { return loadData->isEnabled(); }, 10000))
            return false;
        pControl->findChild<QComboBox*>()->setCurrentIndex(nGroupNumber - 1);
        QTest::mouseClick(loadData, Qt::LeftButton);
        const int nCount = int(SimulatedInstrument::demoGroup(nGroupNumber).size());
        return QTest::qWaitFor([&] { return CurrentGroup.nCount == nCount; }, 10000);
    }

private slots:
    void downloadOpensFromHistoryWithoutTheInstrument()
    {
        MainWindow w;
        w.show();
        QVERIFY(download(2));
        const int nCount = CurrentGroup.nCount;
        QPushButton* loadData = pControl->pButtons[MyWndControl::LoadData];
        const QByteArray csv = savedCsv(w, "downloaded.csv");

        MeasureArchive archive;  // where the window keeps it, the default archive
        ArchiveLocation location;
        QString error;
        QVERIFY(ArchiveLocation::fromUrl(QString(), location, error) && archive.open(location));
        QVector<ArchivedDownload> downloads;
        QTRY_VERIFY_WITH_TIMEOUT(archive.list(downloads) && downloads.size() == 1, 10000);
        QCOMPARE(downloads[0].nGroupNumber, 2);
        QCOMPARE(downloads[0].devicePath, QString(SimulatedInstrument::kDemoPath));

        SimulatedInstrument::demo().unplug(SimulatedInstrument::kDemoPath);
        QTRY_VERIFY_WITH_TIMEOUT(!loadData->isEnabled(), 10000);
        FreeGroup(nullptr, -1);
        pTable->showGroup();

        QCOMPARE(useNewest(w, "Open"), (QStringList{"Filter", "From date", "To date", "Archived downloads", "Archive status"}));
        QCOMPARE(CurrentGroup.nCount, nCount);
        QVERIFY(!loadData->isEnabled());
        QCOMPARE(pTable->item(nCount - 1, 0)->text().isEmpty(), false);
        const QPoint firstRow = pTable->visualItemRect(pTable->item(0, 0)).center();
        QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, firstRow);
        auto* chart = static_cast<QwtPlotBarChart*>(pPlot->itemList(QwtPlotItem::Rtti_PlotBarChart).first());
        QCOMPARE(int(chart->dataSize()), CurrentGroup.pRecords[0].nTimes + 1);
        QCOMPARE(savedCsv(w, "opened.csv"), csv);

        useNewest(w, "Delete...");
        QVERIFY(archive.list(downloads) && downloads.isEmpty());
        FreeGroup(nullptr, -1);
    }

    // An archive that cannot be used costs one status line; the download is shown as ever, and
    // History waits for a server that never answers without holding up the window.
    void archiveTroubleIsOneStatusLine()
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);  // takes connections, never answers
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t length = sizeof address;
        QVERIFY(bind(fd, (sockaddr*)&address, length) == 0 && listen(fd, 8) == 0 &&
                getsockname(fd, (sockaddr*)&address, &length) == 0);
        const int nPort = ntohs(address.sin_port);
        QSettings settings("hardness-tester", "hardness-tester");
        settings.setValue("archive/url", QString("postgresql://lab:secret@127.0.0.1:%1/hardness?connect_timeout=2").arg(nPort));
        settings.sync();
        const QString problem = QString("Archive hardness on 127.0.0.1: connection to server at \"127.0.0.1\", "
                                        "port %1 failed: timeout expired").arg(nPort);

        MainWindow w;
        w.show();
        QVERIFY(download(1));
        QTRY_VERIFY_WITH_TIMEOUT(w.statusBar()->currentMessage().endsWith(" :Not archived: " + problem), 10000);
        QCOMPARE(pTable->item(0, 0)->text().isEmpty(), false);
        QStatusTipEvent tip{QString()};  // the pointer crossing the menu keeps that line
        QCoreApplication::sendEvent(&w, &tip);
        QVERIFY(w.statusBar()->currentMessage().contains(" :Not archived: "));

        QStringList shown;
        useHistory(w, [&](MyHistoryDialog* history) {
            auto* status = history->findChild<QLabel*>("status");
            QSignalSpy loaded(history, &MyHistoryDialog::sigLoaded);
            shown << status->text();
            if (loaded.wait(10000))
                shown << status->text();
        });
        QCOMPARE(shown, (QStringList{"Loading...", problem}));
        settings.remove("archive/url");
        close(fd);
        FreeGroup(nullptr, -1);
    }
};

QTEST_MAIN(TestHistory)
#include "test_history.moc"
