// The copy of the order work data into a new outgoing invoice.
//
// Decisions of this unit:
// - equal items are merged when the items' toolbar refuses repeats or the
//   generation asks it ("Agrupa Produtos");
// - every distinct installment number of the counting plan rows lands, in
//   ascending order, on installments 1, 2 and so on, each with the sum of its
//   rows' values; with credit used the title has as many installments as
//   there are such numbers; dates count from the invoice's issue date.
#include "forms/faturamento/CopiaPedidoNota.h"

#include <map>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ParcelasTitulo.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/faturamento/TituloReceberNota.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "regras/faturamento/ItemNota.h"

// A customer that is not found gives empty text and zero keys, the same as one with nothing filled
// in; GeraParcelas takes a zero CondicaoPagamento as no terms at all.
TClienteGeracaoPedido ClienteGeracaoPedido(int Entidade) {
  auto Q = ConsultaTela("Faturamento.DadosDoClienteDoPedido");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Entidade);
  Q->Abre();
  if (Q->IsEmpty()) return {};
  return {.MensagemFiscal = Q->FieldByName("MENSAGEMFISCAL").AsString(),
          .Transportadora = Q->FieldByName("FK_ENTIDADESTRANSPORTADORA").AsInteger(),
          .MotivoIsencaoIcms = Q->FieldByName("FK_MOTIVOISENCAOICMS").AsInteger(),
          .CondicaoPagamento = Q->FieldByName("FK_CONDICAOPAGAMENTO").AsInteger()};
}

namespace {

// The item columns taken from the work row's "Calc" column of the same name
// (or of the name given).
const std::pair<const char*, const char*> CamposAtribuidosPedido[] = {
    {"FK_GRADEPRODUTOS", "CalcFK_GradeProduto"},
    {"VALORUNITARIO", "CalcValorUnitario"},
    {"PERCICMSSTANTERIOR", "CalcPercIcmsSTAnterior"},
    {"PERCFCPSTANTERIOR", "CalcPercFCPSTAnterior"},
    {"FK_UNIDADEMEDIDA", "CalcFK_UnidadeMedida"},
    {"CODIGOPRODUTO", "CalcCodigoProduto"},
    {"CODIGOPRODUTOCLIENTE", "CalcCodigoProdutoCliente"},
    {"CONTROLALOTEPRODUTO", "CalcControlaLoteProduto"},
    {"CONTROLANUMEROSERIE", "CalcControlaNumeroSerie"},
    {"INFORMACOESADICIONAIS", "CalcInfAdicionais"},
    {"INFORMACOESCALCULADA", "CalcInfCalculada"},
    {"DESCRICAOPRODUTO", "CalcDescricaoProduto"},
    {"FK_SITUACAOTRIBUTARIAIPI", "CalcFK_SituacaoTributariaIpi"},
    {"ALIQUOTAIPI", "CalcAliquotaIpi"},
    {"FK_ENQUADRAMENTOIPI", "CalcFK_EnquadramentoIpi"},
    {"FK_SITUACAOTRIBUTARIAICMS", "CalcFK_SituacaoTributariaIcms"},
    {"ALIQUOTAICMS", "CalcAliquotaIcms"},
    {"REDUCAOICMS", "CalcReducaoIcms"},
    {"FK_TIPOPRODUTO", "CalcFK_TipoProduto"},
    {"TRIBUTADOINSS", "CalcTributadoInss"},
    {"PERCENTUALDESCONTO", "CalcPercentualDesconto"},
    {"VALORUNITARIOBRUTO", "CalcValorUnitarioBruto"},
    {"FK_NATUREZAFISCAL", "CalcFK_NaturezaFiscal"},
    {"PESOBRUTO", "CalcPesoBruto"},
    {"PESOLIQUIDO", "CalcPesoLiquido"},
    {"CODIGOUNIDADE", "CalcCodigoUnidade"},
    {"BASEICMSSUBSTTRIB", "CalcBaseIcmsSubstTrib"},
    {"VALORICMSSUBSTTRIB", "CalcValorIcmsSubstTrib"},
    {"ALIQUOTAICMSSUBSTTRIB", "CalcAliquotaIcmsSubstTrib"},
    {"REDUCAOICMSSUBSTTRIB", "CalcReducaoIcmsSubstTrib"},
    {"IVASUBSTTRIB", "CalcIvaSubstTrib"},
    {"ALIQUOTAFCPUFDESTINO", "CalcAliquotaFCP"},
    {"ALIQUOTAICMSINTERESTADUAL", "CalcAliquotaIcmsInterestadual"},
    {"ALIQUOTAICMSUFDESTINO", "CalcAliquotaIcmsUFDestino"},
    {"FK_SITUACAOTRIBUTARIASIMPLES", "CalcFK_SituacaoTributariaSimpl"},
    {"CODIGOSERVICO", "CalcCodigoServico"},
    {"CLASSIFICACAOIPI", "CalcClassificacaoFiscalIpi"},
    {"FK_ORIGEMMERCADORIA", "CalcFK_OrigemMercadoria"},
    {"FK_TIPOCALCULOPISCOFINS", "CalcFK_TipoCalculoPisCofins"},
    {"FK_SITUACAOTRIBUTARIAPIS", "CalcFK_SituacaoTributariaPis"},
    {"ALIQUOTAPIS", "CalcAliquotaPis"},
    {"VALORUNITARIOPIS", "CalcValorUnitarioPis"},
    {"FK_SITUACAOTRIBUTARIACOFINS", "CalcFK_SituacaoTributariaCofins"},
    {"ALIQUOTACOFINS", "CalcAliquotaCofins"},
    {"VALORUNITARIOCOFINS", "CalcValorUnitarioCofins"},
    {"ALIQUOTAICMSOPPROPRIA", "CalcAliquotaIcmsOpPropria"},
    {"REDUCAOICMSOPPROPRIA", "CalcReducaoIcmsOpPropria"},
    {"INCORPORANOTOTAL", "CalcIncorporaNoTotal"},
    {"LANCAMATPRIMABENEF", "CalcLancaMatPrimaBenef"},
    {"GERAFINANCEIRO", "CalcGeraFinanceiro"},
    {"FATURAMENTO", "CalcFaturamento"},
    {"DESTACADADOSFCINF", "CalcDestacaDadosFCINF"},
    {"FK_PRODUTOSFCI", "CalcFK_ProdutosFCI"},
    {"CODIGOFCI", "CalcCodigoFCI"},
    {"CONTEUDOIMPORTACAO", "CalcConteudoImportacao"},
    {"PERCENTUALTOTALIMPOSTOS", "CalcPercentualTotalImpostos"},
    {"CEST", "CalcCEST"},
    {"CALCULASTPORCARGAMEDIA", "CalcCalculaSTPorCargaMedia"},
    {"PERCFCPST", "CalcPercFCPST"},
};

// The item columns to which the work row's values are added.
const std::pair<const char*, const char*> CamposSomadosPedido[] = {
    {"QUANTIDADEITEM", "CalcQuantidade"},
    {"QTDEPEDIDO", "CalcQuantidade"},
    {"DESCONTOPROPORCIONAL", "CalcDescontoProporcional"},
    {"FRETEPROPORCIONAL", "CalcFreteProporcional"},
    {"SEGUROPROPORCIONAL", "CalcSeguroProporcional"},
    {"DESPACESSORIAPROPORCIONAL", "CalcDespacessoriaProporcional"},
    {"BASEICMSSTANTERIOR", "CalcBaseIcmsSTAnterior"},
    {"VALORICMSSTANTERIOR", "CalcValorIcmsSTAnterior"},
    {"BASEFCPSTANTERIOR", "CalcBaseFCPSTAnterior"},
    {"VALORFCPSTANTERIOR", "CalcValorFCPSTAnterior"},
    {"VALORICMSSUBSTITUTO", "CalcValorIcmsSubstituto"},
};

// Looks for the invoice item equal to the work row (grade, unit,
// description, customer code, information and unit price).
bool LocalizaItemIgualPedido(TKvClientDataSet& I, const TKvClientDataSet& W) {
  // On a match the cursor stays on the item found, and CopiaItens relies on that to edit it. The
  // scan is linear and stops at the first match. Taxes, discounts and the other columns are not
  // compared, so rows that differ just in those still merge.
  for (I.First(); !I.Eof(); I.Next())
    if (I.FieldByName("FK_GRADEPRODUTOS").AsInteger() == W.FieldByName("CalcFK_GradeProduto").AsInteger() &&
        I.FieldByName("FK_UNIDADEMEDIDA").AsInteger() == W.FieldByName("CalcFK_UnidadeMedida").AsInteger() &&
        I.FieldByName("DESCRICAOPRODUTO").AsString() == W.FieldByName("CalcDescricaoProduto").AsString() &&
        I.FieldByName("CODIGOPRODUTOCLIENTE").AsString() == W.FieldByName("CalcCodigoProdutoCliente").AsString() &&
        I.FieldByName("INFORMACOESADICIONAIS").AsString() == W.FieldByName("CalcInfAdicionais").AsString() &&
        I.FieldByName("VALORUNITARIO").AsBCD() == W.FieldByName("CalcValorUnitario").AsBCD())
      return true;
  return false;
}

}  // namespace

// Turns each work row into an invoice item, new or merged, then adds its batches, serial numbers
// and delivery row before posting it. The item's key is written back to the work row, which
// CopiaVendedores needs, so this method has to run before that one. It returns false as soon as
// ItemConferido refuses an item; the items posted until then stay in the dataset.
bool TCopiaPedidoNota::CopiaItens(TDadosTrabalhoPedido& Trabalho, bool AgrupaProdutos) {
  TKvClientDataSet& W = Trabalho.cdsDadosItensPedido;
  TKvClientDataSet& P = Trabalho.cdsDadosPedido;
  TKvClientDataSet& L = Trabalho.cdsDadosLotesItemPedido;
  TKvClientDataSet& S = Trabalho.cdsDadosNuneroSerieItemPedido;
  TKvClientDataSet& I = *F.Itens;
  const bool Agrupa = F.RecusaRepetidos() || AgrupaProdutos;
  // Read once from the current order row, so the caller's position in cdsDadosPedido decides it
  // for all the items.
  const bool Desmembra = P.FieldByName("CalcFaturaPorDesmembramento").AsString() == "S";
  TKvClientDataSet* const Lotes = F.MovtoLotes;
  TKvClientDataSet* const Series = F.MovtoNumerosSerie;
  TKvClientDataSet& Entrega = *F.EntregaPedido;
  bool Sucesso = true;
  int Copiados = 0;
  for (W.First(); !W.Eof() && Sucesso; W.Next()) {
    // Counts down with the current row included: three work rows report 3, 2 and 1. The call after
    // the loop reports 1 once more, also when there was no row.
    if (F.ItensPorCopiar) F.ItensPorCopiar(W.RecordCount() - Copiados++);
    const auto C = [&W](const char* Campo) -> const TField& { return W.FieldByName(Campo); };
    // A new item takes its key from the generator as it is appended.
    if (Agrupa && LocalizaItemIgualPedido(I, W))
      I.Edit();
    else
      I.Append();
    // Adding to what the item holds serves both cases: with a merged item of 5, a work row of 3
    // leaves 8 in QUANTIDADEITEM and in QTDEPEDIDO. The columns assigned next are overwritten
    // instead, so a merged item keeps those of the last row copied into it.
    for (const auto& [Destino, Origem] : CamposSomadosPedido)
      I.FieldByName(Destino).SetAsBCD(I.FieldByName(Destino).AsBCD() + C(Origem).AsBCD());
    for (const auto& [Destino, Origem] : CamposAtribuidosPedido) I.FieldByName(Destino).SetValue(C(Origem).Value());
    const int CodigoItem = C("CalcCodigoItem").AsInteger();
    // Codes from 1000 up are not treated as items of the order: 999 still gets the customer's
    // order number and may get a delivery row, 1000 gets neither.
    const bool DoPedido = CodigoItem < 1000;
    if (DoPedido) {
      I.FieldByName("NUMEROPEDIDOCLIENTE").SetAsString(C("CalcNumeroPedidoCliente").AsString());
      I.FieldByName("ITEMPEDIDOCLIENTE").SetAsInteger(CodigoItem);
    }
    // Called after both column tables are applied, because the invoice works out the item's
    // display and total from them.
    F.ItemAtribuido(W);
    const int Item = I.FieldByName("PK").AsInteger();
    const int ItemPedido = C("CalcPk").AsInteger();
    // The whole batch list is scanned for each item and filtered by the order item's key. An
    // invoice without a batch dataset skips the loop, and the serial numbers below follow the same
    // pattern.
    for (L.First(); Lotes && !L.Eof(); L.Next()) {
      if (L.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger() != ItemPedido) continue;
      Lotes->Append();
      Lotes->FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(Item);
      for (const char* Campo :
           {"FK_LOTEPRODUTO", "FK_ESTOQUE", "QUANTIDADE", "NUMERO", "VALIDADE", "OBSERVACAO", "ENTRADASAIDA"})
        Lotes->FieldByName(Campo).SetValue(L.FieldByName(Campo).Value());
      Lotes->FieldByName("ORDEMLANCAMENTO").SetAsInteger(1);
      Lotes->Post();
    }
    for (S.First(); Series && !S.Eof(); S.Next()) {
      if (S.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger() != ItemPedido) continue;
      Series->Append();
      Series->FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
      Series->FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(Item);
      for (const char* Campo : {"FK_GRADEPRODUTO", "FK_NUMEROSERIEPRODUTO", "NUMEROSERIE"})
        Series->FieldByName(Campo).SetValue(S.FieldByName(Campo).Value());
      Series->Post();
    }
    // The check comes after the batches and serial numbers because it counts on them being in
    // place. A refusal leaves before the delivery row and the post, with the item still in edit.
    if (!F.ItemConferido()) {
      Sucesso = false;
      break;
    }
    // The delivery row takes the work row's own quantity, not the item's sum: work rows of 5 and 3
    // merged into one item of 8 give two delivery rows, 5 and 3, each tied to its order.
    if (C("CalcFK_PedidoVenda").AsInteger() > 0 && DoPedido) {
      Entrega.Append();
      Entrega.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(Item);
      Entrega.FieldByName("QUANTIDADEENTREGUE").SetAsBCD(C("CalcQuantidade").AsBCD());
      Entrega.FieldByName("FK_PEDIDOVENDA").SetAsInteger(C("CalcFK_PedidoVenda").AsInteger());
      // The delivery points to the split row when the order is billed by split and the row has
      // such a key; otherwise it points to the order item itself.
      if (const int Desmembro = C("CalcFK_DesmembroItensPedVenda").AsInteger(); Desmembra && Desmembro != 0)
        Entrega.FieldByName("FK_DESMEMBROITENSPEDVENDA").SetAsInteger(Desmembro);
      else
        Entrega.FieldByName("FK_ITENSPEDIDOVENDA").SetAsInteger(C("CalcPkItensPedido").AsInteger());
      Entrega.Post();
    }
    I.Post();
    W.Edit();
    // This is the link from work row to invoice item. Merged work rows all receive the same item
    // key.
    W.FieldByName("CalcFK_ItensNotaFiscal").SetAsInteger(Item);
    W.Post();
  }
  if (F.ItensPorCopiar) F.ItensPorCopiar(1);
  // After a refusal the item is still in edit and is dropped here; when all went well the last
  // item is already posted and there is nothing to cancel.
  if (I.EmEdicao()) I.Cancel();
  I.First();
  return Sucesso;
}

// Walks the seller rows with a break on the seller: a new seller gets a row in V, each of its
// billed items gets a row in IV, and the totals are written when the seller changes. The rows must
// come grouped by seller, since one that reappears after another would get a second row.
void TCopiaPedidoNota::CopiaVendedores(TDadosTrabalhoPedido& Trabalho) {
  TKvClientDataSet& W = Trabalho.cdsDadosVendedoresPedido;
  TKvClientDataSet& Itens = Trabalho.cdsDadosItensPedido;
  TKvClientDataSet& V = *F.Vendedores;
  TKvClientDataSet& IV = *F.ItensPorVendedor;
  TKvClientDataSet& I = *F.Itens;
  int Vendedor = 0;
  TDecimal Base, Valor;
  // Writes the totals into the current row of V, which is still the seller's because this method
  // moves V just by appending the next one. With no seller open yet it does nothing, which covers
  // the first change and an empty list. Zeroing the sums keeps one seller's values out of the next
  // one's.
  const auto FechaVendedor = [&] {
    if (Vendedor == 0) return;
    V.Edit();
    V.FieldByName("BASECOMISSAO").SetAsBCD(Base);
    V.FieldByName("VALORCOMISSAO").SetAsBCD(Valor);
    V.Post();
    Base = Valor = TDecimal();
  };
  for (W.First(); !W.Eof(); W.Next()) {
    const int Este = W.FieldByName("CalcFK_Vendedor").AsInteger();
    // Skipped before the comparison, so a row without a seller does not close the one in progress.
    if (Este == 0) continue;
    if (Este != Vendedor) {
      FechaVendedor();
      Vendedor = Este;
      V.Append();
      V.FieldByName("PK").SetAsInteger(LeGenerator("G_VENDEDORNOTAFISCAL"));
      V.FieldByName("FK_VENDEDOR").SetAsInteger(Vendedor);
      // The seller's row takes its percentage from the first of its work rows, while each item row
      // further down uses the percentage of its own work row.
      V.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(W.FieldByName("CalcPercentualComissaoVend").AsBCD());
      if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(F.Tela->FindComponent("DBLCFK_VENDEDORVendedores")))
        Combo->AtualizaExibicao();
      V.Post();
    }
    // Two steps lead to the invoice item: the seller row names a work item, and that work item
    // holds the key CopiaItens left in it. If either is not found the row earns no commission, but
    // the seller's row stays.
    if (!Itens.Locate("CalcPk", {TValor::Inteiro32(W.FieldByName("CalcFK_Itens").AsInteger())}, 0)) continue;
    if (!I.Locate("PK", {TValor::Inteiro32(Itens.FieldByName("CalcFK_ItensNotaFiscal").AsInteger())}, 0)) continue;
    // Items not marked "S" for billing stay out of both the item rows and the seller's sums.
    if (I.FieldByName("FATURAMENTO").AsString() != "S") continue;
    const TDecimal Percentual = W.FieldByName("CalcPercentualComissao").AsBCD();
    // Base and value at the cents of their columns, so the seller's sums are those of the rows.
    const TDecimal BaseItem = RegrasItemNota::ValorLiquidoItem(I.FieldByName("VALORTOTAL").AsBCD(),
                                                               I.FieldByName("DESCONTOPROPORCIONAL").AsBCD())
                                  .ComEscala(2);
    const TDecimal ValorItem = TDecimal::Percentual(Percentual, BaseItem, 2);
    IV.Append();
    IV.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(I.FieldByName("PK").AsInteger());
    IV.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(Percentual);
    IV.FieldByName("BASECOMISSAO").SetAsBCD(BaseItem);
    IV.FieldByName("VALORCOMISSAO").SetAsBCD(ValorItem);
    for (const char* Campo : {"CODITEM", "CODIGOPRODUTO", "DESCRICAOPRODUTO"})
      IV.FieldByName(Campo).SetValue(I.FieldByName(Campo).Value());
    IV.Post();
    Base += BaseItem;
    Valor += ValorItem;
  }
  // No change of seller follows the last one, so its totals are written here.
  FechaVendedor();
  I.First();
}

// Links the invoice to each order and records the credit used from it. GeraParcelas sums the
// credit from these links, so they must exist before it runs.
void TCopiaPedidoNota::VinculaPedidos(TDadosTrabalhoPedido& Dados) {
  TKvClientDataSet& P = Dados.cdsDadosPedido;
  TKvClientDataSet& Vinculos = *F.NotasPedido;
  const int Atual = P.RecNo();
  for (P.First(); !P.Eof(); P.Next()) {
    // Work rows with a zero or negative key have no order to link to.
    if (P.FieldByName("CalcPk").AsInteger() <= 0) continue;
    Vinculos.Append();
    Vinculos.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(F.Cabecalho->FieldByName("PK").AsInteger());
    Vinculos.FieldByName("FK_PEDIDOVENDA").SetAsInteger(P.FieldByName("CalcPk").AsInteger());
    Vinculos.FieldByName("CREDITOUTILIZADO").SetAsBCD(P.FieldByName("CalcCreditoUtilizado").AsBCD());
    Vinculos.Post();
  }
  // Puts the order cursor back where it was, because CopiaItens and GeraParcelas read the current
  // order row. Without a current record there is no position to restore.
  if (Atual > 0) P.SetRecNo(Atual);
}

// Fills the title from the current order row, has the title generate its installments, then
// replaces their values and dates with those of the orders' plans. If the title's total is not the
// sum of the plans, the values are recalculated at the end.
void TCopiaPedidoNota::GeraParcelas(TDadosTrabalhoPedido& Trabalho) {
  TKvClientDataSet& P = Trabalho.cdsDadosPedido;
  TKvClientDataSet& Plano = Trabalho.cdsDadosDefParcelasPedido;
  const TNota::TCabecalhoParcelas N = F.CabecalhoParcelas();
  TKvClientDataSet& T = F.Titulo->Titulo();
  F.Titulo->Edita();
  T.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(P.FieldByName("CalcFK_CondicaoPagamento").AsInteger());
  T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(P.FieldByName("CalcFK_TipoPagamento").AsInteger());
  T.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(P.FieldByName("CalcNumeroParcelas").AsInteger());
  T.FieldByName("DATALANCAMENTO").SetAsDateTime(N.Emissao);
  T.FieldByName("DATAEMISSAO").SetAsDateTime(N.Emissao);
  const int Cliente = N.Cliente;
  const auto AtualizaCondicao = [this] {
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(F.Tela->FindComponent("DbLCBCondicaoPagamento")))
      Combo->AtualizaExibicao();
    F.Titulo->GeraParcelasCondicao(false);
  };
  // When the order brings neither terms nor a number of installments, the customer's terms are
  // used and the plan rows are not read. A customer without terms falls through to the plan.
  if (T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() == 0 && T.FieldByName("QUANTIDADEPARCELAS").AsInteger() == 0) {
    if (const int Condicao = ClienteGeracaoPedido(Cliente).CondicaoPagamento; Condicao != 0) {
      T.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(Condicao);
      return AtualizaCondicao();
    }
  }
  // This setting governs both sides of the credit: when on, the credit of the linked orders is
  // summed and plan rows of payment type 11 are left out; when off, the credit stays zero and
  // those rows count like the others.
  const bool Antecipacao = LojaNotaSim("GeraTituloAntecipacaoPedido");
  TDecimal Credito;
  if (Antecipacao)
    for ((*F.NotasPedido).First(); !(*F.NotasPedido).Eof(); (*F.NotasPedido).Next())
      Credito += (*F.NotasPedido).FieldByName("CREDITOUTILIZADO").AsBCD();
  // The counting rows' values by installment number, in ascending order.
  std::map<int, std::vector<std::pair<int, TDecimal>>> Numeros;
  TDecimal TotalPlano;
  for (Plano.First(); !Plano.Eof(); Plano.Next()) {
    const int Tipo = Plano.FieldByName("CalcFK_TipoPagamentoRecebimento").AsInteger();
    if (Antecipacao && Tipo == 11) continue;
    // The map brings together rows with the same number and keeps the numbers sorted. If number 1
    // has just a type 11 row that was left out, numbers 2 and 3 remain and will land on
    // installments 1 and 2.
    Numeros[Plano.FieldByName("CalcNumeroParcela").AsInteger()].push_back(
        {Plano.FieldByName("CalcQtdeDiasParcela").AsInteger(), Plano.FieldByName("CalcValor").AsBCD()});
  }
  // The count must match the numbers left in the map, so in that example it becomes 2, whatever
  // the order said. The terms are cleared so that the title goes by this count.
  if (Credito > TDecimal()) {
    T.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(static_cast<int>(Numeros.size()));
    T.FieldByName("VALORCREDITO").SetAsBCD(Credito);
    T.FieldByName("FK_CONDICAOPAGAMENTO").Clear();
  }
  F.Titulo->GeraParcelasCondicao(true);
  // Nothing to finance: no title, no installments to fill.
  if (T.IsEmpty()) return;
  TKvClientDataSet& Parcelas = F.Titulo->Parcelas();
  // The generated installments may already hold values, and the loop below adds to them, so each
  // starts from zero. One that no plan row reaches stays at zero until the recalculation.
  for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) {
    Parcelas.Edit();
    for (const char* Campo : {"VALORPARCELA", "VALORTOTAL", "VALOREMABERTOPARCELA"})
      Parcelas.FieldByName(Campo).SetAsBCD(TDecimal());
    Parcelas.Post();
  }
  int Contador = 0;
  for (const auto& Numero : Numeros) {
    const auto& Linhas = Numero.second;
    ++Contador;
    for (const auto& [Dias, Valor] : Linhas) {
      // Added before the lookup, so a plan row whose installment was not generated still counts in
      // the total compared at the end.
      TotalPlano += Valor;
      if (!Parcelas.Locate("NUMERODAPARCELA", {TValor::Inteiro32(Contador)}, 0)) continue;
      // Days count from the issue date and the result is then moved by the customer's payment
      // days. When several rows share an installment, their values add up but the last row sets
      // the dates: 100.00 at 30 days followed by 50.00 at 45 days gives 150.00 due from the 45
      // days.
      const TDateTime Vencimento = AjustaVencimentoCliente(T.FieldByName("DATAEMISSAO").AsDateTime() + Dias, Cliente);
      Parcelas.Edit();
      for (const char* Campo : {"DATAVENCIMENTO", "DATAPRAZODESCONTO", "DATAPRAZOMULTA"})
        Parcelas.FieldByName(Campo).SetAsDateTime(Vencimento);
      // Only the forecast moves on to a working day of the company; the due, discount and fine
      // dates keep the customer's date.
      Parcelas.FieldByName("DATAPREVISAO").SetAsDateTime(ProximoDiaUtilEmpresa(Vencimento));
      const TDecimal Soma = Parcelas.FieldByName("VALORPARCELA").AsBCD() + Valor;
      for (const char* Campo : {"VALORPARCELA", "VALORTOTAL", "VALOREMABERTOPARCELA"})
        Parcelas.FieldByName(Campo).SetAsBCD(Soma);
      Parcelas.Post();
    }
  }
  // The title's total can differ from the plans' sum, for example through taxes. The recalculation
  // gets both totals, the two taxes and the terms' flags that say whether each tax goes on the
  // first installment. A title with no installments has nothing to spread the difference over.
  if (T.FieldByName("VALORTOTAL").AsBCD() != TotalPlano &&
      T.FieldByName("QUANTIDADEPARCELAS").AsInteger() > 0) {
    auto Q = ConsultaTela("Faturamento.ImpostosNaPrimeiraParcela");
    Q->Params.ParamByName("PK").Value = TValor::Inteiro32(T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger());
    Q->Abre();
    const std::string IcmsST = Q->IsEmpty() ? "" : Q->FieldByName("ICMSST1APARCELA").AsString();
    const std::string Ipi = Q->IsEmpty() ? "" : Q->FieldByName("IPI1APARCELA").AsString();
    RecalculaValoresParcelas(
        Parcelas, T.FieldByName("QUANTIDADEPARCELAS").AsInteger(), IcmsST, TotalPlano, T.FieldByName("VALORTOTAL").AsBCD(),
        N.IcmsST, Ipi, N.Ipi);
  }
  AtualizaCondicao();
}
