// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class QuenvoProcess;

/// What every footprint scenario shares: the private home the measured
/// Quenvo runs in, starting it, and the table of figures beside targets.
namespace Footprint {

/// The run's private home (config, data, cache and runtime folders).
QTemporaryDir &home();
/// The XDG folders of the private home, for the measured process.
QProcessEnvironment environment();
/// The settings file of the private home.
QString settingsPath();

/// The file's whole content; empty when it cannot be read.
QByteArray readFile(const QString &path);

/// Starts Quenvo in the private home (the build named by
/// QUENVO_FOOTPRINT_APP when `program` is empty) and waits until its
/// shortcut is live; prints its log and returns false when it is not.
bool startQuenvo(QuenvoProcess &quenvo, const QString &program = {});

/// Whether QUENVO_FOOTPRINT_ONLY is unset or names the scenario.
bool scenarioChosen(const QString &name);
/// The middle value; -1 when there is none.
double median(QList<double> values);

/// Adds a figure to the final table (and prints it at once): met when the
/// value is at most the target.
void report(const QString &name, double value, const QString &unit, double target);
/// Adds a figure known only within a confidence interval [low, high]: met
/// when even `high` is within the target, not met when even `low` exceeds
/// it, undecided otherwise.
void reportInterval(const QString &name, double value, double low, double high, const QString &unit, double target);
/// Adds a figure that has no target (for comparison, a baseline).
void reportInformation(const QString &name, double value, const QString &unit);
/// Prints every figure beside its target.
void printTable();

} // namespace Footprint
