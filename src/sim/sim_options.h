#pragma once

#include "model/money.h"

#include <QString>
#include <QStringList>

// The simulator's command line:
//   corvane-sim --seed N [--load FILE] [--name NAME] [--cash AMOUNT] --months M
//               [--script FILE] [--save FILE] [--csv FILE]
//   corvane-sim --help | -h | --version
struct SimOptions {
    quint64 seed = 0;
    QString load_file;
    QString name = QStringLiteral("株式会社Velk");
    Money cash = 2'000'000;
    int months = 0;
    QString script_file;
    QString save_file;
    QString csv_file;
    bool show_help = false;    // then nothing else is read
    bool show_version = false;

    // Fills the options from the arguments (without the program name); false with a
    // message when something is unknown, missing, repeated or malformed.
    bool parse(const QStringList& arguments, QString& error);

    static QString usage();
    // usage() and what each option means.
    static QString help();
};
