// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/FakeSpeechToolkit.h"

#include "Services/Speech/SpeechError.h"
#include "Services/Speech/SpeechModelLayout.h"

using namespace Qt::StringLiterals;

// Logs calls to a fake speech layer and throws scripted errors in place of results. The load and
// fetch methods pass through record() first, so a failing call is still logged but hands out no
// recogniser or folder. m_mutex guards the log, the error queues while they are consumed, and the
// list of recognisers made.
void FakeSpeechToolkit::record(const QString &call, std::deque<QString> &errors)
{
    std::lock_guard lock(m_mutex);
    m_calls << call;
    if (errors.empty())
        return;
    // One message is used up per call: with two queued, the first two calls throw and the third
    // succeeds.
    const QString error = errors.front();
    errors.pop_front();
    throw SpeechError(error);
}

std::shared_ptr<StreamingRecognizer> FakeSpeechToolkit::make(int chunkMs)
{
    // record() has released m_mutex by now, so taking it again here cannot deadlock.
    auto recognizer = std::make_shared<FakeStreamingRecognizer>(chunkMs);
    std::lock_guard lock(m_mutex);
    m_made.push_back(recognizer);
    return recognizer;
}

std::shared_ptr<StreamingRecognizer> FakeSpeechToolkit::loadEnglish(int chunkMs)
{
    record(u"english %1"_s.arg(chunkMs), englishErrors);
    return make(chunkMs);
}

QString FakeSpeechToolkit::fetchMultilingual(const QString &code, int chunkMs)
{
    record(u"fetch %1 %2"_s.arg(code).arg(chunkMs), fetchErrors);
    // Works out the path without downloading anything or creating the folder.
    return SpeechModelLayout::multilingualFolder(root, SpeechModelLayout::languageGroup(code), chunkMs);
}

std::shared_ptr<StreamingRecognizer> FakeSpeechToolkit::loadMultilingual(const QString &folder, int chunkMs)
{
    record(u"load "_s + folder, loadErrors);
    return make(chunkMs);
}

QStringList FakeSpeechToolkit::calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}

std::vector<std::shared_ptr<FakeStreamingRecognizer>> FakeSpeechToolkit::made() const
{
    std::lock_guard lock(m_mutex);
    return m_made;
}
