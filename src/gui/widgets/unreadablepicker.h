#pragma once
// Lets a date or time picker say that the stored value cannot be read, instead of showing some
// other value as if the file held it. While unreadable the picker sits at its minimum and shows
// "Illisible" (its special value text). The state ends when the owner shows a value, or when
// the user picks one: a step with the arrows or the wheel, a day in the calendar, or typing,
// which starts from the first field of an empty-looking value. A typed value confirmed (Enter,
// or leaving the picker) counts as picked even when it is the minimum, where the picker itself
// sees no change.
//
// Owned by the picker (a child of it). Write from `Picked`, not from the picker's own signals.
#include <QObject>

class QDateTimeEdit;

class UnreadablePicker final : public QObject {
    Q_OBJECT
public:
    explicit UnreadablePicker(QDateTimeEdit& picker);

    // Moves the picker to its minimum and shows that the value is unreadable; no Picked.
    void ShowUnreadable();
    // Ends the unreadable state before the owner shows a value (the minimum included).
    void ShowReadable();
    bool IsUnreadable() const;

signals:
    // The picker's value changed, or the user confirmed a value typed over the unreadable text.
    void Picked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnValueChanged();
    void OnEditingFinished();
    void StartTyping();

    QDateTimeEdit& picker_;
    bool settingUp_ = false; // this object moves the picker: not a pick
    bool typed_ = false;     // the user typed over the unreadable text and changed nothing yet
};
