#include "widgets/unreadablepicker.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDateTimeEdit>
#include <QKeyEvent>

UnreadablePicker::UnreadablePicker(QDateTimeEdit& picker) : QObject(&picker), picker_(picker) {
    connect(&picker, &QDateTimeEdit::dateTimeChanged, this, &UnreadablePicker::OnValueChanged);
    connect(&picker, &QDateTimeEdit::editingFinished, this, &UnreadablePicker::OnEditingFinished);
    picker.installEventFilter(this);
    // The calendar would open on the minimum's month (centuries away): it opens on today's.
    if (picker.calendarPopup() && picker.calendarWidget())
        picker.calendarWidget()->installEventFilter(this);
}

void UnreadablePicker::ShowUnreadable() {
    settingUp_ = true;
    picker_.setSpecialValueText(tr("Illisible"));
    picker_.setDateTime(picker_.minimumDateTime());
    settingUp_ = false;
    typed_ = false;
}

// Only when unreadable: clearing the special text redraws the picker, which would disturb
// the user's typing.
void UnreadablePicker::ShowReadable() {
    typed_ = false;
    if (IsUnreadable())
        picker_.setSpecialValueText(QString());
}

bool UnreadablePicker::IsUnreadable() const {
    return !picker_.specialValueText().isEmpty();
}

bool UnreadablePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &picker_ && event->type() == QEvent::KeyPress && IsUnreadable()) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && text.front().isPrint())
            StartTyping();
    } else if (event->type() == QEvent::Show && IsUnreadable()) {
        auto* calendar = qobject_cast<QCalendarWidget*>(watched);
        const QDate today = QDate::currentDate();
        if (calendar)
            calendar->setCurrentPage(today.year(), today.month());
    }
    return false;
}

// The special text goes and the first field is selected, so that the key typed replaces it.
void UnreadablePicker::StartTyping() {
    ShowReadable();
    typed_ = true;
    picker_.setSelectedSection(picker_.sectionAt(0));
}

void UnreadablePicker::OnValueChanged() {
    if (settingUp_)
        return;
    ShowReadable();
    emit Picked();
}

void UnreadablePicker::OnEditingFinished() {
    if (!typed_)
        return;
    typed_ = false;
    emit Picked();
}
