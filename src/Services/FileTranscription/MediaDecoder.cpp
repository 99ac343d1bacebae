// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/FileTranscription/MediaDecoder.h"

#include "Core/Contracts/FileTranscriptionError.h"
#include "Core/Logging/Log.h"
#include "Media/MediaModule.h"
#include "Services/FileTranscription/MediaErrorText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Installed beside the application's private libraries; in a build folder,
// where the build put it.
QStringList modulePlaces()
{
    return {QCoreApplication::applicationDirPath() + u"/../lib/quenvo/"_s + QLatin1StringView(MediaModule::fileName),
            QStringLiteral(QUENVO_MEDIA_MODULE)};
}

// Loaded once, on the first decode, and kept for the process's life.
MediaModule::DecodeFunction decodeFunction()
{
    static const MediaModule::DecodeFunction function = [] {
        QStringList errors;
        for (const QString &place : modulePlaces()) {
            if (!QFileInfo::exists(place))
                continue;
            QLibrary module(place);
            if (auto found = reinterpret_cast<MediaModule::DecodeFunction>(module.resolve(MediaModule::decodeSymbol)))
                return found;
            errors << module.errorString();
        }
        Log::engine().error(u"The media decoding module could not be loaded: %1"_s.arg(
            errors.isEmpty() ? u"not found"_s : errors.join(u"; "_s)));
        return MediaModule::DecodeFunction{};
    }();
    return function;
}

// A float file may hold NaN or infinite samples, which no recogniser can
// use and which would spread through every later sum: they become silence.
void silenceNonFinite(std::vector<float> &samples)
{
    qsizetype replaced = 0;
    for (float &sample : samples) {
        if (!std::isfinite(sample)) {
            sample = 0.0f;
            ++replaced;
        }
    }
    if (replaced > 0)
        Log::engine().notice(u"%1 samples of the file were not numbers; they were read as silence."_s.arg(replaced));
}

} // namespace

MediaDecoder::Outcome MediaDecoder::decode(const QString &path, std::vector<float> &samples, const Progress &progress)
{
    samples.clear();
    const MediaModule::DecodeFunction decode = decodeFunction();
    // Without the module no file can be read here; the converter may still help.
    if (!decode)
        return Outcome::unreadable;
    MediaModule::Failure failure;
    switch (decode(path.toUtf8().constData(), samples, progress, failure)) {
    case MediaModule::Outcome::decoded:
        silenceNonFinite(samples);
        return Outcome::decoded;
    case MediaModule::Outcome::playlist:
        return Outcome::playlist;
    case MediaModule::Outcome::unreadable:
        return Outcome::unreadable;
    case MediaModule::Outcome::failed:
        break;
    }
    throw FileTranscriptionError::decodeFailed(MediaErrorText::forCode(
        failure.code, QString::fromLatin1(failure.step), QString::fromUtf8(failure.text)));
}
