#pragma once
// The Edit menu's commands (Annuler, Couper, Copier, Coller) over the focused control: each is
// enabled only while the control that has the keyboard can carry it out (a text field with
// something to undo, a selection to cut or copy, room to paste), and runs on that control.
// Controls without such commands (the tree, lists, buttons) leave all four disabled.
//
// The actions belong to the caller and must outlive this object. User-interface thread only.
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

class CEditCommands : public QObject {
    Q_OBJECT
public:
    CEditCommands(QAction* undo, QAction* cut, QAction* copy, QAction* paste,
                  QObject* parent = nullptr);

    // Sets the four actions' states from the focused control now.
    void Update();
    // Runs the command of `action` (one of the four) on the focused control.
    void Run(const QAction* action);

    // The text control the commands act on for `focus`: the control itself, or the text field
    // inside a spin box, date or time picker or editable combo box; null when there is none.
    static QWidget* TextTarget(QWidget* focus);

private:
    void Follow(QWidget* target);

    QAction* undo_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    QPointer<QWidget> followed_;
    QList<QMetaObject::Connection> connections_;
};
