/*
 * Puts the current company's or group's key into query parameters and record fields, and ties
 * detail rows to the company. Both Atribui functions get their keys from Chaves and do nothing for
 * Nenhum.
 */
#include "forms/comum/Escopo.h"

#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

namespace {
// The company's and the group's keys as the scope gives them.
std::pair<int, int> Chaves(TEscopoEmpresa Escopo) {
  const TKvAmbiente& A = KvAmbiente();
  // At most one key is nonzero. Group 5 gives {0, 5}; with no group set, Grupo falls back to the
  // company, so company 2 gives {2, 0}.
  if (Escopo == TEscopoEmpresa::Grupo && A.PkGrupoEmpresas != 0) return {0, A.PkGrupoEmpresas};
  return {A.PkEmpresa(), 0};
}
}  // namespace

void AtribuiParamsEscopo(TParams& Params, TEscopoEmpresa Escopo) {
  if (Escopo == TEscopoEmpresa::Nenhum) return;
  const auto [Empresa, Grupo] = Chaves(Escopo);
  // The unused key is sent as 0, and a parameter the query lacks is skipped.
  if (TParam* P = Params.FindParam("FK_EMPRESAS")) P->Value = TValor::Inteiro32(Empresa);
  if (TParam* P = Params.FindParam("FK_GRUPOEMPRESAS")) P->Value = TValor::Inteiro32(Grupo);
}

void AtribuiCamposEscopo(TClientDataSet& DataSet, TEscopoEmpresa Escopo) {
  if (Escopo == TEscopoEmpresa::Nenhum) return;
  const auto [Empresa, Grupo] = Chaves(Escopo);
  // Unlike the parameters, a key of 0 is stored as null.
  if (TField* F = DataSet.FindField("FK_EMPRESAS")) Empresa ? F->SetAsInteger(Empresa) : F->Clear();
  if (TField* F = DataSet.FindField("FK_GRUPOEMPRESAS")) Grupo ? F->SetAsInteger(Grupo) : F->Clear();
}

void FiltraEmpresaAtual(TClientDataSet& DataSet) {
  DataSet.OnFilterRecord = [](TClientDataSet& D, bool& Aceita) {
    // The company is read as a row is tested, not when the filter is set.
    Aceita = D.FieldByName("FK_Empresas").AsInteger() == KvAmbiente().PkEmpresa();
  };
  DataSet.SetFiltered(true);
}

void NovaLinhaDaEmpresa(TTelaGenerica& Tela, const std::string& Detalhe, const std::string& CampoMestre) {
  TTelaGenerica::TDetalhe& D = *Tela.Detalhe(Detalhe);
  D.DataSet.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  // The link is the Pk of the master detail's current row.
  D.DataSet.FieldByName(CampoMestre).SetAsInteger(Tela.Detalhe(D.Definicao.Mestre)->DataSet.FieldByName("Pk").AsInteger());
}

void UmaLinhaPorEmpresa(TTelaGenerica& Tela, const std::string& Detalhe) {
  TTelaGenerica::TDetalhe& D = *Tela.Detalhe(Detalhe);
  // Acts only once the detail holds a row.
  if (D.DataSet.Active() && !D.DataSet.IsEmpty()) D.Barra->BotaoInclue()->InterrompeProcesso();
}
