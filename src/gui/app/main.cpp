#include "app/orvaneapp.h"

#include "ids/stringids.h"
#include "platform/qtext.h"
#include "text/stringtable.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cartaval"));
    QApplication::setApplicationVersion(FromModel(text::LoadString(StringId::ProductVersion)));
    COrvaneApp cartaval;
    const int early = cartaval.Start(QApplication::arguments());
    if (early >= 0)
        return early;
    return QApplication::exec();
}
