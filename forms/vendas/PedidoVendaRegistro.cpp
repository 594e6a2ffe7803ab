/*
 * Wires the order's nested datasets to the open order packet, the working datasets to their two
 * server modules, and runs the server procedures that follow a save. The constructor sets what
 * needs no data: orders, aggregates, insert handlers and providers. LigaAninhados then needs the
 * order packet open, since it looks up the nested fields there. ExecutaPosGravacao reads those
 * linked rows, so it depends on both steps and on the keys given at insert.
 */
#include "forms/vendas/PedidoVendaRegistro.h"

#include <utility>
#include <vector>

#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "platform/data/Field.h"
#include "platform/data/Agregados.h"
#include "platform/data/Params.h"
#include "regras/vendas/PedidoVenda.h"

namespace {

// The rows the client numbers take their key from the generator on insert.
void ChaveDoGenerator(TKvClientDataSet& D, const char* Generator) {
  // The lambda keeps the pointer, not a copy of the text, so Generator must outlive the dataset;
  // the literals passed below do. The key is there as soon as the row is inserted, so other rows
  // can refer to it before the save.
  D.AfterInsert = [Generator](TClientDataSet& Linha) { Linha.FieldByName("PK").SetAsInteger(LeGenerator(Generator)); };
}

bool ConfiguracaoSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// A procedure of the module run with one parameter.
void Executa(TKvClientDataSet& D, const char* Parametro, TValor Valor) {
  D.FetchParams();
  D.Params.ParamByName(Parametro).Value = std::move(Valor);
  D.Execute();
}

}  // namespace

// cdsMD_PedidoVenda starts at the private FMD_PedidoVenda. A form with its own detail must replace
// the pointer before LigaAninhados, which links whatever it points to at that moment.
TRegistroPedidoVenda::TRegistroPedidoVenda(TKvClientDataSet& Pedido, TKvSharedConnection& Modulo)
    : cdsPedidoVenda(Pedido), cdsMD_PedidoVenda(&FMD_PedidoVenda) {
  cdsItensPedidoVenda.SetIndexFieldNames("CODIGOITEM");
  cdsMovtoNumeroSerie.SetIndexFieldNames("NumeroSerie");
  cdsDesmembroItens.SetIndexFieldNames("CodigoProduto");
  cdsVendedores.SetIndexFieldNames("CODIGOVENDEDOR");
  cdsItensPorVendedor.SetIndexFieldNames("CODIGOITEM");
  cdsDefParcelasPedido.SetIndexFieldNames("NUMEROPARCELA");
  cdsItensPorGrade.CriaAgregado("CalcQtdeTotal", {TFuncaoAgregado::Soma, "QUANTIDADE", ""});
  cdsMovtoNumeroSerie.CriaAgregado("CalcTotalNumeroSerie", {TFuncaoAgregado::Conta, "", ""});
  ChaveDoGenerator(cdsItensPedidoVenda, "G_ITENSPEDIDOVENDA");
  ChaveDoGenerator(cdsVendedores, "G_VENDEDORPEDIDOVENDA");
  ChaveDoGenerator(cdsItensPorVendedor, "G_ITENSVENDEDORPEDIDO");
  ChaveDoGenerator(cdsDefTituloPedido, "G_DEFINICAOTITULOSPEDIDO");
  cdsDefTituloPedido.CriaCampo("CalcTipoPagamento", TFieldType::ftString, TFieldKind::fkInternalCalc, 60);
  // An installment without a key (one the payment dialog appends) takes the
  // next one; every new installment is the definition's, of its payment type.
  cdsDefParcelasPedido.AfterInsert = [this](TClientDataSet& Parcela) {
    TField& Pk = Parcela.FieldByName("PK");
    if (Pk.AsInteger() == 0) Pk.SetAsInteger(LeGenerator("G_DEFINICAOPARCELASPEDIDO"));
    // Both values are copied from the definition's current row at the insert. A payment type
    // changed afterwards does not reach existing installments by itself;
    // TrocaTipoPagamentoParcelasPedido carries it over.
    Parcela.FieldByName("FK_DEFINICAOTITULOPEDIDO").SetValue(cdsDefTituloPedido.FieldByName("PK").Value());
    Parcela.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO")
        .SetValue(cdsDefTituloPedido.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").Value());
  };

  if (TDMClient* Cliente = DMClient()) ShCPrcedures.ParentConnection = &Cliente->SCGeralLoja;
  ShCPrcedures.ChildName = "DMProcedures";
  const auto Liga = [](TKvClientDataSet& D, TKvSharedConnection& Conexao, const char* Provedor) {
    D.RemoteServer = &Conexao;
    D.ProviderName = Provedor;
  };
  Liga(cdsPrecoVendaProduto, ShCPrcedures, "dspPrecoVendaProduto");
  Liga(cdsSaldoEstoqueProduto, ShCPrcedures, "dspSaldoEstoqueProduto");
  Liga(cdsInformacoesProdutoNF, ShCPrcedures, "dspInformacoesProdutoNF");
  Liga(cdsConverteUnidadeMedida, ShCPrcedures, "dspConverteUnidadeEstoque");
  Liga(cdsLeEnderecosEntidade, ShCPrcedures, "dspLeEnderecosEntidade");
  // These three use the order's own module instead of the procedures module, so that they run
  // within the transaction of the save.
  Liga(cdsMudaSitOrcamento, Modulo, "dspMudaStatusOrcamento");
  Liga(cdsFinanceiroPeloPedido, Modulo, "dspFinanceiroPeloPedido");
  Liga(cdsAjustaItensVendedorPedido, Modulo, "dspAjustaItensVendedorPedido");
}

void TRegistroPedidoVenda::LigaAninhados() {
  const auto Liga = [](TKvClientDataSet& D, TClientDataSet& Mestre, const char* Campo) {
    // A dataset already linked to the same field is left alone, so a repeated call does not reset
    // it.
    if (D.DataSetField() != &Mestre.FieldByName(Campo)) D.SetDataSetField(&Mestre.FieldByName(Campo));
  };
  // Parents come before their children: cdsItensPedidoVenda must be linked before QEntregaPedido
  // can be found in it, cdsVendedores before QItensVendedores, and cdsDefTituloPedido before
  // QParcelasPedido.
  Liga(cdsItensPedidoVenda, cdsPedidoVenda, "QItensPedido");
  Liga(cdsPrazoEntregaItens, cdsItensPedidoVenda, "QEntregaPedido");
  Liga(cdsItensPorGrade, cdsItensPedidoVenda, "QItensPorGrade");
  Liga(cdsItensOrcamento, cdsItensPedidoVenda, "QItensOrcamento");
  Liga(cdsMovtoNumeroSerie, cdsItensPedidoVenda, "QMovtoNumeroSerie");
  Liga(cdsMD_ItensPedidoVenda, cdsItensPedidoVenda, "QMD_ItensPedidoVenda");
  Liga(cdsDesmembroItens, cdsItensPedidoVenda, "QDesmembroItens");
  Liga(cdsVendedores, cdsPedidoVenda, "QVendedores");
  Liga(cdsItensPorVendedor, cdsVendedores, "QItensVendedores");
  Liga(cdsDefTituloPedido, cdsPedidoVenda, "QTituloPedido");
  Liga(cdsDefParcelasPedido, cdsDefTituloPedido, "QParcelasPedido");
  Liga(*cdsMD_PedidoVenda, cdsPedidoVenda, "QMD_PedidoVenda");
}

// The inner dataset is nested in the sellers, so each step of the outer walk exposes that seller's
// rows only: two sellers with two rows each put four pairs in Itens. Both cursors are moved and
// not restored.
std::string ListaItensVendedorPedido(TKvClientDataSet& Vendedores, TKvClientDataSet& ItensPorVendedor) {
  std::vector<RegrasPedidoVenda::TItemVendedor> Itens;
  for (Vendedores.First(); !Vendedores.Eof(); Vendedores.Next())
    for (ItensPorVendedor.First(); !ItensPorVendedor.Eof(); ItensPorVendedor.Next())
      Itens.push_back({ItensPorVendedor.FieldByName("PK").AsInteger(),
                       ItensPorVendedor.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger()});
  return RegrasPedidoVenda::ListaItensVendedor(Itens);
}

void TRegistroPedidoVenda::ExecutaPosGravacao(bool Antecipacao) {
  const int Pedido = cdsPedidoVenda.FieldByName("PK").AsInteger();
  // Antecipacao false switches off only the GeraTituloAntecipacaoPedido setting;
  // FinanceiroPeloPedido still generates the titles.
  if (RegrasPedidoVenda::GeraFinanceiro(!cdsDefTituloPedido.IsEmpty(), ConfiguracaoSim("FinanceiroPeloPedido"),
                                        Antecipacao && ConfiguracaoSim("GeraTituloAntecipacaoPedido"))) {
    // Opening the dataset is what runs the procedure; its rows are not read. It is closed first so
    // that Open runs again with this order's key.
    cdsFinanceiroPeloPedido.Close();
    cdsFinanceiroPeloPedido.FetchParams();
    cdsFinanceiroPeloPedido.Params.ParamByName("IFK_PedidoVenda").Value = TValor::Inteiro32(Pedido);
    cdsFinanceiroPeloPedido.Open();
    cdsFinanceiroPeloPedido.Close();
  }
  if (const std::string Lista = ListaItensVendedorPedido(cdsVendedores, cdsItensPorVendedor); !Lista.empty())
    Executa(cdsAjustaItensVendedorPedido, "SLISTA", TValor::Texto(Lista));
  RecalculaOrcamento(cdsPedidoVenda.FieldByName("FK_Orcamento").AsInteger());
}

void TRegistroPedidoVenda::RecalculaOrcamento(int Orcamento) {
  if (Orcamento != 0) Executa(cdsMudaSitOrcamento, "IFK_ORCAMENTO", TValor::Inteiro32(Orcamento));
}

// Anterior is compared as text with each installment's type. With Anterior "3" and the definition
// now on 5, installments with no type or "3" become 5, while one with "7" keeps its own. An empty
// Anterior changes only the installments without a type.
void TrocaTipoPagamentoParcelasPedido(TClientDataSet& Definicao, TClientDataSet& Parcelas, const std::string& Anterior) {
  const int Tipo = Definicao.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger();
  const std::string Descricao = LeiturasPedidoVenda::DescricaoTipoPagamento(Tipo);
  Definicao.FieldByName("CalcTipoPagamento").SetAsString(Descricao);
  for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) {
    const std::string Atual = Parcelas.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsString();
    if (!Atual.empty() && Atual != Anterior) continue;
    Parcelas.Edit();
    Parcelas.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(Tipo);
    Parcelas.FieldByName("DESCRICAO").SetAsString(Descricao);
    Parcelas.Post();
  }
  Parcelas.First();
}
