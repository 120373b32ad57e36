#include "dialogs/orvanedlgwait.h"

#include "ids/stringids.h"
#include "platform/busylift.h"
#include "platform/uistrings.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {

// The window's size is given in dialog units so that it follows the font: a horizontal unit
// is a quarter of the average character width, a vertical one an eighth of the line height.
QSize DialogUnitsToPixels(const QFont& font, int dluX, int dluY) {
    const QFontMetrics fm(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int baseX = (fm.horizontalAdvance(alphabet) / 26 + 1) / 2;
    const int baseY = fm.height();
    return {dluX * baseX / 4, dluY * baseY / 8};
}

constexpr int kFrameWidth = 10;
constexpr int kTextAboveCentre = 10;
const QColor kFrameColour(0, 0, 200);

} // namespace

COrvaneDlgWait::COrvaneDlgWait(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(false);
    setFixedSize(DialogUnitsToPixels(font(), 288, 121));
    setAccessibleName(UiString(StringId::PleaseWait));
    // Message boxes hide it (the prompter's, whoever shows them).
    BusyLift::MarkAsBusyIndicator(*this);
}

COrvaneDlgWait::~COrvaneDlgWait() {
    hide();
}

void COrvaneDlgWait::ShowNow() {
    show();
    raise();
    repaint();
    // The work that follows blocks the loop: let the window system map and draw it now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void COrvaneDlgWait::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // A pen is centred on its line: inset by half its width so the whole frame shows.
    QPen pen(kFrameColour, kFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int half = kFrameWidth / 2;
    painter.drawRect(rect().adjusted(half, half, -half, -half));

    painter.setPen(Qt::black); // on the white background, whatever the theme
    const int top = height() / 2 - kTextAboveCentre;
    const QRect textBox(kFrameWidth, top, width() - 2 * kFrameWidth, height() - top);
    painter.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     UiString(StringId::PleaseWait));
}
