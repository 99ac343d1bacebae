// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// Where the speech models live and what makes a model folder complete.
///
/// The models folder is $XDG_DATA_HOME/QuenvoSpeech/Models. Inside it:
/// "nemotron-streaming/<chunk>ms" holds the English streaming variants,
/// "nemotron-multilingual/<group>/<chunk>ms" the multilingual ones per
/// language group, "parakeet-tdt-0.6b-v2" the English batch model and
/// "parakeet-tdt-0.6b-v3/<group>" the multilingual ones per group. Every
/// variant folder holds one recogniser model: the acoustic model folder, the
/// language model and the pronunciation dictionary.
namespace SpeechModelLayout {

/// The supported chunk lengths, in search order.
inline constexpr int allChunkMs[] = {560, 1120, 2240};

/// The models folder under the user's data folder.
QString modelsBase();

/// The English streaming folder of a chunk (1120 for any unknown chunk).
QString englishFolder(const QString &base, int chunkMs);

/// The folder holding every multilingual variant.
QString multilingualRoot(const QString &base);

/// The multilingual variant folder of a language group and chunk.
QString multilingualFolder(const QString &base, const QString &group, int chunkMs);

/// "latin" for codes beginning en, es, fr, it, pt or de (any case), else
/// "multilingual" ("auto" included).
QString languageGroup(const QString &code);

/// The batch model folder: the English one, or the multilingual one of the
/// language group of `language` ("auto": the general one).
QString batchFolder(const QString &base, bool multilingual, const QString &language = QStringLiteral("auto"));

/// The folder holding every batch model of a kind: the English model's
/// folder, or the one holding every multilingual group.
QString batchRoot(const QString &base, bool multilingual);

/// Names that must exist in a complete English (streaming or batch) folder.
QStringList englishRequiredNames();

/// Names that must exist in a complete multilingual (streaming or batch) folder.
QStringList multilingualRequiredNames();

/// True when every name exists inside `folder` (existence only).
bool hasAll(const QString &folder, const QStringList &names);

/// The recogniser's acoustic model folder inside a variant folder.
QString acousticFolder(const QString &folder);

/// The recogniser's language model inside a variant folder.
QString languageModelFile(const QString &folder);

/// The recogniser's pronunciation dictionary inside a variant folder.
QString dictionaryFile(const QString &folder);

/// The description file of a multilingual variant.
QString metadataFile(const QString &folder);

} // namespace SpeechModelLayout
