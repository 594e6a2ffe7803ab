/*
 * Holds three filter dialogs for quotation reports: the general one, which also serves for export,
 * the approved quotations and the cost of quotation items. Each constructor lays out its filters,
 * Linhas() turns them into named parameter lines and Titulo() gives the report's title; the shared
 * base TSelRelatorioNotas supplies the line builders. The opening functions create a form, apply
 * rights or starting values where needed, and show it modally. The parameter names differ between
 * the reports, even for the same kind of filter, so they cannot be copied from one to another.
 */
#include "forms/vendas/SelRelOrcamento.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/vendas/ConPedidosSaida.h"

KV_DEFINE_CLASSE(TSelRelOrcamento, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelOrcamentosAprovados, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelCustoItemOrcamento, TSelRelatorioNotas, )

namespace {

// The chosen layout's description, " - " and the period's texts as shown.
std::string TituloDoLayout(TKvDbLookupComboBox& Layout, const TKvEditDate& Inicial, const TKvEditDate& Final) {
  // The texts come from the date boxes as displayed, so the title shows the period in the same
  // format as the screen.
  return DescricaoDaCaixa(Layout) + " - " + Inicial.Text() + " a " + Final.Text();
}

}  // namespace

// One form serves printing and export: the flag is stored in Exportacao and changes the caption
// and the button's text, while the filters are the same for both.
TSelRelOrcamento::TSelRelOrcamento(TComponent* AOwner, bool Exporta) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelOrcamento");
  Exportacao = Exporta;
  SetCaption(Exporta ? "Seleção de Orçamentos para Exportação" : "Seleção para Impressão de Orçamentos");
  // The button itself comes from the base class, so only its caption is changed.
  if (Exporta) BtnImprime->SetCaption("&Exporta");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 150, 16);
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  Disposicao.Linha();
  EDValidadeInicial = EditData(*this, Disposicao, "EDValidadeInicial", "Validade Inicial");
  EDValidadeFinal = EditData(*this, Disposicao, "EDValidadeFinal", "Final");
  Disposicao.Linha();
  // The four situations start ticked, so the report opens with none of them left out; the user
  // narrows it by clearing boxes.
  CKEmAberto = CaixaMarcacao(*this, Disposicao, "CKEmAberto", "Em Aberto", true, 110);
  CKCancelado = CaixaMarcacao(*this, Disposicao, "CKCancelado", "Cancelado", true, 110);
  CKComPedidoParcial = CaixaMarcacao(*this, Disposicao, "CKComPedidoParcial", "Com Pedido Parcial", true, 140);
  CKComPedido = CaixaMarcacao(*this, Disposicao, "CKComPedido", "Com Pedido", true, 110);
  DBLCOrcamento = CaixaComDescricao(*this, Disposicao, "DBLCOrcamento", "Orçamento", "OrcamentosEmpresa", 120,
                                    "Todos os Orçamentos");
  DBLCOperacao =
      CaixaComDescricao(*this, Disposicao, "DBLCOperacao", "Operação", "OpNotaSaida", 120, "Todas as Operações");
  DBLCCondicaoPagamento = CaixaComDescricao(*this, Disposicao, "DBLCCondicaoPagamento", "Condição de Pagamento",
                                            "CondicaoPagamento", 120, "Todas as Condições de Pagamento");
  DBLCTipoPagamento = CaixaComDescricao(*this, Disposicao, "DBLCTipoPagamento", "Tipo de Pagamento",
                                        "TipoPagamentoContasReceber", 120, "Todos os Tipos de Pagamento");
  DBLCCliente = CaixaComDescricao(*this, Disposicao, "DBLCCliente", "Cliente", "ClientesDevolucaoVenda", 120,
                                  "Todos os Clientes");
  DBLCVendedor =
      CaixaComDescricao(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores", 120, "Todos os Vendedores");
  DBLCTipoOrcamento = CaixaComDescricao(*this, Disposicao, "DBLCTipoOrcamento", "Tipo Orçamento", "TiposOrcamento", 120,
                                        "Todos os Tipos de Orçamento");
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosDevolucaoVenda", 120,
                                  "Todos os Produtos");
  DBLCGrupoCliente = CaixaComDescricao(*this, Disposicao, "DBLCGrupoCliente", "Grupo Cliente", "GrupoClientes", 120,
                                       "Todos os Grupos de Cliente");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos de Produto");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 17);
  // Comes after the last control, since it receives the layout with the places already taken.
  Termina(Disposicao);
}

// Each filter becomes one line that carries its parameter name, and the name must be kept exactly
// as the report expects it, including the mixed "iFK_" and "iFk_". A control added to the
// constructor has no effect on the report until it also gets a line here.
std::vector<std::string> TSelRelOrcamento::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dDataIni", *EDEmissaoInicial),
          LinhaData("dDataFim", *EDEmissaoFinal),
          LinhaData("dValidadeIni", *EDValidadeInicial),
          LinhaData("dValidadeFim", *EDValidadeFinal),
          Consolidado(),
          LinhaMarcacao("EmAberto", *CKEmAberto),
          LinhaMarcacao("Cancelado", *CKCancelado),
          LinhaMarcacao("ComPedidoParcial", *CKComPedidoParcial),
          LinhaMarcacao("ComPedido", *CKComPedido),
          LinhaChave("iFK_Orcamento", *DBLCOrcamento),
          LinhaChave("iFk_OpNotaFiscal", *DBLCOperacao),
          LinhaChave("iFK_CondicaoPagamento", *DBLCCondicaoPagamento),
          LinhaChave("iFk_TipoPagamentoRecebimento", *DBLCTipoPagamento),
          LinhaChave("iFK_Entidades", *DBLCCliente),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaChave("iFK_TipoOrcamento", *DBLCTipoOrcamento),
          LinhaChave("iFk_GradeProduto", *DBLCProduto),
          LinhaChave("iFK_GrupoClientes", *DBLCGrupoCliente),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_GrupoProdutos", *DBLCGrupoProduto)};
}

// Only the issue period enters the title; the validity period filters the report without being
// named in it.
std::string TSelRelOrcamento::Titulo() { return TituloDoLayout(*DBLCConfiguracao, *EDEmissaoInicial, *EDEmissaoFinal); }

// A shorter set of filters than the general dialog: one period, no situation boxes, and a lookup
// of its own for the customer's Conceito. DBLCVendedor matters outside the class too, as the
// opening function fixes it for the user.
TSelRelOrcamentosAprovados::TSelRelOrcamentosAprovados(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelOrcamentosAprovados");
  SetCaption("Orçamentos Aprovados");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 150, 16);
  Disposicao.Linha();
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Periodo Inicial");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "Final");
  DBLCCliente = CaixaComDescricao(*this, Disposicao, "DBLCCliente", "Cliente", "ClientesDevolucaoVenda", 120,
                                  "Todos os Clientes");
  DBLCVendedor =
      CaixaComDescricao(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores", 120, "Todos os Vendedores");
  DBLCGrupoCliente = CaixaComDescricao(*this, Disposicao, "DBLCGrupoCliente", "Grupo Cliente", "GrupoClientes", 120,
                                       "Todos os Grupos");
  DBLCConceito = CaixaComDescricao(*this, Disposicao, "DBLCConceito", "Conceito", "TipoConceitoEntidades", 120,
                                   "Todos os Conceitos");
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos");
  DBLCTipoOrcamento = CaixaComDescricao(*this, Disposicao, "DBLCTipoOrcamento", "Tipo Orçamento", "TiposOrcamento", 120,
                                        "Todos os Tipos de Orçamento");
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosDevolucaoVenda", 120,
                                  "Todos os Produtos");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 10);
  Termina(Disposicao);
}

// The customer group goes out as iFK_GrupoEntidades and the product group as iFK_GrupoProduto,
// while the general report names them iFK_GrupoClientes and iFK_GrupoProdutos.
std::vector<std::string> TSelRelOrcamentosAprovados::Linhas() {
  return {LinhaEmpresa(),
          LinhaData("dInicial", *EDInicial),
          LinhaData("dFinal", *EDFinal),
          LinhaChave("iFK_Entidades", *DBLCCliente),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaChave("iFK_GrupoEntidades", *DBLCGrupoCliente),
          LinhaChave("iFK_TipoConceito", *DBLCConceito),
          LinhaChave("iFK_GrupoProduto", *DBLCGrupoProduto),
          LinhaChave("iFK_TipoOrcamento", *DBLCTipoOrcamento),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          Consolidado()};
}

std::string TSelRelOrcamentosAprovados::Titulo() { return TituloDoLayout(*DBLCConfiguracao, *EDInicial, *EDFinal); }

// Here two filters are linked: the item lookup depends on the quotation lookup, both for the rows
// it offers and for being enabled at all.
TSelRelCustoItemOrcamento::TSelRelCustoItemOrcamento(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelCustoItemOrcamento");
  SetCaption("Seleção para Relatório de Custo de Ítens Orçamento");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 150, 16);
  Disposicao.Linha();
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Periodo Inicial");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "Final");
  DBLCOrcamento = CaixaComDescricao(*this, Disposicao, "DBLCOrcamento", "Orçamento", "OrcamentosEmpresaTotal", 120,
                                    "Todos os Orçamentos");
  DBLCItemOrcamento = CaixaComDescricao(*this, Disposicao, "DBLCItemOrcamento", "Item Orçamento", "ItensDoOrcamento",
                                        120, "Todos os Ítens");
  // The quotation's key is read each time the item lookup prepares its select, not once at
  // construction, so the items offered belong to the quotation chosen at that moment.
  DBLCItemOrcamento->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCItemOrcamento->Params.ParamByName("IFK_ORCAMENTO").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCOrcamento));
  };
  // The form starts with no quotation, so the item box starts disabled, in step with the handler
  // below.
  DBLCItemOrcamento->SetEnabled(false);
  // An item belongs to the quotation shown: none without one.
  DBLCOrcamento->OnAfterDisplayEdits = [this](TComponent*) {
    // A key of 0 means that no quotation is chosen.
    const bool ComOrcamento = ChaveDaCaixa(*DBLCOrcamento) != 0;
    // The old state is tested before SetEnabled changes it, so the item's text is cleared only on
    // the way from a quotation to none. Reversing the two steps would make the test false and
    // leave the old item on show.
    if (!ComOrcamento && DBLCItemOrcamento->Edit()->Enabled()) DBLCItemOrcamento->AtribuiText("");
    DBLCItemOrcamento->SetEnabled(ComOrcamento);
  };
  DBLCCliente = CaixaComDescricao(*this, Disposicao, "DBLCCliente", "Cliente", "ClientesDevolucaoVenda", 120,
                                  "Todos os Clientes");
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 153);
  Termina(Disposicao);
}

// An item counts only while its box is enabled, that is, while a quotation is chosen. Otherwise
// the line is written out with 0, so the parameter is still sent and a leftover item key cannot
// narrow the report.
std::vector<std::string> TSelRelCustoItemOrcamento::Linhas() {
  return {LinhaEmpresa(),
          LinhaData("dEmissaoInicial", *EDInicial),
          LinhaData("dEmissaoFinal", *EDFinal),
          LinhaChave("iFK_OrcamentoFiltro", *DBLCOrcamento),
          DBLCItemOrcamento->Edit()->Enabled() ? LinhaChave("iFK_ItensOrcamentoFiltro", *DBLCItemOrcamento)
                                       : std::string("iFK_ItensOrcamentoFiltro=0"),
          LinhaChave("iFK_EntidadesFiltro", *DBLCCliente)};
}

// The title is fixed, unlike in the other two dialogs, and names neither layout nor period.
std::string TSelRelCustoItemOrcamento::Titulo() { return "Custo Itens Orcamento"; }

// Rights are applied before the form is shown, so the user never sees it without them.
void AbreSelRelOrcamento(TComponent* Dono, bool Exporta) {
  std::unique_ptr<TSelRelOrcamento> Form(new TSelRelOrcamento(Dono, Exporta));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreSelRelOrcamentosAprovados(TComponent* Dono) {
  std::unique_ptr<TSelRelOrcamentosAprovados> Form(new TSelRelOrcamentosAprovados(Dono));
  Form->AplicaDireitos();
  // Done after the rights and before the form appears, so the salesperson box is already settled
  // when the user first sees it.
  FixaVendedorDoUsuario(*Form->DBLCVendedor);
  ExibeModal(*Form);
}

// Can open with a quotation, and one of its items, already chosen. The quotation is set first
// because the item lookup takes its parameter from it. An item without a quotation is ignored:
// keys 0 and 7 open the dialog with both boxes blank, keys 5 and 0 with the quotation only.
void AbreSelRelCustoItemOrcamento(TComponent* Dono, int PkOrcamento, int PkItemOrcamento) {
  std::unique_ptr<TSelRelCustoItemOrcamento> Form(new TSelRelCustoItemOrcamento(Dono));
  if (PkOrcamento) {
    Form->DBLCOrcamento->AtribuiValorChave(TValor::Inteiro32(PkOrcamento));
    if (PkItemOrcamento) Form->DBLCItemOrcamento->AtribuiValorChave(TValor::Inteiro32(PkItemOrcamento));
  }
  ExibeModal(*Form);
}
