#include "forms/faturamento/SelRelatoriosVendas.h"

#include <memory>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelRelPositivacaoClientes, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelClientesSemPedidoPeriodo, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelDemonstrativoDeVendas, TSelRelatorioNotas, )

namespace {

std::string LinhaEmpresa() { return "iFK_Empresas=" + std::to_string(KvAmbiente().PkEmpresa()); }
std::string LinhaGrupo() { return "iFK_GrupoEmpresas=" + std::to_string(KvAmbiente().PkGrupoEmpresas); }

}  // namespace

TSelRelPositivacaoClientes::TSelRelPositivacaoClientes(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelPositivacaoClientes");
  SetCaption("Seleção para Relatório de Positivação de Clientes");
  TDisposicao Disposicao(*this, 120, 16);
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Período");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "a");
  DBLCCliente = CaixaLookup(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes");
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  DBLCTipoPedido = CaixaLookup(*this, Disposicao, "DBLCTipoPedido", "Tipo de Pedido", "OpNotaSaida");
  DBLCProduto = CaixaLookup(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutos");
  DBLCGrupoCliente = CaixaLookup(*this, Disposicao, "DBLCGrupoCliente", "Grupo Cliente", "GrupoClientes");
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas");
  DBLCGrupoProduto = CaixaLookup(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos");
  Disposicao.Linha();
  CKConsolidado = new TKvCheckBox(this);
  CKConsolidado->SetName("CKConsolidado");
  CKConsolidado->SetCaption("Consolidado");
  Disposicao.Campo("", *CKConsolidado, 120);
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 23);
  Termina(Disposicao);
}

std::vector<std::string> TSelRelPositivacaoClientes::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dEmissaoInicial", *EDInicial),
          LinhaData("dEmissaoFinal", *EDFinal),
          LinhaChave("iFK_Entidades", *DBLCCliente),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaChave("iFK_OpNotaFiscal", *DBLCTipoPedido),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          Consolidado(),
          LinhaChave("iFK_GrupoClientes", *DBLCGrupoCliente),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_GrupoProdutos", *DBLCGrupoProduto)};
}

std::string TSelRelPositivacaoClientes::Titulo() {
  return "Positivação de Clientes por Produtos - " + EDInicial->Text() + " a " + EDFinal->Text();
}

TSelRelClientesSemPedidoPeriodo::TSelRelClientesSemPedidoPeriodo(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelClientesSemPedidoPeriodo");
  SetCaption("Cliente sem Pedidos no Periodo");
  TDisposicao Disposicao(*this, 200, 16);
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Ínicio do Período a ser Analisado");
  EDInicial->Kovra()->SetObrigatorio(true);
  DBLCCliente = CaixaLookup(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes");
  DBLCGrupoCliente = CaixaLookup(*this, Disposicao, "DBLCGrupoCliente", "Grupo Cliente", "GrupoClientes");
  DBLCConceito = CaixaLookup(*this, Disposicao, "DBLCConceito", "Conceito", "TipoConceitoEntidades");
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  RGSituacao = new TKvRadioGroup(this);
  RGSituacao->SetName("RGSituacao");
  RGSituacao->SetColumns(2);
  RGSituacao->SetItems({"Somente Ativos", "Todas as Situações"});
  RGSituacao->AtribuiItemIndex(0);
  Disposicao.Linha().Campo("", *RGSituacao, 300);
  RGSituacao->SetHeight(44);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 169);
  Termina(Disposicao);
}

std::vector<std::string> TSelRelClientesSemPedidoPeriodo::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dInicial", *EDInicial),
          LinhaChave("iFK_Entidades", *DBLCCliente),
          LinhaChave("iFK_GrupoEntidades", *DBLCGrupoCliente),
          LinhaChave("iFK_TipoConceito", *DBLCConceito),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          std::string("sTodasSituacoes=") + (RGSituacao->ItemIndex() == 1 ? "'S'" : "'N'")};
}

std::string TSelRelClientesSemPedidoPeriodo::Titulo() {
  return "Clientes sem Pedido desde " + EDInicial->Text() + " - " + RGSituacao->LeTextoItemSelecionado();
}

TSelRelDemonstrativoDeVendas::TSelRelDemonstrativoDeVendas(TComponent* AOwner, const std::string& Tipo)
    : TSelRelatorioNotas(AOwner), Tipo(Tipo) {
  SetName("SelRelDemonstrativoDeVendas");
  SetCaption("Seleção Relatório Demonstrativo de Vendas");
  TDisposicao Disposicao(*this, 120, 16);
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  Disposicao.Linha();
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Período");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "a");
  DBLCTipoComissao = CaixaLookup(*this, Disposicao, "DBLCTipoComissao", "Tipo Comissão", "TipoComissao");
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, Tipo == "O" ? 18 : Tipo == "P" ? 19 : 20);
  Termina(Disposicao);
}

std::vector<std::string> TSelRelDemonstrativoDeVendas::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaData("dInicial", *EDInicial),
          LinhaData("dFinal", *EDFinal),
          "iFK_TipoComissao=" + std::to_string(CodigoDigitado(*DBLCTipoComissao))};
}

std::string TSelRelDemonstrativoDeVendas::Titulo() {
  return std::string("Demonstrativo de Vendas - ") + (Tipo == "O" ? "Orcamentos" : Tipo == "P" ? "Pedidos" : "Notas") +
         " - " + EDInicial->Text() + " a " + EDFinal->Text();
}

void AbreSelRelPositivacaoClientes(TComponent* Dono) {
  std::unique_ptr<TSelRelPositivacaoClientes> Form(new TSelRelPositivacaoClientes(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreSelRelClientesSemPedidoPeriodo(TComponent* Dono) {
  std::unique_ptr<TSelRelClientesSemPedidoPeriodo> Form(new TSelRelClientesSemPedidoPeriodo(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreSelRelDemonstrativoDeVendas(TComponent* Dono, const std::string& Tipo) {
  std::unique_ptr<TSelRelDemonstrativoDeVendas> Form(new TSelRelDemonstrativoDeVendas(Dono, Tipo));
  ExibeModal(*Form);
}
