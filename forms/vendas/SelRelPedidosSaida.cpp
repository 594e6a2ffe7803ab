#include "forms/vendas/SelRelPedidosSaida.h"

#include <memory>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"

KV_DEFINE_CLASSE(TSelRelPedidosSaida, TSelRelatorioNotas, )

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
  DBLCPedido = CaixaLookup(*this, Disposicao, "DBLCPedido", "Pedido de Venda", "PedidosVendaEmpresa", 120);
  DescricaoLookup(*this, Disposicao, *DBLCPedido, "Todos os Pedidos");
  DBLCCliente = CaixaLookup(*this, Disposicao, "DBLCCliente", "Cliente", "ClientesDevolucaoVenda", 120);
  DescricaoLookup(*this, Disposicao, *DBLCCliente, "Todos os Clientes");
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores", 120);
  EdVendedor = DescricaoLookup(*this, Disposicao, *DBLCVendedor, "Todos os Vendedores");
  DBLCTipoPedido = CaixaLookup(*this, Disposicao, "DBLCTipoPedido", "Tipo de Pedido", "OpNotaSaida", 120);
  DescricaoLookup(*this, Disposicao, *DBLCTipoPedido, "Todos os Tipos de Pedido");
  DBLCProduto = CaixaLookup(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosDevolucaoVenda", 120);
  DescricaoLookup(*this, Disposicao, *DBLCProduto, "Todos os Produtos");
  DBLCGrupoCliente = CaixaLookup(*this, Disposicao, "DBLCGrupoCliente", "Grupo Cliente", "GrupoClientes", 120);
  DescricaoLookup(*this, Disposicao, *DBLCGrupoCliente, "Todos os Grupos de Cliente");
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120);
  DescricaoLookup(*this, Disposicao, *DBLCMarca, "Todas as Marcas");
  DBLCGrupoProduto = CaixaLookup(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120);
  DescricaoLookup(*this, Disposicao, *DBLCGrupoProduto, "Todos os Grupos de Produto");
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
  if (EDEntregaInicial->LeValorData() != 0 || EDEntregaFinal->LeValorData() != 0)
    Titulo += " Entrega: " + EDEntregaInicial->Text() + " a " + EDEntregaFinal->Text();
  if (ChaveDaCaixa(*DBLCVendedor) != 0) Titulo += " - Vend.: " + EdVendedor->Text();
  return Titulo;
}

void AbreSelRelPedidosSaida(TComponent* Dono, bool Exporta) {
  std::unique_ptr<TSelRelPedidosSaida> Form(new TSelRelPedidosSaida(Dono, Exporta));
  Form->AplicaDireitos();
  Form->MostraConfirmacaoEntrega();
  ExibeModal(*Form);
}
