#pragma once
// The "please wait" window shown while the program reads data on the interface thread (a
// mission, a theater, an aircraft). Modeless and borderless, centred over its parent: a blue
// frame and the message "Veuillez patienter quelques instants...".
//
// Use it as a scoped object around the work:
//     COrvaneDlgWait wait(this);
//     wait.ShowNow();
//     ...long work...
// ShowNow() paints the window before returning, since the work that follows blocks the event
// loop; the window hides when the object is destroyed. No result.
#include <QDialog>

class COrvaneDlgWait : public QDialog {
    Q_OBJECT
public:
    // `parent` may be null (the window is then centred on the screen).
    explicit COrvaneDlgWait(QWidget* parent = nullptr);
    ~COrvaneDlgWait() override;

    // Shows the window and paints it at once.
    void ShowNow();

protected:
    void paintEvent(QPaintEvent* event) override;
};
