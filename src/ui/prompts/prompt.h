#pragma once

#include "actions/subsidiary_request.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class Random;

// Every modal question and message the game page shows goes through this seam, so tests
// can answer them (and let months pass while a question is "open").
class Prompt {
public:
    virtual ~Prompt() = default;

    virtual bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question whose Yes throws unsaved progress away: No is the default, so Enter or a
    // stray Space cannot lose a game.
    virtual bool ask_to_discard(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warn(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void inform(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
    // An information box with named buttons; returns the index of the button pressed.
    virtual int choose(QWidget* parent, const QString& title, const QString& text,
                       const QStringList& buttons) = 0;
    // A text-input dialog; nothing when cancelled.
    virtual std::optional<QString> get_text(QWidget* parent, const QString& title,
                                            const QString& label, const QString& initial) = 0;
    // The founding dialog, capital up to `max_cash`; nothing when cancelled. The dialog
    // draws the number of its suggested name from the game's `random` when it opens.
    virtual std::optional<SubsidiaryRequest> found_subsidiary(QWidget* parent, Random& random,
                                                              Money max_cash) = 0;
    // Closes every box this prompt has open as if answered No / Cancel; each of them
    // returns as soon as control comes back to it.
    virtual void close_open() = 0;
};
