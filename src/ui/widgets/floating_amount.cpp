/*
 * Builds a label with a signed, coloured amount and lets one animation, running from 0 to 1, drive
 * both its rise and its fade. The constructor starts it all and the end of the animation deletes
 * the label, so it must be created with new and not be relied on afterwards.
 */
#include "ui/widgets/floating_amount.h"

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

QString FloatingAmount::amount_text(Money amount)
{
    // The sign leads, so a cost reads as one at a glance; the figure is the page's own.
    const QChar sign = amount < 0 ? QChar(0x2212) : u'+';
    // The figure goes in without its sign, which already stands in front; zero takes the plus.
    return sign + format_money(amount < 0 ? -amount : amount);
}

QColor FloatingAmount::amount_color(Money amount)
{
    return amount < 0 ? QColor(u"#d32f2f"_s) : QColor(u"#2e7d32"_s);
}

FloatingAmount::FloatingAmount(Money amount, QPoint centre, QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setText(amount_text(amount));
    setStyleSheet(u"QLabel { color: %1; background-color: rgba(255, 255, 255, 210);"
                  u" border-radius: 4px; padding: 1px 4px; font-weight: bold; font-size: 15px; }"_s
                      .arg(amount_color(amount).name()));
    // Comes after text and style sheet, since centring needs the final size.
    adjustSize();
    const QPoint start = centre - QPoint(width() / 2, height() / 2);
    move(start);

    auto* fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(fade);
    animation_ = new QVariantAnimation(this);
    animation_->setDuration(DURATION_MS);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this, fade, start](const QVariant& v) {
        // At t = 0.75 the label is 27 pixels up and half opaque.
        const double t = v.toDouble();
        move(start - QPoint(0, int(RISE_PX * t)));
        // Fully there for the first half, then gone by the end.
        fade->setOpacity(t < 0.5 ? 1.0 : 2.0 * (1.0 - t));
    });
    connect(animation_, &QVariantAnimation::finished, this, &QObject::deleteLater);
    raise();
    // A child added to a visible parent stays hidden until shown.
    show();
    animation_->start();
}
