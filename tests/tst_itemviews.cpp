// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The editor inside Qt's model/view machinery: QDataWidgetMapper through the user property,
// a QTableView with DotquadDelegate, and Qt's own delegate with the editor as its editor.

#include "dotquadtest.h"

#include <dotquad6.h>
#include <dotquaddelegate.h>

#include <QDataWidgetMapper>
#include <QHash>
#include <QImage>
#include <QItemEditorFactory>
#include <QPersistentModelIndex>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// Each row is a host name and an address. The argument of appendRow() is evaluated before the row
// exists, so rowCount() still gives the old count and the first row is named "host 0". An empty
// string in the list makes a cell with an empty address. The parent owns the model.
QStandardItemModel *addressModel(QObject *parent, const QStringList &addresses)
{
    auto *model = new QStandardItemModel(0, 2, parent);
    for (const QString &address : addresses) {
        model->appendRow({new QStandardItem(QStringLiteral("host %1").arg(model->rowCount())),
                          new QStandardItem(address)});
    }
    return model;
}

// A table of hosts and their addresses, and a line edit beside it to take the focus away.
class TableWindow : public QWidget
{
public:
    // Row 2 has an empty address, for the tests that start from an empty editor. The caller passes
    // a bare new delegate and gives up ownership of it here.
    explicit TableWindow(QAbstractItemDelegate *delegate)
        : model(addressModel(
                this, {QStringLiteral("10.0.0.1"), QStringLiteral("192.168.0.1"), QString()}))
        , view(new QTableView(this))
        , outside(new QLineEdit(this))
    {
        view->setModel(model);
        // setItemDelegateForColumn() does not take ownership, so the view is made the parent and
        // deletes the delegate with itself. Column 0 keeps the view's default delegate.
        delegate->setParent(view);
        view->setItemDelegateForColumn(1, delegate);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(view);
        layout->addWidget(outside);
        resize(420, 300);
    }

    // Returns false when the window does not become active in time. The tests check this first,
    // because keys and focus changes go astray in an inactive window.
    bool showAndActivate()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

    // The point is in viewport coordinates, so mouse events that use it must be sent to
    // view->viewport(), not to the view.
    QPoint cellCenter(int row, int column) const
    {
        return view->visualRect(model->index(row, column)).center();
    }

    // Opens the editor of a cell by double-clicking it, as a person does.
    Dotquad *edit(int row)
    {
        // The single click makes the cell current and takes the focus from wherever it was; the
        // double click then sets off the view's edit trigger.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCenter(row, 1));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cellCenter(row, 1));
        return openEditor();
    }

    // Looks for a visible Dotquad only. A closed editor can stay a child of the viewport until its
    // deferred deletion runs, and an editor of another type, such as the one column 0 would open,
    // is not seen either. Returns null when there is none.
    Dotquad *openEditor() const
    {
        const auto editors = view->viewport()->findChildren<Dotquad *>();
        for (Dotquad *editor : editors) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }

    // Reads the stored text from the model, not what an open editor shows, so a test can tell
    // typed text from committed text.
    QString cell(int row) const { return model->index(row, 1).data().toString(); }

    QStandardItemModel *model;
    QTableView *view;
    QLineEdit *outside;
};

void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A failing QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test goes on with its next line. Where a test has to stop, it calls keyToFocus() inside its
    // own QVERIFY.
    QVERIFY(keyToFocus(key, modifiers));
}

} // namespace

// QTest runs the private slots in the order declared here. A slot ending in _data fills the table
// for the test of the same name, which then runs once per row, and cleanup() follows every run.
class tst_ItemViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void mapper();
    void delegateOpensWithTheCell();
    void delegateCommits_data();
    void delegateCommits();
    void delegateTabsThroughTheFields();
    void delegateKeepsIncompleteAddress_data();
    void delegateKeepsIncompleteAddress();
    void delegateSizeHintFitsTheEditor();
    void qtDelegateWithTheEditor();
    void delegateWarningStyle_data();
    void delegateWarningStyle();
    void ipv6ColumnOpensDotquad6();
    void ipv6ColumnCommits_data();
    void ipv6ColumnCommits();
    void ipv6ColumnSizeHintFitsTheEditor();
    void cellsPaintedAsTheEditorShows_data();
    void cellsPaintedAsTheEditorShows();
};

void tst_ItemViews::cleanup()
{
    // topLevelWidgets() also lists hidden windows, so a warning or window left behind by a test
    // fails that test instead of disturbing the next one. The check polls because widgets may be
    // waiting for deferred deletion.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Leaves the mapper at its default AutoSubmit policy, under which a mapped widget is written to
// the model when it loses the focus or Return is pressed in it.
void tst_ItemViews::mapper()
{
    HostWindow w;
    QStandardItemModel *model =
            addressModel(&w, {QStringLiteral("10.0.0.1"), QStringLiteral("192.168.0.1")});
    QDataWidgetMapper mapper;
    mapper.setModel(model);
    mapper.addMapping(w.editor, 1);
    mapper.toFirst();
    QCOMPARE(w.editor->getTextFromLineEdit(), QStringLiteral("10.0.0.1"));
    // Loading a row through the mapper fills the fields but leaves text() empty, so the shown
    // address has to be read with getTextFromLineEdit().
    QVERIFY(w.editor->text().isEmpty());

    // A complete address is written when focus leaves the editor.
    QVERIFY(w.showAndFocus(0));
    typeKeys(QStringLiteral("172.16.0.1"));
    // Typing alone must not reach the model; the value changes only once Tab has moved the focus
    // from the last field to w.after.
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("10.0.0.1"));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.after);
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("172.16.0.1"));

    // An incomplete one is not.
    w.fields.at(2)->setFocus(Qt::MouseFocusReason);
    key(Qt::Key_Backspace);
    QTest::mouseClick(w.after, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.after);
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("172.16.0.1"));

    // Emptying all four fields writes an empty address.
    for (int i = 0; i < 4; ++i) {
        // A line edit selects its whole text when focus arrives by Tab, so one Delete clears even
        // "172". The focus only moves between fields of the same editor here, so nothing is
        // written until the Tab after the loop.
        w.fields.at(i)->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Delete);
    }
    QCOMPARE(textsOf(w.fields), QStringList({"", "", "", ""}));
    key(Qt::Key_Tab);
    QCOMPARE(model->index(0, 1).data().toString(), QString());

    // Moving to row 1 must refill all four fields from their emptied state.
    mapper.toNext();
    QCOMPARE(w.editor->address(), QStringLiteral("192.168.0.1"));
}

void tst_ItemViews::delegateOpensWithTheCell()
{
    TableWindow w(new DotquadDelegate);
    QVERIFY(w.showAndActivate());
    Dotquad *editor = w.edit(0);
    QVERIFY(editor);
    QCOMPARE(editor->getTextFromLineEdit(), QStringLiteral("10.0.0.1"));
    const QList<QLineEdit *> fields = fieldsOf(editor);
    // The editor opens with field 0 focused and its text selected. Other tests rely on this when
    // they type an address straight away and expect it to replace "10" instead of adding to it.
    QCOMPARE(QApplication::focusWidget(), fields.at(0));
    QCOMPARE(fields.at(0)->selectedText(), QStringLiteral("10"));
    key(Qt::Key_Escape);
    QTRY_VERIFY(!w.openEditor());

    // A cell without an address opens an empty editor.
    editor = w.edit(2);
    QVERIFY(editor);
    QCOMPARE(textsOf(fieldsOf(editor)), QStringList({"", "", "", ""}));
}

void tst_ItemViews::delegateCommits_data()
{
    // "how" names the way out of the editor and is matched by the if chain in delegateCommits();
    // "leave" has no branch of its own and falls to the last else. Only Escape expects the old
    // address.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Return") << "return"
                            << "172.16.0.9";
    QTest::newRow("Enter") << "enter"
                           << "172.16.0.9";
    QTest::newRow("Escape reverts") << "escape"
                                    << "10.0.0.1";
    QTest::newRow("Tab out of field 3") << "tab"
                                        << "172.16.0.9";
    QTest::newRow("click on another cell") << "click"
                                           << "172.16.0.9";
    QTest::newRow("focus leaves the view") << "leave"
                                           << "172.16.0.9";
}

void tst_ItemViews::delegateCommits()
{
    QFETCH(QString, how);
    QFETCH(QString, expected);

    TableWindow w(new DotquadDelegate);
    QVERIFY(w.showAndActivate());
    QVERIFY(w.edit(0));
    typeKeys(QStringLiteral("172.16.0.9"));
    // The typed address is complete by now but must stay in the editor until one of the ways out
    // below is taken.
    QCOMPARE(w.cell(0), QStringLiteral("10.0.0.1"));

    if (how == QLatin1String("return"))
        key(Qt::Key_Return);
    else if (how == QLatin1String("enter"))
        key(Qt::Key_Enter, Qt::KeypadModifier);
    else if (how == QLatin1String("escape"))
        key(Qt::Key_Escape);
    else if (how == QLatin1String("tab"))
        key(Qt::Key_Tab);
    else if (how == QLatin1String("click"))
        QTest::mouseClick(w.view->viewport(), Qt::LeftButton, {}, w.cellCenter(1, 0));
    else
        QTest::mouseClick(w.outside, Qt::LeftButton);

    QTRY_VERIFY(!w.openEditor());
    QCOMPARE(w.cell(0), expected);
    // The neighbouring row is checked as well, since the click case makes row 1 current while the
    // commit is still meant for row 0.
    QCOMPARE(w.cell(1), QStringLiteral("192.168.0.1"));
}

// Tab must step through the fields inside the cell before the view may use it to change cells. The
// editor starts in field 0, so three Tabs reach field 3, and each field arrived at has its text
// selected.
void tst_ItemViews::delegateTabsThroughTheFields()
{
    TableWindow w(new DotquadDelegate);
    QVERIFY(w.showAndActivate());
    Dotquad *editor = w.edit(1);
    QVERIFY(editor);
    const QList<QLineEdit *> fields = fieldsOf(editor);
    for (int i = 1; i < 4; ++i) {
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fields.at(i));
        QCOMPARE(fields.at(i)->selectedText(), fields.at(i)->text());
    }
    // Qt delivers Shift+Tab as Key_Backtab, so the test sends that key with the Shift modifier. It
    // steps back from field 3 to field 2.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), fields.at(2));
    // Both the editor and the current cell must be the ones the test began with, which shows that
    // no Tab reached the view.
    QVERIFY(w.openEditor() == editor);
    QCOMPARE(w.view->currentIndex(), w.model->index(1, 1));
}

void tst_ItemViews::delegateKeepsIncompleteAddress_data()
{
    // "\t" and "\b" stand for Tab and Backspace. The first row replaces "10" with "172" and then
    // empties a later field, leaving a gap. The second empties fields 0 to 3 in turn, which counts
    // as an empty address and not as an incomplete one.
    QTest::addColumn<QString>("keys"); // typed over field 0 of the cell "10.0.0.1"
    QTest::addColumn<QString>("expected");
    QTest::newRow("incomplete") << "172\t\b"
                                << "10.0.0.1";
    QTest::newRow("all four emptied") << "\b\t\b\t\b\t\b"
                                      << "";
}

// Return keeps an incomplete address open; leaving it closes the editor, and the cell keeps
// its value on every path.
void tst_ItemViews::delegateKeepsIncompleteAddress()
{
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    for (const QString &leave : {QStringLiteral("click another cell"),
                                 QStringLiteral("click outside"), QStringLiteral("host focus")}) {
        TableWindow w(new DotquadDelegate);
        QVERIFY(w.showAndActivate());
        Dotquad *editor = w.edit(0);
        QVERIFY(editor);
        for (const QChar c : keys) {
            if (c == QLatin1Char('\b'))
                key(Qt::Key_Backspace);
            else if (c == QLatin1Char('\t'))
                key(Qt::Key_Tab);
            else
                typeKeys(QString(c));
        }
        key(Qt::Key_Return);
        // That the editor stays open cannot be polled for, so a late close or commit is given 20
        // ms to show itself before the checks.
        QTest::qWait(20);
        // An empty expected value marks the row with all fields emptied. There Return has already
        // committed and the editor is closing, so no way of leaving is tried.
        if (!expected.isEmpty()) {
            QCOMPARE(w.openEditor(), editor); // still open
            QCOMPARE(w.cell(0), QStringLiteral("10.0.0.1"));
            if (leave == QLatin1String("click another cell"))
                QTest::mouseClick(w.view->viewport(), Qt::LeftButton, {}, w.cellCenter(2, 0));
            else if (leave == QLatin1String("click outside"))
                QTest::mouseClick(w.outside, Qt::LeftButton);
            else
                w.outside->setFocus(Qt::OtherFocusReason);
        }
        QTRY_VERIFY2(!w.openEditor(), qPrintable(leave));
        QCOMPARE(w.cell(0), expected);
    }
}

// The address with three digits in every field is stored before resizeColumnsToContents(), which
// takes the column width from the delegate's size hint. The editor then opened gets that width,
// and each field must show its text in full.
void tst_ItemViews::delegateSizeHintFitsTheEditor()
{
    TableWindow w(new DotquadDelegate);
    w.model->setData(w.model->index(0, 1), QStringLiteral("255.255.255.255"));
    w.view->resizeColumnsToContents();
    QVERIFY(w.showAndActivate());
    Dotquad *editor = w.edit(0);
    QVERIFY(editor);
    for (QLineEdit *field : fieldsOf(editor)) {
        QVERIFY2(field->width() >= field->fontMetrics().horizontalAdvance(field->text()),
                 qPrintable(QStringLiteral("field %1 px wide for %2 px of text")
                                    .arg(field->width())
                                    .arg(field->fontMetrics().horizontalAdvance(field->text()))));
    }
    // The column must also be no narrower than the smallest size the editor asks for, or the
    // layout would squeeze its fields.
    QVERIFY(w.view->columnWidth(1) >= editor->minimumSizeHint().width());
}

// Qt's own delegate, with the editor made its editor for texts, writes the user property as it
// stands: on focus loss and Return it asks hasAcceptableInput(); the view moving to the next
// cell on Tab writes without asking, so an incomplete address is written as an empty text there.
void tst_ItemViews::qtDelegateWithTheEditor()
{
    auto *delegate = new QStyledItemDelegate;
    // The delegate does not own its factory. Being declared before the window, the factory is
    // destroyed after it, and so after the delegate that the window owns.
    QItemEditorFactory factory;
    // The factory picks an editor by the type of the cell's value, and these cells hold strings.
    // registerEditor() takes ownership of the creator.
    factory.registerEditor(QMetaType::QString, new QStandardItemEditorCreator<Dotquad>());
    delegate->setItemEditorFactory(&factory);
    TableWindow w(delegate);
    QVERIFY(w.showAndActivate());

    QVERIFY(w.edit(0));
    typeKeys(QStringLiteral("172.16.0.9"));
    key(Qt::Key_Return);
    QTRY_VERIFY(!w.openEditor());
    QCOMPARE(w.cell(0), QStringLiteral("172.16.0.9"));

    Dotquad *editor = w.edit(0);
    QVERIFY(editor);
    key(Qt::Key_Backspace);
    key(Qt::Key_Return);
    QTest::qWait(20);
    QCOMPARE(w.openEditor(), editor);
    QTest::mouseClick(w.outside, Qt::LeftButton);
    QTRY_VERIFY(!w.openEditor());
    QCOMPARE(w.cell(0), QStringLiteral("172.16.0.9"));

    QVERIFY(w.edit(1));
    key(Qt::Key_Backspace);
    // Three Tabs go from field 0 to field 3 and the fourth leaves the editor, which makes the view
    // move on to the next cell.
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Tab);
    QTRY_VERIFY(!w.openEditor());
    // Column 1 is the last one, so the next cell is the first of row 2. That column has another
    // delegate, so openEditor(), which looks for a Dotquad, finds nothing even if the view starts
    // editing there.
    QCOMPARE(w.view->currentIndex(), w.model->index(2, 0));
    QCOMPARE(w.cell(1), QString());
}

namespace {

// The README's subclass: a table's editors warn with a tool tip.
class TableAddressDelegate : public DotquadDelegate
{
public:
    using DotquadDelegate::DotquadDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        // The cast relies on the base class making a Dotquad for this index. That holds here
        // because the delegate serves column 1 and no IPv6 column is set; a subclass that sets one
        // has to check the editor's type before casting.
        auto *editor = static_cast<Dotquad *>(DotquadDelegate::createEditor(parent, option, index));
        editor->setWarningStyle(Dotquad::ToolTipWarning);
        return editor;
    }
};

} // namespace

void tst_ItemViews::delegateWarningStyle_data()
{
    QTest::addColumn<bool>("subclass");
    QTest::newRow("DotquadDelegate: the box, as in 1.1") << false;
    QTest::newRow("a subclass picking the tool tip") << true;
}

// A refusal in a cell: with the tool tip the editor keeps the focus, and the cell commits 255.
void tst_ItemViews::delegateWarningStyle()
{
    QFETCH(bool, subclass);
    TableWindow w(subclass ? new TableAddressDelegate : new DotquadDelegate);
    // Set up before any key is typed, so that it is in place when the refused number brings up a
    // warning.
    WarningCloser closer(&w);
    QVERIFY(w.showAndActivate());
    Dotquad *editor = w.edit(0);
    QVERIFY(editor);
    QCOMPARE(editor->warningStyle(), subclass ? Dotquad::ToolTipWarning : Dotquad::DialogWarning);
    typeKeys(QStringLiteral("256"));
    // "256" is above the range of a field and is replaced by 255.
    QTRY_COMPARE(fieldsOf(editor).at(0)->text(), QStringLiteral("255"));
    // The box is seen once, while the tool tip adds nothing to the list. The focus differs too:
    // with the tool tip it stays in field 0, with the box it ends up in field 1.
    QCOMPARE(closer.seen.size(), subclass ? 0 : 1);
    QTRY_VERIFY(editor->hasFocus());
    QCOMPARE(QApplication::focusWidget(), fieldsOf(editor).at(subclass ? 0 : 1));
    QVERIFY(keyToFocus(Qt::Key_Return));
    QTRY_COMPARE(w.cell(0), QStringLiteral("255.0.0.1"));
}

namespace {

// The application's style, noting the text of each cell as the view's delegate has it drawn.
class PaintedTexts : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // QStyledItemDelegate fills in the style option and passes it to the style as
        // CE_ItemViewItem, so item->text is the text after the delegate has had its say, not the
        // one stored in the model.
        if (element == CE_ItemViewItem) {
            if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option))
                texts.insert(item->index, item->text);
        }
        // The drawing still takes place, because cellImage() compares the real pixels.
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl() is const. A cell drawn again replaces its earlier entry.
    mutable QHash<QPersistentModelIndex, QString> texts;
};

// One delegate for the whole table, told that column 2 holds IPv6 addresses.
class Table6Window : public QWidget
{
public:
    Table6Window()
        : model(new QStandardItemModel(0, 3, this))
        , view(new QTableView(this))
        , delegate(new DotquadDelegate(view))
        , outside(new QLineEdit(this))
        , style(new PaintedTexts)
    {
        // QWidget::setStyle() does not take ownership, so the window is made the style's parent.
        // Setting the style on the view is enough, as the delegate draws with the style of the
        // widget it paints for.
        style->setParent(this);
        view->setStyle(style);
        // The IPv6 address is stored in upper case with its zeros written out, so a test can tell
        // the stored text from the canonical one and notice an unwanted write.
        model->appendRow({new QStandardItem(QStringLiteral("router")),
                          new QStandardItem(QStringLiteral("10.0.0.1")),
                          new QStandardItem(QStringLiteral("2001:DB8:0:0:0:0:0:1"))});
        model->appendRow({new QStandardItem(QStringLiteral("host")),
                          new QStandardItem(QStringLiteral("10.0.0.2")), new QStandardItem()});
        view->setModel(model);
        delegate->setIPv6Column(2);
        view->setItemDelegate(delegate);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(view);
        layout->addWidget(outside);
        resize(900, 300);
    }

    bool showAndActivate()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

    QPoint cellCenter(int row, int column) const
    {
        return view->visualRect(model->index(row, column)).center();
    }

    // Returns null both when no editor opened and when the one that opened is of another type, so
    // a non-null result also proves which editor the delegate chose for the column.
    template<typename Editor> Editor *edit(int row, int column)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCenter(row, column));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cellCenter(row, column));
        const auto editors = view->viewport()->findChildren<Editor *>();
        for (Editor *editor : editors) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }

    // Both kinds of editor are built from line edits, so this finds either of them, and the plain
    // editor of a text column too. Visibility is not checked: the result stays true until a closed
    // editor is really deleted, so callers poll for false.
    bool editorOpen() const { return view->viewport()->findChild<QLineEdit *>() != nullptr; }

    // The text the delegate has the style draw for the cell, as the view paints it now.
    QString painted(int row, int column = 2) const
    {
        // The old entries are dropped so that the answer can only come from the grab below, which
        // paints the viewport at once. The fallback text tells a cell that was not drawn from one
        // drawn with an empty text.
        style->texts.clear();
        view->viewport()->grab();
        return style->texts.value(model->index(row, column), QStringLiteral("<not painted>"));
    }

    QImage cellImage(int row, int column) const
    {
        return view->viewport()->grab(view->visualRect(model->index(row, column))).toImage();
    }

    QStandardItemModel *model;
    QTableView *view;
    DotquadDelegate *delegate;
    QLineEdit *outside;
    PaintedTexts *style;
};

// Reads the direct children only, so a line edit nested deeper would not be counted as a group.
QStringList groupsOf(const Dotquad6 *editor)
{
    return textsOf(editor->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly));
}

} // namespace

void tst_ItemViews::ipv6ColumnOpensDotquad6()
{
    Table6Window w;
    QCOMPARE(w.delegate->ipv6Column(), 2);
    QVERIFY(w.showAndActivate());

    Dotquad6 *editor = w.edit<Dotquad6>(0, 2);
    QVERIFY(editor);
    // The editor shows "db8" for the stored "DB8". Escape must then leave the stored text exactly
    // as it was, upper case included.
    QCOMPARE(groupsOf(editor), QStringList({"2001", "db8", "0", "0", "0", "0", "0", "1"}));
    QTRY_VERIFY(editor->isAncestorOf(QApplication::focusWidget()));
    key(Qt::Key_Escape);
    QTRY_VERIFY(!w.editorOpen());
    QCOMPARE(w.model->index(0, 2).data().toString(), QStringLiteral("2001:DB8:0:0:0:0:0:1"));

    // The other columns keep the IPv4 editor, and -1 gives it back to column 2.
    QVERIFY(w.edit<Dotquad>(0, 1));
    key(Qt::Key_Escape);
    QTRY_VERIFY(!w.editorOpen());
    w.delegate->setIPv6Column(-5); // ignored
    QCOMPARE(w.delegate->ipv6Column(), 2);
    // With -1 there is no IPv6 column, so the same delegate opens a Dotquad in column 2 at the
    // next edit.
    w.delegate->setIPv6Column(-1);
    QCOMPARE(w.delegate->ipv6Column(), -1);
    QVERIFY(w.edit<Dotquad>(1, 2));
}

void tst_ItemViews::ipv6ColumnCommits_data()
{
    QTest::addColumn<QString>("keys"); // typed into the empty cell of row 1
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Return") << "fe80::1:2"
                            << "return"
                            << "fe80::1:2";
    // The 32 digits are typed without a colon and fill eight groups of four: 2001, 0DB8, 85a3,
    // 0000, 0000, 8a2e, 0370, 7334. The text written is in lower case, drops leading zeros and
    // shortens the two zero groups to "::".
    QTest::newRow("canonical text") << "20010DB885a3000000008a2e03707334"
                                    << "return"
                                    << "2001:db8:85a3::8a2e:370:7334";
    QTest::newRow("click on another cell") << "2001:db8::"
                                           << "click"
                                           << "2001:db8::";
    QTest::newRow("focus leaves the view") << "::1"
                                           << "leave"
                                           << "::1";
    QTest::newRow("Escape reverts") << "::1"
                                    << "escape"
                                    << "";
    // "fe80" fills one group of eight, so leaving the view closes the editor and the cell stays
    // empty.
    QTest::newRow("incomplete is not written") << "fe80"
                                               << "leave"
                                               << "";
}

void tst_ItemViews::ipv6ColumnCommits()
{
    QFETCH(QString, keys);
    QFETCH(QString, how);
    QFETCH(QString, expected);

    Table6Window w;
    QVERIFY(w.showAndActivate());
    Dotquad6 *editor = w.edit<Dotquad6>(1, 2);
    QVERIFY(editor);
    // With all eight groups empty, text() is only the colons between them.
    QCOMPARE(editor->text(), QStringLiteral(":::::::"));
    QTRY_VERIFY(editor->isAncestorOf(QApplication::focusWidget()));
    typeKeys(keys);

    if (how == QLatin1String("return"))
        key(Qt::Key_Return);
    else if (how == QLatin1String("escape"))
        key(Qt::Key_Escape);
    else if (how == QLatin1String("click"))
        QTest::mouseClick(w.view->viewport(), Qt::LeftButton, {}, w.cellCenter(0, 0));
    else
        QTest::mouseClick(w.outside, Qt::LeftButton);

    QTRY_VERIFY(!w.editorOpen());
    QCOMPARE(w.model->index(1, 2).data().toString(), expected);
    // The committed text is canonical already, so the cell must be painted exactly as it is
    // stored.
    QCOMPARE(w.painted(1), expected);
    // Row 0 was painted along the way, which must not rewrite its stored text in canonical form.
    QCOMPARE(w.model->index(0, 2).data().toString(), QStringLiteral("2001:DB8:0:0:0:0:0:1"));
}

void tst_ItemViews::ipv6ColumnSizeHintFitsTheEditor()
{
    Table6Window w;
    // Eight groups of four digits are the longest form in hexadecimal, so the size hint is tested
    // with every group full.
    w.model->setData(w.model->index(0, 2),
                     QStringLiteral("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"));
    w.view->resizeColumnsToContents();
    QVERIFY(w.showAndActivate());
    Dotquad6 *editor = w.edit<Dotquad6>(0, 2);
    QVERIFY(editor);
    QVERIFY2(w.view->columnWidth(2) >= editor->minimumSizeHint().width(),
             qPrintable(QStringLiteral("column %1 px for an editor of %2 px")
                                .arg(w.view->columnWidth(2))
                                .arg(editor->minimumSizeHint().width())));
    // The wider hint must apply to the IPv6 column only and leave the IPv4 column narrower.
    QVERIFY(w.view->columnWidth(1) < w.view->columnWidth(2));
}

void tst_ItemViews::cellsPaintedAsTheEditorShows_data()
{
    QTest::addColumn<int>("column"); // 1 holds IPv4 addresses, 2 IPv6 ones
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("painted");

    // clang-format off
    QTest::newRow("IPv6: upper case and zero groups written out")
        << 2 << "2001:0DB8:0:0:0:0:0:1" << "2001:db8::1";
    QTest::newRow("IPv6: an IPv4-mapped address in upper case")
        << 2 << "::FFFF:192.0.2.1" << "::ffff:192.0.2.1";
    QTest::newRow("IPv6: the full form with leading zeros")
        << 2 << "fe80:0000:0000:0000:0000:0000:0000:0001" << "fe80::1";
    // The last two groups hold the IPv4 address: c000 gives 192 and 0, and 201, which is 0201,
    // gives 2 and 1.
    QTest::newRow("IPv6: hex tail of a mapped address, dotted")
        << 2 << "0:0:0:0:0:ffff:c000:201" << "::ffff:192.0.2.1";
    QTest::newRow("IPv6: blanks around, as the editor takes it")
        << 2 << " 2001:db8::1 " << "2001:db8::1";
    QTest::newRow("IPv6: canonical already") << 2 << "2001:db8::1" << "2001:db8::1";
    // A second "::" makes it unclear how many zero groups each one stands for. Such a text is not
    // touched at all, so even its upper case stays.
    QTest::newRow("IPv6: two :: is no address, as it is")
        << 2 << "2001:DB8::1::2" << "2001:DB8::1::2";
    QTest::newRow("IPv6: a prefix, which the editor does not take, as it is")
        << 2 << "2001:DB8::/32" << "2001:DB8::/32";
    QTest::newRow("IPv6: a word as it is") << 2 << "unknown" << "unknown";
    QTest::newRow("IPv6: an IPv4 address as it is") << 2 << "192.0.2.1" << "192.0.2.1";
    // Column 1 is painted as stored, with no rewriting of either kind of address.
    QTest::newRow("IPv4: leading zeros as they are") << 1 << "010.000.000.001" << "010.000.000.001";
    QTest::newRow("IPv4: an IPv6 text as it is") << 1 << "2001:0DB8::1" << "2001:0DB8::1";
    // clang-format on
}

// A cell is painted with the text the editor would show and write back; every other cell, and
// every text that is no address, exactly as Qt's own delegate paints it, as in 1.3.
void tst_ItemViews::cellsPaintedAsTheEditorShows()
{
    QFETCH(int, column);
    QFETCH(QString, stored);
    QFETCH(QString, painted);

    Table6Window w;
    w.model->setData(w.model->index(0, column), stored);
    w.view->setColumnWidth(column, 400); // every text whole, none elided
    QVERIFY(w.showAndActivate());
    QCOMPARE(w.painted(0, column), painted);
    // Taken before the delegate is exchanged, as the picture to compare with. No cell has been
    // clicked, so neither picture depends on an editor.
    const QImage image = w.cellImage(0, column);

    // The same cell painted by Qt's delegate, holding the text expected.
    w.model->setData(w.model->index(0, column), painted);
    // setItemDelegate() does not take ownership, so the new delegate gets the view as its parent.
    // It paints the stored text unchanged, which is why the model is given the expected text
    // first.
    w.view->setItemDelegate(new QStyledItemDelegate(w.view));
    QCOMPARE(w.painted(0, column), painted);
    // Comparing pixels also catches differences that equal texts would hide, such as in font,
    // colour or alignment.
    QCOMPARE(w.cellImage(0, column), image);
}

// Creates the application object and runs the tests. The moc file is included below because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_ItemViews)
#include "tst_itemviews.moc"
