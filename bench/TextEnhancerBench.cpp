// SPDX-License-Identifier: GPL-3.0-or-later
// The deterministic text pipeline (snippets, vocabulary, fillers, numbers,
// punctuation, capitals) on dictations of 120, 1,200 and 12,000 words with
// all four switches on, 50 vocabulary terms and 20 snippets. Target: a
// median under 1 ms for 120 words, and time growing linearly with length.
// Baseline: lower-casing the same text, measured in the same run.
#include "Services/Text/LiveTextEnhancer.h"

#include <QElapsedTimer>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// 120 words of dictation with fillers, number words, stray spaces before
// marks, near misses of vocabulary terms and two snippet triggers.
const QString paragraph = uR"(so um i think we should move the billing service to kubernetis next week .
the database is postgress and it has twenty one tables , you know , with about
three hundred and fifty thousand rows in the largest one. uh the team agreed
that the migration takes two days ,maybe three if the jenkins pipeline breaks
again . i mean we tested it on the staging cluster last month and it was fine.
please send the plan to my team lead and copy the ops channel . also check
the grafana dashboards for the api latency ,and the error budget for the
quarter .what do you think about doing it on monday morning or tuesday afternoon? my sig)"_s;

// Joins the copies with one space, so no words fuse at a seam and the length scales exactly with
// the count: 10 copies stand for 1,200 words. Zero copies give an empty text.
QString dictation(int paragraphs)
{
    QStringList parts;
    for (int i = 0; i < paragraphs; ++i)
        parts.append(paragraph);
    return parts.join(u' ');
}

// Builds the same load for each benchmark that runs the rules: 45 single names and 5 phrases make
// the 50 vocabulary terms, and 19 numbered snippets plus one make the 20. Keep these sums when
// editing the lists, or timings stop being comparable with earlier runs.
EnhancementContext benchContext()
{
    EnhancementContext context;
    context.formatting = {true, true, true, true};
    // Only the first four have a counterpart in the paragraph (such as "kubernetis" or "jenkins").
    // The others never occur there, so they add the cost of looking for terms without a hit.
    const QStringList names = {
        u"Kubernetes"_s, u"PostgreSQL"_s, u"Jenkins"_s, u"Grafana"_s, u"Prometheus"_s, u"Terraform"_s,
        u"Ansible"_s, u"GitLab"_s, u"Docker"_s, u"Redis"_s, u"Kafka"_s, u"Elasticsearch"_s, u"Nginx"_s,
        u"RabbitMQ"_s, u"MongoDB"_s, u"TypeScript"_s, u"JavaScript"_s, u"GraphQL"_s, u"OAuth"_s,
        u"Webpack"_s, u"Svelte"_s, u"Django"_s, u"Flask"_s, u"FastAPI"_s, u"Pandas"_s, u"NumPy"_s,
        u"PyTorch"_s, u"TensorFlow"_s, u"Jupyter"_s, u"Anaconda"_s, u"Homebrew"_s, u"Vagrant"_s,
        u"Consul"_s, u"Vault"_s, u"Nomad"_s, u"Istio"_s, u"Envoy"_s, u"Linkerd"_s, u"Helm"_s,
        u"ArgoCD"_s, u"Tekton"_s, u"Spinnaker"_s, u"Datadog"_s, u"Sentry"_s, u"PagerDuty"_s,
    };
    for (const QString &name : names)
        context.vocabulary.append(VocabularyTerm{QUuid::createUuid(), name, std::nullopt, true});
    const QStringList phrases = {u"ops channel"_s, u"error budget"_s, u"api latency"_s, u"team lead"_s,
                                 u"staging cluster"_s};
    // Each phrase stands word for word in the paragraph and has an explicit replacement, its
    // upper-case form ("ops channel" gives "OPS CHANNEL"), whereas the names above carry none.
    for (const QString &phrase : phrases)
        context.vocabulary.append(VocabularyTerm{QUuid::createUuid(), phrase, phrase.toUpper(), true});
    // These triggers do not occur in the paragraph, so they weigh on the search alone; "my sig"
    // below closes every copy of it and is the one that can expand.
    for (int i = 0; i < 19; ++i)
        context.snippets.append(Snippet{QUuid::createUuid(), u"shortcut %1"_s.arg(i), u"Expansion %1"_s.arg(i), true});
    context.snippets.append(Snippet{QUuid::createUuid(), u"my sig"_s, u"Best regards, Ann"_s, true});
    return context;
}

// Text and context are built before the loop, so the measured time holds the rules alone. The
// argument is a word count and should be a multiple of 120, since the division drops the rest: 200
// would still run one paragraph while the counter said 200.
void BM_EnhanceDeterministic(benchmark::State &state)
{
    const QString text = dictation(int(state.range(0)) / 120);
    const EnhancementContext context = benchContext();
    for (auto _ : state)
        benchmark::DoNotOptimize(LiveTextEnhancer::applyRules(text, context));
    state.counters["words"] = double(state.range(0));
}

// Uses the same texts as the benchmark above, so the two can be compared length by length. The
// text is const, so each pass lower-cases the original again rather than its own result.
void BM_BaselineLowercase(benchmark::State &state)
{
    const QString text = dictation(int(state.range(0)) / 120);
    for (auto _ : state)
        benchmark::DoNotOptimize(text.toLower());
}

// Times each run by itself and returns the middle one, which a few runs slowed by other programs
// hardly move, unlike a mean. `runs` must be at least 1, as the element at `runs / 2` is read
// without a check.
double medianMicroseconds(const QString &text, const EnhancementContext &context, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(LiveTextEnhancer::applyRules(text, context));
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    // Only the middle element has to be in its sorted place, so a full sort is not needed: with
    // 101 runs, index 50 has 50 times on either side.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

// Time per word at 1,200 and 12,000 words relative to 120 words: 1.0 is
// perfectly linear growth.
void BM_Linearity(benchmark::State &state)
{
    const EnhancementContext context = benchContext();
    double ratio1200 = 0;
    double ratio12000 = 0;
    double median120 = 0;
    for (auto _ : state) {
        // Has to come first, because both ratios below divide by it. The longer texts get fewer
        // runs to keep the whole pass short.
        median120 = medianMicroseconds(dictation(1), context, 101);
        ratio1200 = medianMicroseconds(dictation(10), context, 21) / (10 * median120);
        // The long text's median over 100 times the short one's: with 400 us for 120 words and
        // 44,000 us for 12,000, the ratio is 44,000 / 40,000 = 1.1, or 10 % more time per word.
        ratio12000 = medianMicroseconds(dictation(100), context, 5) / (100 * median120);
    }
    state.counters["median_120_us"] = median120;
    state.counters["per_word_ratio_1200"] = ratio1200;
    state.counters["per_word_ratio_12000"] = ratio12000;
}

} // namespace

BENCHMARK(BM_EnhanceDeterministic)->Arg(120)->Arg(1200)->Arg(12000)->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BaselineLowercase)->Arg(120)->Arg(1200)->Arg(12000)->Unit(benchmark::kMicrosecond);
// One iteration is enough, since it already takes 101 + 21 + 5 timed runs. Its own time in
// milliseconds covers all of them; the results are in the counters.
BENCHMARK(BM_Linearity)->Iterations(1)->Unit(benchmark::kMillisecond);
