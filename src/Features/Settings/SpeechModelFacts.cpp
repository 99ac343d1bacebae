// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/SpeechModelFacts.h"

#include "Core/Models/LanguageOption.h"
#include "Platform/Hub/HubClient.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/SpeechModelStore.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The texts of this file; a class, so that lupdate finds them.
struct Texts {
    // Gives this plain struct a static tr() with the "Quenvo" context, as SpeechModelFacts is no
    // QObject and has none of its own.
    Q_DECLARE_TR_FUNCTIONS(Quenvo)
};

// Adds up the files of the folder and its subfolders. A missing or empty folder gives 0, which
// approximateMegabytes() takes as "not measured".
qint64 folderBytes(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

} // namespace

SpeechModelFacts SpeechModelFacts::probe()
{
    SpeechModelFacts facts;
    const SpeechModelStore store;
    // The folder is walked only when the model is installed. The result is a snapshot: a package
    // installed later shows up only after another probe().
    facts.systemEnglish = store.hasSystemEnglishModel();
    if (facts.systemEnglish)
        facts.systemEnglishBytes = folderBytes(SpeechModelStore::defaultSystemEnglishModel());
    facts.hubUrl = HubClient::defaultBaseUrl();
    facts.publicHub = !store.hubMayPublishMultilingual();
    return facts;
}

bool SpeechModelFacts::isAvailable(ModelKind kind) const
{
    return kind == ModelKind::english || !publicHub;
}

QString SpeechModelFacts::modelName(ModelKind kind)
{
    return kind == ModelKind::english ? u"PocketSphinx en-US"_s : u"PocketSphinx multilingual"_s;
}

QString SpeechModelFacts::sourceLine(ModelKind kind) const
{
    // The installed package is tested before the hub, so it decides the English text whatever the
    // hub is. English passes isAvailable() in any case, which leaves the next branch to the
    // multilingual kind.
    if (kind == ModelKind::english && systemEnglish)
        return Texts::tr("Installed from this computer's pocketsphinx-en-us package: nothing is downloaded.",
                          "Where the English model comes from when the system package is installed");
    if (!isAvailable(kind))
        return Texts::tr("Not available yet: no multilingual model for this recogniser is published on the model "
                          "hub, so its download fails.",
                          "Why the multilingual model can't be downloaded from the public model hub");
    // Only the host is shown, without scheme, port or path.
    return Texts::tr("Downloaded from the model hub at %1.", "Where a model comes from; %1 is the hub's address")
        .arg(QUrl(hubUrl).host());
}

QString SpeechModelFacts::languageLine(const QString &code) const
{
    const QString group = SpeechModelLayout::languageGroup(code);
    QString line;
    // Auto-detect is tested before the group, so the group found for "auto" has no effect on the
    // text.
    if (code == u"auto")
        line = Texts::tr("This recogniser can't tell languages apart: Auto-detect uses the general multilingual "
                          "model.",
                          "Note under the recognition language when Auto-detect is chosen");
    else if (group == u"latin")
        line = Texts::tr("%1 is recognised with the multilingual model for Latin-script languages.",
                          "Note under the recognition language; %1 is the language's name")
                   .arg(LanguageOption::displayNameFor(code));
    else
        line = Texts::tr("%1 is recognised with the general multilingual model.",
                          "Note under the recognition language; %1 is the language's name")
                   .arg(LanguageOption::displayNameFor(code));
    // Added after whichever sentence was chosen above, hence the leading space.
    if (!isAvailable(ModelKind::multilingual))
        line += u' '
            + Texts::tr("That model isn't published yet, so dictation in this language can't run.",
                         "Added to the recognition-language note while no multilingual model exists");
    return line;
}

int SpeechModelFacts::approximateMegabytes(ModelKind kind, bool batch) const
{
    // A measured size ignores `batch`. It is rounded to millions of bytes and kept at 1 or more:
    // 45,600,000 bytes give 46, and 300,000 would round to 0 but give 1. An installed model
    // measured at 0 bytes falls through to the fixed English figures.
    if (kind == ModelKind::english && systemEnglish && systemEnglishBytes > 0)
        return int(std::max<qint64>(1, std::llround(double(systemEnglishBytes) / 1e6)));
    if (kind == ModelKind::english)
        return batch ? 450 : 620;
    return batch ? 600 : 980;
}
