/*
 * Builds a sales order in memory from a remote seller's file and saves it together with its
 * customer. Abre opens the packet and hangs items, sellers and the payment definition on it as
 * nested datasets; Le then fills them in a fixed order, since later steps read what earlier ones
 * posted. After that, the review methods each redo what depends on the corrected field: item total
 * and taxes, then order totals, commissions, weights and installments. FCliente and FPesos are
 * state shared between these steps, set in Le. RecusaGravacao has to run before Grava, which does
 * not call it.
 */
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "forms/vendas/PedidoVendaExterna.h"

#include <vector>

#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/faturamento/ComissoesVendedores.h"
#include "forms/faturamento/TipoCalculoIcms.h"
#include "forms/faturamento/TributosReformaTela.h"
#include "forms/vendas/CalculoPedidoVenda.h"
#include "forms/vendas/ClienteVendaExterna.h"
#include "forms/vendas/DefinePagtoPedidoVenda.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "forms/vendas/PedidoVendaRegistro.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "regras/vendas/ComissaoVendedor.h"
#include "regras/vendas/ItemPedido.h"
#include "regras/vendas/ParcelasPedido.h"
#include "regras/vendas/PedidoVenda.h"

namespace {

namespace LPV = LeiturasPedidoVenda;
namespace RPV = RegrasPedidoVenda;

// Gives each new row a key from the named generator as soon as it is inserted, so that detail rows
// can point to it before anything reaches the server. A PK that is already filled is kept. The
// lambda holds only the pointer, so Generator must outlive the dataset; the callers pass string
// literals.
void ChaveDoGeneratorExterno(TKvClientDataSet& D, const char* Generator) {
  D.AfterInsert = [Generator](TClientDataSet& Linha) {
    TField& Pk = Linha.FieldByName("PK");
    if (Pk.AsInteger() == 0) Pk.SetAsInteger(LeGenerator(Generator));
  };
}

// Serves only comparisons here, against zero or an earlier value. Amounts that go into a
// calculation are read through DecimalExterno, which avoids binary rounding.
double ValorExterno(TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsFloat(); }
TDecimal DecimalExterno(TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsBCD(); }

// Lets a method be called whether or not the row is already being edited, for instance when one
// correction calls another.
void Edita(TKvClientDataSet& D) {
  if (!D.EmEdicao()) D.Edit();
}

// The operation's financial classification: its history's.
int ClassificacaoDaOperacao(int OpNotaFiscal) {
  auto Q = ConsultaTela("Vendas.ClassFinanceiraDaOperacao");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(OpNotaFiscal);
  Q->Abre();
  // 0 stands for no classification, and CriaDefinicao then leaves the field unset.
  return Q->IsEmpty() ? 0 : Q->FieldByName("FK_CLASSFINANCEIRA").AsInteger();
}

}  // namespace

// Prepares the datasets without reading anything. The key hooks have to be in place before Le
// appends its first row. Entregas get no hook here, as their rows are made by TEntradaItensVenda.
TPedidoVendaExterna::TPedidoVendaExterna(TClienteVendaExterna& Cliente) : Cliente(Cliente) {
  cdsPedidoVenda.RemoteServer = &Cliente.ShCVendaRemota;
  cdsItensPedidoVenda.SetIndexFieldNames("CODIGOITEM");
  cdsDefParcelasPedido.SetIndexFieldNames("NUMEROPARCELA");
  ChaveDoGeneratorExterno(cdsItensPedidoVenda, "G_ITENSPEDIDOVENDA");
  ChaveDoGeneratorExterno(cdsVendedores, "G_VENDEDORPEDIDOVENDA");
  ChaveDoGeneratorExterno(cdsItensPorVendedor, "G_ITENSVENDEDORPEDIDO");
  ChaveDoGeneratorExterno(cdsDefTituloPedido, "G_DEFINICAOTITULOSPEDIDO");
  ChaveDoGeneratorExterno(cdsDefParcelasPedido, "G_DEFINICAOPARCELASPEDIDO");
  // Held only in memory: the payment type's description for display, filled by
  // TipoPagamentoDaCondicao next to the key it describes.
  cdsDefTituloPedido.CriaCampo("CalcTipoPagamento", TFieldType::ftString, TFieldKind::fkInternalCalc, 60);
  cdsAjustaItensVendedorPedido.RemoteServer = &Cliente.ShCVendaRemota;
  cdsAjustaItensVendedorPedido.ProviderName = "dspAjustaItensVendedorPedido";
  // This Cliente is the client data module and hides the constructor's parameter inside the if
  // alone. Without a data module the connection gets no parent.
  if (TDMClient* Cliente = DMClient()) ShCPrcedures.ParentConnection = &Cliente->SCGeralLoja;
  ShCPrcedures.ChildName = "DMProcedures";
  cdsInformacoesProdutoNF.RemoteServer = &ShCPrcedures;
  cdsInformacoesProdutoNF.ProviderName = "dspInformacoesProdutoNF";
}

// A refusal comes back before any detail is linked. Otherwise each detail is linked after its
// master, because its nested field is looked up in the master: items before their deliveries,
// sellers before their item rows, definition before its installments.
std::optional<std::string> TPedidoVendaExterna::Abre(const VendaExterna::TArquivoVendaExterna& Arquivo) {
  if (auto Recusa = Documento.Abre(Arquivo)) return Recusa;
  const auto Liga = [](TKvClientDataSet& D, TClientDataSet& Mestre, const char* Campo) {
    D.SetDataSetField(&Mestre.FieldByName(Campo));
  };
  Liga(cdsItensPedidoVenda, cdsPedidoVenda, "QItensPedido");
  Liga(cdsEntregaItens, cdsItensPedidoVenda, "QEntregaPedido");
  Liga(cdsVendedores, cdsPedidoVenda, "QVendedorPedido");
  Liga(cdsItensPorVendedor, cdsVendedores, "QItensVendedores");
  Liga(cdsDefTituloPedido, cdsPedidoVenda, "QTituloPedido");
  Liga(cdsDefParcelasPedido, cdsDefTituloPedido, "QParcelasPedido");
  return std::nullopt;
}

// The order of the calls matters. The header gives the key the items and the seller point to, the
// items give the commissions and totals their values, and the installments come last because they
// divide the finished net total.
void TPedidoVendaExterna::Le(const VendaExterna::TArquivoVendaExterna& Arquivo, int OpNotaFiscal,
                             const TDigitaProduto& DigitaProduto) {
  // A copy, so clearing a field below changes the tax calculation of this order and not the
  // customer packet.
  FCliente = Cliente.ClienteDoPacote();
  // The import's ICMS-ST does not look at the customer's ContribuinteIcms.
  FCliente.ContribuinteIcms.clear();
  cdsPedidoVenda.Append();
  TKvClientDataSet& P = cdsPedidoVenda;
  // Key, company and customer are set before LePedido, which reads FK_ENTIDADES to find the
  // default ICMS calculation and then posts the row.
  P.FieldByName("PK").SetAsInteger(LeGenerator("G_PEDIDOVENDA"));
  P.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  P.FieldByName("FK_ENTIDADES").SetAsInteger(Cliente.cdsEntidades.Pk());
  LePedido(Arquivo, OpNotaFiscal);
  LeItens(Arquivo, DigitaProduto);
  LeVendedor(Arquivo.Vendedor);
  // No payment definition exists yet, so this call does not touch installments;
  // LeCondicaoPagamento builds them below.
  CalculaTotais();
  // The order's weights start as its items' sums.
  FPesos = {DecimalExterno(P, "PESOBRUTO"), DecimalExterno(P, "PESOLIQUIDO")};
  AtualizaPesos();
  LeCondicaoPagamento(Arquivo.Documento.CondicaoPagamento);
}

void TPedidoVendaExterna::LePedido(const VendaExterna::TArquivoVendaExterna& Arquivo, int OpNotaFiscal) {
  TKvClientDataSet& P = cdsPedidoVenda;
  P.FieldByName("FK_SITUACAOPEDIDO").SetAsInteger(RPV::SituacaoEmAberto);
  P.FieldByName("FK_OPNOTAFISCAL").SetAsInteger(OpNotaFiscal);
  P.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
  // A default of 0 means there is none, and the field stays unset instead of pointing to a key 0.
  // The price table below follows the same rule.
  if (const int Calculo = TipoCalculoIcmsPadrao(P.FieldByName("FK_ENTIDADES").AsInteger()); Calculo != 0)
    P.FieldByName("FK_TIPOCALCULOICMS").SetAsInteger(Calculo);
  if (const int Tabela = LeTabelaPreco(); Tabela != 0) P.FieldByName("FK_TABELAPRECO").SetAsInteger(Tabela);
  P.FieldByName("FK_TIPOFRETE").SetAsInteger(RPV::TipoFretePadrao(CampoConfiguracaoLoja("FK_TipoFreteVenda").AsInteger()));
  const VendaExterna::TDocumentoArquivo& D = Arquivo.Documento;
  P.FieldByName("DATAEMISSAO").SetAsDateTime(D.DataEmissao);
  P.FieldByName("CODIGOPEDIDOVENDEDOR").SetAsInteger(D.CodigoVendedor);
  // A date of 0 is a file without delivery date; the field then stays empty.
  if (D.DataEntrega != 0) P.FieldByName("DATAENTREGA").SetAsDateTime(D.DataEntrega);
  P.FieldByName("NUMEROPEDIDOCLIENTE").SetAsString(Utf8::Apara(D.NumeroPedidoCliente));
  P.FieldByName("OBSERVACAO").SetAsString(Utf8::Apara(D.Observacao));
  P.FieldByName("FRETESEGURODESPACESSBASEIPI")
      .SetAsString(CampoConfiguracaoLoja("FreteSeguroDespAcessBaseIpi").AsString());
  // Posted here so that LeItens and the later steps start from a complete header row.
  P.Post();
}

void TPedidoVendaExterna::LeItens(const VendaExterna::TArquivoVendaExterna& Arquivo,
                                  const TDigitaProduto& DigitaProduto) {
  TKvClientDataSet& I = cdsItensPedidoVenda;
  for (const VendaExterna::TItemArquivo& Linha : Arquivo.Itens) {
    I.Append();
    I.FieldByName("FK_PEDIDOVENDA").SetAsInteger(cdsPedidoVenda.Pk());
    // Fills the product of the item still being inserted. It runs before the quantity and prices
    // are set, so the file's values are the last ones written to those fields.
    DigitaProduto(Linha.Produto);
    I.FieldByName("CODIGOITEM").SetAsInteger(Linha.CodigoItem);
    I.FieldByName("QUANTIDADE").SetAsFloat(Linha.Quantidade);
    I.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(Linha.ValorUnitarioBruto);
    // The net price starts equal to the gross one, as no discount is applied while reading.
    // PrecoAlterado is what later derives it from a discount.
    I.FieldByName("VALORUNITARIO").SetAsFloat(Linha.ValorUnitarioBruto);
    // Needs the quantity set above, because the item's weights are calculated from it.
    PreencheInformacoesProduto();
    CalculaTotalItem();
    CalculaImpostosItem();
    I.Post();
  }
  I.First();
}

void TPedidoVendaExterna::PreencheInformacoesProduto() {
  TKvClientDataSet& I = cdsItensPedidoVenda;
  // An item whose product was not found stays in the order without fiscal data, so the user can
  // pick the product on the review. RecusaGravacao stops the save while one remains.
  if (I.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0) return;
  CopiaInformacoesProduto(cdsPedidoVenda, I, cdsInformacoesProdutoNF, "FK_GRADEPRODUTOS",
                          {.ForcaImpostos = true, .Sobrescreve = true});
  CalculaPesosItem();
}

// Sets the item's gross and net weight from its quantity and the product's unit weights. Must run
// again whenever either of them changes.
void TPedidoVendaExterna::CalculaPesosItem() {
  TKvClientDataSet& I = cdsItensPedidoVenda;
  TKvClientDataSet& N = cdsInformacoesProdutoNF;
  // Without a product, for product type 10, or with no product data loaded, the weights already on
  // the item are left as they are.
  if (I.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0 || I.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10 ||
      !N.Active() || N.IsEmpty())
    return;
  // PesoItem may give no result; that weight then keeps its value while the other can still be
  // set.
  for (const auto& [Campo, DoProduto] : {std::pair{"PESOBRUTO", "nPesoBruto"}, std::pair{"PESOLIQUIDO", "nPesoLiquido"}})
    if (const auto Peso = RegrasItemPedido::PesoItem(
            {.Quantidade = DecimalExterno(I, "QUANTIDADE"), .PesoSaida = DecimalExterno(N, DoProduto)}))
      I.FieldByName(Campo).SetAsBCD(*Peso);
}

void TPedidoVendaExterna::CalculaTotalItem() {
  TKvClientDataSet& I = cdsItensPedidoVenda;
  I.FieldByName("VALORTOTAL")
      .SetAsBCD(RegrasItemPedido::ValorTotalItem(DecimalExterno(I, "QUANTIDADE"), DecimalExterno(I, "VALORUNITARIO")));
}

// Reads the customer from FCliente, so Le must have filled it before any item is calculated.
void TPedidoVendaExterna::CalculaImpostosItem() {
  CalculoPedidoVenda::CalculaImpostosItem(cdsItensPedidoVenda, CalculoPedidoVenda::ImpostosPedido(cdsPedidoVenda, FCliente));
}

// The row is posted first because CalculaComissoes reads the seller back from the dataset and
// edits it to store the sums. The percentage comes from the seller's register.
void TPedidoVendaExterna::LeVendedor(int Vendedor) {
  TKvClientDataSet& V = cdsVendedores;
  V.Append();
  V.FieldByName("FK_PEDIDOVENDA").SetAsInteger(cdsPedidoVenda.Pk());
  V.FieldByName("FK_VENDEDOR").SetAsInteger(Vendedor);
  V.FieldByName("PERCENTUALCOMISSAO").SetAsFloat(VendedorCadastro(Vendedor).PercentualComissao);
  V.FieldByName("EXTERNO").SetAsString("S");
  V.Post();
  CalculaComissoes();
}

// Every item's row of the seller, then the seller's sums.
void TPedidoVendaExterna::CalculaComissoes() {
  TKvClientDataSet& V = cdsVendedores;
  TKvClientDataSet& L = cdsItensPorVendedor;
  TKvClientDataSet& I = cdsItensPedidoVenda;
  // Without a seller there is nothing to share out. Otherwise only the first seller is calculated,
  // the one LeVendedor added.
  if (V.IsEmpty()) return;
  V.First();
  const TVendedorCadastro Cadastro = VendedorCadastro(V.FieldByName("FK_VENDEDOR").AsInteger());
  const RPV::TVendedorComissao Vendedor{V.FieldByName("PERCENTUALCOMISSAO").AsBCD(),
                                        TDecimal::DeDuplo(Cadastro.PercentualComissao, 4),
                                        Cadastro.SomaPercComissaoProduto};
  std::vector<RPV::TComissao> Linhas;
  // The loop moves the items' cursor, so the row the user was on is remembered and restored
  // afterwards.
  const int Atual = I.RecNo();
  for (I.First(); !I.Eof(); I.Next()) {
    const TValor Item = I.FieldByName("PK").Value();
    // An item that already has a commission row is updated, which lets this run after every
    // correction without adding duplicates. A new row gets its PK from the insert hook and is tied
    // to the seller by hand.
    if (L.Locate("FK_ITENSPEDIDOVENDA", {Item}, 0)) {
      L.Edit();
    } else {
      L.Append();
      L.FieldByName("FK_VENDEDORPEDIDOVENDA").SetValue(V.FieldByName("PK").Value());
      L.FieldByName("FK_ITENSPEDIDOVENDA").SetValue(Item);
    }
    const RPV::TComissao C =
        RPV::ComissaoItem(Vendedor, {I.FieldByName("VALORTOTAL").AsBCD(), I.FieldByName("DESCONTOPROPORCIONAL").AsBCD(),
                                     I.FieldByName("PERCENTUALCOMISSAO").AsBCD()});
    for (const char* Campo : {"CODIGOITEM", "CODIGOPRODUTO", "DESCRICAOPRODUTO"})
      L.FieldByName(Campo).SetValue(I.FieldByName(Campo).Value());
    L.FieldByName("BASECOMISSAO").SetAsBCD(C.Base);
    L.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(C.Percentual);
    L.FieldByName("VALORCOMISSAO").SetAsBCD(C.Valor);
    L.Post();
    // Collected so that the seller's sums come from exactly the values just stored in the rows.
    Linhas.push_back(C);
  }
  // Skipped when there was no current row, as with an empty item list.
  if (Atual > 0) I.SetRecNo(Atual);
  const RPV::TTotaisVendedor T = RPV::TotaisVendedor(Linhas);
  V.Edit();
  V.FieldByName("BASECOMISSAO").SetAsBCD(T.BaseComissao);
  V.FieldByName("VALORCOMISSAO").SetAsBCD(T.ValorComissao);
  V.Post();
}

// Total first, then taxes, the same order as in LeItens. The item is left in edit; order totals
// follow only in ItemGravado.
void TPedidoVendaExterna::ItemAlterado() {
  Edita(cdsItensPedidoVenda);
  CalculaTotalItem();
  CalculaImpostosItem();
}

// Meant for after the item is posted: totals, commissions and weights are all summed from the item
// rows. CalculaTotais may rebuild the installments when the net total moved.
void TPedidoVendaExterna::ItemGravado() {
  CalculaTotais();
  CalculaComissoes();
  AtualizaPesos();
}

// Hands over three values for each weight: the one on the order, the items' sum at the last call
// and their sum now. That keeps a weight on the header distinguishable from a mere sum of the
// items.
void TPedidoVendaExterna::AtualizaPesos() {
  TKvClientDataSet& P = cdsPedidoVenda;
  const auto [Bruto, Liquido] = CalculoPedidoVenda::SomaPesosItens(cdsItensPedidoVenda);
  Edita(P);
  P.FieldByName("PESOBRUTO")
      .SetAsBCD(RegrasItemPedido::PesoPedidoAtualizado(DecimalExterno(P, "PESOBRUTO"), FPesos.first, Bruto));
  P.FieldByName("PESOLIQUIDO")
      .SetAsBCD(RegrasItemPedido::PesoPedidoAtualizado(DecimalExterno(P, "PESOLIQUIDO"), FPesos.second, Liquido));
  P.Post();
  // Must come last: the next call compares against these sums, and a stale pair would make it
  // count the same change twice.
  FPesos = {Bruto, Liquido};
}

void TPedidoVendaExterna::PedidoRevisado() {
  if (cdsPedidoVenda.EmEdicao()) cdsPedidoVenda.Post();
}

void TPedidoVendaExterna::DefinicaoRevisada() {
  if (cdsDefTituloPedido.EmEdicao()) cdsDefTituloPedido.Post();
}

void TPedidoVendaExterna::ProdutoAlterado() {
  Edita(cdsItensPedidoVenda);
  PreencheInformacoesProduto();
  ItemAlterado();
}

void TPedidoVendaExterna::QuantidadeAlterada(TComponent* Dono) {
  TKvClientDataSet& I = cdsItensPedidoVenda;
  Edita(I);
  // Comes before the weights because it may change the quantity they are calculated from.
  AjustaMultiploVenda(cdsPedidoVenda, I, cdsInformacoesProdutoNF, "FK_GRADEPRODUTOS");
  CalculaPesosItem();
  if (!TEntradaItensVenda::Sim("EditaQuantidadeItem")) return;
  // The delivery is scheduled with the adjusted quantity and the order's issue date, not with the
  // quantity as typed.
  TEntradaItensVenda::ProgramaEntrega(cdsEntregaItens, DecimalExterno(I, "QUANTIDADE"),
                                      cdsPedidoVenda.FieldByName("DATAEMISSAO").AsDateTime());
  ItemAlterado();
  if (TEntradaItensVenda::Sim("EditaValorUnitarioItem")) return;
  // Reached only when the user may not edit the unit price. The tax routine works on the item
  // itself, so the total is taken again after it.
  Tributacao(Dono, false);
  CalculaTotalItem();
}

// The net price is always derived again from the gross price and the discount percentage, with the
// shop's number of decimals, so the three fields agree before total and taxes are calculated.
void TPedidoVendaExterna::PrecoAlterado() {
  TKvClientDataSet& I = cdsItensPedidoVenda;
  Edita(I);
  I.FieldByName("VALORUNITARIO")
      .SetAsBCD(RegrasItemPedido::ValorUnitarioPorDesconto(
          DecimalExterno(I, "VALORUNITARIOBRUTO"), DecimalExterno(I, "DESCONTOPERCENTUAL"), DecimaisValoresLoja()));
  ItemAlterado();
}

void TPedidoVendaExterna::CalculaTotais() {
  TKvClientDataSet& P = cdsPedidoVenda;
  // Read before the recalculation, since it is overwritten there. If the net total goes from 500
  // to 450 and a payment definition exists, the installments are built again; if it stays at 500
  // they are left alone, including values typed by hand.
  const double Anterior = ValorExterno(P, "TOTALLIQUIDO");
  Edita(P);
  CalculoPedidoVenda::CalculaTotais(P, cdsItensPedidoVenda, FCliente, false);
  P.Post();
  if (ValorExterno(P, "TOTALLIQUIDO") != Anterior && !cdsDefTituloPedido.IsEmpty()) AtualizaParcelas();
}

void TPedidoVendaExterna::CriaDefinicao() {
  TKvClientDataSet& Def = cdsDefTituloPedido;
  // Keeps the order at one definition row at most, so the other methods can work on the current
  // row without searching.
  if (!Def.IsEmpty()) return;
  Def.Append();
  Def.FieldByName("FK_PEDIDOVENDA").SetAsInteger(cdsPedidoVenda.Pk());
  Def.FieldByName("PARCELASAPARTIRPEDIDO").SetAsString("N");
  if (const int Classificacao = ClassificacaoDaOperacao(cdsPedidoVenda.FieldByName("FK_OPNOTAFISCAL").AsInteger()))
    Def.FieldByName("FK_CLASSFINANCEIRA").SetAsInteger(Classificacao);
  Def.Post();
}

// Expects the definition to be in edit, which both callers see to. A condition without a payment
// type leaves the present type and description as they are.
void TPedidoVendaExterna::TipoPagamentoDaCondicao() {
  TKvClientDataSet& Def = cdsDefTituloPedido;
  const LPV::TCondicaoPagamento C = LPV::CondicaoPagamento(Def.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger());
  if (C.TipoPagamentoRecebimento == 0) return;
  Def.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(C.TipoPagamentoRecebimento);
  Def.FieldByName("CalcTipoPagamento").SetAsString(LPV::DescricaoTipoPagamento(C.TipoPagamentoRecebimento));
}

// With Condicao 0 the definition is still created, but AtualizaParcelas deletes it again unless
// NUMEROPARCELAS holds a number.
void TPedidoVendaExterna::LeCondicaoPagamento(int Condicao) {
  TKvClientDataSet& Def = cdsDefTituloPedido;
  CriaDefinicao();
  Def.Edit();
  if (Condicao != 0) {
    Def.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(Condicao);
    TipoPagamentoDaCondicao();
  }
  Def.Post();
  AtualizaParcelas();
}

void TPedidoVendaExterna::CondicaoAlterada() {
  TKvClientDataSet& Def = cdsDefTituloPedido;
  Edita(Def);
  TipoPagamentoDaCondicao();
  Def.Post();
  AtualizaParcelas();
}

void TPedidoVendaExterna::NumeroParcelasAlterado() {
  TKvClientDataSet& Def = cdsDefTituloPedido;
  if (Def.EmEdicao()) Def.Post();
  // With a condition set, the typed number has no effect on the plan, because GeraParcelas takes
  // the number from the condition.
  if (Def.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() == 0) AtualizaParcelas();
}

bool TPedidoVendaExterna::NumeroParcelasDigitavel() {
  const LPV::TTipoPedido Tipo = LPV::TipoPedido(cdsPedidoVenda.FieldByName("FK_OPNOTAFISCAL").AsInteger());
  const bool SemCondicao =
      cdsDefTituloPedido.IsEmpty() || cdsDefTituloPedido.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() == 0;
  return SemCondicao && Tipo.GeraFinanceiro && Tipo.DefineParcelamentoPedido;
}

std::optional<std::string> TPedidoVendaExterna::RecusaNumeroParcelas() {
  // Any one of these lifts the demand: a number is present, there is nothing to pay, or the
  // operation does not require a plan.
  if (cdsDefTituloPedido.FieldByName("NUMEROPARCELAS").AsInteger() != 0 ||
      ValorExterno(cdsPedidoVenda, "TOTALLIQUIDO") == 0 ||
      !LPV::TipoPedido(cdsPedidoVenda.FieldByName("FK_OPNOTAFISCAL").AsInteger()).ParcelamentoObrigatorio)
    return std::nullopt;
  return "Campo de Preenchimento Obrigatório.";
}

// Decides between building the plan and having none. Building takes a net total other than 0, a
// condition or a number of installments, and an operation that both makes receivables and defines
// the plan on the order.
void TPedidoVendaExterna::AtualizaParcelas() {
  TKvClientDataSet& Def = cdsDefTituloPedido;
  const LPV::TTipoPedido Tipo = LPV::TipoPedido(cdsPedidoVenda.FieldByName("FK_OPNOTAFISCAL").AsInteger());
  const bool TemPlano = !Def.IsEmpty() && (Def.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() != 0 ||
                                           Def.FieldByName("NUMEROPARCELAS").AsInteger() != 0);
  if (ValorExterno(cdsPedidoVenda, "TOTALLIQUIDO") != 0 && TemPlano && Tipo.GeraFinanceiro &&
      Tipo.DefineParcelamentoPedido)
    return GeraParcelas(0);
  // A pending edit is dropped first, so the loop deletes stored rows only.
  if (Def.EmEdicao()) Def.Cancel();
  while (!Def.IsEmpty()) Def.Delete();
}

void TPedidoVendaExterna::TipoPagamentoAlterado(const std::string& Anterior) {
  TrocaTipoPagamentoParcelasPedido(cdsDefTituloPedido, cdsDefParcelasPedido, Anterior);
  if (cdsDefTituloPedido.EmEdicao()) cdsDefTituloPedido.Post();
}

bool TPedidoVendaExterna::ClassificacaoDeGrupo() {
  return LPV::ClassificacaoTituloGrupo(cdsDefTituloPedido.FieldByName("FK_CLASSFINANCEIRA").AsInteger());
}

// The due date is counted in whole days from the base date that GeraParcelas also uses: with a
// base of 10 March, 30 days give 9 April. The row stays in edit for the caller to post.
void TPedidoVendaExterna::DiasParcelaAlterados() {
  TKvClientDataSet& Parcela = cdsDefParcelasPedido;
  TKvClientDataSet& P = cdsPedidoVenda;
  Edita(Parcela);
  Parcela.FieldByName("DATAVENCIMENTO")
      .SetAsDateTime(DataBaseParcelas(P.FieldByName("DATAENTREGA").AsDateTime(), P.FieldByName("DATAEMISSAO").AsDateTime()) +
                     Parcela.FieldByName("QTDEDIASPARCELA").AsInteger());
}

// Anterior is the installment's value before the edit. When installment 2 went from 100 to 120,
// GeraParcelas gets 2 as Mantidas, where a full rebuild passes 0; an unchanged value leaves the
// plan alone.
void TPedidoVendaExterna::ParcelaGravada(double Anterior) {
  TKvClientDataSet& Parcela = cdsDefParcelasPedido;
  if (ValorExterno(Parcela, "VALOR") != Anterior) GeraParcelas(Parcela.FieldByName("NUMEROPARCELA").AsInteger());
}

void TPedidoVendaExterna::GeraParcelas(int Mantidas) {
  TKvClientDataSet& Def = cdsDefTituloPedido;
  TKvClientDataSet& P = cdsPedidoVenda;
  const LPV::TCondicaoPagamento C = LPV::CondicaoPagamento(Def.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger());
  Edita(Def);
  // The condition's number wins over a typed one: 5 typed under a condition of 3 becomes 3.
  // Without a condition the typed number stands.
  if (C.NumeroParcelas != 0) Def.FieldByName("NUMEROPARCELAS").SetAsInteger(C.NumeroParcelas);
  Def.FieldByName("VALORTOTAL").SetAsBCD(DecimalExterno(P, "TOTALLIQUIDO"));
  // Posted before the installments are made, because the row and its number are handed over just
  // below.
  Def.Post();
  const int Linha = cdsDefParcelasPedido.RecNo();
  GeraParcelasPedido(
      Mantidas, Def.FieldByName("NUMEROPARCELAS").AsInteger(), Def,
      DataBaseParcelas(P.FieldByName("DATAENTREGA").AsDateTime(), P.FieldByName("DATAEMISSAO").AsDateTime()),
      cdsDefParcelasPedido, C.Parcelamento, C.IcmsST1aParcela ? "S" : "N", DecimalExterno(P, "VALORICMSSUBSTTRIB"),
      C.Ipi1aParcela ? "S" : "N", DecimalExterno(P, "TOTALIPI"));
  // After correcting one installment the user returns to the same row, provided the new plan still
  // has that many. A full rebuild does not restore the position.
  if (Mantidas != 0 && Linha > 0 && Linha <= cdsDefParcelasPedido.RecordCount()) cdsDefParcelasPedido.SetRecNo(Linha);
}

void TPedidoVendaExterna::Tributacao(TComponent* Dono, bool Exibe) {
  CalculoPedidoVenda::TributacaoItem(Dono, cdsPedidoVenda, cdsItensPedidoVenda,
                                     CalculoPedidoVenda::OpcoesTributacao(cdsPedidoVenda, FCliente, Exibe));
}

void TPedidoVendaExterna::Parcelamento(TComponent* Dono) {
  TKvClientDataSet& Def = cdsDefTituloPedido;
  if (!Def.Active() || Def.IsEmpty()) return;
  // Posts what is pending so that the payment window starts from stored values.
  if (Def.EmEdicao()) Def.Post();
  AbreDefinePagtoPedidoVenda(Dono, cdsPedidoVenda, Def, cdsDefParcelasPedido);
}

// Leaves the cursor on the first item without a product, so the user lands on the one to correct.
// The tax reform amounts are calculated only once every item has a product, and the header is
// posted only when that gives no refusal.
std::optional<std::string> TPedidoVendaExterna::RecusaGravacao() {
  TKvClientDataSet& I = cdsItensPedidoVenda;
  for (I.First(); !I.Eof(); I.Next())
    if (I.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0) return "Produto não determinado.";
  const std::optional<std::string> Recusa = CalculaTributosReformaTela(cdsPedidoVenda, I);
  if (!Recusa && cdsPedidoVenda.EmEdicao()) cdsPedidoVenda.Post();
  return Recusa;
}

bool TPedidoVendaExterna::Grava() {
  Cliente.AcrescentaTelefones();
  // Built before the save and kept in a local that the callback reads by reference while
  // GravaComTransacao runs.
  const std::string Lista = ListaItensVendedorPedido(cdsVendedores, cdsItensPorVendedor);
  return Cliente.cdsEntidades.GravaComTransacao({&cdsPedidoVenda}, [this, &Lista] {
    // An empty list means there are no seller item rows to adjust, so the server procedure is not
    // called.
    if (Lista.empty()) return;
    // Brings the procedure's parameters from the server; SLISTA has to exist before it can be
    // given a value.
    cdsAjustaItensVendedorPedido.FetchParams();
    cdsAjustaItensVendedorPedido.Params.ParamByName("SLISTA").Value = TValor::Texto(Lista);
    cdsAjustaItensVendedorPedido.Execute();
  });
}

void TPedidoVendaExterna::Fecha() { cdsPedidoVenda.Close(); }
