/*
 * Lets the user choose a range of batches, dates, an operation and a layout, and hands them to a
 * report run. The opening function creates the screen, opens its parameter row, fills in the
 * caller's batch and date, and shows it. The confirm button is turned into the print button, which
 * checks and posts the row, turns it into text parameters and calls the replaceable print
 * function.
 */
#include "forms/estoque/SelConsultaLoteLctoEstoque.h"

#include <cstdio>
#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "forms/comum/CamposTela.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

// Declared ahead for the constructor, since the full definition below needs the class in its
// factory.
extern const DefinicaoTela SelConsultaLoteLctoEstoque;

namespace {

// The field definition comes by value, so the name is set on a copy that is then returned.
DefinicaoCampo NomeadoSelLote(const char* Nome, DefinicaoCampo C) {
  C.Nome = Nome;
  return C;
}

DefinicaoCampo DataSelLote(const char* Campo, const char* Caption, const char* Nome, bool MesmaLinha) {
  return {.Campo = Campo,
          .Caption = Caption,
          .Tipo = TTipoCampo::Data,
          .Nome = Nome,
          .Obrigatorio = true,
          .MesmaLinha = MesmaLinha};
}

// Pads with zeros to six digits: 42 gives "000042", while 1234567 keeps its seven digits. The 16
// characters hold a 32-bit number with its sign and the terminator.
std::string SeisDigitosLote(int Codigo) {
  char Texto[16];
  std::snprintf(Texto, sizeof Texto, "%06d", Codigo);
  return Texto;
}

// Day and month take two digits with dots between, so day 5 of month 3 starts with '05.03. and the
// four-digit year closes the quotes.
std::string DataEntreAspas(const TField& F) { return "'" + FormatDateTime("dd.mm.yyyy", F.AsDateTime()) + "'"; }

}  // namespace

TSelConsultaLoteLctoEstoque::TSelConsultaLoteLctoEstoque(TComponent* Dono)
    : TTelaGenerica(Dono, SelConsultaLoteLctoEstoque),
      ImprimeLayout(
          [](TComponent* Dono, int PkLayout, const std::string& Titulo, const std::vector<std::string>& Parametros) {
            ImprimeLayoutCustomizado(Dono, PkLayout, Titulo, Parametros);
          }) {
  auto& Confirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  Confirma.SetCaption("&Imprime");
  // The generic click handler is replaced, not chained, so a click runs Imprime alone.
  Confirma.OnClick = [this](TComponent*) { Imprime(); };
}

void TSelConsultaLoteLctoEstoque::PreencheLote(int PkLote, TDateTime Data) {
  TKvClientDataSet& L = DataSet();
  // A row already being edited or inserted needs no second Edit.
  if (L.State() == TDataSetState::dsBrowse) L.Edit();
  // Batch 0 gives an empty value, which the loop below writes to both codes. A batch with code 57
  // gives the range 57 to 57.
  const TValor Codigo = PkLote ? ValorCampoPorPk("LOTELANCAMENTOSESTOQUE", "CODIGO", PkLote) : TValor();
  for (const char* Campo : {"CodigoInicial", "CodigoFinal"}) L.FieldByName(Campo).SetValue(Codigo);
  // Unlike the codes, the dates keep what they hold when the caller has none to give.
  for (const char* Campo : {"DataInicial", "DataFinal"})
    if (Data != 0) L.FieldByName(Campo).SetAsDateTime(Data);
}

void TSelConsultaLoteLctoEstoque::Imprime() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& L = DataSet();
  // Posts what is still being edited, so that the values below are read from a complete row.
  if (L.State() != TDataSetState::dsBrowse) L.Post();
  const int Inicial = L.FieldByName("CodigoInicial").AsInteger(), Final = L.FieldByName("CodigoFinal").AsInteger();
  const TField& Operacao = L.FieldByName("FK_OpFisicaEstoque");
  // Each line is a name, an equals sign and the value. An empty operation is sent as 0.
  const std::vector<std::string> Parametros{
      "FK_Empresas=" + std::to_string(KvAmbiente().PkEmpresa()),
      "CodigoInicial=" + std::to_string(Inicial),
      "CodigoFinal=" + std::to_string(Final),
      "DataInicial=" + DataEntreAspas(L.FieldByName("DataInicial")),
      "DataFinal=" + DataEntreAspas(L.FieldByName("DataFinal")),
      "FK_OpFisicaEstoque=" + std::to_string(Operacao.IsNull() ? 0 : Operacao.AsInteger())};
  const int Configuracao = L.FieldByName("FK_Configuracao").AsInteger();
  // The row returns to editing so that the user can change it and print again. The values for this
  // run are already copied out.
  L.Edit();
  ImprimeLayout(this, Configuracao,
                "Relação de Lotes de Lançamento de Estoque - Codigos de:" + SeisDigitosLote(Inicial) + " ate " +
                    SeisDigitosLote(Final),
                Parametros);
}

void AbreSelConsultaLoteLctoEstoque(TComponent* Dono, int PkLote, TDateTime Data) {
  std::unique_ptr<TSelConsultaLoteLctoEstoque> Tela(new TSelConsultaLoteLctoEstoque(Dono));
  // The parameter row has to be open before PreencheLote can write to it; a refused opening ends
  // here and the screen is freed.
  if (!Tela->Abre(0)) return;
  Tela->PreencheLote(PkLote, Data);
  ExibeModal(*Tela);
}

extern const DefinicaoTela SelConsultaLoteLctoEstoque{
    .Classe = "TSelConsultaLoteLctoEstoque",
    .Caption = "Seleção Lote Lançamento Estoque",
    .Rotina = "AbreSelConsultaLoteLctoEstoque",
    .Argumentos = "chave do lote, data",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoSelLote("DbLCBLoteInicial",
                              CamposTela::Lookup("CodigoInicial", "Lote Inicial", "LotesLctoEstoque", true)),
               NomeadoSelLote("DbLCBLoteFinal",
                              CamposTela::Lookup("CodigoFinal", "Lote Final", "LotesLctoEstoque", true)),
               DataSelLote("DataInicial", "Emissão Inicial", "EDDataInicial", false),
               DataSelLote("DataFinal", "Final", "EDDataFinal", true),
               NomeadoSelLote("DbLCBOpFisica",
                              CamposTela::Lookup("FK_OpFisicaEstoque", "Operação", "OpFisicaEstoqueLote")),
               {.Campo = "Consolidado",
                .Caption = "Consolidado",
                .Tipo = TTipoCampo::SimNao,
                .Nome = "CKConsolidado",
                .Visivel = [] { return KvAmbiente().PkGrupoEmpresas != 0; }},
               NomeadoSelLote("DbLCBConfiguracao",
                              CamposTela::Lookup("FK_Configuracao", "Configuração", "LayoutsLotesLctoEstoque", true))},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelConsultaLoteLctoEstoque(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Both values may be left out: {15} means batch 15 without a date. The date arrives as a
          // whole number of days, so it has no time of day.
          AbreSelConsultaLoteLctoEstoque(Dono, Valores.empty() ? 0 : Valores[0],
                                         Valores.size() > 1 ? static_cast<TDateTime>(Valores[1]) : 0);
          return 0;
        },
};
