/*
 * Builds the filter screen for the contracts' financial report and turns its controls into
 * parameter lines and a title. One table drives the status boxes: the constructor creates a box
 * per entry, AplicaStatus presets the boxes from the radio group, and Linhas writes one line per
 * box. The table and the Status vector are matched by index, so they must keep the same order and
 * length. The presets are only a starting point, since Linhas reads the boxes and not the radio
 * group.
 */
#include "forms/servicos/SelRelSituacaoFinanContratos.h"

#include <cmath>
#include <iterator>
#include <tuple>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"

// The constructor uses this definition before it appears at the end of the unit.
extern const DefinicaoTela SelRelSituacaoFinanContratos;

namespace {

// A status box: its caption, its parameter and whether "Em Aberto" and
// "Liquidado" check it ("Todas" checks every one).
struct TStatusRelContrato {
  const char* Caption;
  const char* Parametro;
  bool EmAberto, Liquidado;
};
// "Em Aberto" presets seven of these boxes and "Liquidado" two; "Parc. Baixado" belongs to both.
// The entries with two false flags, such as "Perda", are checked only by "Todas" or by hand. A new
// entry gets its box, preset and parameter line from this table alone, but the report's select
// must know the parameter.
constexpr TStatusRelContrato StatusRelContrato[] = {{"Em Aberto", "sEmAberto", true, false},
                                                    {"Dupl.Descontada", "sDuplDescontada", true, false},
                                                    {"Devol. Dupl. Desc.", "sDevDuplDescontada", true, false},
                                                    {"Cobrança", "sCobranca", true, false},
                                                    {"Devol. Cobrança", "sDevCobranca", true, false},
                                                    {"Protesto", "sProtesto", true, false},
                                                    {"Renegociado", "sRenegociado", false, false},
                                                    {"Cancelado", "sCancelado", false, false},
                                                    {"Perda", "sPerda", false, false},
                                                    {"Parc. Baixado", "sParcialmenteBaixado", true, true},
                                                    {"Liquidado", "sLiquidado", false, true}};

// Sets the required mark on every box, also when it is false, so the result doesn't depend on the
// control's default.
TKvDbLookupComboBox* CaixaRelContrato(TSelRelSituacaoFinanContratos& Tela, TDisposicao& D, const char* Nome,
                                      const char* Caption, const char* Lookup, bool Obrigatoria) {
  TKvDbLookupComboBox* Caixa = CaixaComDescricao(Tela, D, Nome, Caption, Lookup, 120, "");
  Caixa->Kovra()->SetObrigatorio(Obrigatoria);
  return Caixa;
}

}  // namespace

TSelRelSituacaoFinanContratos::TSelRelSituacaoFinanContratos(TComponent* Dono)
    : TSelecaoRelatorioTela(Dono, SelRelSituacaoFinanContratos) {
  TDisposicao& D = Disposicao();
  DBLCConfiguracao = CaixaConfiguracao(*this, D, 27);
  D.Linha();
  DBLCCliente = CaixaRelContrato(*this, D, "DBLCCliente", "Cliente", "Clientes", false);
  DBLCCliente->AtribuiMinimoParaSelect(3);
  D.Linha();
  EDDataBase = EditData(*this, D, "EDDataBase", "Data Base");
  // The base date is required and starts as today, so the user can clear it but is expected to
  // give one.
  EDDataBase->Kovra()->SetObrigatorio(true);
  D.Linha();
  DBLCContratoInicial = CaixaRelContrato(*this, D, "DBLCContratoInicial", "Contrato Inicial", "ContratosPorCliente", true);
  D.Linha();
  DBLCContratoFinal = CaixaRelContrato(*this, D, "DBLCContratoFinal", "Contrato Final", "ContratosPorCliente", true);
  D.Linha();
  DBLCGrupoObjetos =
      CaixaRelContrato(*this, D, "DBLCGrupoObjetos", "Grupo de Objetos de Locação", "GruposObjetosContrato", false);
  D.Linha();
  EDEmissaoInicial = EditData(*this, D, "EDEmissaoInicial", " Emissão Título ");
  EDEmissaoFinal = EditData(*this, D, "EDEmissaoFinal", "a");
  D.Linha();
  EDVencimentoInicial = EditData(*this, D, "EDVencimentoInicial", "Vencimento Título");
  EDVencimentoFinal = EditData(*this, D, "EDVencimentoFinal", "a");
  D.Linha();
  CKVencidos = CaixaMarcacao(*this, D, "CKVencidos", "Inclui Vencidos", true, 130);
  CKAVencer = CaixaMarcacao(*this, D, "CKAVencer", "Inclui A Vencer", true, 130);
  RGStatus = new TKvRadioGroup(this);
  RGStatus->SetName("RGStatus");
  RGStatus->SetCaption("Status");
  RGStatus->SetColumns(3);
  RGStatus->SetItems({"Em Aberto", "Liquidado", "Todas"});
  // Selected before OnClick is assigned and before any status box exists; the preset is applied
  // explicitly at the end of the constructor.
  RGStatus->AtribuiItemIndex(0);
  D.Linha().Campo("", *RGStatus, 330);
  RGStatus->SetHeight(44);
  // Each click on the group overwrites all the status boxes, including those the user changed by
  // hand.
  RGStatus->OnClick = [this](TComponent*) { AplicaStatus(); };
  for (size_t I = 0; I < std::size(StatusRelContrato); ++I) {
    // Starts a row at every fourth box, so the eleven entries fill rows of 4, 4 and 3.
    if (I % 4 == 0) D.Linha();
    // The box name drops the parameter's leading "s" and puts "CK" in front: "sEmAberto" becomes
    // "CKEmAberto". Pushing in table order is what keeps Status[I] paired with
    // StatusRelContrato[I].
    Status.push_back(CaixaMarcacao(*this, D, (std::string("CK") + (StatusRelContrato[I].Parametro + 1)).c_str(),
                                   StatusRelContrato[I].Caption, false, 140));
  }
  EDDataBase->AtribuiValorData(Date());
  // Has to come after the loop, because AplicaStatus only touches boxes already in Status.
  AplicaStatus();
  Termina();
}

// Sets every box, clearing as well as checking. Going from "Todas" to "Liquidado" leaves only
// "Parc. Baixado" and "Liquidado" checked.
void TSelRelSituacaoFinanContratos::AplicaStatus() {
  // No selection gives a negative index and is treated as "Em Aberto".
  const int Escolha = RGStatus->ItemIndex() < 0 ? 0 : RGStatus->ItemIndex();
  for (size_t I = 0; I < Status.size(); ++I)
    Status[I]->SetChecked(Escolha == 2 || (Escolha == 0 ? StatusRelContrato[I].EmAberto : StatusRelContrato[I].Liquidado));
}

std::vector<std::string> TSelRelSituacaoFinanContratos::Linhas() {
  std::vector<std::string> L{LinhaEmpresa(),
                             LinhaData("dDataBase", *EDDataBase),
                             LinhaData("dEmissaoInicial", *EDEmissaoInicial),
                             LinhaData("dEmissaoFinal", *EDEmissaoFinal),
                             LinhaData("dVencimentoInicial", *EDVencimentoInicial),
                             LinhaData("dVencimentoFinal", *EDVencimentoFinal),
                             LinhaMarcacao("sVencidos", *CKVencidos),
                             LinhaMarcacao("sAVencer", *CKAVencer)};
  // The state of each box is sent, checked or not, so the number of lines doesn't vary with the
  // choice.
  for (size_t I = 0; I < Status.size(); ++I) L.push_back(LinhaMarcacao(StatusRelContrato[I].Parametro, *Status[I]));
  L.push_back(LinhaChave("iFK_Entidades", *DBLCCliente));
  // The contract range is sent as the codes typed in the boxes, while the customer and the group
  // go as keys through LinhaChave.
  L.push_back("iContratoInicial=" + std::to_string(CodigoDigitado(*DBLCContratoInicial)));
  L.push_back("iContratoFinal=" + std::to_string(CodigoDigitado(*DBLCContratoFinal)));
  L.push_back(LinhaChave("iFK_GruposObjetos", *DBLCGrupoObjetos));
  return L;
}

std::string TSelRelSituacaoFinanContratos::Titulo() {
  std::string T = "Titulos dos Contratos";
  // A key of 0 means no group was chosen, and the title then leaves the group out.
  if (ChaveDaCaixa(*DBLCGrupoObjetos) != 0)
    T += " Grupo:" + Utf8::Apara(DBLCGrupoObjetos->LeText()) + "-" + DescricaoDaCaixa(*DBLCGrupoObjetos);
  // Dates are numbers whose fraction is the time of day, so floor compares the days alone. The
  // base date appears in the title only when it isn't today.
  if (std::floor(EDDataBase->LeValorData()) != std::floor(Date())) T += " Base:" + EDDataBase->Text();
  // A period is named only when both of its ends are filled, 0 being an empty date. A single end
  // still filters, since Linhas sends it, but the title doesn't show it. The due period comes
  // before the emission period.
  for (const auto& [Rotulo, Inicial, Final] :
       {std::tuple{" Vcto: ", EDVencimentoInicial, EDVencimentoFinal},
        std::tuple{" Emissao: ", EDEmissaoInicial, EDEmissaoFinal}})
    if (Inicial->LeValorData() != 0 && Final->LeValorData() != 0) T += Rotulo + Inicial->Text() + " a " + Final->Text();
  return T;
}

void AbreSelRelSituacaoFinanContratos(TComponent* Dono) {
  AbreSelecaoRelatorio<TSelRelSituacaoFinanContratos>(Dono, false);
}

// The factory creates a screen for its caller to own; Abertura ignores its arguments and runs the
// opening function above.
extern const DefinicaoTela SelRelSituacaoFinanContratos{
    .Classe = "TSelRelSituacaoFinanContratos",
    .Caption = "Relatório de Situação Financeira dos Contratos",
    .Rotina = "AbreSelRelSituacaoFinanContratos",
    .Argumentos = "",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelRelSituacaoFinanContratos(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreSelRelSituacaoFinanContratos(Dono);
          return 0;
        },
};
