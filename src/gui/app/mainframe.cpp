#include "app/mainframe.h"

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Cartaval"));
    resize(1024, 720);
}
