// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// A host compiled against the 1.0.0 header and linked as a 1.0 host was, run against this
// build: every call of 1.0, a subclass (vtable, typeinfo, destructor) and both kinds of
// connection. Prints what differs and exits non-zero.

#include <dotquad.h>

#include <QApplication>
#include <QTest>
#include <cstdio>

namespace {

int failures = 0;

void expect(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

// Linking a subclass needs Dotquad's vtable, typeinfo and destructor from the library.
class HostEditor : public Dotquad
{
public:
    using Dotquad::Dotquad;
    int changes = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *editor = new HostEditor(&window);
    window.show();
    window.activateWindow();
    expect(QTest::qWaitForWindowActive(&window), "the window becomes active");

    QString lastText;
    QObject::connect(editor, &Dotquad::sigTextChanged,
                     [&lastText](const QString &text) { lastText = text; });
    QObject::connect(editor, SIGNAL(sigTextChanged(QString)), editor, SLOT(update()));

    editor->setTextToLineEdit(QStringLiteral("10.0.0.1"));
    expect(editor->getTextFromLineEdit() == QLatin1String("10.0.0.1"), "set then get");
    expect(lastText == QLatin1String("10.0.0.1"), "sigTextChanged carries the address");
    editor->setTextToLineEdit(QStringLiteral("300.1.1.1"));
    expect(editor->getTextFromLineEdit() == QLatin1String("10.0.0.1"),
           "an invalid text is ignored");

    editor->clearTextInLineEdit();
    expect(editor->getTextFromLineEdit() == QLatin1String("Error"), "clear leaves \"Error\"");

    editor->setCurrentFocus();
    QWidget *focus = QApplication::focusWidget();
    expect(focus && focus->parentWidget() == editor, "setCurrentFocus focuses a field");

    editor->setStyleSheetInLineEdit(QStringLiteral("QLineEdit{color:#1f4e79}"));
    expect(focus && focus->styleSheet() == QLatin1String("QLineEdit{color:#1f4e79}"),
           "the fields take the style sheet");

    QObject *object = editor;
    expect(qobject_cast<Dotquad *>(object) == editor, "qobject_cast finds Dotquad");
    expect(dynamic_cast<Dotquad *>(object) == editor, "dynamic_cast finds Dotquad");
    expect(qstrcmp(editor->metaObject()->className(), "Dotquad") == 0, "the class name");
    expect(Dotquad::staticMetaObject.indexOfSignal("sigTextChanged(QString)") >= 0,
           "the signal in the meta-object");

    delete editor;
    std::printf("%s\n", failures ? "the 1.0 host failed" : "the 1.0 host runs");
    return failures ? 1 : 0;
}
