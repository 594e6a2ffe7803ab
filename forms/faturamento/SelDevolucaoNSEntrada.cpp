/*
 * Gives the return dialog everything that is particular to incoming invoices: provider and column
 * names, the in-memory item columns, and the maps between invoice line, item and selection
 * columns. The behaviour comes from TSelDevolucaoNotas, which reads LadoNotasEntrada wherever it
 * needs a name and calls its CriaItens while being constructed. AbreSelDevolucaoNSEntrada hands
 * the dialog its input, shows it and lets GravaSelecao write the result into the caller's
 * selection. The screen table at the end ties the same class to the generic screen machinery, with
 * a factory, an OnShow step and an opening routine.
 */
#include "forms/faturamento/SelDevolucaoNSEntrada.h"

#include <vector>

#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/data/Field.h"

namespace {

// The item columns copied from the incoming items into the lines' items.
constexpr const char* CamposItemDevolucao[] = {"PK",
                                               "FK_NOTAFISCALENTRADA",
                                               "FK_GRADEPRODUTO",
                                               "CODITEM",
                                               "CODIGOPRODUTO",
                                               "DESCRICAOPRODUTO",
                                               "CODIGOUNIDADE",
                                               "FK_UNIDADEMEDIDA",
                                               "VALORUNITARIO",
                                               "ALIQUOTAICMS",
                                               "REDUCAOICMS",
                                               "ALIQUOTAIPI",
                                               "FK_SITUACAOTRIBUTARIAICMS",
                                               "FK_SITUACAOTRIBUTARIAIPI",
                                               "FK_ORIGEMMERCADORIA",
                                               "IVASUBSTTRIB",
                                               "REDUCAOICMSSUBSTTRIB",
                                               "ALIQUOTAICMSSUBSTTRIB"};

// Builds the item dataset in memory, with no provider behind it: CarregaItensNota fills it row by
// row from the server's items. A column added to CamposItemDevolucao needs a definition here as
// well, because the copy looks up the same name on both sides.
void CriaItensDevolucao(TKvClientDataSet& D) {
  using FT = TFieldType;
  // The old definitions are dropped first, so a second call on the same dataset does not add each
  // column twice.
  D.Close();
  D.FieldDefs.clear();
  // Appends one definition per name, all sharing the type and size given; size 0 goes with the
  // types that have no length.
  const auto De = [&D](FT Tipo, int Tamanho, std::initializer_list<const char*> Nomes) {
    for (const char* Nome : Nomes) D.FieldDefs.push_back({.Name = Nome, .DataType = Tipo, .Size = Tamanho});
  };
  // FK_NOTAFISCALENTRADA is the column the item filter compares with the current invoice line, and
  // PK is what ends up in the selection as CalcPKItensNota.
  De(FT::ftInteger, 0,
     {"PK", "FK_NOTAFISCALENTRADA", "FK_GRADEPRODUTO", "CODITEM", "FK_UNIDADEMEDIDA", "FK_SITUACAOTRIBUTARIAICMS",
      "FK_SITUACAOTRIBUTARIAIPI", "FK_ORIGEMMERCADORIA"});
  De(FT::ftString, 60, {"CODIGOPRODUTO"});
  De(FT::ftString, 500, {"DESCRICAOPRODUTO"});
  De(FT::ftString, 6, {"CODIGOUNIDADE"});
  // QUANTIDADEITEM, QTDEITEMDEVOLVIDA and CalcQtdeDevolver are absent from the list of copied
  // columns, because CarregaItensNota works them out itself.
  De(FT::ftFloat, 0,
     {"QUANTIDADEITEM", "VALORUNITARIO", "ALIQUOTAICMS", "REDUCAOICMS", "ALIQUOTAIPI", "IVASUBSTTRIB",
      "REDUCAOICMSSUBSTTRIB", "ALIQUOTAICMSSUBSTTRIB", "QTDEITEMDEVOLVIDA", "CalcQtdeDevolver"});
  // Holds "X" for a marked item and a blank for an unmarked one; GravaSelecao tests for exactly
  // "X".
  De(FT::ftString, 1, {"CalcMarcado"});
  // The dataset is open and empty from here on, which FiltraItens relies on: it does nothing on a
  // closed one.
  D.CreateDataSet();
}

// The caption is only a starting value: MostraEntidade changes the label to "Cliente" when the
// dialog was prepared with "C". The lookup's sClienteFornecedor parameter is filled by the base
// class just before the list is queried.
DefinicaoCampo EntidadeDevolucao() {
  DefinicaoCampo C = CamposTela::Lookup("FK_Entidades", "Fornecedor", "ClientesNotaSaida", true);
  C.Nome = "DBLCBEntidade";
  return C;
}

// The incoming invoices' side, over the outgoing invoice's module.
const LadoDevolucao LadoNotasEntrada{
    .Modulo = "DMCadNotaSaida",
    .ProvedorNotas = "dspNotasEntradaDevolvidas",
    .ParametroNotas = "FK_NotaSaida",
    .ProvedorItens = "dspLeItensNotaEntrada",
    .ParametroItens = "FK_NotaFiscalEntrada",
    .CampoNota = "FK_NOTAFISCALENTRADA",
    .CampoGrade = "FK_GRADEPRODUTO",
    .LookupNotas = "NotasEntradaComSaldo",
    .SelecaoNota = "CalcPkNotaEntrada",
    .SelecaoItem = "CalcPKItensNota",
    .SelecaoEntidade = "CalcPkFornecedor",
    .SelecaoGrade = "CalcFK_GradeProduto",
    .CampoDevolvida = "QuantidadeDevolvida",
    .PerguntaTroca = "Deseja realmente trocar de Fornecedor ?",
    .LinhaSelecao = {{"CODIGONOTA", "CalcCodigoNota"},
                     {"DATAEMISSAO", "CalcDataEmissao"},
                     {"CalcSerieNota", "CalcSerieNota"},
                     {"CalcModeloNota", "CalcModeloNota"},
                     {"CalcValorTotal", "CalcValorTotal"},
                     {"CalcChaveNFe", "CalcChaveNFe"}},
    .LinhaEscolhida = {{"CODIGONOTA", "CODIGONOTA"},
                       {"DATAEMISSAO", "DATAEMISSAO"},
                       {"CalcValorTotal", "VALORTOTAL"},
                       {"CalcChaveNFe", "CHAVENFE"},
                       {"CalcSerieNota", "SERIENOTA"},
                       {"CalcModeloNota", "MODELONOTAFISCAL"}},
    .SelecaoItens = {{"CalcFK_GradeProduto", "FK_GRADEPRODUTO"},
                     {"CalcFK_UnidadeMedida", "FK_UNIDADEMEDIDA"},
                     {"CalcValorUnitario", "VALORUNITARIO"},
                     {"CalcDescricaoProduto", "DESCRICAOPRODUTO"},
                     {"CalcFK_SituacaoTributariaIcms", "FK_SITUACAOTRIBUTARIAICMS"},
                     {"CalcFK_SituacaoTributariaIpi", "FK_SITUACAOTRIBUTARIAIPI"},
                     {"CalcAliquotaIcms", "ALIQUOTAICMS"},
                     {"CalcAliquotaIpi", "ALIQUOTAIPI"},
                     {"CalcReducaoIcms", "REDUCAOICMS"},
                     {"CalcFK_OrigemMercadoria", "FK_ORIGEMMERCADORIA"},
                     {"CalcIvaSubstTrib", "IVASUBSTTRIB"},
                     {"CalcReducaoIcmsSubstTrib", "REDUCAOICMSSUBSTTRIB"},
                     {"CalcAliquotaIcmsSubstTrib", "ALIQUOTAICMSSUBSTTRIB"},
                     {"CalcQuantidade", "CalcQtdeDevolver"}},
    .ColunasNotas = {{"CODIGONOTA", "Nota"},
                     {"CalcSerieNota", "Série"},
                     {"CalcModeloNota", "Modelo"},
                     {"DATAEMISSAO", "Emissão"},
                     {"CalcValorTotal", "Valor Total"},
                     {"CalcChaveNFe", "Chave NF-e"}},
    .ColunasItens = {{"CalcMarcado", "X"},
                     {"CODITEM", "Item"},
                     {"CODIGOPRODUTO", "Produto"},
                     {"DESCRICAOPRODUTO", "Descrição"},
                     {"CODIGOUNIDADE", "Un."},
                     {"QUANTIDADEITEM", "Quantidade"},
                     {"VALORUNITARIO", "Vlr. Unitário"},
                     {"CalcQtdeDevolver", "Qtde. Devolver"}},
    .CamposItem = std::vector<const char*>(std::begin(CamposItemDevolucao), std::end(CamposItemDevolucao)),
    .CalculadosLinha = {{"CalcSerieNota", 3}, {"CalcModeloNota", 2}, {"CalcValorTotal", 0}, {"CalcChaveNFe", 54}},
    .CriaItens = CriaItensDevolucao,
};

}  // namespace

// Declared ahead of its definition because the constructor below already refers to it; extern also
// gives the const object external linkage, which it would otherwise lack.
extern const DefinicaoTela SelDevolucaoNSEntrada;

// Both tables are namespace-scope objects, so they outlive every dialog built over them.
TSelDevolucaoNSEntrada::TSelDevolucaoNSEntrada(TComponent* Dono)
    : TSelDevolucaoNotas(Dono, SelDevolucaoNSEntrada, LadoNotasEntrada) {}

// Selected is written only by GravaSelecao at the end, so a refused opening or a cancelled dialog
// leaves its rows as they were. PkNotaSaida counts only when Selected arrives empty; otherwise the
// selection decides which invoices are listed.
bool AbreSelDevolucaoNSEntrada(TComponent* Dono, const std::string& ClienteFornecedor, TKvClientDataSet& Selected,
                               int PkNotaSaida) {
  TSelDevolucaoNSEntrada Tela(Dono);
  // Has to precede ShowModal: the OnShow event runs MostraEntidade, which reads the selection, the
  // invoice key and the entity kind stored here.
  Tela.Prepara(ClienteFornecedor, Selected, PkNotaSaida, CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada").AsInteger());
  if (!Tela.Abre(0)) return false;
  Tela.ShowModal();
  // The modal result need not be looked at, since GravaSelecao answers false unless the confirm
  // button went through Conforma.
  return Tela.GravaSelecao();
}

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela SelDevolucaoNSEntrada{
    .Classe = "TSelDevolucaoNSEntrada",
    .Caption = "Devolução Nota Fiscal de Entrada",
    .Rotina = "AbreSelDevolucaoNSEntrada",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {EntidadeDevolucao()},
    .Eventos = {{"TSelDevolucaoNSEntrada", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TSelDevolucaoNSEntrada&>(Tela).MostraEntidade(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelDevolucaoNSEntrada(Dono); },
    // Over a selection of its own, of suppliers; answers 1 when confirmed and changed.
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // The selection lives only for this call, so the caller gets just the 1 or 0. It takes
          // the columns of the outgoing invoice form's own item selection, which are the names
          // GravaSelecao writes to. Being empty and paired with key 0, it makes the dialog query
          // the invoices of key 0 instead of rebuilding a selection.
          TKvClientDataSet Selecao;
          Selecao.FieldDefs = TCadNotaFiscalSaida::CamposItensNotasEntrada();
          Selecao.CreateDataSet();
          return AbreSelDevolucaoNSEntrada(Dono, "F", Selecao, 0) ? 1 : 0;
        },
};
#pragma GCC diagnostic pop
