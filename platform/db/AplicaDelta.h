#pragma once
// Internal to platform/db: the provider's resolver.
#include <vector>

#include "platform/data/Delta.h"

class TKvDataSet;

// Applies the delta row by row in the dataset's transaction, masters before
// their nested details, each row through the update statements of its query
// or, without them, through statements written against the query's table
// that locate the row by all its values before the change. A row refused
// comes back with the database's SQL code, and the rows under it are not
// applied. When the transaction was not active it is started here and
// committed, or rolled back when more than MaxErrors (-1: no limit) rows
// failed, which also stops the apply.
std::vector<TErroAplicacao> AplicaDelta(TKvDataSet& DataSet, const TDelta& Delta, int MaxErrors);
