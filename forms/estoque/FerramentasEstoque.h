#pragma once
// What the stock maintenance tools share: the run of one database procedure
// through a provider of the screen's module, and the lookups' keys.
#include <string>
#include <utility>
#include <vector>

#include "forms/comum/DefinicaoTela.h"
#include "platform/data/Valor.h"

class TTelaGenerica;

// The provider's dataset opened with the parameters (which runs its
// procedure) and saved through the server's transaction; false when the
// server refused the save. A refused run raises the server's message (a
// database exception's own text).
bool ExecutaProcedimentoEstoque(TTelaGenerica& Tela, const std::string& Provedor,
                                const std::vector<std::pair<std::string, TValor>>& Parametros);

// The key of the field of the parameters row; 0 when empty.
int ChaveParametro(TTelaGenerica& Tela, const std::string& Campo);

// The store settings read again from the server.
void RelerConfiguracaoLoja();

// A required operation of the lookup, of those whose first posting is in the
// stock of the row's FK_Estoque.
DefinicaoCampo OperacaoDoEstoque(const char* Campo, const char* Caption, const char* Lookup);
