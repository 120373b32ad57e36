#pragma once
// The commands of the main frame's menus and toolbars, each a QAction carrying its command
// number in data(). Texts are set by Retranslate(), so a language switch only has to call it
// again.
#include <QHash>
#include <QList>

class QAction;
class QActionGroup;
class QObject;

class CFrameActions {
public:
    explicit CFrameActions(QObject* owner);

    // The action of a command number; null for a number without one.
    QAction* operator[](int commandId) const { return actions_.value(commandId); }
    QActionGroup* Views() const { return views_; }
    // The items of the toolbar's forum drop-down, in order: actions of their own (their texts
    // name the forums) carrying the export commands' numbers.
    const QList<QAction*>& ForumItems() const { return forumItems_; }
    void Retranslate();

private:
    QAction* Make(QObject* owner, int id);

    QHash<int, QAction*> actions_;
    QActionGroup* views_;
    QList<QAction*> forumItems_;
};
