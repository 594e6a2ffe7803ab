#pragma once
// The demonstration database's data, which no schema script holds (the
// scripts build every database, the tests' too): the first company's
// registrations numbered automatically, its product code mask and a few
// products to try the product registration with.
#include <string>
#include <string_view>

// The statements, each adding its rows only when they are missing.
extern const std::string_view ScriptDemonstracao;
// Run after it: a sales order with confirmed deliveries.
extern const std::string_view ScriptDemonstracaoEntregasConfirmadas;

// Applies the statements to the database at the path in one transaction;
// running it again adds nothing.
void CarregaDadosDemonstracao(const std::string& Caminho);
