/*
 * Holds eight modal selections for purchase requisitions, quotations and purchase orders, each
 * turning its filters into parameter lines and a title for the report. Every constructor lays out
 * its controls from top to bottom, and Linhas and Titulo read them afterwards, so a filter has to
 * be added in both the constructor and Linhas to have an effect. Two helper classes supply groups
 * of filters shared by several forms: the usual purchase order boxes and the five order
 * situations. All forms are opened through one template, which applies the rights, treats the cost
 * centre box if there is one, and destroys the form once it closes.
 */
#include "forms/compras/SelRelPedidosCompra.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/estoque/ConsultasEstoque.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/ui/Disposicao.h"

// One line for each form class, repeating its base. A new selection needs its line here, besides
// the KV_CLASSE in its declaration and an opening function at the end.
KV_DEFINE_CLASSE(TSelRelRequisicaoCompra, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelCotacao, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelProgramacaoEntregaPedidoCompra, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelPedidosCompraComEntrega, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelPedidosEntradaCentroCusto, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelPedidosEntrada, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelConPedidoCompraPorGrupoGrade, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelConPedidoCompraPorGrupo, TSelRelatorioNotas, )

namespace {

// The form's rights, and its cost centre (if it has one and EditavelPelaLoja)
// editable as the store appropriates stock by cost centre.
template <class Form, class... Argumentos>
void AbreSelecaoCompras(TComponent* Dono, bool EditavelPelaLoja, Argumentos&&... A) {
  // Whatever follows the two fixed arguments is forwarded to the form's constructor after the
  // owner: nothing for most forms, Modo or Exporta for two of them. The form lives until this
  // function returns.
  std::unique_ptr<Form> F(new Form(Dono, std::forward<Argumentos>(A)...));
  F->AplicaDireitos();
  // The member is looked for at compile time, so forms without a cost centre box, such as the
  // requisition and quotation ones, still compile. The test goes by the exact name and by access:
  // renaming DBLCCentroCusto or making it private would drop the store's setting without any
  // error. It comes after the rights, so it has the last word on the box.
  if constexpr (requires { F->DBLCCentroCusto; })
    if (EditavelPelaLoja) HabilitaCentroCustoLoja(*F->DBLCCentroCusto);
  ExibeModal(*F);
}

// Joins the texts as the fields show them, with no test for empty dates, so the " a " is there
// even without a period. The first sum works because Text() yields a std::string; two plain
// character pointers could not be added.
std::string PeriodoDoResumo(const char* Texto, const TKvEditDate& Inicial, const TKvEditDate& Final) {
  return Texto + Inicial.Text() + " a " + Final.Text();
}

}  // namespace

// The form and the layout come in as arguments because this class is not a form itself. The boxes
// land wherever the caller's layout stands at the time of the call, and the pointers are usable
// only after it. Three forms rely on it: delivery schedule, orders with deliveries, and orders of
// entry.
void TFiltrosPedidoCompraRelatorio::PoeFiltrosPedidoCompra(TForm& F, TDisposicao& D) {
  DBLCPedidoCompra = CaixaComDescricao(F, D, "DBLCPedidoCompra", "Pedido de Compra", "PedidosCompraEmpresa", 120,
                                       "Todos os Pedidos de Compra");
  DBLCFornecedor = CaixaComDescricao(F, D, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120, "Todos os Fornecedores");
  DBLCTipoPedido =
      CaixaComDescricao(F, D, "DBLCTipoPedido", "Tipo de Pedido", "OpNotaEntrada", 120, "Todos os Tipos de Pedido");
  DBLCCentroCusto =
      CaixaComDescricao(F, D, "DBLCCentroCusto", "Centro de Custo", "CentroCusto", 120, "Todos os Centros de Custo");
  // Draws on the list of active products for sale; the requisition and quotation forms use
  // "GradeProdutos" instead, so the products on offer are not the same everywhere.
  DBLCProduto =
      CaixaComDescricao(F, D, "DBLCProduto", "Produto", "GradeProdutosAtivosVenda", 120, "Todos os Produtos");
  EdPedidoFornecedor = EditPedidoFornecedor(F, D);
}

// Every situation starts checked, so an untouched screen asks for orders in all five. The leading
// Linha keeps the boxes together in one row, apart from what the caller placed before.
void TSituacoesPedidoCompra::PoeSituacoes(TForm& F, TDisposicao& D) {
  D.Linha();
  CKEmAberto = CaixaMarcacao(F, D, "CKEmAberto", "Em Aberto", true, 100);
  CKExpedir = CaixaMarcacao(F, D, "CKExpedir", "A Expedir", true, 100);
  CKCancelado = CaixaMarcacao(F, D, "CKCancelado", "Cancelado", true, 100);
  CKFaturado = CaixaMarcacao(F, D, "CKFaturado", "Faturado", true, 100);
  CKFaturadoParcial = CaixaMarcacao(F, D, "CKFaturadoParcial", "Faturado Parcial", true, 130);
}

// Gives one line per situation, checked or not, so the report is told about each explicitly. It
// shares its name with the forms' own Linhas, which is why they call it with the class name in
// front. PoeSituacoes must have run before, since the pointers are dereferenced here.
std::vector<std::string> TSituacoesPedidoCompra::Linhas() const {
  return {LinhaMarcacao("sEmAberto", *CKEmAberto), LinhaMarcacao("sExpedir", *CKExpedir),
          LinhaMarcacao("sCancelado", *CKCancelado), LinhaMarcacao("sFaturado", *CKFaturado),
          LinhaMarcacao("sFaturadoParcial", *CKFaturadoParcial)};
}

// Offers two periods, issue and limit, each on one row of its own. There is no cost centre box, so
// the opening template leaves out that step for this form.
TSelRelRequisicaoCompra::TSelRelRequisicaoCompra(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelRequisicaoCompra");
  SetCaption("Relatório de Requisição de Compra");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 140, 16);
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutos", 120, "Todos os Produtos");
  // The buyers are picked from the "Usuarios" list, hence the key is sent as iFK_Usuarios and not
  // under a buyer's name.
  DBLCComprador =
      CaixaComDescricao(*this, Disposicao, "DBLCComprador", "Comprador", "Usuarios", 120, "Todos os Compradores");
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  Disposicao.Linha();
  EDLimiteInicial = EditData(*this, Disposicao, "EDLimiteInicial", "Limite Inicial");
  EDLimiteFinal = EditData(*this, Disposicao, "EDLimiteFinal", "Final");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 32);
  Termina(Disposicao);
}

// The dates are dEmissaoIni and dEmissaoFim here and in the quotation form, while the order
// selections spell them dEmissaoInicial and dEmissaoFinal. The names belong to the respective
// reports, so copying a line from one form to another needs care.
std::vector<std::string> TSelRelRequisicaoCompra::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          Consolidado(),
          LinhaData("dEmissaoIni", *EDEmissaoInicial),
          LinhaData("dEmissaoFim", *EDEmissaoFinal),
          LinhaData("dLimiteIni", *EDLimiteInicial),
          LinhaData("dLimiteFim", *EDLimiteFinal),
          LinhaChave("iFK_Usuarios", *DBLCComprador),
          LinhaChave("iFK_GradeProduto", *DBLCProduto)};
}

// Both periods are always part of the title, in the form "Requisição de Compra - Emissão: " first
// " a " last " Limite: " first " a " last.
std::string TSelRelRequisicaoCompra::Titulo() {
  return PeriodoDoResumo("Requisição de Compra - Emissão: ", *EDEmissaoInicial, *EDEmissaoFinal) +
         PeriodoDoResumo(" Limite: ", *EDLimiteInicial, *EDLimiteFinal);
}

// Same two periods as the requisition form, but placed above the lookup boxes, with the quotation
// itself and the supplier as further filters.
TSelRelCotacao::TSelRelCotacao(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelCotacao");
  SetCaption("Seleção para Relatório de Cotação");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 140, 16);
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  Disposicao.Linha();
  EDLimiteInicial = EditData(*this, Disposicao, "EDLimiteInicial", "Limite Inicial");
  EDLimiteFinal = EditData(*this, Disposicao, "EDLimiteFinal", "Final");
  DBLCBCotacao = CaixaComDescricao(*this, Disposicao, "DBLCBCotacao", "Cotação", "CotacoesEmissao", 120,
                                   "Todas as Cotações");
  DBLCBComprador =
      CaixaComDescricao(*this, Disposicao, "DBLCBComprador", "Comprador", "Usuarios", 120, "Todos os Compradores");
  DBLCBFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCBFornecedor", "Fornecedor", "Fornecedores", 120,
                                      "Todos os Fornecedores");
  DbLCBProduto =
      CaixaComDescricao(*this, Disposicao, "DbLCBProduto", "Produto", "GradeProdutos", 120, "Todos os Produtos");
  Disposicao.Linha();
  // This control is named CBConsolidado although it is held in CKConsolidado; the other selections
  // use CK in both places. Code or settings that find controls by name must use the name given
  // here.
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CBConsolidado", "Consolidado", false, 130);
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 21);
  Termina(Disposicao);
}

// The buyer is again sent as a user key and the supplier as iFK_Entidades, which is also how the
// order selections name the supplier's key.
std::vector<std::string> TSelRelCotacao::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          Consolidado(),
          LinhaData("dEmissaoIni", *EDEmissaoInicial),
          LinhaData("dEmissaoFim", *EDEmissaoFinal),
          LinhaData("dLimiteIni", *EDLimiteInicial),
          LinhaData("dLimiteFim", *EDLimiteFinal),
          LinhaChave("iFK_Cotacao", *DBLCBCotacao),
          LinhaChave("iFK_Usuarios", *DBLCBComprador),
          LinhaChave("iFK_Entidades", *DBLCBFornecedor),
          LinhaChave("iFK_GradeProduto", *DbLCBProduto)};
}

// Differs from the requisition title in the lead text only; the limit period is appended in the
// same way.
std::string TSelRelCotacao::Titulo() {
  return PeriodoDoResumo("Cotações - Emissão: ", *EDEmissaoInicial, *EDEmissaoFinal) +
         PeriodoDoResumo(" Limite: ", *EDLimiteInicial, *EDLimiteFinal);
}

// Adds a delivery period and an order situation to the common purchase order filters. The
// situation is a single choice here, unlike the five independent check boxes of the selections by
// group.
TSelRelProgramacaoEntregaPedidoCompra::TSelRelProgramacaoEntregaPedidoCompra(TComponent* AOwner)
    : TSelRelatorioNotas(AOwner) {
  SetName("SelRelProgramacaoEntregaPedidoCompra");
  SetCaption("Seleção para Relatório de Pedidos de Compra - Programação de Entrega");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 140, 16);
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  Disposicao.Linha();
  EDEntregaInicial = EditData(*this, Disposicao, "EDEntregaInicial", "Entrega Inicial");
  EDEntregaFinal = EditData(*this, Disposicao, "EDEntregaFinal", "Final");
  // Called after both date rows, so the common filters come below them; moving the call would move
  // all six fields at once.
  PoeFiltrosPedidoCompra(*this, Disposicao);
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  Disposicao.Linha();
  RGSituacao = new TKvRadioGroup(this);
  RGSituacao->SetName("RGSituacao");
  RGSituacao->SetCaption("Situação");
  RGSituacao->SetColumns(3);
  // Linhas and Titulo both refer to these items by position, so a reordering or a fourth item has
  // to be carried into the Situacoes array as well.
  RGSituacao->SetItems({"Em Aberto", "Faturados", "Todos"});
  // Open orders are the initial choice, so unlike the check box variant an untouched screen does
  // not ask for everything.
  RGSituacao->AtribuiItemIndex(0);
  Disposicao.Campo("", *RGSituacao, 330);
  RGSituacao->SetHeight(44);
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 9);
  Termina(Disposicao);
}

std::vector<std::string> TSelRelProgramacaoEntregaPedidoCompra::Linhas() {
  // Indexed by the radio group's position: 0 is open, 1 invoiced, 2 all. The SQL quotes are part
  // of each text because nothing adds them later.
  const char* const Situacoes[] = {"'A'", "'F'", "'T'"};
  // The situation index is raised to at least 0, so with nothing selected -1 becomes 0 and 'A' is
  // sent, the same as the initial choice. There is no upper limit; the index stays within the
  // array because the group has exactly three items.
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
          LinhaData("dEntregaInicial", *EDEntregaInicial),
          LinhaData("dEntregaFinal", *EDEntregaFinal),
          LinhaChave("iFK_PedidoCompra", *DBLCPedidoCompra),
          LinhaChave("iFK_Entidades", *DBLCFornecedor),
          LinhaChave("iFK_OpNotaFiscal", *DBLCTipoPedido),
          LinhaChave("iFK_CentroCusto", *DBLCCentroCusto),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          LinhaPedidoFornecedor(*EdPedidoFornecedor),
          Consolidado(),
          std::string("sSituacao=") + Situacoes[std::max(0, RGSituacao->ItemIndex())]};
}

// Uses the same floor at 0 as Linhas, so title and parameter name the same situation: index 1
// shows "Faturados" and sends 'F'. The floor comes before the cast to size_t, where -1 would turn
// into a huge number and at() would throw.
std::string TSelRelProgramacaoEntregaPedidoCompra::Titulo() {
  return "Programação de Entrega (Ped.Compra) - Situação: " +
         RGSituacao->Items().at(static_cast<size_t>(std::max(0, RGSituacao->ItemIndex()))) +
         PeriodoNoTitulo(" Emissão: ", *EDEmissaoInicial, *EDEmissaoFinal) +
         PeriodoNoTitulo(" Entrega: ", *EDEntregaInicial, *EDEntregaFinal);
}

// The smallest of the order selections: one issue period, the common purchase order filters and
// the consolidation box, with no situation and no delivery dates to choose.
TSelRelPedidosCompraComEntrega::TSelRelPedidosCompraComEntrega(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelPedidosCompraComEntrega");
  SetCaption("Seleção para Relatório de Pedidos de Compra com Entregas");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 140, 16);
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  // Also creates DBLCCentroCusto, which the opening template looks for once the constructor is
  // done.
  PoeFiltrosPedidoCompra(*this, Disposicao);
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 10);
  Termina(Disposicao);
}

// Sends the six common filters under the same names as the delivery schedule selection; what is
// missing by comparison is the delivery period and the situation.
std::vector<std::string> TSelRelPedidosCompraComEntrega::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
          LinhaChave("iFK_PedidoCompra", *DBLCPedidoCompra),
          LinhaChave("iFK_Entidades", *DBLCFornecedor),
          LinhaChave("iFK_OpNotaFiscal", *DBLCTipoPedido),
          LinhaChave("iFK_CentroCusto", *DBLCCentroCusto),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          LinhaPedidoFornecedor(*EdPedidoFornecedor),
          Consolidado()};
}

// The lead text already ends in " - ", and the period follows without a caption of its own, as the
// issue dates are the only ones on this screen.
std::string TSelRelPedidosCompraComEntrega::Titulo() {
  return PeriodoDoResumo("Pedidos de Compra Com Entrega - ", *EDEmissaoInicial, *EDEmissaoFinal);
}

// By level only for an exact "S"; any other text gives the plain variant. The flag is settled
// before the body runs and then governs the caption, the visible check box, the layouts and one
// parameter line.
TSelRelPedidosEntradaCentroCusto::TSelRelPedidosEntradaCentroCusto(TComponent* AOwner, const std::string& Modo)
    : TSelRelatorioNotas(AOwner), PorNivel(Modo == "S") {
  SetName("SelRelPedidosEntradaCentroCusto");
  SetCaption(std::string("Seleção relatório de Pedidos de Entrada por Centro de Custo") + (PorNivel ? " Por Nível" : ""));
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 140, 16);
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  // The order situation is a lookup here, so its key is sent, not a letter as in the delivery
  // schedule.
  DBLCSituacao = CaixaComDescricao(*this, Disposicao, "DBLCSituacao", "Situação Pedido", "SituacaoPedido", 120,
                                   "TODAS SITUAÇÕES");
  DBLCFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120,
                                     "TODOS FORNECEDORES");
  DBLCTipoPedido = CaixaComDescricao(*this, Disposicao, "DBLCTipoPedido", "Tipo de Pedido", "OpNotaEntrada", 120,
                                     "TODAS OPERAÇÕES DE NOTAS");
  DBLCCentroCusto = CaixaComDescricao(*this, Disposicao, "DBLCCentroCusto", "Centro de Custo", "CentroCusto", 120,
                                      "Todos os Centros de Custos");
  DBLCProduto =
      CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "ProdutosRelatorio", 120, "TODOS PRODUTOS");
  // The product ends up as a family code rather than a key, and this is the only box on the screen
  // with the two relationship checks turned off. They are set right after creation, before the
  // user can reach the box.
  DBLCProduto->RelacionamentoObrigatorio = false;
  DBLCProduto->ConfirmaNaoRelacionamento = false;
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  CKIncluiUltimoNivel = CaixaMarcacao(*this, Disposicao, "CKIncluiUltimoNivel", "Inclui Último Nível", true, 160);
  // Hidden but still created in the plain variant, so no code has to test the pointer.
  CKIncluiUltimoNivel->SetVisible(PorNivel);
  // 69 by level and 125 otherwise. Only the first set is sent sIncluiUltimoNivel, so this
  // condition and the one in Linhas have to stay alike.
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, PorNivel ? 69 : 125);
  Termina(Disposicao);
}

// The issue dates go out as dDataInicial and dDataFinal, although the fields are named after the
// issue; the parameter names and not the control names are what counts for the report.
std::vector<std::string> TSelRelPedidosEntradaCentroCusto::Linhas() {
  std::vector<std::string> L = {LinhaEmpresa(),
                                LinhaGrupo(),
                                LinhaData("dDataInicial", *EDEmissaoInicial),
                                LinhaData("dDataFinal", *EDEmissaoFinal),
                                LinhaChave("iFK_Situacaopedido", *DBLCSituacao),
                                LinhaChave("iFK_Entidades", *DBLCFornecedor),
                                LinhaChave("iFK_OpNotafiscal", *DBLCTipoPedido),
                                LinhaChave("iFK_CentroCusto", *DBLCCentroCusto),
                                "sCodigoFamilia=" + TextoSql(FamiliaDaCaixa(*DBLCProduto)),
                                Consolidado()};
  // Appended at the end so that the ten lines before it are the same in both modes; by level there
  // are eleven.
  if (PorNivel) L.push_back(LinhaMarcacao("sIncluiUltimoNivel", *CKIncluiUltimoNivel));
  return L;
}

// Unlike the selections that use PeriodoDoResumo, the level has to go between the lead text and
// the dates, so the title is put together here.
std::string TSelRelPedidosEntradaCentroCusto::Titulo() {
  return std::string("Produtos por Centro de Custo Pedido Entrada ") + (PorNivel ? "Por Nível " : " ") +
         EDEmissaoInicial->Text() + " a " + EDEmissaoFinal->Text();
}

// One form for both printing and exporting. Exporta sets the inherited Exportacao flag and changes
// the captions, while filters, layouts and parameters stay the same.
TSelRelPedidosEntrada::TSelRelPedidosEntrada(TComponent* AOwner, bool Exporta) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelPedidosEntrada");
  Exportacao = Exporta;
  SetCaption(Exporta ? "Seleção de Pedidos de Entrada para Exportação" : "Seleção relatório de Pedidos de Compra");
  if (Exporta) BtnImprime->SetCaption("&Exporta");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 140, 16);
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  DBLCSituacao = CaixaComDescricao(*this, Disposicao, "DBLCSituacao", "Situação Pedido", "SituacaoPedido", 120,
                                   "Todas as Situações");
  // The common filters come after the situation and before the boxes that only this selection
  // adds, so that the screen keeps this order.
  PoeFiltrosPedidoCompra(*this, Disposicao);
  DBLCOrdemProducao = CaixaComDescricao(*this, Disposicao, "DBLCOrdemProducao", "Ordem de Produção", "OrdensProducao",
                                        120, "Todas as Ordens de Produção");
  DBLCGrupoFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCGrupoFornecedor", "Grupo Fornecedor",
                                          "GrupoFornecedores", 120, "Todos os Grupos de Fornecedor");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos de Produto");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 8);
  Termina(Disposicao);
}

// Combines the six common filters with the situation, production order, supplier group, brand and
// product group. Each box placed in the constructor, apart from the layout one, has its line here;
// a box without one would be shown but would not filter.
std::vector<std::string> TSelRelPedidosEntrada::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
          LinhaChave("iFK_PedidoCompra", *DBLCPedidoCompra),
          LinhaChave("iFK_SituacaoPedido", *DBLCSituacao),
          LinhaChave("iFK_Entidades", *DBLCFornecedor),
          LinhaChave("iFK_OpNotafiscal", *DBLCTipoPedido),
          LinhaChave("iFK_CentroCusto", *DBLCCentroCusto),
          LinhaChave("iFK_OrdemProducao", *DBLCOrdemProducao),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          LinhaChave("iFK_GrupoFornecedores", *DBLCGrupoFornecedor),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_GrupoProdutos", *DBLCGrupoProduto),
          LinhaPedidoFornecedor(*EdPedidoFornecedor),
          Consolidado()};
}

// The lead text passed for the period is empty because the fixed text already ends in a space.
std::string TSelRelPedidosEntrada::Titulo() {
  return "Pedidos de Compra " + PeriodoNoTitulo("", *EDEmissaoInicial, *EDEmissaoFinal);
}

// The widest set of filters in the file, as it selects by grid type and attribute besides the
// group filters. It places its cost centre and supplier order fields itself, since the common set
// would also bring a purchase order box, which this report does not take.
TSelConPedidoCompraPorGrupoGrade::TSelConPedidoCompraPorGrupoGrade(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelConPedidoCompraPorGrupoGrade");
  SetCaption("Seleção Consulta Pedido de Compra por Grupo e Grade");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 140, 16);
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Periodo");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "a");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  // Starts unchecked, in contrast to the situations: inactive items have to be asked for.
  CKIncluiInativos = CaixaMarcacao(*this, Disposicao, "CKIncluiInativos", "Inclui Inativos", false, 130);
  // Opens its own row, so the five situations do not run on from the two boxes above.
  PoeSituacoes(*this, Disposicao);
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosAtivosVenda", 120,
                                  "Todos os Produtos");
  DBLCTipoGrade = CaixaComDescricao(*this, Disposicao, "DBLCTipoGrade", "Tipo de Grade", "TiposGrade", 120,
                                    "Todos os Tipos de Grade");
  DBLCAtributo = CaixaComDescricao(*this, Disposicao, "DBLCAtributo", "Atributo da Grade", "AtributosTipoGrade", 120,
                                   "Todos os Atributos da Grade de Produtos");
  // Fills the query parameter just before the attribute list is read, so the attributes belong to
  // the grid type selected then. The handler reaches both boxes through this, which is why it does
  // not matter that it is installed before the rest of the form exists.
  DBLCAtributo->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCAtributo->Params.ParamByName("FK_TIPOSGRADE").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCTipoGrade));
  };
  DBLCTipoProduto = CaixaComDescricao(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", 120,
                                      "Todos os Tipos de Produto");
  DBLCTipoGrupo = CaixaComDescricao(*this, Disposicao, "DBLCTipoGrupo", "Tipo Grupo Produto", "TiposGrupoProduto", 120,
                                    "Todos os Tipos de Grupo de Produto");
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos de Produto");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120,
                                     "Todos os Fornecedores");
  DBLCCentroCusto = CaixaComDescricao(*this, Disposicao, "DBLCCentroCusto", "Centro de Custo", "CentroCusto", 120,
                                      "Todos os Centros de Custo");
  EdPedidoFornecedor = EditPedidoFornecedor(*this, Disposicao);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 82);
  Termina(Disposicao);
}

// Builds the list in three parts: three general lines, the five situations, then thirteen filters,
// 21 lines in all.
std::vector<std::string> TSelConPedidoCompraPorGrupoGrade::Linhas() {
  std::vector<std::string> L = {LinhaEmpresa(), LinhaGrupo(), Consolidado()};
  // The class name in front is essential: a plain Linhas() here would mean this very method and
  // recurse without end.
  for (const std::string& S : TSituacoesPedidoCompra::Linhas()) L.push_back(S);
  // The grid type is sent as a parameter of its own next to the attribute, so a type chosen
  // without an attribute still reaches the report.
  const std::vector<std::string> Resto = {LinhaMarcacao("sIncluiInativos", *CKIncluiInativos),
                                          LinhaChave("iFK_GradeProduto", *DBLCProduto),
                                          LinhaChave("iFk_TipoGrade", *DBLCTipoGrade),
                                          LinhaChave("iFk_Atributo", *DBLCAtributo),
                                          LinhaChave("iFk_TipoProduto", *DBLCTipoProduto),
                                          LinhaChave("iFk_TipoGrupo", *DBLCTipoGrupo),
                                          LinhaChave("iFk_GrupoProduto", *DBLCGrupoProduto),
                                          LinhaChave("iFk_Marcas", *DBLCMarca),
                                          LinhaChave("IFK_Entidades", *DBLCFornecedor),
                                          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
                                          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
                                          LinhaChave("iFK_CentroCusto", *DBLCCentroCusto),
                                          LinhaPedidoFornecedor(*EdPedidoFornecedor)};
  L.insert(L.end(), Resto.begin(), Resto.end());
  return L;
}

// Uses the unconditional form of the period, so the title keeps its " a " even when the dates are
// left empty.
std::string TSelConPedidoCompraPorGrupoGrade::Titulo() {
  return PeriodoDoResumo("Resumo de Pedido de Compra por Grupo e Grade - ", *EDEmissaoInicial, *EDEmissaoFinal);
}

// Close to the selection by group and grade, but with a purchase order box and without grid type,
// attribute and inactive items. The two forms have separate layouts, so a filter added to one is
// not automatically understood by the other.
TSelConPedidoCompraPorGrupo::TSelConPedidoCompraPorGrupo(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelConPedidoCompraPorGrupo");
  SetCaption("Seleção Consulta Pedido de Compra por Grupo");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 140, 16);
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "a");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  // Same situations and same initial state as in the selection by group and grade, since both take
  // them from the shared class.
  PoeSituacoes(*this, Disposicao);
  DBLCPedidoCompra = CaixaComDescricao(*this, Disposicao, "DBLCPedidoCompra", "Pedido de Compra",
                                       "PedidosCompraEmpresa", 120, "Todos os Pedidos de Compra");
  DBLCTipoProduto = CaixaComDescricao(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", 120,
                                      "Todos os Tipos de Produto");
  DBLCTipoGrupo = CaixaComDescricao(*this, Disposicao, "DBLCTipoGrupo", "Tipo Grupo Produto", "TiposGrupoProduto", 120,
                                    "Todos os Tipos de Grupo de Produto");
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos de Produto");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120,
                                     "Todos os Fornecedores");
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosAtivosVenda", 120,
                                  "Todos os Produtos");
  DBLCCentroCusto = CaixaComDescricao(*this, Disposicao, "DBLCCentroCusto", "Centro de Custo", "CentroCusto", 120,
                                      "Todos os Centros de Custo");
  EdPedidoFornecedor = EditPedidoFornecedor(*this, Disposicao);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 81);
  Termina(Disposicao);
}

// Three general lines, five situations and eleven filters make 19. The product group is sent as
// iFk_Grupo here but as iFk_GrupoProduto by the selection with grid, so the two lists cannot
// simply be merged.
std::vector<std::string> TSelConPedidoCompraPorGrupo::Linhas() {
  std::vector<std::string> L = {LinhaEmpresa(), LinhaGrupo(), Consolidado()};
  // Qualified for the same reason as in the selection with grid: without the class name the method
  // would call itself.
  for (const std::string& S : TSituacoesPedidoCompra::Linhas()) L.push_back(S);
  const std::vector<std::string> Resto = {LinhaChave("iFK_PedidoCompra", *DBLCPedidoCompra),
                                          LinhaChave("iFk_TipoProduto", *DBLCTipoProduto),
                                          LinhaChave("iFk_TipoGrupo", *DBLCTipoGrupo),
                                          LinhaChave("iFk_Grupo", *DBLCGrupoProduto),
                                          LinhaChave("iFk_Marcas", *DBLCMarca),
                                          LinhaChave("iFK_Entidades", *DBLCFornecedor),
                                          LinhaChave("iFK_GradeProduto", *DBLCProduto),
                                          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
                                          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
                                          LinhaChave("iFK_CentroCusto", *DBLCCentroCusto),
                                          LinhaPedidoFornecedor(*EdPedidoFornecedor)};
  L.insert(L.end(), Resto.begin(), Resto.end());
  return L;
}

std::string TSelConPedidoCompraPorGrupo::Titulo() {
  return PeriodoDoResumo("Resumo de Pedido de Compra por Grupo - ", *EDEmissaoInicial, *EDEmissaoFinal);
}

// The flag has no effect for this form, as it has no cost centre box for the template to treat.
void AbreSelRelRequisicaoCompra(TComponent* Dono) {
  AbreSelecaoCompras<TSelRelRequisicaoCompra>(Dono, false);
}

void AbreSelRelCotacao(TComponent* Dono) { AbreSelecaoCompras<TSelRelCotacao>(Dono, false); }

// True lets the store's setting act on the cost centre box that the common filters created.
void AbreSelRelProgramacaoEntregaPedidoCompra(TComponent* Dono) {
  AbreSelecaoCompras<TSelRelProgramacaoEntregaPedidoCompra>(Dono, true);
}

void AbreSelRelPedidosCompraComEntrega(TComponent* Dono) {
  AbreSelecaoCompras<TSelRelPedidosCompraComEntrega>(Dono, true);
}

// False although this form does have a cost centre box: the box stays as the rights left it, and
// the store's setting is not consulted. Modo is forwarded to the constructor.
void AbreSelRelPedidosEntradaCentroCusto(TComponent* Dono, const std::string& Modo) {
  AbreSelecaoCompras<TSelRelPedidosEntradaCentroCusto>(Dono, false, Modo);
}

// Two booleans of different meaning follow the owner: the fixed true is for the template and
// concerns the cost centre, Exporta goes on to the constructor. Swapping them would compile
// without complaint.
void AbreSelRelPedidosEntrada(TComponent* Dono, bool Exporta) {
  AbreSelecaoCompras<TSelRelPedidosEntrada>(Dono, true, Exporta);
}

// The cost centre box made by this form itself is found just like one from the common filters, as
// the template only looks at the member's name.
void AbreSelConPedidoCompraPorGrupoGrade(TComponent* Dono) {
  AbreSelecaoCompras<TSelConPedidoCompraPorGrupoGrade>(Dono, true);
}

void AbreSelConPedidoCompraPorGrupo(TComponent* Dono) {
  AbreSelecaoCompras<TSelConPedidoCompraPorGrupo>(Dono, true);
}
