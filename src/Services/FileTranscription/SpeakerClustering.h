// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

/// Bottom-up clustering of feature vectors by cosine distance with average
/// linkage: the two closest clusters merge until none are closer than the
/// stop distance; clusters too small to be a speaker (fewer than 1/20 of the
/// vectors, at least 2) then join their nearest neighbour.
namespace SpeakerClustering {

/// A cluster number per vector, numbered 0, 1, … in order of first appearance.
std::vector<int> cluster(const std::vector<std::vector<float>> &vectors, double stopDistance);

/// 1 − cosine similarity; 1 when either vector is all zeros.
double cosineDistance(const std::vector<float> &a, const std::vector<float> &b);

} // namespace SpeakerClustering
