#pragma once
// Check digits of the CNPJ, CPF and PIS numbers as the edits show them
// (the formatted text; any other length is invalid), and the holiday
// questions that the database answers.
#include <string>

#include "platform/base/DataHora.h"

// "99.999.999/9999-99", the first twelve places digits or upper-case letters
bool ValidaCnpj(const std::string& Cnpj);
// "999.999.999-99"
bool ValidaCpf(const std::string& Cpf);
// "999.99999.99-9"
bool ValidaPis(const std::string& Pis);

// Whether the date is a holiday where the company is, or where the entity
// (customer, supplier...) is; asked through the generic provider. Raise
// what the server raises.
bool EhFeriadoEmpresa(int PkEmpresa, TDateTime Data);
bool EhFeriadoEntidade(int PkEntidade, TDateTime Data);
