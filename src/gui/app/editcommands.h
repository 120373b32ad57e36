#pragma once
// The Edit menu's commands (Annuler, Rétablir, Couper, Copier, Coller) over the focused control:
// each is enabled only while the control that has the keyboard can carry it out (a text field
// with something to undo, a selection to cut or copy, room to paste), and runs on that control.
// Annuler and Rétablir fall back on the mission's undo history when the focused control has
// nothing of its own to take back, and then name the step ("Annuler déplacer le waypoint").
//
// The actions belong to the caller and must outlive this object. User-interface thread only.
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class CUndoHistory;
class QAction;
class QWidget;

class CEditCommands : public QObject {
    Q_OBJECT
public:
    CEditCommands(QAction* undo, QAction* redo, QAction* cut, QAction* copy, QAction* paste,
                  QObject* parent = nullptr);
    // The mission's history (may stay null); it must outlive this object.
    void SetHistory(CUndoHistory* history);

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
    QAction* redo_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    CUndoHistory* history_ = nullptr;
    QPointer<QWidget> followed_;
    QList<QMetaObject::Connection> connections_;
};
