#pragma once

// One settled round as the history keeps it, and the running totals older rounds fold into, so that a
// bounded store still gives every all-time figure exactly. The record itself lives with the store (the
// platform keeps it beside the preference values, in the payment's transaction); the history layer reads
// it through these names.

#include "platform/round_book.h"

namespace chipstack::history {

using chipstack::foldInto;
using chipstack::GameTotals;
using chipstack::RoundBook;
using chipstack::RoundRecord;

}  // namespace chipstack::history
