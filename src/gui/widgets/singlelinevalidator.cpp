#include "widgets/singlelinevalidator.h"

// The cursor stays by the same character: the CR of a CR LF pair is dropped, its LF becomes
// the space.
QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    if (!input.contains(u'\r') && !input.contains(u'\n'))
        return Acceptable;
    QString line;
    line.reserve(input.size());
    int newPos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        if (c == u'\r' && i + 1 < input.size() && input[i + 1] == u'\n') {
            if (i < pos)
                --newPos;
            continue; // the LF that follows makes the space
        }
        line += (c == u'\r' || c == u'\n') ? QChar(u' ') : c;
    }
    input = line;
    pos = newPos;
    return Acceptable;
}
