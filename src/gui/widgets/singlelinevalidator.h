#pragma once
// Keeps line ends out of a one-line text field whose text goes into the mission file, where a
// line end would end the key's line and start another that the reader takes for a key or a
// section header. A line end (CR LF, CR or LF, as pasted or dropped from another program)
// becomes one space, so that the words on either side stay apart; nothing else is changed and
// every text is acceptable.
//
// Owned by the field it is set on (give it the field as parent).
#include <QValidator>

class SingleLineValidator final : public QValidator {
    Q_OBJECT
public:
    explicit SingleLineValidator(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int& pos) const override;
};
