// SPDX-License-Identifier: GPL-3.0-or-later
#include "footprint/Footprint.h"

#include "Support/QuenvoProcess.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace Footprint {

namespace {

// One row of the final table. NaN marks what a figure lacks: a NaN `target` makes it information
// only, a NaN `low` means a plain value without an interval.
struct Figure {
    QString name;
    double value;
    QString unit;
    double target;
    double low = NAN; // the confidence interval, when the figure has one
    double high = NAN;

    // The target is tested for NaN first, because any comparison with NaN is false and would turn
    // a figure without a target into a "NO".
    QString met() const
    {
        if (std::isnan(target))
            return u"(information)"_s;
        // The lower bound matters: a negative value, such as the -1 that median() returns for an
        // empty list, would otherwise pass as being under the target.
        if (std::isnan(low))
            return value >= 0 && value <= target ? u"yes"_s : u"NO"_s;
        const QString interval = u" (95 % CI %1 to %2)"_s.arg(low, 0, 'f', 1).arg(high, 0, 'f', 1);
        if (high <= target)
            return u"yes"_s + interval;
        // With a target of 3, an interval of 1.2 to 2.8 gives "yes", 3.4 to 5.0 gives "NO", and
        // 2.5 to 3.5 "undecided", whatever the mean is.
        return (low > target ? u"NO"_s : u"undecided"_s) + interval;
    }
};

QList<Figure> &figures()
{
    static QList<Figure> all;
    return all;
}

} // namespace

// Created at the first call and shared until the program exits, when the folder is removed with
// its contents; settings written by one scenario are therefore still there for the next.
QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

// Starts from an empty set, not from a copy of this process's variables.
QProcessEnvironment environment()
{
    QProcessEnvironment env;
    const QString root = home().path();
    env.insert(u"XDG_CONFIG_HOME"_s, root + u"/config"_s);
    env.insert(u"XDG_DATA_HOME"_s, root + u"/data"_s);
    env.insert(u"XDG_CACHE_HOME"_s, root + u"/cache"_s);
    return env;
}

// Must stay under the XDG_CONFIG_HOME set in environment().
QString settingsPath()
{
    return home().path() + u"/config/Quenvo/Quenvo.conf"_s;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool startQuenvo(QuenvoProcess &quenvo, const QString &program)
{
    const QString binary = program.isEmpty() ? qEnvironmentVariable("QUENVO_FOOTPRINT_APP") : program;
    // The log is only waited for, up to 60 s, once the start itself succeeded.
    if (!quenvo.start(home().path() + u"/runtime"_s, environment(), binary)
        || !quenvo.waitForLog("Global hotkey tap installed", 60000)) {
        std::fprintf(stderr, "Quenvo did not start:\n%s\n", quenvo.log().constData());
        return false;
    }
    return true;
}

bool scenarioChosen(const QString &name)
{
    const QString only = qEnvironmentVariable("QUENVO_FOOTPRINT_ONLY");
    // Names are compared whole and untrimmed, so a space after a comma keeps the next name from
    // matching.
    return only.isEmpty() || only.split(u',').contains(name);
}

// Takes a copy, so sorting leaves the caller's list in order. An even count gives the upper of the
// two middle values: 1, 2, 3, 4 gives 3.
double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const QString &name, double value, const QString &unit, double target)
{
    figures().append({name, value, unit, target});
    std::fprintf(stderr, "  %s: %.1f %s\n", qPrintable(name), value, qPrintable(unit));
}

void reportInterval(const QString &name, double value, double low, double high, const QString &unit, double target)
{
    figures().append({name, value, unit, target, low, high});
    std::fprintf(stderr, "  %s: %.1f %s (95 %% CI %.1f to %.1f)\n", qPrintable(name), value, qPrintable(unit), low,
                 high);
}

void reportInformation(const QString &name, double value, const QString &unit)
{
    report(name, value, unit, NAN);
}

// Goes to standard output, while progress goes to standard error, so the table can be redirected
// alone. Rows keep the order of reporting.
void printTable()
{
    std::printf("\n%-52s %10s %10s  %s\n", "figure", "measured", "target", "met");
    for (const Figure &f : figures())
        std::printf("%-52s %7.1f %-3s %6s %-3s %s\n", qPrintable(f.name), f.value, qPrintable(f.unit),
                    std::isnan(f.target) ? "" : qPrintable(QString::number(f.target)),
                    std::isnan(f.target) ? "" : qPrintable(f.unit), qPrintable(f.met()));
}

} // namespace Footprint
