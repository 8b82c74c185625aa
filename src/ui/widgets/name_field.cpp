#include "ui/widgets/name_field.h"

#include "model/company_name.h"

#include <QLineEdit>
#include <algorithm>
#include <memory>

namespace {

bool fits(const QString& name)
{
    return !CompanyName::has_unprintable(name) && name.size() <= CompanyName::MAX_UNITS &&
           CompanyName::length(name) <= CompanyName::MAX_LENGTH;
}

// `now` made to fit by trimming only what differs from `before`: the text just typed or pasted.
QString trimmed_edit(const QString& before, const QString& now, int& cursor)
{
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < now.size() && before[prefix] == now[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < now.size() - prefix &&
           before[before.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    // Never between the halves of a pair.
    if (prefix > 0 && now[prefix - 1].isHighSurrogate())
        --prefix;
    if (suffix > 0 && now[now.size() - suffix].isLowSurrogate())
        --suffix;
    const QString head = now.left(prefix);
    const QString tail = now.right(suffix);
    QString middle = now.mid(prefix, now.size() - prefix - suffix);
    middle = CompanyName::fitted(middle);
    while (!middle.isEmpty() && !fits(head + middle + tail))
        middle = CompanyName::cut(middle, CompanyName::length(middle) - 1);
    QString result = head + middle + tail;
    if (!fits(result)) // the kept text alone is too long (set from outside): cut it whole
        result = CompanyName::fitted(result);
    cursor = int(std::min(prefix + middle.size(), result.size()));
    return result;
}

} // namespace

void bound_to_company_name(QLineEdit* edit)
{
    edit->setMaxLength(32767); // the units bound is ours, counted by whole characters
    if (!fits(edit->text()))
        edit->setText(CompanyName::fitted(edit->text()));
    // The text as it stood before each edit, so only the edit itself is trimmed.
    auto before = std::make_shared<QString>(edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, before](const QString& now) {
        if (fits(now)) {
            *before = now;
            return;
        }
        int cursor = 0;
        const QString fitted = trimmed_edit(*before, now, cursor);
        *before = fitted;
        edit->setText(fitted);
        edit->setCursorPosition(cursor);
    });
}
