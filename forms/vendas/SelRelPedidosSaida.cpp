#include "forms/vendas/SelRelPedidosSaida.h"

#include <algorithm>
#include <memory>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/data/Field.h"

KV_DEFINE_CLASSE(TSelRelPedidosSaida, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelEntregasPedidos, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelPedidosSaidaComEntrega, TSelRelEntregasPedidos, )
KV_DEFINE_CLASSE(TSelRelProgramacaoEntregaPedidoVenda, TSelRelEntregasPedidos, )
KV_DEFINE_CLASSE(TSelRelMovtoEntregasPedidoVenda, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelEntregasPendentes, TSelRelatorioNotas, )

namespace {

template <class Form>
void AbreSelecaoEntregas(TComponent* Dono) {
  std::unique_ptr<Form> F(new Form(Dono));
  F->AplicaDireitos();
  ExibeModal(*F);
}

}  // namespace

void TFiltrosPedidoRelatorio::PoeFiltrosPedido(TForm& F, TDisposicao& D) {
  DBLCPedido = CaixaComDescricao(F, D, "DBLCPedido", "Pedido de Venda", "PedidosVendaEmpresa", 120, "Todos os Pedidos");
  DBLCCliente = CaixaComDescricao(F, D, "DBLCCliente", "Cliente", "ClientesDevolucaoVenda", 120, "Todos os Clientes");
  DBLCVendedor = CaixaLookup(F, D, "DBLCVendedor", "Vendedor", "Vendedores", 120);
  EdVendedor = DescricaoLookup(F, D, *DBLCVendedor, "Todos os Vendedores");
  DBLCTipoPedido =
      CaixaComDescricao(F, D, "DBLCTipoPedido", "Tipo de Pedido", "OpNotaSaida", 120, "Todos os Tipos de Pedido");
  DBLCProduto =
      CaixaComDescricao(F, D, "DBLCProduto", "Produto", "GradeProdutosDevolucaoVenda", 120, "Todos os Produtos");
  DBLCGrupoCliente =
      CaixaComDescricao(F, D, "DBLCGrupoCliente", "Grupo Cliente", "GrupoClientes", 120, "Todos os Grupos de Cliente");
  DBLCMarca = CaixaComDescricao(F, D, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCGrupoProduto =
      CaixaComDescricao(F, D, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120, "Todos os Grupos de Produto");
}

TSelRelPedidosSaida::TSelRelPedidosSaida(TComponent* AOwner, bool Exporta) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelPedidosSaida");
  Exportacao = Exporta;
  SetCaption(Exporta ? "Seleção de Pedidos de Saída para Exportação" : "Seleção para Relatório de Pedidos de Saida");
  if (Exporta) BtnImprime->SetCaption("&Exporta");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 130, 16);
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Periodo Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  Disposicao.Linha();
  EDEntregaInicial = EditData(*this, Disposicao, "EDEntregaInicial", "Entrega Inicial");
  EDEntregaFinal = EditData(*this, Disposicao, "EDEntregaFinal", "Final");
  Disposicao.Linha();
  EDCancInicial = EditData(*this, Disposicao, "EDCancInicial", "Canc.Inicial");
  EDCancFinal = EditData(*this, Disposicao, "EDCancFinal", "Canc.Final");
  PoeFiltrosPedido(*this, Disposicao);
  Disposicao.Linha();
  CKComEntregaConf = CaixaMarcacao(*this, Disposicao, "CKComEntregaConf", "Com Entrega Confirmada", true, 180);
  CKSemEntregaConf = CaixaMarcacao(*this, Disposicao, "CKSemEntregaConf", "Sem Entrega Confirmada", true, 180);
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  Disposicao.Linha();
  CKEmAberto = CaixaMarcacao(*this, Disposicao, "CKEmAberto", "Em Aberto", true, 110);
  CKAExpedir = CaixaMarcacao(*this, Disposicao, "CKAExpedir", "A Expedir", true, 110);
  CKCancelado = CaixaMarcacao(*this, Disposicao, "CKCancelado", "Cancelado", false, 110);
  CKReservado = CaixaMarcacao(*this, Disposicao, "CKReservado", "Reservado", true, 110);
  Disposicao.Linha();
  CKFaturado = CaixaMarcacao(*this, Disposicao, "CKFaturado", "Faturado", true, 110);
  CKFaturadoParcial = CaixaMarcacao(*this, Disposicao, "CKFaturadoParcial", "Faturado Parcial", true, 110);
  CKRecebido = CaixaMarcacao(*this, Disposicao, "CKRecebido", "Recebido", true, 110);
  CKCancelado->OnClick = [this](TComponent*) {
    const bool Cancelado = CKCancelado->Checked();
    for (TKvEditDate* Edit : {EDCancInicial, EDCancFinal}) {
      Edit->SetEnabled(Cancelado);
      if (!Cancelado) Edit->AtribuiValorData(0);
    }
  };
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 5);
  Termina(Disposicao);
}

void TSelRelPedidosSaida::MostraConfirmacaoEntrega() {
  if (CampoConfiguracaoLoja("UsaConfirmacaoEntrega").AsString() == "S") return;
  CKComEntregaConf->SetVisible(false);
  CKSemEntregaConf->SetVisible(false);
  CKConsolidado->SetLeft(CKComEntregaConf->Left());
}

std::vector<std::string> TSelRelPedidosSaida::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
          LinhaData("dEntregaInicial", *EDEntregaInicial),
          LinhaData("dEntregaFinal", *EDEntregaFinal),
          LinhaData("dCancInicial", *EDCancInicial),
          LinhaData("dCancFinal", *EDCancFinal),
          LinhaChave("iFK_PedidoVenda", *DBLCPedido),
          LinhaChave("iFK_Entidades", *DBLCCliente),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaChave("iFK_OpNotaFiscal", *DBLCTipoPedido),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          Consolidado(),
          "sPorEntregaConf=" + TextoSql(CampoConfiguracaoLoja("UsaConfirmacaoEntrega").AsString()),
          LinhaMarcacao("sComEntregaConf", *CKComEntregaConf),
          LinhaMarcacao("sSemEntregaConf", *CKSemEntregaConf),
          LinhaMarcacao("sEmAberto", *CKEmAberto),
          LinhaMarcacao("sAExpedir", *CKAExpedir),
          LinhaMarcacao("sCancelado", *CKCancelado),
          LinhaMarcacao("sReservado", *CKReservado),
          LinhaMarcacao("sFaturado", *CKFaturado),
          LinhaMarcacao("sFaturadoParcial", *CKFaturadoParcial),
          LinhaMarcacao("sRecebido", *CKRecebido),
          LinhaChave("iFK_GrupoClientes", *DBLCGrupoCliente),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_GrupoProdutos", *DBLCGrupoProduto)};
}

std::string TSelRelPedidosSaida::Titulo() {
  std::string Titulo = "Pedidos de Venda de " + EDEmissaoInicial->Text() + " a " + EDEmissaoFinal->Text();
  Titulo += PeriodoNoTitulo(" Entrega: ", *EDEntregaInicial, *EDEntregaFinal);
  if (ChaveDaCaixa(*DBLCVendedor) != 0) Titulo += " - Vend.: " + EdVendedor->Text();
  return Titulo;
}

void AbreSelRelPedidosSaida(TComponent* Dono, bool Exporta) {
  std::unique_ptr<TSelRelPedidosSaida> Form(new TSelRelPedidosSaida(Dono, Exporta));
  Form->AplicaDireitos();
  Form->MostraConfirmacaoEntrega();
  ExibeModal(*Form);
}

TSelRelEntregasPedidos::TSelRelEntregasPedidos(TComponent* AOwner, const char* Emissao, const char* Entrega)
    : TSelRelatorioNotas(AOwner) {
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 130, 16);
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", std::string(Emissao) + " Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  Disposicao.Linha();
  EDEntregaInicial = EditData(*this, Disposicao, "EDEntregaInicial", std::string(Entrega) + " Inicial");
  EDEntregaFinal = EditData(*this, Disposicao, "EDEntregaFinal", "Final");
  PoeFiltrosPedido(*this, Disposicao);
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
}

void TSelRelEntregasPedidos::TerminaEntregas(TDisposicao& Disposicao, int Grupo) {
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, Grupo);
  Termina(Disposicao);
}

std::vector<std::string> TSelRelEntregasPedidos::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
          LinhaData("dEntregaInicial", *EDEntregaInicial),
          LinhaData("dEntregaFinal", *EDEntregaFinal),
          LinhaChave("iFK_PedidoVenda", *DBLCPedido),
          LinhaChave("iFK_Entidades", *DBLCCliente),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaChave("iFK_OpNotaFiscal", *DBLCTipoPedido),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          Consolidado(),
          LinhaChave("iFK_GrupoClientes", *DBLCGrupoCliente),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_GrupoProdutos", *DBLCGrupoProduto)};
}

TSelRelPedidosSaidaComEntrega::TSelRelPedidosSaidaComEntrega(TComponent* AOwner)
    : TSelRelEntregasPedidos(AOwner, " Emissão Pedido ", " Data Entrega ") {
  SetName("SelRelPedidosSaidaComEntrega");
  SetCaption("Seleção para Relatório de Pedidos de Saida com Entregas");
  TDisposicao Disposicao(*this, 130, 16);
  Disposicao.AbaixoDoConteudo();
  TerminaEntregas(Disposicao, 7);
}

std::string TSelRelPedidosSaidaComEntrega::Titulo() {
  return "Pedidos de Saida Com Entrega - " + EDEmissaoInicial->Text() + " a " + EDEmissaoFinal->Text();
}

TSelRelProgramacaoEntregaPedidoVenda::TSelRelProgramacaoEntregaPedidoVenda(TComponent* AOwner)
    : TSelRelEntregasPedidos(AOwner, "Periodo", "Entrega") {
  SetName("SelRelProgramacaoEntregaPedidoVenda");
  SetCaption("Seleção para Relatório de Pedidos de Saida - Programação de Entrega");
  TDisposicao Disposicao(*this, 130, 16);
  Disposicao.AbaixoDoConteudo();
  RGSituacao = new TKvRadioGroup(this);
  RGSituacao->SetName("RGSituacao");
  RGSituacao->SetCaption("Situação");
  RGSituacao->SetColumns(3);
  RGSituacao->SetItems({"Em Aberto", "Faturados", "Todos"});
  RGSituacao->AtribuiItemIndex(0);
  Disposicao.Campo("", *RGSituacao, 330);
  RGSituacao->SetHeight(44);
  Disposicao.Linha();
  TerminaEntregas(Disposicao, 6);
}

std::vector<std::string> TSelRelProgramacaoEntregaPedidoVenda::Linhas() {
  std::vector<std::string> L = TSelRelEntregasPedidos::Linhas();
  const char* const Situacoes[] = {"'A'", "'F'", "'T'"};
  L.push_back(std::string("sSituacao=") + Situacoes[std::max(0, RGSituacao->ItemIndex())]);
  return L;
}

std::string TSelRelProgramacaoEntregaPedidoVenda::Titulo() {
  return "Programação de Entrega (Ped.Venda) - Situação: " +
         RGSituacao->Items().at(static_cast<size_t>(std::max(0, RGSituacao->ItemIndex()))) +
         PeriodoNoTitulo(" Emissão: ", *EDEmissaoInicial, *EDEmissaoFinal) +
         PeriodoNoTitulo(" Entrega: ", *EDEntregaInicial, *EDEntregaFinal);
}

TSelRelMovtoEntregasPedidoVenda::TSelRelMovtoEntregasPedidoVenda(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelMovtoEntregasPedidoVenda");
  SetCaption("Seleção para Relatório de Movimento de Entregas dos Pedidos de Venda");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 130, 16);
  DBLCPedido =
      CaixaComDescricao(*this, Disposicao, "DBLCPedido", "Pedido", "PedidosVendaEmpresa", 120, "Todos os Pedidos");
  DBLCCliente = CaixaComDescricao(*this, Disposicao, "DBLCCliente", "Cliente", "ClientesDevolucaoVenda", 120,
                                  "Todos os Clientes");
  DBLCSituacao = CaixaComDescricao(*this, Disposicao, "DBLCSituacao", "Situação Pedido", "SituacaoPedido", 120,
                                   "TODAS SITUAÇÕES PEDIDOS");
  DBLCTipoPedido = CaixaComDescricao(*this, Disposicao, "DBLCTipoPedido", "Tipo de Pedido", "OpNotaSaida", 120,
                                     "Todos os Tipos de Pedido");
  DBLCGrupoCliente = CaixaComDescricao(*this, Disposicao, "DBLCGrupoCliente", "Grupo Cliente", "GrupoClientes", 120,
                                       "Todos os Grupos de Cliente");
  DBLCVendedor =
      CaixaComDescricao(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores", 120, "Todos os Vendedores");
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 209);
  Termina(Disposicao);
}

std::vector<std::string> TSelRelMovtoEntregasPedidoVenda::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          Consolidado(),
          LinhaChave("iFK_PedidoVenda", *DBLCPedido),
          LinhaChave("iFK_Entidades", *DBLCCliente),
          LinhaChave("iFK_Situacao", *DBLCSituacao),
          LinhaChave("iFK_OpNotaFiscal", *DBLCTipoPedido),
          LinhaChave("iFK_GrupoClientes", *DBLCGrupoCliente),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
          LinhaData("dEmissaoFinal", *EDEmissaoFinal)};
}

std::string TSelRelMovtoEntregasPedidoVenda::Titulo() {
  return "Movimento de Entregas - Pedidos de Venda" + PeriodoNoTitulo(" Emissão: ", *EDEmissaoInicial, *EDEmissaoFinal);
}

void AbreSelRelPedidosSaidaComEntrega(TComponent* Dono) { AbreSelecaoEntregas<TSelRelPedidosSaidaComEntrega>(Dono); }

void AbreSelRelProgramacaoEntregaPedidoVenda(TComponent* Dono) {
  AbreSelecaoEntregas<TSelRelProgramacaoEntregaPedidoVenda>(Dono);
}

void AbreSelRelMovtoEntregasPedidoVenda(TComponent* Dono) { AbreSelecaoEntregas<TSelRelMovtoEntregasPedidoVenda>(Dono); }

TSelRelEntregasPendentes::TSelRelEntregasPendentes(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelEntregasPendentes");
  SetCaption("Seleção do Relatório de Entregas Pendetes");
  SetClientWidth(620);
  TDisposicao Disposicao(*this, 150, 16);
  DBLCFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120,
                                     "Todos os Fornecedores");
  DBLCPedidoCompra = CaixaComDescricao(*this, Disposicao, "DBLCPedidoCompra", "Pedido de Compra",
                                       "PedidosCompraEmpresa", 120, "Todos os Pedidos de Compra");
  DBLCTipoPedido = CaixaComDescricao(*this, Disposicao, "DBLCTipoPedido", "Tipo de Pedido", "OpNotaEntrada", 120,
                                     "Todos os Tipos de Pedido");
  DBLCCentroCusto = CaixaComDescricao(*this, Disposicao, "DBLCCentroCusto", "Centro de Custo", "CentroCusto", 120,
                                      "Todos os Centros de Custo");
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosAtivosVenda", 120,
                                  "Todos os Produtos");
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  EdPedidoFornecedor = new TKvEditChar(this);
  EdPedidoFornecedor->SetName("EdPedidoFornecedor");
  EdPedidoFornecedor->SetCharCase(ecUpperCase);
  Disposicao.Linha().Campo("Pedido do Fornecedor", *EdPedidoFornecedor, 200)->SetName("LbPedidoFornecedor");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 158);
  Termina(Disposicao);
}

void TSelRelEntregasPendentes::HabilitaCentroCusto() { HabilitaCentroCustoLoja(*DBLCCentroCusto); }

std::vector<std::string> TSelRelEntregasPendentes::Linhas() {
  return {"iFk_Empresas=" + std::to_string(KvAmbiente().PkEmpresa()),
          LinhaGrupo(),
          LinhaChave("iFk_Entidades", *DBLCFornecedor),
          LinhaChave("iFK_PedidoCompra", *DBLCPedidoCompra),
          LinhaChave("iFk_OpNotafiscal", *DBLCTipoPedido),
          LinhaChave("iFK_CentroCusto", *DBLCCentroCusto),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
          "sPedidoFornecedor=" + TextoSql(EdPedidoFornecedor->Text()),
          Consolidado()};
}

std::string TSelRelEntregasPendentes::Titulo() { return "Relação de Entregas Pendentes"; }

void AbreSelRelEntregasPendentes(TComponent* Dono) {
  std::unique_ptr<TSelRelEntregasPendentes> Form(new TSelRelEntregasPendentes(Dono));
  Form->AplicaDireitos();
  Form->HabilitaCentroCusto();
  ExibeModal(*Form);
}
