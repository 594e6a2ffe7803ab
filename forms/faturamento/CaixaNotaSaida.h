#pragma once
// The combo of an outgoing invoice of the current company in a series,
// chosen by its number, for the dialogs that take a series and invoices.
#include <functional>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"

// A required combo named Nome, owned by Dono: the invoices of the current
// company in the series Serie answers as the list is read, shown by
// CODIGONOTA with the date, the customer's code and NOMECLIENTE, which the
// edit associated with it shows.
TKvDbLookupComboBox* CaixaNotaDaSerie(TComponent* Dono, const std::string& Nome, std::function<int()> Serie);
