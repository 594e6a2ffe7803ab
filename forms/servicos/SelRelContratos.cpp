// The contract report selection: the filters as the report's parameter
// lines, bound by the report generator as parameters of its select.
#include "forms/servicos/SelRelContratos.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/DataHora.h"
#include "platform/ui/Disposicao.h"

// Builds a filter form and turns its controls into "name=value" lines and a title for the contract
// report. The constructor creates the controls in display order, calls Termina and then sets the
// default dates. Linhas and Titulo read the controls at the time they are called, so they hold no
// state of their own. The billing form is chosen by position, which ties the radio group to
// FormasCobrancaRelatorio.
extern const DefinicaoTela SelRelContratos;

namespace {

constexpr int GrupoRelatorioContratos = 28;

// Indexed by the radio group's position, so the order must match its items. Entry 0 is empty
// because "Todas" sends no billing form.
const char* const FormasCobrancaRelatorio[] = {"", "N - Nota", "P - Pré Nota", "B - Boleto"};

// Creates a lookup box with its description and sets the minimum for its select. Vazio is the text
// for no choice; the contract boxes pass an empty one, as they are mandatory.
TKvDbLookupComboBox* FiltroContratos(TForm& Tela, TDisposicao& D, const std::string& Nome, const std::string& Caption,
                                     const std::string& Lookup, const std::string& Vazio, int Minimo = 0) {
  TKvDbLookupComboBox* Caixa = CaixaComDescricao(Tela, D, Nome, Caption, Lookup, 120, Vazio);
  Caixa->AtribuiMinimoParaSelect(Minimo);
  return Caixa;
}

}  // namespace

// Each control is given the name of its member. The calls to D.Linha() start new rows, so moving a
// line here also moves the control on the screen.
TSelRelContratos::TSelRelContratos(TComponent* Dono) : TSelecaoRelatorioTela(Dono, SelRelContratos) {
  TDisposicao& D = Disposicao();
  DBLCBContratoInicial = FiltroContratos(*this, D, "DBLCBContratoInicial", "Contrato Inicial", "ContratosDaEmpresa", "");
  DBLCBContratoFinal = FiltroContratos(*this, D, "DBLCBContratoFinal", "Contrato Final", "ContratosDaEmpresa", "");
  // The contract range is mandatory at both ends; together with the base date these are the only
  // fields marked so here.
  for (TKvDbLookupComboBox* Caixa : {DBLCBContratoInicial, DBLCBContratoFinal}) Caixa->Kovra()->SetObrigatorio(true);
  D.Linha();
  EDInicioVigenciaInicial = EditData(*this, D, "EDInicioVigenciaInicial", "Início da Vigência");
  // The caption "a" joins this date to the one before it as the end of a period; the end-of-term
  // pair works the same way.
  EDInicioVigenciaFinal = EditData(*this, D, "EDInicioVigenciaFinal", "a");
  D.Linha();
  EDTerminoVigenciaInicial = EditData(*this, D, "EDTerminoVigenciaInicial", "Término da Vigência");
  EDTerminoVigenciaFinal = EditData(*this, D, "EDTerminoVigenciaFinal", "a");
  D.Linha();
  EDDataBase = EditData(*this, D, "EDDataBase", "Data Base");
  EDDataBase->Kovra()->SetObrigatorio(true);
  ENDiaVencimento = new TKvEditNum(this);
  ENDiaVencimento->SetName("ENDiaVencimento");
  // Limits the due day to two digits.
  ENDiaVencimento->AtribuiPicture("99");
  D.Campo("Dia de Vencimento", *ENDiaVencimento, 40)->SetName("LbDiaVencimento");
  DBLCBCliente = FiltroContratos(*this, D, "DBLCBCliente", "Cliente", "ClientesContrato", "Todos os Clientes", 2);
  DBLCBMoedaReajuste =
      FiltroContratos(*this, D, "DBLCBMoedaReajuste", "Indice de Reajuste", "Moedas", "Todos os Índices");
  DBLCBMoedaCobranca =
      FiltroContratos(*this, D, "DBLCBMoedaCobranca", "Indice de Cobrança", "Moedas", "Todos os Índices");
  DbLCBTipoPagamento = FiltroContratos(*this, D, "DbLCBTipoPagamento", "Tipo de Pagamento",
                                       "TipoPagamentoContasReceber", "Todos os Tipos de Pagamento");
  DbLCBProduto =
      FiltroContratos(*this, D, "DbLCBProduto", "Produto", "GradeProdutosContrato", "Todos os Produtos", 3);
  DBLCBGrupoObjetos = FiltroContratos(*this, D, "DBLCBGrupoObjetos", "Grupo de Objetos", "GruposObjetosContrato",
                                      "Todos os Grupos de Objetos");
  RGFormaCobranca = new TKvRadioGroup(this);
  RGFormaCobranca->SetName("RGFormaCobranca");
  RGFormaCobranca->SetCaption("Forma de Cobrança");
  RGFormaCobranca->SetColumns(4);
  // Keep this order in step with FormasCobrancaRelatorio: position 2 here must be entry 2 there.
  RGFormaCobranca->SetItems({"Todas", "N - Nota", "P - Pré Nota", "B - Boleto"});
  RGFormaCobranca->AtribuiItemIndex(0);
  D.Linha().Campo("", *RGFormaCobranca, 420);
  RGFormaCobranca->SetHeight(44);
  DBLCConfiguracao = CaixaConfiguracao(*this, D, GrupoRelatorioContratos);
  Termina();
  // The defaults describe contracts in force today: term started by today and ending from tomorrow
  // on. On 10 March that is a start up to 10 March and an end from 11 March. The other two limits
  // stay open.
  EDInicioVigenciaFinal->AtribuiValorData(Date());
  EDTerminoVigenciaInicial->AtribuiValorData(Date() + 1);
  EDDataBase->AtribuiValorData(Date());
}

// The names before "=" are the parameters the report's select binds, so renaming one here means
// changing the select too. The contract range goes as typed codes, while the lookup filters go
// through LinhaChave.
std::vector<std::string> TSelRelContratos::Linhas() {
  // With no item selected the index is negative, which would read outside the array; it counts as
  // "Todas".
  const int Forma = RGFormaCobranca->ItemIndex() < 0 ? 0 : RGFormaCobranca->ItemIndex();
  return {LinhaEmpresa(),
          "iCodigoInicial=" + std::to_string(CodigoDigitado(*DBLCBContratoInicial)),
          "iCodigoFinal=" + std::to_string(CodigoDigitado(*DBLCBContratoFinal)),
          LinhaData("dInicioContratoInicial", *EDInicioVigenciaInicial),
          LinhaData("dInicioContratoFinal", *EDInicioVigenciaFinal),
          LinhaData("dTerminoContratoInicial", *EDTerminoVigenciaInicial),
          LinhaData("dTerminoContratoFinal", *EDTerminoVigenciaFinal),
          LinhaData("dDataBase", *EDDataBase),
          "iDiaVencimento=" + std::to_string(ENDiaVencimento->LeAsInteger()),
          LinhaChave("iFK_Entidades", *DBLCBCliente),
          LinhaChave("iFK_MoedaReajuste", *DBLCBMoedaReajuste),
          LinhaChave("iFK_MoedaCobranca", *DBLCBMoedaCobranca),
          LinhaChave("iFK_TipoPagamentoRecebimento", *DbLCBTipoPagamento),
          LinhaChave("iFK_GradeProduto", *DbLCBProduto),
          LinhaChave("iFK_GruposObjetos", *DBLCBGrupoObjetos),
          "sFormaCobranca=" + TextoSql(FormasCobrancaRelatorio[Forma])};
}

// Puts the chosen filters in the title: the base date and both periods, then the billing form.
std::string TSelRelContratos::Titulo() {
  std::string T = "Contratos - Data Base: " + EDDataBase->Text() +
                  PeriodoNoTitulo(" Inicio: ", *EDInicioVigenciaInicial, *EDInicioVigenciaFinal) +
                  PeriodoNoTitulo(" Termino: ", *EDTerminoVigenciaInicial, *EDTerminoVigenciaFinal);
  // Only a specific form is named: position 2 adds "F.Cobr: P - Pré Nota", while "Todas" or no
  // selection adds nothing.
  if (RGFormaCobranca->ItemIndex() > 0) T += std::string("F.Cobr: ") + FormasCobrancaRelatorio[RGFormaCobranca->ItemIndex()];
  return T;
}

// The form lives on the stack and is destroyed on return, after the modal display ends; if it
// fails to open, nothing is shown.
void AbreSelRelContratos(TComponent* Dono) {
  TSelRelContratos Tela(Dono);
  if (!Tela.Abre(0)) return;
  ExibeModal(Tela);
}

extern const DefinicaoTela SelRelContratos{
    .Classe = "TSelRelContratos",
    .Caption = "Selecão para Relatório de Contratos",
    .Rotina = "AbreSelRelContratos",
    .Argumentos = "",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelRelContratos(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // The list of integer arguments is ignored, as this selection takes none.
          AbreSelRelContratos(Dono);
          return 0;
        },
};
