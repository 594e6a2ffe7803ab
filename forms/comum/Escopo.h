#pragma once
// The company scope's keys in a query's parameters and a new row's fields.
#include <string>

#include "forms/comum/DefinicaoTela.h"

class TParams;
class TClientDataSet;
class TTelaGenerica;

// FK_EMPRESAS and FK_GRUPOEMPRESAS, those the parameters have: with the group
// scope the group's key when the company belongs to one, else the
// company's; with the company scope the company's; the other one 0.
void AtribuiParamsEscopo(TParams& Params, TEscopoEmpresa Escopo);
// The same keys in the current row's fields.
void AtribuiCamposEscopo(TClientDataSet& DataSet, TEscopoEmpresa Escopo);
// Only the current company's rows (by FK_Empresas) are seen, for the details
// that keep a row per company.
void FiltraEmpresaAtual(TClientDataSet& DataSet);
// A detail of a screen keeping one row per company (filtered as above): a
// new row takes the current company and, in CampoMestre, the key of its
// master detail's current row; its insert is refused while the company
// has its row.
void NovaLinhaDaEmpresa(TTelaGenerica& Tela, const std::string& Detalhe, const std::string& CampoMestre);
void UmaLinhaPorEmpresa(TTelaGenerica& Tela, const std::string& Detalhe);
