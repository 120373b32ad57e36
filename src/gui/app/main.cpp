#include "app/mainframe.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cartaval"));
    CMainFrame frame;
    frame.show();
    return QApplication::exec();
}
