#pragma once
// What the contracts' runs share (FaturaContratos.cpp, ReajustaContratos.cpp,
// ReajustaContratosPercentualFixo.cpp): the row's key or date as a
// parameter value, and the run of one procedure provider of the contracts'
// module under the wait window, the form closed after it; and the filter
// boxes of the item-value batch selections.
#include <string>
#include <utility>
#include <vector>

#include "forms/comum/TelaGenerica.h"
#include "platform/data/Valor.h"

// The key of the row's field, 0 when empty.
TValor ChaveExecucaoContrato(TTelaGenerica& Tela, const char* Campo);
// The date of the row's field, the empty date when empty.
TValor DataExecucaoContrato(TTelaGenerica& Tela, const char* Campo);
// The current company and user as IFK_EMPRESAS and IFK_USUARIOS.
TValor EmpresaExecucaoContrato();
TValor UsuarioExecucaoContrato();
// The provider run once with the parameters by name, under the wait
// window with the text, then the form closed.
void ExecutaContratos(TTelaGenerica& Tela, const std::string& Provedor, const std::string& Texto,
                      const std::vector<std::pair<std::string, TValor>>& Parametros);
// The last day of the current month.
TDateTime UltimoDiaDoMesAtual();
// The item-value batch selections' filter boxes (customer, groups, object,
// product) with their empty texts and typed-character minimums, and their
// "&Confirma" captioned "&Pesquisa".
void PreparaFiltrosItensContratoLote(TTelaGenerica& Tela);
