// The archive in the window: a download lands in the history once, and opened from there with the
// instrument unplugged it is the same group again; the history never holds up the window.
#include "CBarChartPlot.h"
#include "CTableResult.h"
#include "CsvWriter.h"
#include "MainWindow.h"
#include "MeasureRecord.h"
#include "ModalAnswerer.h"
#include "MyArchiveMenu.h"
#include "MyHistoryDialog.h"
#include "MyWndControl.h"
#include "SimulatedInstrument.h"

#include <QtTest>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class TestHistory : public QObject
{
    Q_OBJECT

    // Opens Archive > History... and hands the dialog to use; confirmations are answered Yes.
    void useHistory(MainWindow& w, const std::function<void(MyHistoryDialog*)>& use)
    {
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Yes)->click();
            if (auto* history = qobject_cast<MyHistoryDialog*>(modal))
                use(history);
        });
        w.findChild<MyArchiveMenu*>()->slotHistory();
    }

    // Chooses the newest download once listed and presses the button named action; returns what
    // assistive technology hears of the history's fields, then the newest's group and device.
    QStringList useNewest(MainWindow& w, const QString& action)
    {
        QStringList texts;
        useHistory(w, [&](MyHistoryDialog* history) {
            auto* list = history->findChild<QTableView*>();
            if (QTest::qWaitFor([&] { return list->model()->rowCount() > 0; }, 10000))
                list->selectRow(0);
            for (QWidget* field : history->findChildren<QWidget*>()) {
                if (!field->accessibleName().isEmpty())
                    texts << QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
            }
            for (int column : {MyHistoryDialog::Group, MyHistoryDialog::Device})
                texts << list->model()->index(0, column).data().toString();
            for (QPushButton* button : history->findChildren<QPushButton*>()) {
                if (button->text() == action)
                    button->click();
            }
            // Opened (the dialog closes) or deleted (the list is read again).
            QVERIFY(QTest::qWaitFor([&] { return !history->isVisible() || list->model()->rowCount() == 0; }, 10000));
        });
        return texts;
    }

private slots:
    void cleanup() { FreeGroup(nullptr, -1); }

    void downloadOpensFromHistoryWithoutTheInstrument()
    {
        MainWindow w;
        w.show();
        QPushButton* loadData = pControl->pButtons[MyWndControl::LoadData];
        pControl->findChild<QComboBox*>()->setCurrentIndex(1);
        // Each whole download says where it went; the archive keeps a group once.
        for (const char* message : {" :Download archived.", " :This group is already in the archive."}) {
            QTRY_VERIFY_WITH_TIMEOUT(loadData->isEnabled(), 10000);
            QTest::mouseClick(loadData, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(w.statusBar()->currentMessage().endsWith(message), 10000);
        }
        const QByteArray csv = CsvDocument(CurrentGroup.pRecords, CurrentGroup.nCount);
        SimulatedInstrument::demo().unplug(SimulatedInstrument::kDemoPath);
        QTRY_VERIFY_WITH_TIMEOUT(!loadData->isEnabled(), 10000);
        FreeGroup(nullptr, -1);
        pTable->showGroup();

        QCOMPARE(useNewest(w, "&Open"), (QStringList{"Filter", "From date", "To date", "Archived downloads",
                                                   "Archive status", "2", SimulatedInstrument::kDemoPath}));
        QVERIFY(!loadData->isEnabled());
        QCOMPARE(CsvDocument(CurrentGroup.pRecords, CurrentGroup.nCount), csv);
        pTable->setCurrentCell(0, 0);
        QCOMPARE(int(pPlot->barChart()->dataSize()), CurrentGroup.pRecords[0].nTimes + 1);
        useNewest(w, "De&lete...");
    }

    // An archive that cannot be used costs one status line, and History waits for a server that
    // never answers without holding up the window.
    void archiveTroubleIsOneStatusLine()
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);  // takes connections, never answers
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t length = sizeof address;
        QVERIFY(bind(fd, (sockaddr*)&address, length) == 0 && listen(fd, 8) == 0 &&
                getsockname(fd, (sockaddr*)&address, &length) == 0);
        const int nPort = ntohs(address.sin_port);
        QSettings settings("hardness-tester", "hardness-tester");
        settings.setValue("archive/url",
                          QString("postgresql://lab:secret@127.0.0.1:%1/hardness?connect_timeout=2").arg(nPort));
        const QString problem = QString("Archive hardness on 127.0.0.1: connection to server at \"127.0.0.1\", "
                                        "port %1 failed: timeout expired").arg(nPort);

        MainWindow w;
        w.show();
        w.slotData(AllocGroup(1), DownloadOutcome::whole(1));
        QTRY_VERIFY_WITH_TIMEOUT(w.statusBar()->currentMessage().endsWith(" :Not archived: " + problem), 10000);
        QStatusTipEvent tip{QString()};  // the pointer crossing the menu keeps that line
        QCoreApplication::sendEvent(&w, &tip);
        QVERIFY(w.statusBar()->currentMessage().contains(" :Not archived: "));

        QStringList shown;
        useHistory(w, [&](MyHistoryDialog* history) {
            auto* status = history->findChild<QLabel*>("status");
            shown << status->text();
            QSignalSpy(history, &MyHistoryDialog::sigLoaded).wait(10000);
            shown << status->text();
        });
        QCOMPARE(shown, (QStringList{"Loading...", problem}));
        settings.remove("archive/url");
        close(fd);
    }
};

QTEST_MAIN(TestHistory)
#include "test_history.moc"
