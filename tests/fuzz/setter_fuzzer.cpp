// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// libFuzzer target for the address setter and the address rules it asks, judged by the rule of
// addressrule.h: the setter, the split and the paste judge must agree with it and each other.
// An input whose first byte is 0 is read as UTF-16 (lone surrogates and NULs included), any
// other as UTF-8, so that the seed corpus stays readable.

#include "addressrule.h"
#include "addressrules.h"
#include "dotquadtest.h"

#include <cstdlib>
#include <cstring>

namespace {

Dotquad *editor = nullptr;
QList<QLineEdit *> fields;

QString decode(const uint8_t *data, size_t size)
{
    if (size == 0 || data[0] != 0)
        return QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    QString text(int((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 1, size_t(text.size()) * 2);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int appArgc = *argc;
    new QApplication(appArgc, *argv);
    editor = new Dotquad;
    fields = fieldsOf(editor);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = decode(data, size);
    const QStringList before = textsOf(fields);
    editor->setTextToLineEdit(text);
    const QStringList after = textsOf(fields);
    const bool valid = isDottedAddress(text);
    if (valid ? after != text.split(QLatin1Char('.')) : after != before)
        std::abort();
    if (AddressRules::splitAddress(text).isEmpty() == valid)
        std::abort();
    // The paste judge reads more than the setter takes, and all of what it takes; four dotted
    // groups it takes whole are an address by the rule as well.
    const AddressRules::PasteVerdict verdict = AddressRules::judgePaste(text, 0, {});
    const QString trimmed = text.trimmed();
    const bool takenWhole = verdict.outcome == AddressRules::PasteVerdict::Taken
            && verdict.prefix < 0 && verdict.octets.size() == 4;
    if (isDottedAddress(trimmed)
        && (!takenWhole || verdict.octets != trimmed.split(QLatin1Char('.'))))
        std::abort();
    if (takenWhole && verdict.octets.join(QLatin1Char('.')) == trimmed && !isDottedAddress(trimmed))
        std::abort();
    for (const QString &octet : verdict.octets) {
        if (!isOctetGroup(octet))
            std::abort();
    }
    return 0;
}
