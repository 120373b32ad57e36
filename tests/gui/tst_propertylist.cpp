// The property list and the check combo box driven as a user would, offscreen: every editor
// opened and closed with its value format, folding, the Y/N toggle, the splitter, the colours
// and the check combo's mouse and keyboard.
#include "widgets/chkcombobox.h"
#include "widgets/propertylist.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

// Every test's rows go under this category, which init adds first, so row 0 is always its header
// and properties start at row 1.
const QString kCat = QStringLiteral("Cat");

// One editor kind: its type, starting value and options, a check-and-change step on the open
// editor, and the value the list must hold once the editor closes.
struct EditorCase {
    const char* name;
    int type;
    QString value;
    QString options;
    std::function<void(QWidget*)> edit; // checks the opened editor, then changes it
    QString expected;
};

// Inside the cell, away from the splitter (a category row spans both columns).
QPoint RowCentre(CPropertyList& list, int row, int column) {
    QTreeView* view = list.View();
    const QRect cell = view->visualRect(view->model()->index(row, column));
    // visualRect gives viewport coordinates, which is what the mouse calls on the viewport expect.
    return QPoint(column == 0 ? cell.left() + 20 : cell.center().x(), cell.center().y());
}

} // namespace

// Each test gets a fresh top-level window from init holding the list and a line edit, m_outside,
// that can take the focus away; cleanup deletes the window and both widgets with it.
class PropertyListTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editorsWriteTheirFormat();
    void focusLossClosesTheEditor();
    void listValueAmongNoChoiceIsKept();
    void checkListIgnoresUnknownNames();
    void buttonsOpenTheirDialogs();
    void toggleTwiceGivesBackTheValue();
    void foldAndUnfold();
    void addingKeepsTheFirstAndNeedsTheCategory();
    void keyboardMovesActivate();
    void focusComingInActivatesNothing();
    void splitterDrags();
    void colours();
    void checkComboClickSpaceRightClick();

private:
    // Adds under kCat and returns RowCount() - 1, the new row only while kCat is unfolded and the
    // property lands last.
    int AddRow(const QString& name, const QString& value, const QString& options, int type);

    CPropertyList* m_list = nullptr;
    QLineEdit* m_outside = nullptr;
};

void PropertyListTest::init() {
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    m_list = new CPropertyList(window);
    m_outside = new QLineEdit(window);
    layout->addWidget(m_list);
    layout->addWidget(m_outside);
    window->resize(400, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The window must be active so focus-driven tests (focus loss, keys, focus coming in) get real
    // focus events offscreen.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    m_list->AddCategory(kCat);
}

void PropertyListTest::cleanup() {
    // Deleting the window deletes the list and the line edit, its children.
    delete m_list->window();
}

int PropertyListTest::AddRow(const QString& name, const QString& value, const QString& options,
                             int type) {
    m_list->AddProperty(kCat, name, value, options, type);
    return m_list->RowCount() - 1;
}

void PropertyListTest::editorsWriteTheirFormat() {
    const QList<EditorCase> cases{
        {"edit",
         PropertyType::Edit,
         "abc",
         {},
         [](QWidget* w) {
             auto* edit = qobject_cast<QLineEdit*>(w);
             QVERIFY(edit != nullptr);
             QCOMPARE(edit->selectedText(), QStringLiteral("abc"));
             edit->setText("x y");
         },
         "x y"},
        {"list", PropertyType::List, "B", "A|B|C",
         [](QWidget* w) {
             auto* combo = qobject_cast<QComboBox*>(w);
             QVERIFY(combo != nullptr && !combo->isEditable());
             QCOMPARE(combo->count(), 4);
             QCOMPARE(combo->itemText(0), QString());
             QCOMPARE(combo->currentText(), QStringLiteral("B"));
             combo->setCurrentIndex(3);
         },
         "C"},
        {"editable list", PropertyType::EditableList, "free", "A|B",
         [](QWidget* w) {
             auto* combo = qobject_cast<QComboBox*>(w);
             QVERIFY(combo != nullptr && combo->isEditable());
             QCOMPARE(combo->currentText(), QStringLiteral("free"));
             combo->setEditText("typed");
         },
         "typed"},
        {"check list", PropertyType::CheckList, "A|C", "A|B|C",
         [](QWidget* w) {
             auto* combo = qobject_cast<CChkComboBox*>(w);
             QVERIFY(combo != nullptr);
             QVERIFY(combo->IsChecked(0) && !combo->IsChecked(1) && combo->IsChecked(2));
             combo->Toggle(1);
             combo->Toggle(0);
         },
         "B|C"},
        {"ip address",
         PropertyType::IpAddress,
         "10.0.0.1",
         {},
         [](QWidget* w) {
             auto* edit = qobject_cast<QLineEdit*>(w);
             QVERIFY(edit != nullptr);
             QCOMPARE(edit->text(), QStringLiteral("10.0.0.1"));
             edit->setText("192.168.010.300");
         },
         "192.168.10.255"},
        {"date",
         PropertyType::Date,
         "1968-5-15",
         {},
         [](QWidget* w) {
             auto* edit = qobject_cast<QDateEdit*>(w);
             QVERIFY(edit != nullptr);
             QCOMPARE(edit->date(), QDate(1968, 5, 15));
             edit->setDate(QDate(1970, 1, 2));
         },
         "1970-01-02"},
        {"time",
         PropertyType::Time,
         "8:30:0",
         {},
         [](QWidget* w) {
             auto* edit = qobject_cast<QTimeEdit*>(w);
             QVERIFY(edit != nullptr);
             QCOMPARE(edit->time(), QTime(8, 30, 0));
             edit->setTime(QTime(9, 5, 3));
         },
         "9:5:3"},
        {"date and time",
         PropertyType::DateTime,
         "1968-05-15 8:30:0",
         {},
         [](QWidget* w) {
             auto* date = w->findChild<QDateEdit*>();
             QTimeEdit* time = nullptr;
             for (auto* edit : w->findChildren<QTimeEdit*>()) {
                 if (qobject_cast<QDateEdit*>(edit) == nullptr)
                     time = edit;
             }
             QVERIFY(date != nullptr && time != nullptr);
             QCOMPARE(date->date(), QDate(1968, 5, 15));
             QCOMPARE(time->time(), QTime(8, 30, 0));
             date->setDate(QDate(2001, 12, 3));
             time->setTime(QTime(23, 0, 9));
         },
         "2001-12-03 23:0:9"},
    };
    // A row to move to: activating it closes the open editor, which writes its value back.
    const int other = AddRow("zz other", "Y", {}, PropertyType::Toggle);
    for (const EditorCase& c : cases) {
        const int row = AddRow(c.name, c.value, c.options, c.type);
        // A click on the value cell makes the row current and opens its editor.
        QTest::mouseClick(m_list->View()->viewport(), Qt::LeftButton, {},
                          RowCentre(*m_list, row, 1));
        QVERIFY2(m_list->CurrentRow() == row, c.name);
        QWidget* editor = m_list->OpenEditor();
        QVERIFY2(editor != nullptr && editor->isVisible(), c.name);
        c.edit(editor);
        // QVERIFY and QCOMPARE inside the lambda return only from the lambda, so a failure there
        // is caught here and reported under the case name.
        if (QTest::currentTestFailed())
            QFAIL(c.name);
        m_list->ActivateRow(other);
        QVERIFY2(m_list->OpenEditor() != editor, c.name);
        QCOMPARE(*m_list->Value(kCat, c.name), c.expected);
    }
}

void PropertyListTest::focusLossClosesTheEditor() {
    const int row = AddRow("name", "old", {}, PropertyType::Edit);
    // Argument 2 of ValueChanged carries the new value, checked below.
    QSignalSpy changes(m_list, &CPropertyList::ValueChanged);
    m_list->ActivateRow(row);
    auto* edit = qobject_cast<QLineEdit*>(m_list->OpenEditor());
    QVERIFY(edit != nullptr);
    // Focus arrives through the event loop, hence the retrying wait.
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, "new");
    m_outside->setFocus();
    QTRY_VERIFY(m_list->OpenEditor() == nullptr);
    QCOMPARE(*m_list->Value(kCat, "name"), QStringLiteral("new"));
    // Three typed keys give a single signal: the value is written when the editor closes, not per
    // keystroke.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(2).toString(), QStringLiteral("new"));
}

// Opening and leaving a list whose value is not among the choices must not erase the value.
void PropertyListTest::listValueAmongNoChoiceIsKept() {
    const int row = AddRow("list", "Gone", "A|B", PropertyType::List);
    m_list->ActivateRow(row);
    auto* combo = qobject_cast<QComboBox*>(m_list->OpenEditor());
    QVERIFY(combo != nullptr);
    // Index -1: neither "Gone" nor the empty first entry is selected, and leaving keeps "Gone".
    QCOMPARE(combo->currentIndex(), -1);
    m_list->ActivateRow(0);
    QCOMPARE(*m_list->Value(kCat, "list"), QStringLiteral("Gone"));
}

void PropertyListTest::checkListIgnoresUnknownNames() {
    // "Zed" is not among the options: it is not checked, and closing writes back only "B".
    const int row = AddRow("checks", "B|Zed", "A|B|C", PropertyType::CheckList);
    m_list->ActivateRow(row);
    auto* combo = qobject_cast<CChkComboBox*>(m_list->OpenEditor());
    QVERIFY(combo != nullptr);
    QVERIFY(!combo->IsChecked(0) && combo->IsChecked(1) && !combo->IsChecked(2));
    QCOMPARE(combo->Text(), QStringLiteral("B"));
    m_list->ActivateRow(0);
    QCOMPARE(*m_list->Value(kCat, "checks"), QStringLiteral("B"));
}

void PropertyListTest::buttonsOpenTheirDialogs() {
    // The colour chooser's empty answer counts as a cancel; asked counts calls to either chooser.
    std::optional<QColor> colourAnswer;
    QColor colourAsked;
    QString folderAsked;
    int asked = 0;
    m_list->SetColourChooser([&](QWidget*, const QColor& start) {
        ++asked;
        colourAsked = start;
        return colourAnswer;
    });
    m_list->SetFileChooser([&](QWidget*, const QString& folder) {
        ++asked;
        folderAsked = folder;
        return std::optional<QString>("/x/y.bin");
    });
    const int colour = AddRow("colour", "10 20 30", {}, PropertyType::Colour);
    const int file = AddRow("file", "/a/b/c.txt", {}, PropertyType::File);
    // Rows of types 5 and 7 also open a button, but the checks below show a click calls neither
    // chooser and leaves the value.
    const int five = AddRow("five", "v5", {}, 5);
    const int seven = AddRow("seven", "v7", {}, 7);

    m_list->ActivateRow(colour);
    auto* button = qobject_cast<QToolButton*>(m_list->OpenEditor());
    QVERIFY(button != nullptr);
    QCOMPARE(button->width(), 25);
    // Cancelled: the value stays and the button stays open; the chooser was given the current
    // value parsed from "10 20 30".
    button->click(); // cancelled
    QCOMPARE(colourAsked, QColor(10, 20, 30));
    QCOMPARE(*m_list->Value(kCat, "colour"), QStringLiteral("10 20 30"));
    QCOMPARE(m_list->OpenEditor(), button);
    colourAnswer = QColor(1, 2, 3);
    button->click();
    // Accepted: written as space-separated components, and the editor closes.
    QCOMPARE(*m_list->Value(kCat, "colour"), QStringLiteral("1 2 3"));
    QVERIFY(m_list->OpenEditor() == nullptr);

    m_list->ActivateRow(file);
    qobject_cast<QToolButton*>(m_list->OpenEditor())->click();
    // The file chooser starts in the folder of the current path.
    QCOMPARE(folderAsked, QStringLiteral("/a/b"));
    QCOMPARE(*m_list->Value(kCat, "file"), QStringLiteral("/x/y.bin"));
    // Two colour clicks and one file click; the count does not move for types 5 and 7.
    QCOMPARE(asked, 3);

    for (int row : {five, seven}) {
        m_list->ActivateRow(row);
        auto* other = qobject_cast<QToolButton*>(m_list->OpenEditor());
        QVERIFY(other != nullptr);
        other->click();
    }
    QCOMPARE(asked, 3);
    m_list->ActivateRow(0);
    QCOMPARE(*m_list->Value(kCat, "five"), QStringLiteral("v5"));
    QCOMPARE(*m_list->Value(kCat, "seven"), QStringLiteral("v7"));
}

void PropertyListTest::toggleTwiceGivesBackTheValue() {
    const int row = AddRow("flag", "N", {}, PropertyType::Toggle);
    QList<QString> seen;
    m_list->SetOwnerCallback([&](const PropertyRecord& record) { seen << record.value; });
    // A click on the value cell flips N to Y at once with no editor; a click on the name cell
    // flips it back, and the owner callback sees each new value.
    QTest::mouseClick(m_list->View()->viewport(), Qt::LeftButton, {}, RowCentre(*m_list, row, 1));
    QCOMPARE(*m_list->Value(kCat, "flag"), QStringLiteral("Y"));
    QVERIFY(m_list->OpenEditor() == nullptr);
    QTest::mouseClick(m_list->View()->viewport(), Qt::LeftButton, {}, RowCentre(*m_list, row, 0));
    QCOMPARE(*m_list->Value(kCat, "flag"), QStringLiteral("N"));
    QCOMPARE(seen, (QList<QString>{"Y", "N"}));
}

void PropertyListTest::foldAndUnfold() {
    AddRow("a1", "1", {}, PropertyType::Edit);
    AddRow("a2", "2", {}, PropertyType::Edit);
    m_list->AddCategory("Other");
    m_list->AddProperty("Other", "b1", "3", {}, PropertyType::Edit);
    const auto names = [this] {
        QStringList rows;
        for (int row = 0; row < m_list->RowCount(); ++row)
            rows << m_list->RowKey(row).first + "/" + m_list->RowKey(row).second;
        return rows;
    };
    const QStringList open{"Cat/", "Cat/a1", "Cat/a2", "Other/", "Other/b1"};
    QCOMPARE(names(), open);
    // A click on a category's name cell folds it; bit 1 of its flags is set while folded.
    QTest::mouseClick(m_list->View()->viewport(), Qt::LeftButton, {}, RowCentre(*m_list, 0, 0));
    QCOMPARE(names(), (QStringList{"Cat/", "Other/", "Other/b1"}));
    QCOMPARE(m_list->Record({kCat, {}})->flags & 1, 1);
    // A property added to a folded category appears when it unfolds.
    m_list->AddProperty(kCat, "a0", "0", {}, PropertyType::Edit);
    // A property added to the folded category adds no visible row.
    QCOMPARE(m_list->RowCount(), 3);
    QTest::mouseClick(m_list->View()->viewport(), Qt::LeftButton, {}, RowCentre(*m_list, 0, 0));
    // On unfolding, a0 comes ahead of a1 and a2 although it was added after them.
    QCOMPARE(names(), (QStringList{"Cat/", "Cat/a0", "Cat/a1", "Cat/a2", "Other/", "Other/b1"}));
    QCOMPARE(m_list->Record({kCat, {}})->flags & 1, 0);
}

void PropertyListTest::addingKeepsTheFirstAndNeedsTheCategory() {
    AddRow("p", "first", {}, PropertyType::Edit);
    // A second "p" in the same category is ignored; the first value stays.
    AddRow("p", "second", {}, PropertyType::Edit);
    // A property for a category never added still stores its value but shows no row, so the count
    // stays 2.
    m_list->AddProperty("Missing", "q", "v", {}, PropertyType::Edit);
    QCOMPARE(m_list->RowCount(), 2);
    QCOMPARE(*m_list->Value(kCat, "p"), QStringLiteral("first"));
    QCOMPARE(*m_list->Value("Missing", "q"), QStringLiteral("v"));
    QVERIFY(!m_list->Value("cat", "p")); // keys are case-sensitive
    // RemoveAll drops categories too, and with them every stored value.
    m_list->RemoveAll();
    QCOMPARE(m_list->RowCount(), 0);
    QVERIFY(!m_list->Value(kCat, "p"));
}

void PropertyListTest::keyboardMovesActivate() {
    const int flag = AddRow("flag", "Y", {}, PropertyType::Toggle);
    const int edit = AddRow("edit", "text", {}, PropertyType::Edit);
    m_list->ActivateRow(flag);
    m_list->View()->setFocus();
    QTRY_VERIFY(m_list->View()->hasFocus());
    // The Down key moves the current row from the toggle to the edit row and opens its line edit
    // as a click would.
    QTest::keyClick(m_list->View(), Qt::Key_Down);
    QCOMPARE(m_list->CurrentRow(), edit);
    QVERIFY(qobject_cast<QLineEdit*>(m_list->OpenEditor()) != nullptr);
}

// Qt makes a row current when the focus comes in; that must not fold the first category. A
// click on that row afterwards still activates it.
void PropertyListTest::focusComingInActivatesNothing() {
    AddRow("p", "v", {}, PropertyType::Edit);
    m_outside->setFocus();
    QTRY_VERIFY(m_outside->hasFocus());
    // Tab focus entering the view must leave no current row and the category unfolded (2 rows).
    m_list->View()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_list->View()->hasFocus());
    QCOMPARE(m_list->RowCount(), 2);
    QCOMPARE(m_list->CurrentRow(), -1);
    // A later click on the header still folds it, leaving 1 row.
    QTest::mouseClick(m_list->View()->viewport(), Qt::LeftButton, {}, RowCentre(*m_list, 0, 0));
    QCOMPARE(m_list->RowCount(), 1);
}

void PropertyListTest::splitterDrags() {
    AddRow("p", "v", {}, PropertyType::Toggle);
    QWidget* viewport = m_list->View()->viewport();
    const int start = m_list->SplitterPosition();
    // The splitter starts at half the viewport width.
    QCOMPARE(start, viewport->width() / 2);
    const int y = RowCentre(*m_list, 1, 0).y();
    // 4 pixels from the line is near enough to show the split cursor; 30 pixels away is not.
    QTest::mouseMove(viewport, QPoint(start + 4, y));
    QTRY_COMPARE(viewport->cursor().shape(), Qt::SplitHCursor);
    QTest::mouseMove(viewport, QPoint(start - 30, y));
    QTRY_VERIFY(viewport->cursor().shape() != Qt::SplitHCursor);
    // Grabbed 5 pixels left of the line; the splitter lands where the button is released, start +
    // 40, not at the last move.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(start - 5, y));
    QTest::mouseMove(viewport, QPoint(start + 20, y));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(start + 40, y));
    QCOMPARE(m_list->SplitterPosition(), start + 40);
    // A press away from the line is a row click, not a drag.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(start + 60, y));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(start + 100, y));
    QCOMPARE(m_list->SplitterPosition(), start + 40);
}

void PropertyListTest::colours() {
    const int first = AddRow("a", "v", {}, PropertyType::Toggle);
    const int second = AddRow("b", "v", {}, PropertyType::Toggle);
    m_list->SetColours(QColor(100, 0, 50), Qt::white, Qt::black);
    m_list->ActivateRow(first);
    QTreeView* view = m_list->View();
    const QImage image = view->viewport()->grab().toImage();
    const auto pixel = [&](int row, int x) {
        return QColor(image.pixel(x, view->visualRect(view->model()->index(row, 0)).top() + 1));
    };
    const int right = view->viewport()->width() - 3;
    // Sampled one pixel below each row's top. The first colour fills the category row and the
    // indent before a name; the current row's value cell is expected grey, another row's white.
    QCOMPARE(pixel(0, right), QColor(100, 0, 50));        // the category row
    QCOMPARE(pixel(first, 5), QColor(100, 0, 50));        // the indent before a name
    QCOMPARE(pixel(first, right), QColor(190, 190, 190)); // current value cell
    QCOMPARE(pixel(second, right), QColor(Qt::white));
}

void PropertyListTest::checkComboClickSpaceRightClick() {
    // 42 comes back as the first argument of SelectionChanged.
    CChkComboBox combo(42);
    combo.SetEntries("A|B|C");
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy spy(&combo, &CChkComboBox::SelectionChanged);
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    QTRY_VERIFY(view->isVisible());
    const auto centre = [&](int row) {
        return view->visualRect(view->model()->index(row, 0)).center();
    };

    // A left click toggles the row's check without closing the pop-up or leaving a selection.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(1));
    QCOMPARE(combo.Text(), QStringLiteral("B"));
    QVERIFY(view->isVisible());
    QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());

    view->setCurrentIndex(view->model()->index(2, 0));
    // Space toggles the current row, here C.
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(combo.Text(), QStringLiteral("B|C"));

    // A right click checks every entry when not all are checked, and a second one clears them all.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, centre(0));
    QCOMPARE(combo.Text(), QStringLiteral("A|B|C"));
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, centre(0));
    QCOMPARE(combo.Text(), QString());
    // Two clicks on B check then uncheck it, back to empty.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(1));
    QCOMPARE(combo.Text(), QString());

    // Six changes: the B click, the space, two right clicks and two more clicks.
    QCOMPARE(spy.count(), 6);
    QCOMPARE(spy.at(0).at(0).toInt(), 42);
    // Names are checked by position, so the text comes out in option order, "A|C".
    combo.SetCheckedText("C|A");
    QCOMPARE(combo.Text(), QStringLiteral("A|C"));
}

QTEST_MAIN(PropertyListTest)
#include "tst_propertylist.moc"
