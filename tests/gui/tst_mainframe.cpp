#include "app/mainframe.h"

#include <QtTest>

class TestMainFrame : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsTitle() {
        CMainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.windowTitle(), QStringLiteral("Cartaval"));
    }
};

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
