// The incoming invoice that brings back goods of outgoing invoices: the
// outgoing items picked in the return selection become its items, each tied
// to the item it brings back.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/compras/SelDevolucaoNSSaida.h"
#include "platform/data/Field.h"

namespace {

// Item column and selection column of an item brought back.
constexpr std::pair<const char*, const char*> ItemDaNotaSaida[] = {
    {"FK_GRADEPRODUTO", "CalcFK_GradeProduto"},
    {"CODIGOPRODUTO", "CalcCodigoProduto"},
    {"FK_UNIDADEMEDIDA", "CalcFK_UnidadeMedida"},
    {"QUANTIDADEITEM", "CalcQuantidade"},
    {"VALORUNITARIO", "CalcValorUnitario"},
    {"VALORUNITARIOBRUTO", "CalcValorUnitario"},
    {"DESCRICAOPRODUTO", "CalcDescricaoProduto"},
    {"FK_SITUACAOTRIBUTARIAIPI", "CalcFK_SituacaoTributariaIpi"},
    {"FK_ENQUADRAMENTOIPI", "CalcFK_EnquadramentoIpi"},
    {"ALIQUOTAIPI", "CalcAliquotaIpi"},
    {"FK_SITUACAOTRIBUTARIAICMS", "CalcFK_SituacaoTributariaIcms"},
    {"ALIQUOTAICMS", "CalcAliquotaIcms"},
    {"REDUCAOICMS", "CalcReducaoIcms"},
    {"PERCENTUALDESCONTO", "CalcPercentualDesconto"},
    {"BASEICMSSUBSTTRIB", "CalcBaseIcmsSubstTrib"},
    {"VALORICMSSUBSTTRIB", "CalcValorIcmsSubstTrib"},
    {"ALIQUOTAICMSSUBSTTRIB", "CalcAliquotaIcmsSubstTrib"},
    {"REDUCAOICMSSUBSTTRIB", "CalcReducaoIcmsSubstTrib"},
    {"IVASUBSTTRIB", "CalcIvaSubstTrib"},
    {"FK_ORIGEMMERCADORIA", "CalcFK_OrigemMercadoria"}};

}  // namespace

// Rebuilds the invoice's items from the outgoing items picked in the dialog. S is the scratch
// dataset the dialog fills; a row of it yields one item and one cdsItensDevolvidos row that joins
// the two keys. A dialog left without an answer returns before the invoice is touched.
void TCadNotaFiscalEntrada::SelecionaItensNFSaida() {
  TKvClientDataSet& S = cdsItensNotasSaida;
  S.Close();
  S.FieldDefs = CamposItensNotasSaida();
  S.CreateDataSet();
  // Both conditions must hold for "F": purpose 4 with OPERACAOBENEFICIAMENTO other than "S" still
  // gives "C".
  const std::string Tipo =
      ColunaOperacao("FK_FINALIDADEEMISSAONF") == "4" && ColunaOperacao("OPERACAOBENEFICIAMENTO") == "S" ? "F" : "C";
  TKvClientDataSet& N = DataSet();
  if (!AbreSelDevolucaoNSSaida(this, Tipo, S, CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada").AsInteger(),
                               N.FieldByName("PK").AsInteger()))
    return;
  TKvClientDataSet& I = cdsItensNota();
  // The old items and the payables go even when the accepted selection is empty; the totals are
  // then computed over no items.
  ApagaTodosRegistros(I);
  ApagaTodosRegistros(cdsTitulosPagar);
  auto* Fornecedor = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_ENTIDADES"));
  // The supplier can be chosen by hand only while nothing was picked; otherwise the first picked
  // row dictates it.
  HabilitaEdicao(Fornecedor, S.IsEmpty());
  if (!S.IsEmpty()) {
    S.First();
    // Set before the loop, because completing an item reads the product's purchase data for this
    // supplier.
    N.FieldByName("FK_ENTIDADES").SetAsInteger(S.FieldByName("CalcPkCliente").AsInteger());
    if (Fornecedor) Fornecedor->AtualizaExibicao();
    S.SetIndexFieldNames("CalcFK_GradeProduto");
    for (S.First(); !S.Eof(); S.Next()) {
      I.Append();
      // The key is drawn here and not left to the save, since the cdsItensDevolvidos row below
      // refers to it.
      I.FieldByName("PK").SetAsInteger(LeGenerator("G_ITENSNOTAENTRADA"));
      I.FieldByName("FK_NOTAFISCALENTRADA").SetValue(N.FieldByName("PK").Value());
      for (const auto& [Item, Selecao] : ItemDaNotaSaida) I.FieldByName(Item).SetValue(S.FieldByName(Selecao).Value());
      // Needs the item still in edit and its columns already copied: it fills only what is empty,
      // then computes stock quantity, total, weights and taxes.
      CompletaItemGerado();
      I.Post();
      cdsItensDevolvidos.Append();
      cdsItensDevolvidos.FieldByName("FK_ITENSNOTAENTRADA").SetAsInteger(I.FieldByName("PK").AsInteger());
      cdsItensDevolvidos.FieldByName("FK_ITENSNOTASAIDA").SetAsInteger(S.FieldByName("CalcPkItensNota").AsInteger());
      cdsItensDevolvidos.FieldByName("QUANTIDADE").SetValue(S.FieldByName("CalcQuantidade").Value());
      cdsItensDevolvidos.Post();
    }
    S.SetIndexFieldNames("");
    I.First();
  }
  CalculaTotaisNota(false);
}
