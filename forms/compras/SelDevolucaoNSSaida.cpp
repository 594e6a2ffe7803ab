/*
 * Configures the shared return screen, TSelDevolucaoNotas, for returning items of outgoing
 * invoices. LadoNotasSaida tells the base which providers, parameters and columns to use, and
 * SelDevolucaoNSSaida describes the form and its two lookups. The chosen items travel in a client
 * dataset owned by the caller, whose columns come from CamposItensNotasSaida.
 * AbreSelDevolucaoNSSaida runs the sequence of preparing, opening, showing and writing the
 * selection back, and the class adds only what concerns the invoice series.
 */
#include "forms/compras/SelDevolucaoNSSaida.h"

#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"

namespace {

// Gives the in-memory item list its structure. The names must agree with those in LadoNotasSaida,
// which refers to them as plain text for the grid, the copied item fields and the selection.
void CriaItensNotaSaidaDevolvida(TKvClientDataSet& D) {
  using FT = TFieldType;
  // Closing and clearing first lets the function run again on the same dataset without defining
  // the fields twice.
  D.Close();
  D.FieldDefs.clear();
  // Adds a run of fields of one type; the size counts for the strings and is 0 for the other
  // types.
  const auto De = [&D](FT Tipo, int Tamanho, std::initializer_list<const char*> Nomes) {
    for (const char* Nome : Nomes) D.FieldDefs.push_back({.Name = Nome, .DataType = Tipo, .Size = Tamanho});
  };
  De(FT::ftInteger, 0,
     {"PK", "FK_NOTAFISCALSAIDA", "FK_GRADEPRODUTOS", "FK_UNIDADEMEDIDA", "FK_SITUACAOTRIBUTARIAICMS",
      "FK_SITUACAOTRIBUTARIAIPI", "FK_ORIGEMMERCADORIA", "FK_ENQUADRAMENTOIPI"});
  De(FT::ftString, 60, {"CODIGOPRODUTO"});
  De(FT::ftString, 500, {"DESCRICAOPRODUTO"});
  De(FT::ftString, 6, {"CODIGOUNIDADE"});
  De(FT::ftFloat, 0,
     {"QUANTIDADEITEM", "VALORUNITARIO", "ALIQUOTAICMS", "REDUCAOICMS", "ALIQUOTAIPI", "IVASUBSTTRIB",
      "REDUCAOICMSSUBSTTRIB", "ALIQUOTAICMSSUBSTTRIB", "CalcQtdeDevolver"});
  // One character is enough for the "X" of the mark.
  De(FT::ftString, 1, {"CalcMarcado"});
  // Creates the set empty and open from the definitions above, without asking a server.
  D.CreateDataSet();
}

// The outgoing invoices' side, over the incoming invoice's module.
const LadoDevolucao LadoNotasSaida{
    .Modulo = "DMCadNotaEntrada",
    .ProvedorNotas = "dspNotasSaidaDevolvidas",
    .ParametroNotas = "FK_NotaEntrada",
    .ProvedorItens = "dspLeItensNotaSaida",
    .ParametroItens = "FK_NotaFiscalSaida",
    .CampoNota = "FK_NOTAFISCALSAIDA",
    .CampoGrade = "FK_GRADEPRODUTOS",
    .LookupNotas = "NotasSaidaComSaldo",
    .SelecaoNota = "CalcPkNotaSaida",
    .SelecaoItem = "CalcPkItensNota",
    .SelecaoEntidade = "CalcPkCliente",
    .SelecaoGrade = "CalcFK_GradeProduto",
    .CampoDevolvida = "",
    .PerguntaTroca = "Deseja realmente trocar de Cliente ?",
    .LinhaSelecao = {{"CODIGONOTA", "CalcCodigoNota"}, {"DATAEMISSAO", "CalcDataEmissao"}, {"FK_SERIENOTA", "CalcPkSerie"}},
    .LinhaEscolhida = {{"CODIGONOTA", "CODIGONOTA"}, {"DATAEMISSAO", "DATAEMISSAO"}, {"FK_SERIENOTA", "FK_SERIENOTA"}},
    .SelecaoItens = {{"CalcFK_GradeProduto", "FK_GRADEPRODUTOS"},
                     {"CalcCodigoProduto", "CODIGOPRODUTO"},
                     {"CalcFK_UnidadeMedida", "FK_UNIDADEMEDIDA"},
                     {"CalcValorUnitario", "VALORUNITARIO"},
                     {"CalcDescricaoProduto", "DESCRICAOPRODUTO"},
                     {"CalcFK_SituacaoTributariaIcms", "FK_SITUACAOTRIBUTARIAICMS"},
                     {"CalcFK_SituacaoTributariaIpi", "FK_SITUACAOTRIBUTARIAIPI"},
                     {"CalcFK_EnquadramentoIpi", "FK_ENQUADRAMENTOIPI"},
                     {"CalcAliquotaIcms", "ALIQUOTAICMS"},
                     {"CalcAliquotaIpi", "ALIQUOTAIPI"},
                     {"CalcReducaoIcms", "REDUCAOICMS"},
                     {"CalcFK_OrigemMercadoria", "FK_ORIGEMMERCADORIA"},
                     {"CalcIvaSubstTrib", "IVASUBSTTRIB"},
                     {"CalcReducaoIcmsSubstTrib", "REDUCAOICMSSUBSTTRIB"},
                     {"CalcAliquotaIcmsSubstTrib", "ALIQUOTAICMSSUBSTTRIB"},
                     {"CalcQuantidade", "CalcQtdeDevolver"}},
    .ColunasNotas = {{"CODIGONOTA", "Nota"}, {"DATAEMISSAO", "Emissão"}},
    .ColunasItens = {{"CalcMarcado", "X"},
                     {"CODIGOPRODUTO", "Produto"},
                     {"DESCRICAOPRODUTO", "Descrição"},
                     {"CODIGOUNIDADE", "Un."},
                     {"QUANTIDADEITEM", "Quantidade"},
                     {"VALORUNITARIO", "Vlr. Unitário"},
                     {"CalcQtdeDevolver", "Qtde. Devolver"}},
    .CamposItem = {"PK", "FK_NOTAFISCALSAIDA", "FK_GRADEPRODUTOS", "CODIGOPRODUTO", "DESCRICAOPRODUTO", "CODIGOUNIDADE",
                   "FK_UNIDADEMEDIDA", "VALORUNITARIO", "FK_ORIGEMMERCADORIA", "FK_SITUACAOTRIBUTARIAICMS",
                   "ALIQUOTAICMS", "REDUCAOICMS", "IVASUBSTTRIB", "REDUCAOICMSSUBSTTRIB", "ALIQUOTAICMSSUBSTTRIB",
                   "FK_SITUACAOTRIBUTARIAIPI", "ALIQUOTAIPI", "FK_ENQUADRAMENTOIPI"},
    .CalculadosLinha = {},
    .CriaItens = CriaItensNotaSaidaDevolvida,
};

// Evaluated during static initialisation, while the screen's table is built, so it should not rely
// on anything set up at run time.
DefinicaoCampo EntidadeNotaSaidaDevolvida() {
  DefinicaoCampo C = CamposTela::Lookup("FK_Entidades", "Fornecedor", "ClientesNotaSaida", true);
  // The control's name is set by hand, while the field it edits remains FK_Entidades.
  C.Nome = "DBLCBEntidade";
  return C;
}

DefinicaoCampo SerieNotaSaidaDevolvida() {
  DefinicaoCampo C = CamposTela::Lookup("FK_SerieNota", "Série", "SeriesNota", true);
  // Only the component name changes; the constructor finds this control by its field,
  // FK_SerieNota, so that field name is the one to keep in step.
  C.Nome = "DbLCBSerieNota";
  return C;
}

}  // namespace

// Structure of the selection that a caller must create before opening the screen. It has each
// "Calc" column that LadoNotasSaida maps to the selection; one missing here would break the copy
// by name. The code and the description have the same sizes, 60 and 500, as in the item list, so
// copying does not cut them.
TFieldDefs CamposItensNotasSaida() {
  using FT = TFieldType;
  TFieldDefs Campos;
  const auto De = [&Campos](FT Tipo, int Tamanho, std::initializer_list<const char*> Nomes) {
    for (const char* Nome : Nomes) Campos.push_back({.Name = Nome, .DataType = Tipo, .Size = Tamanho});
  };
  De(FT::ftInteger, 0,
     {"CalcPkNotaSaida", "CalcPkItensNota", "CalcPkCliente", "CalcPkSerie", "CalcCodigoNota", "CalcFK_GradeProduto",
      "CalcFK_UnidadeMedida", "CalcFK_SituacaoTributariaIcms", "CalcFK_SituacaoTributariaIpi", "CalcFK_OrigemMercadoria",
      "CalcFK_EnquadramentoIpi"});
  De(FT::ftDate, 0, {"CalcDataEmissao"});
  De(FT::ftString, 60, {"CalcCodigoProduto"});
  De(FT::ftString, 500, {"CalcDescricaoProduto"});
  // The discount columns and the value and base of the tax substitution are not in the item
  // mapping of LadoNotasSaida.
  De(FT::ftFloat, 0,
     {"CalcQuantidade", "CalcValorUnitario", "CalcReducaoIcms", "CalcPercentualDesconto", "CalcValorDesconto",
      "CalcAliquotaIcms", "CalcAliquotaIpi", "CalcValorIcmsSubstTrib", "CalcBaseIcmsSubstTrib",
      "CalcAliquotaIcmsSubstTrib", "CalcReducaoIcmsSubstTrib", "CalcIvaSubstTrib"});
  return Campos;
}

// Declared ahead because the constructor passes the table to the base, while the table's own
// factory needs the class. The extern also gives the constant external linkage, which a const at
// namespace scope lacks by default.
extern const DefinicaoTela SelDevolucaoNSSaida;

TSelDevolucaoNSSaida::TSelDevolucaoNSSaida(TComponent* Dono)
    : TSelDevolucaoNotas(Dono, SelDevolucaoNSSaida, LadoNotasSaida) {
  // Found after the base constructor has created the controls. The cast gives null if the field's
  // control were of another type, and the methods below use the pointer without testing it.
  DbLCBSerieNota = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_SerieNota"));
}

// Passes the series now chosen to the invoice lookup, so the value must be set again whenever the
// series changes, before the lookup is read.
void TSelDevolucaoNSSaida::ParametrosNota() {
  DbLCBNota->Params.ParamByName("FK_SERIENOTA").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBSerieNota));
}

void TSelDevolucaoNSSaida::CabecalhoDaSelecao(TKvClientDataSet& Selecao) {
  // Takes the series from the row on which the selection stands, to show an existing selection
  // with the series it was made with.
  DataSet().FieldByName("FK_SerieNota").SetAsInteger(Selecao.FieldByName("CalcPkSerie").AsInteger());
  // The field was written by code and not through the control, so the lookup is told to refresh
  // the text it shows.
  DbLCBSerieNota->AtualizaExibicao();
}

bool AbreSelDevolucaoNSSaida(TComponent* Dono, const std::string& ClienteFornecedor, TKvClientDataSet& Selecao,
                             int DecimaisQtde, int PkNotaEntrada) {
  TSelDevolucaoNSSaida Tela(Dono);
  // The last two arguments are both int and come here in the opposite order from this function's
  // own parameters: the invoice key first, then the decimals. The compiler would not notice a
  // swap.
  Tela.Prepara(ClienteFornecedor, Selecao, PkNotaEntrada, DecimaisQtde);
  // When the screen cannot be opened the selection is left unwritten and the answer is false.
  if (!Tela.Abre(0)) return false;
  Tela.ShowModal();
  // Written after the modal loop ends, while the screen still exists on the stack; its answer
  // becomes the caller's.
  return Tela.GravaSelecao();
}

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela SelDevolucaoNSSaida{
    .Classe = "TSelDevolucaoNSSaida",
    .Caption = "Devolução Nota Fiscal de Saída",
    .Rotina = "AbreSelDevolucaoNSSaida",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {EntidadeNotaSaidaDevolvida(), SerieNotaSaidaDevolvida()},
    .Eventos = {{"TSelDevolucaoNSSaida", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TSelDevolucaoNSSaida&>(Tela).MostraEntidade(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelDevolucaoNSSaida(Dono); },
    // Over a selection of its own, of customers; answers 1 when confirmed and changed.
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Lives only for this call: opened by name, the routine gives back the 1 or 0, and the
          // chosen items go away with the dataset.
          TKvClientDataSet Selecao;
          Selecao.FieldDefs = CamposItensNotasSaida();
          // The field definitions must be in place before this call, which builds the empty open
          // set from them.
          Selecao.CreateDataSet();
          return AbreSelDevolucaoNSSaida(Dono, "C", Selecao, CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada").AsInteger(),
                                         0)
                     ? 1
                     : 0;
        },
};
#pragma GCC diagnostic pop
