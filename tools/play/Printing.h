#pragma once

#include "play/Words.h"

#include <ostream>

namespace Play {

class Record;

/// Carries out what follows `print`.
void Print(Words& words, const Record& record, std::ostream& out);

} // namespace Play
