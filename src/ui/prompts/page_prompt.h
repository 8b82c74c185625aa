#pragma once

#include "ui/prompts/prompt.h"

// The prompt a game page asks through. Months may pass under an open box, so the page can
// be left, or the window asked to close, while a question waits: `close_open` answers every
// waiting box No / Cancel, and once the page is left nothing further is shown at all.
class PagePrompt : public Prompt {
public:
    explicit PagePrompt(Prompt& inner) : inner_(inner) { }

    bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) override;
    bool ask_to_discard(QWidget* parent, const QString& title, const QString& text) override;
    void warn(QWidget* parent, const QString& title, const QString& text) override;
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    int choose(QWidget* parent, const QString& title, const QString& text,
               const QStringList& buttons) override;
    std::optional<QString> get_text(QWidget* parent, const QString& title, const QString& label,
                                    const QString& initial) override;
    std::optional<SubsidiaryRequest> found_subsidiary(QWidget* parent, Random& random,
                                                      Money max_cash) override;
    void close_open() override;

    // Closes what is open and keeps every later box from showing.
    void leave();
    bool left() const { return left_; }

private:
    // Asks through `ask` unless the page was left. Each box gets a ticket when it opens; a
    // box whose ticket is at most `closed_upto_` was closed while it waited, and its answer
    // no longer counts: `none` stands for it.
    template <typename Answer, typename Ask>
    Answer answer(Answer none, Ask ask)
    {
        if (left_)
            return none;
        const int ticket = ++issued_;
        Answer given = ask();
        return ticket <= closed_upto_ ? none : given;
    }

    Prompt& inner_;
    int issued_ = 0;
    int closed_upto_ = 0;
    bool left_ = false;
};
