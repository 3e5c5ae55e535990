#pragma once

#include <vector>

#include "figures.h"
#include "subjects.h"

namespace bench {

// Prints one row per figure, one column per viewer, then each peer's figure over this
// program's (the first subject's).
void PrintTable(const std::vector<Subject>& subjects, const std::vector<Figures>& figures);

}  // namespace bench
