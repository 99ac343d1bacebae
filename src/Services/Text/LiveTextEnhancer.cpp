// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/LiveTextEnhancer.h"

#include "Services/Text/Cld2LanguageGuesser.h"
#include "Services/Text/FillerWordRemover.h"
#include "Services/Text/NumberFormatter.h"
#include "Services/Text/PolishAcceptance.h"
#include "Services/Text/PolishGate.h"
#include "Services/Text/PunctuationCleaner.h"
#include "Services/Text/SmartCapitalizer.h"
#include "Services/Text/TextRules.h"
#include "Services/Text/VocabularyCorrector.h"

// Runs dictated text through fixed rules and then, if allowed, through a language model whose
// answer may be thrown away. enhance calls applyRules, asks passesGates, obtains the engine from
// polisher, and lets acceptsPolished compare the answer with the rules' result. The gates come
// before the engine is requested, so text that fails them never causes one to be created. The
// engine pointer is the only member that changes after construction, and m_lock guards it.
LiveTextEnhancer::LiveTextEnhancer(PolishEngineFactory makePolisher, std::shared_ptr<const LanguageGuesser> guesser)
    : m_makePolisher(std::move(makePolisher))
    , m_guesser(guesser ? std::move(guesser) : std::make_shared<Cld2LanguageGuesser>())
{
}

QCoro::Task<QString> LiveTextEnhancer::enhance(QString text, EnhancementContext context)
{
    const QString deterministic = applyRules(text, context);
    if (!passesGates(deterministic, context))
        co_return deterministic;
    // This local shared pointer keeps the engine alive while the coroutine is suspended in the
    // awaits below.
    const std::shared_ptr<PolishEngine> engine = polisher();
    if (!engine)
        co_return deterministic;
    const bool available = co_await engine->isAvailable();
    if (!available)
        co_return deterministic;
    const std::optional<QString> polished = co_await engine->polish(deterministic, context.polish);
    if (!polished)
        co_return deterministic;
    const QString trimmed = TextRules::trimmedWhitespace(*polished).toString();
    co_return acceptsPolished(deterministic, trimmed) ? trimmed : deterministic;
}

QCoro::Task<bool> LiveTextEnhancer::isPolishAvailable()
{
    // No co_await inside && or ?: : g++ 12 miscompiles an await that the
    // short circuit skips.
    const std::shared_ptr<PolishEngine> engine = polisher();
    if (!engine)
        co_return false;
    co_return co_await engine->isAvailable();
}

QCoro::Task<> LiveTextEnhancer::prewarmPolish()
{
    if (const std::shared_ptr<PolishEngine> engine = polisher())
        co_await engine->prewarm();
}

QCoro::Task<> LiveTextEnhancer::unloadPolish()
{
    std::shared_ptr<PolishEngine> engine;
    {
        const std::lock_guard lock(m_lock);
        // Reads the member directly because polisher() would create an engine just to unload it.
        // The copy lets the lock go before the await: a coroutine may resume on another thread,
        // and a std::mutex must be unlocked by the thread that locked it.
        engine = m_polisher;
    }
    if (engine)
        co_await engine->unload();
}

QString LiveTextEnhancer::applyRules(const QString &text, const EnhancementContext &context)
{
    QString out = VocabularyCorrector::expandSnippets(text, context.snippets);
    out = VocabularyCorrector::correctVocabulary(out, context.vocabulary);
    const FormattingOptions &formatting = context.formatting;
    // Fillers go before numbers so that they don't split a number: "twenty um one" becomes "twenty
    // one" and then "21", while the other order would give "20 um 1".
    if (formatting.fillerWordRemoval)
        out = FillerWordRemover::removeFillerWords(out);
    if (formatting.numberFormatting)
        out = NumberFormatter::formatNumbers(out);
    if (formatting.punctuationCleanup)
        out = PunctuationCleaner::cleanupPunctuation(out);
    if (formatting.smartCapitalization)
        out = SmartCapitalizer::smartCapitalize(out);
    return out;
}

std::shared_ptr<PolishEngine> LiveTextEnhancer::polisher()
{
    const std::lock_guard lock(m_lock);
    // The factory runs under the lock, so simultaneous first callers share one engine; it must not
    // call back into this enhancer. A null result isn't remembered, and the next call asks the
    // factory again.
    if (!m_polisher && m_makePolisher)
        m_polisher = m_makePolisher();
    return m_polisher;
}

// Gates in order; the first that fails keeps the deterministic text.
bool LiveTextEnhancer::passesGates(const QString &deterministic, const EnhancementContext &context) const
{
    return context.polish != PolishTone::raw && languageAllowsPolish(context.language)
        && PolishGate::isEnglish(deterministic, *m_guesser)
        && PolishAcceptance::wordCount(deterministic) <= maxPolishWords;
}

bool LiveTextEnhancer::acceptsPolished(const QString &deterministic, const QString &polished)
{
    if (polished.isEmpty())
        return false;
    // Zero words must be caught here, as the count is the divisor below.
    const int inputWords = PolishAcceptance::wordCount(deterministic);
    if (inputWords == 0)
        return false;
    const double ratio = double(PolishAcceptance::wordCount(polished)) / double(inputWords);
    // Both bounds are inclusive: for 10 input words, answers of 5 to 16 words go on to the next
    // checks, while 4 or 17 are refused.
    if (ratio < 0.5 || ratio > 1.6)
        return false;
    return !PolishAcceptance::introducesRepetition(deterministic, polished)
        && !PolishAcceptance::dropsEnding(deterministic, polished);
}

bool LiveTextEnhancer::languageAllowsPolish(const QString &language)
{
    return PolishGate::languageAllowsPolish(language);
}
