// The computer's reasoning as the person reads it: a computer turn's steps,
// and a hint's line, written out as a page of text.
#pragma once

#include <QString>
#include <vector>

#include "ai/explained_step.h"
#include "ai/hint.h"

namespace zarnith::ui {

// A computer turn, step by step: what each step chose, what it preferred it
// to and by how much, everything it weighed and what the chosen line's end
// was worth.
QString turn_account_html(const std::vector<ExplainedStep>& steps);

// What the search would do in the person's seat, with the same account for
// each step, and where the line stops. The first `followed` steps are those
// the person has taken already: they are listed as done.
QString hint_html(const Hint& hint, int followed = 0);

}  // namespace zarnith::ui
