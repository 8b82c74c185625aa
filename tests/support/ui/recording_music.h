#pragma once

#include "ui/pages/music.h"

#include <QString>
#include <QStringList>

// A music player that only writes down what it was asked to do.
class RecordingMusic : public Music {
public:
    void play(const QString& file_name, bool loop = true) override;
    void stop() override;
    void set_volume(double volume) override;
    double current_volume() const override { return volume; }

    QStringList played;     // file names, in call order
    QList<bool> loops;      // the loop flag of each play
    int stops = 0;
    int volume_sets = 0;
    double volume = 0.5;
};
