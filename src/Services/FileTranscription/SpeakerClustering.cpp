// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/FileTranscription/SpeakerClustering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// Average-linkage distances between the live clusters, with each cluster's
// nearest neighbour cached so that a merge costs a row, not the matrix.
class Linkage
{
public:
    // `m_n` sizes the other members, so it must stay declared before them. The matrix holds both
    // halves, row by row, and must be complete before the first refresh(); its diagonal stays 0
    // and is skipped there.
    explicit Linkage(const std::vector<std::vector<float>> &vectors)
        : m_n(vectors.size())
        , m_d(m_n * m_n, 0.0f)
        , m_size(m_n, 1)
        , m_alive(m_n, true)
        , m_owner(m_n)
        , m_nearest(m_n)
    {
        for (size_t i = 0; i < m_n; ++i) {
            m_owner[i] = i;
            for (size_t j = i + 1; j < m_n; ++j)
                m_d[i * m_n + j] = m_d[j * m_n + i] = float(SpeakerClustering::cosineDistance(vectors[i], vectors[j]));
        }
        for (size_t i = 0; i < m_n; ++i)
            refresh(i);
    }

    // Merges while the closest pair is nearer than `stop` (and, when
    // `onlySmallerThan` is set, one of them is that small).
    void mergeWhile(double stop, size_t onlySmallerThan)
    {
        // Each merge retires one cluster, so the loop ends. A last remaining cluster has a nearest
        // distance of infinity, which is not below even an infinite `stop`.
        for (;;) {
            size_t best = m_n;
            for (size_t i = 0; i < m_n; ++i)
                if (m_alive[i] && eligible(i, onlySmallerThan) && m_nearest[i].second < stop
                    && (best == m_n || m_nearest[i].second < m_nearest[best].second))
                    best = i;
            if (best == m_n)
                return;
            merge(best, m_nearest[best].first);
        }
    }

    // The surviving cluster of every vector, numbered by first appearance.
    std::vector<int> labels() const
    {
        std::map<size_t, int> numbers;
        std::vector<int> out(m_n);
        for (size_t i = 0; i < m_n; ++i) {
            // An absorbing cluster may itself have been absorbed later, so the owners are followed
            // until one owns itself.
            size_t root = i;
            while (m_owner[root] != root)
                root = m_owner[root];
            // A root already numbered keeps its number: roots 2, 1, 2 give labels 0, 1, 0.
            const auto [it, added] = numbers.emplace(root, int(numbers.size()));
            out[i] = it->second;
        }
        return out;
    }

private:
    // A limit of 0 turns the size condition off.
    bool eligible(size_t i, size_t smallerThan) const { return smallerThan == 0 || m_size[i] < smallerThan; }

    void refresh(size_t i)
    {
        // `m_n` with an infinite distance stands for "no neighbour".
        m_nearest[i] = {m_n, infinity};
        for (size_t j = 0; j < m_n; ++j)
            if (j != i && m_alive[j] && m_d[i * m_n + j] < m_nearest[i].second)
                m_nearest[i] = {j, m_d[i * m_n + j]};
    }

    void merge(size_t a, size_t b)
    {
        const double na = m_size[a], nb = m_size[b];
        for (size_t k = 0; k < m_n; ++k) {
            if (!m_alive[k] || k == a || k == b)
                continue;
            // The mean is weighted by cluster size: sizes 3 and 1 at distances 0.2 and 0.6 from k
            // give (0.6 + 0.6) / 4 = 0.3. Both copies are written to keep the matrix symmetric.
            const float d = float((na * m_d[a * m_n + k] + nb * m_d[b * m_n + k]) / (na + nb));
            m_d[a * m_n + k] = m_d[k * m_n + a] = d;
        }
        m_alive[b] = false;
        m_owner[b] = a;
        m_size[a] += m_size[b];
        // A cluster whose nearest was a or b must search its row again, as b is gone and the
        // distance to a has changed. The others only compare their cached neighbour with the new
        // distance.
        for (size_t k = 0; k < m_n; ++k)
            if (m_alive[k] && (k == a || m_nearest[k].first == a || m_nearest[k].first == b))
                refresh(k);
            else if (m_alive[k] && m_d[k * m_n + a] < m_nearest[k].second)
                m_nearest[k] = {a, m_d[k * m_n + a]};
    }

    size_t m_n;
    std::vector<float> m_d;
    std::vector<size_t> m_size;
    std::vector<bool> m_alive;
    std::vector<size_t> m_owner;
    std::vector<std::pair<size_t, double>> m_nearest;
};

} // namespace

double SpeakerClustering::cosineDistance(const std::vector<float> &a, const std::vector<float> &b)
{
    double dot = 0, na = 0, nb = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        dot += double(a[i]) * b[i];
        na += double(a[i]) * a[i];
        nb += double(b[i]) * b[i];
    }
    // A vector without length has no direction; it gets the distance of perpendicular vectors,
    // which also avoids dividing by zero.
    if (na <= 0 || nb <= 0)
        return 1.0;
    return 1.0 - dot / std::sqrt(na * nb);
}

std::vector<int> SpeakerClustering::cluster(const std::vector<std::vector<float>> &vectors, double stopDistance)
{
    if (vectors.empty())
        return {};
    Linkage linkage(vectors);
    linkage.mergeWhile(stopDistance, 0);
    // The second pass ignores distance and joins small clusters to their nearest neighbour of
    // whatever size. For 100 vectors the limit is 5, so clusters of 1 to 4 are absorbed; for 30
    // vectors 30 / 20 gives 1, and the minimum of 2 means only single vectors are.
    linkage.mergeWhile(infinity, std::max<size_t>(2, vectors.size() / 20));
    return linkage.labels();
}
