/*
 * Builds the filter controls of the purchase needs on a form given by the caller, reads them back
 * into a plain struct and writes that struct into query parameters. The three steps run in that
 * order, and the struct is the only link between the last two, so parameters can also be filled
 * without any screen. The controls belong to the form; the filter object just keeps pointers to
 * them.
 */
#include "forms/compras/FiltrosNecessidadeCompra.h"

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "platform/base/DataHora.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

namespace {

// A negative Minimo, the default, leaves the box's own minimum alone. The product box passes 3 and
// the supplier box 2, while the brand box passes nothing.
TKvDbLookupComboBox* FiltroNecessidade(TForm& Tela, TDisposicao& D, const char* Nome, const char* Caption,
                                       const char* Lookup, const char* Vazio, int Minimo = -1) {
  TKvDbLookupComboBox* Caixa = CaixaComDescricao(Tela, D, Nome, Caption, Lookup, 120, Vazio);
  if (Minimo >= 0) Caixa->AtribuiMinimoParaSelect(Minimo);
  return Caixa;
}

TValor SimNaoNecessidade(bool Valor) { return TValor::Texto(Valor ? "S" : "N"); }

}  // namespace

// Params must already hold these names, since each one is looked up and not added. The company and
// its group come from the environment and not from P, so a caller cannot choose them here.
void PoeParametrosNecessidade(TParams& Params, const TParametrosNecessidade& P) {
  const auto Poe = [&Params](const char* Nome, TValor Valor) { Params.ParamByName(Nome).Value = std::move(Valor); };
  Poe("iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
  Poe("iFK_GrupoEmpresas", TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas));
  Poe("iFK_Estoque", TValor::Inteiro32(P.Estoque));
  Poe("iFK_Marca", TValor::Inteiro32(P.Marca));
  Poe("iFK_Grupo", TValor::Inteiro32(P.Grupo));
  Poe("iFK_Fornecedor", TValor::Inteiro32(P.Fornecedor));
  Poe("iFk_AtributoGrade", TValor::Inteiro32(P.AtributoGrade));
  Poe("iFK_TipoProduto", TValor::Inteiro32(P.TipoProduto));
  Poe("iFK_GradeProduto", TValor::Inteiro32(P.GradeProduto));
  Poe("sSoAbaixoEstoqueMinimo", SimNaoNecessidade(P.SoAbaixoMinimo));
  // The scale is fixed here as well, because a struct filled without the screen may carry another
  // one: 12.5 goes out as 12.50.
  Poe("nPercentualEstoqueMinimo", TValor::Decimal(P.Percentual.ComEscala(2)));
  Poe("sConsideraPedidoCompra", SimNaoNecessidade(P.PedidoCompra));
  Poe("sConsideraPedidoVenda", SimNaoNecessidade(P.PedidoVenda));
  Poe("sConsideraRequisicao", SimNaoNecessidade(P.Requisicao));
  Poe("sConsideraReservaOP", SimNaoNecessidade(P.ReservaOP));
  Poe("sConsideraCotacao", SimNaoNecessidade(P.Cotacao));
  Poe("sConsideraOrdemProducao", SimNaoNecessidade(P.OrdemProducao));
  Poe("sFabricacaoPropria", TValor::Texto(P.FabricacaoPropria));
  // No limit goes out as 30/12/1899, day zero of TDateTime, so the procedure receives a date and
  // not a null in either case.
  Poe("dLimite", TValor::Data(P.Limite == 0 ? EncodeDate(1899, 12, 30) : P.Limite));
}

void TFiltrosNecessidadeCompra::CriaFiltros(TForm& Form, TDisposicao& D, TWinControl& Painel, int Fabricacao) {
  DBLCProduto = FiltroNecessidade(Form, D, "DBLCProduto", "Produto", "GradeProdutosAtivos", "Todos os Produtos", 3);
  DBLCGrupoProduto =
      FiltroNecessidade(Form, D, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", "TODOS GRUPOS DE PRODUTOS");
  const bool Grade = CampoConfiguracaoLoja("GradeProduto").AsString() == "S";
  // Without grids the two grid boxes are still created, because ValoresFiltros reads one of them,
  // but a separate layout places them so that they leave no gap in the rows of D.
  TDisposicao Oculta(Painel, 130, 8);
  TDisposicao& G = Grade ? D : Oculta;
  DBLCTipoGrade =
      FiltroNecessidade(Form, G, "DBLCTipoGrade", "Tipo de Grade Produtos", "TiposGrade", "TODOS OS TIPOS DE GRADE");
  DBLCAtributoGrade = FiltroNecessidade(Form, G, "DBLCAtributoGrade", "Atributos Grade Produto", "AtributosTipoGrade",
                                        "TODOS OS ATRIBUTOS");
  // The attribute list depends on the grid type, so the type chosen at that moment is passed just
  // before the select runs. The handler keeps this object's address: it must live, and not move,
  // for as long as the boxes can be used.
  DBLCAtributoGrade->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCAtributoGrade->Params.ParamByName("FK_TIPOSGRADE").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCTipoGrade));
  };
  // Matches part of the name, so any other control on the panel whose name contains the box's goes
  // too, not just the two boxes held by pointer.
  for (TControl* C : Painel.Controls())
    if (!Grade && (C->Name().find("TipoGrade") != std::string::npos ||
                   C->Name().find("AtributoGrade") != std::string::npos))
      C->SetVisible(false);
  DBLCFornecedor = FiltroNecessidade(Form, D, "DBLCFornecedor", "Fornecedor", "Fornecedores", "Todos os Fornecedores", 2);
  DBLCEstoque = FiltroNecessidade(Form, D, "DBLCEstoque", "Estoque", "Estoques", "Todos os Estoques");
  DBLCMarca = FiltroNecessidade(Form, D, "DBLCMarca", "Marca", "Marcas", "Todas as Marcas");
  DBLCTipoProduto =
      FiltroNecessidade(Form, D, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", "Todos os Tipos de Produto");
  D.Linha();
  EDDataLimite = EditData(Form, D, "EDDataLimite", "Data Limite");
  EDPercentual = new TKvEditNum(&Form);
  EDPercentual->SetName("EDPercentual");
  EDPercentual->SetAceitaNegativos(false);
  // The picture leaves two decimals, the same scale ValoresFiltros and the parameters use.
  EDPercentual->AtribuiPicture("999,99");
  EDPercentual->AtribuiAsBCD(TDecimal(0, 2));
  D.Campo("Acréscimo ao Estoque Mínimo (%)", *EDPercentual, 70);
  D.Linha();
  // These seven boxes start checked, equal to the defaults of TParametrosNecessidade; a change to
  // one side needs the other.
  CKAbaixoMinimo = CaixaMarcacao(Form, D, "CKAbaixoMinimo", "Só Abaixo do Estoque Mínimo", true, 200);
  CKPedidoCompra = CaixaMarcacao(Form, D, "CKPedidoCompra", "Pedido de Compra", true, 130);
  CKPedidoVenda = CaixaMarcacao(Form, D, "CKPedidoVenda", "Pedido de Venda", true, 130);
  D.Linha();
  CKRequisicao = CaixaMarcacao(Form, D, "CKRequisicao", "Requisição", true, 100);
  CKReservaOP = CaixaMarcacao(Form, D, "CKReservaOP", "Reserva OP", true, 100);
  CKCotacao = CaixaMarcacao(Form, D, "CKCotacao", "Cotação", true, 90);
  CKOrdemProducao = CaixaMarcacao(Form, D, "CKOrdemProducao", "Ordem Produção", true, 130);
  RGFabricacaoPropria = new TKvRadioGroup(&Form);
  RGFabricacaoPropria->SetName("RGFabricacaoPropria");
  RGFabricacaoPropria->SetCaption("Fabricação Própria");
  RGFabricacaoPropria->SetColumns(3);
  RGFabricacaoPropria->SetItems({"Sim", "Não", "Todos"});
  RGFabricacaoPropria->AtribuiItemIndex(Fabricacao);
  D.Linha().Campo("", *RGFabricacaoPropria, 300);
  RGFabricacaoPropria->SetHeight(44);
}

// CriaFiltros must have run, as the pointers are null until then. The grid type is not returned:
// it serves only to narrow the attribute list.
TParametrosNecessidade TFiltrosNecessidadeCompra::ValoresFiltros() {
  const char* const Fabricacao[] = {"S", "N", "T"};
  const int Opcao = RGFabricacaoPropria->ItemIndex();
  TParametrosNecessidade P;
  P.GradeProduto = ChaveDaCaixa(*DBLCProduto);
  P.Grupo = ChaveDaCaixa(*DBLCGrupoProduto);
  P.AtributoGrade = ChaveDaCaixa(*DBLCAtributoGrade);
  P.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  P.Estoque = ChaveDaCaixa(*DBLCEstoque);
  P.Marca = ChaveDaCaixa(*DBLCMarca);
  P.TipoProduto = ChaveDaCaixa(*DBLCTipoProduto);
  P.Limite = EDDataLimite->LeValorData();
  P.Percentual = EDPercentual->LeAsBCD().ComEscala(2);
  P.SoAbaixoMinimo = CKAbaixoMinimo->Checked();
  P.PedidoCompra = CKPedidoCompra->Checked();
  P.PedidoVenda = CKPedidoVenda->Checked();
  P.Requisicao = CKRequisicao->Checked();
  P.ReservaOP = CKReservaOP->Checked();
  P.Cotacao = CKCotacao->Checked();
  P.OrdemProducao = CKOrdemProducao->Checked();
  // Index 0 gives "S" and 1 gives "N"; with no option checked the index is out of range and falls
  // to 2, "T", which filters nothing out.
  P.FabricacaoPropria = Fabricacao[Opcao >= 0 && Opcao < 3 ? Opcao : 2];
  return P;
}
