#include "forms/comum/TelaParametros.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <utility>
#include <vector>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/FieldDef.h"

namespace {

// The column that holds the field's values.
TFieldDef ColunaParametro(const DefinicaoCampo& C) {
  TFieldDef D{.Name = C.Campo, .DataType = TFieldType::ftString, .Size = std::max(C.Tamanho, 1)};
  switch (C.Tipo) {
    case TTipoCampo::Numero:
      D.DataType = C.Digitos == 0 && C.Picture.find(',') != std::string::npos ? TFieldType::ftFloat
                                                                            : TFieldType::ftInteger;
      break;
    // A lookup keyed by a text (a state's abbreviation) gives its size.
    case TTipoCampo::Lookup:
      if (C.Tamanho == 0) D.DataType = TFieldType::ftInteger;
      break;
    case TTipoCampo::Data: D.DataType = TFieldType::ftDate; break;
    case TTipoCampo::Memo: D.DataType = TFieldType::ftMemo; break;
    case TTipoCampo::Cnpj: D.Size = std::max(C.Tamanho, 18); break;
    case TTipoCampo::Opcoes:
      for (const auto& [Texto, Valor] : C.Opcoes) D.Size = std::max(D.Size, static_cast<int>(Valor.size()));
      break;
    default: break;
  }
  return D;
}

void AcrescentaColunasParametros(TFieldDefs& Defs, const std::vector<DefinicaoCampo>& Campos) {
  for (const DefinicaoCampo& C : Campos) Defs.push_back(ColunaParametro(C));
}

}  // namespace

void AbreParametros(TKvClientDataSet& DataSet, const DefinicaoTela& Definicao) {
  DataSet.FieldDefs.clear();
  AcrescentaColunasParametros(DataSet.FieldDefs, Definicao.Campos);
  for (const DefinicaoGrupo& G : Definicao.Grupos) AcrescentaColunasParametros(DataSet.FieldDefs, G.Campos);
  for (const DefinicaoPagina& P : Definicao.Paginas) {
    AcrescentaColunasParametros(DataSet.FieldDefs, P.Campos);
    for (const DefinicaoGrupo& G : P.Grupos) AcrescentaColunasParametros(DataSet.FieldDefs, G.Campos);
  }
  // A dialog of no fields only runs its routine.
  if (DataSet.FieldDefs.empty()) return;
  DataSet.CreateDataSet();
  DataSet.Append();
}

void ExecutaParametros(TTelaGenerica& Tela) {
  if (!ValidaCamposObrigatorios(Tela.PanelDados())) return;
  TKvClientDataSet& Linha = Tela.DataSet();
  if (Linha.Active() && Linha.State() != TDataSetState::dsBrowse) Linha.Post();
  const DefinicaoExecucao& Execucao = Tela.Definicao().Execucao;
  assert(Execucao.Executa);
  if (Execucao.Texto.empty())
    Execucao.Executa(Tela);
  else
    ExecutaAguardandoMetodo(&Tela, Execucao.Texto, [&] { Execucao.Executa(Tela); });
  if (Linha.Active()) Linha.Edit();
}

DefinicaoTela DefinicaoParametrosModal(const char* Classe, const char* Caption, const char* Rotina,
                                       TFabricaTela Fabrica) {
  return DefinicaoParametrosModal(Classe, Caption, Rotina, std::move(Fabrica), "", {});
}

DefinicaoTela DefinicaoParametrosModal(const char* Classe, const char* Caption, const char* Rotina,
                                       TFabricaTela Fabrica, const char* Argumentos, TPreparaModal Prepara) {
  return {
      .Classe = Classe,
      .Caption = Caption,
      .Rotina = Rotina,
      .Argumentos = Argumentos,
      .DataSet = "cdsParametros",
      .Tipo = TTipoTela::Parametros,
      .Fabrica = Fabrica,
      .Abertura =
          [Fabrica, Prepara](TComponent* Dono, const std::vector<int>& Valores) {
            std::unique_ptr<TTelaGenerica> Tela(Fabrica(Dono));
            if (!Tela->Abre(0)) return 0;
            if (Prepara) Prepara(*Tela, Valores);
            ExibeModal(*Tela);
            return 0;
          },
  };
}
