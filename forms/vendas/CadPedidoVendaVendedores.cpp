// The sellers of the full order form (TCadPedidoVenda): the tab
// "Vendedores" with the seller grid and, with CalculaComissaoPorItem "S",
// the group "Itens por Vendedor"; otherwise the single seller with
// "% Comissão" and "Valor Comissão". The commissions are kept by
// TComissoesVendedores (forms/faturamento/ComissoesVendedores.h).
#include <string>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/ComissoesVendedores.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

namespace {

// The control that takes the focus: a lookup's edit.
TWinControl& FocoDe(TWinControl& C) {
  auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(&C);
  return Lookup ? *Lookup->Edit() : C;
}

// The seller and seller-item grids' height: the tab as tall as the payment's.
constexpr int AlturaGrades = 140;

bool VendasSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

}  // namespace

TKvDbEditNum* EditNumPedido(TComponent& Dono, const std::string& Nome, TDataSource& Fonte, const char* Campo,
                        const char* Picture) {
  auto* E = Cria<TKvDbEditNum>(Dono, Nome);
  E->AtribuiPicture(Picture);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  return E;
}

void TCadPedidoVenda::CriaVendedores() {
  Comissoes = std::make_shared<TComissoesVendedores>(
      DataSet(), Registro.cdsVendedores, Registro.cdsItensPorVendedor, Registro.cdsItensPedidoVenda,
      cdsItensPedidoTemp,
      TComissoesVendedores::TCampos{"FK_PEDIDOVENDA", "FK_VENDEDORPEDIDOVENDA", "FK_ITENSPEDIDOVENDA", "CodigoItem"});
  Comissoes->CriaItensTemp();
  auto* Pagina = dynamic_cast<TWinControl*>(FindComponent("TabVendedores"));
  TDisposicao D(*Pagina, 110);
  const bool Varios = VendasSim("VariosVendedoresNotaPedido") || VendasSim("CalculaComissaoPorItem");
  if (!Varios) {
    DBLCVendedorUnico = CriaLookup(this, "DBLCVendedorUnico", "Vendedores", dsVendedores, "FK_VENDEDOR");
    D.Campo("Vendedor", *DBLCVendedorUnico, 330);
    DBEDPercentualComissaoUnico =
        EditNumPedido(*this, "DBEDPercentualComissaoUnico", dsVendedores, "PERCENTUALCOMISSAO", "999,9999");
    D.Campo("% Comissão", *DBEDPercentualComissaoUnico, 70);
    DBEDValorComissaoUnico = EditNumPedido(*this, "DBEDValorComissaoUnico", dsVendedores, "VALORCOMISSAO", "99.999.999,99");
    HabilitaEdicao(DBEDValorComissaoUnico, false);
    D.Campo("Valor Comissão", *DBEDValorComissaoUnico, 110);
    return LigaVendedores();
  }
  GbVendedores = Cria<TKvGroupBoxDetalhe>(*this, "GbVendedores");
  GbVendedores->SetCaption("Vendedores");
  TbVendedores = TTelaGenerica::CriaBarraDetalhe(*this, *GbVendedores, "Vendedores");
  TDisposicao V(*GbVendedores, 0);
  V.Em(8, 18 + TbVendedores->Height() + 4);
  V.Campo("Vendedor", *CriaLookup(this, "DBLCFK_Vendedor", "Vendedores", dsVendedores, "FK_VENDEDOR"), 300);
  V.Campo("% Comissão", *EditNumPedido(*this, "DBEDPercentualComissao", dsVendedores, "PERCENTUALCOMISSAO", "999,9999"), 70);
  GrdVendedores = Cria<TKvDbGrid>(*this, "GrdVendedores");
  GrdVendedores->SetDataSource(&dsVendedores);
  const int Largura = PoeColunas(*GrdVendedores, {{.Campo = "CODIGOVENDEDOR", .Titulo = "Código", .Largura = 6},
                                                  {.Campo = "NOMEVENDEDOR", .Titulo = "Nome", .Largura = 30},
                                                  {.Campo = "PERCENTUALCOMISSAO", .Titulo = "% Comissão", .Largura = 8},
                                                  {.Campo = "BASECOMISSAO", .Titulo = "Base", .Largura = 12},
                                                  {.Campo = "VALORCOMISSAO", .Titulo = "Valor", .Largura = 12}});
  GrdVendedores->SetHeight(AlturaGrades);
  V.Linha().Campo("", *GrdVendedores, Largura);
  TbVendedores->SetDataSet(&Registro.cdsVendedores);
  TbVendedores->SetToolBarMaster(&Barra());
  TbVendedores->SetGrid(GrdVendedores);
  GbVendedores->SetHeight(V.Altura());
  D.Campo("", *GbVendedores, Largura + 16);
  // The items of the seller beside its grid.
  if (VendasSim("CalculaComissaoPorItem")) {
    GbItensPorVendedor = Cria<TKvGroupBoxDetalhe>(*this, "GbItensPorVendedor");
    GbItensPorVendedor->SetCaption("Itens por Vendedor");
    TbItensPorVendedor = TTelaGenerica::CriaBarraDetalhe(*this, *GbItensPorVendedor, "ItensPorVendedor");
    TDisposicao I(*GbItensPorVendedor, 0);
    I.Em(8, 18 + TbItensPorVendedor->Height() + 4);
    DBLCFK_ItensPedidoVenda = Cria<TKvDbLookupComboBox>(*this, "DBLCFK_ItensPedidoVenda");
    DBLCFK_ItensPedidoVenda->AtribuiCDSExplicito(&cdsItensPedidoTemp);
    DBLCFK_ItensPedidoVenda->AtribuiKeyField("Pk");
    DBLCFK_ItensPedidoVenda->AtribuiKeyFieldDisplay("CodigoItem");
    DBLCFK_ItensPedidoVenda->KeyFieldAssociado = "DescricaoProduto";
    DBLCFK_ItensPedidoVenda->ListField = "CodigoItem;CodigoProduto;DescricaoProduto;";
    DBLCFK_ItensPedidoVenda->ListFieldDisplay = "Item;Produto;Descrição;";
    DBLCFK_ItensPedidoVenda->AtribuiBotaoAdicional(false);
    DBLCFK_ItensPedidoVenda->AtribuiDataSource(&dsItensPorVendedor);
    DBLCFK_ItensPedidoVenda->AtribuiDataField("FK_ITENSPEDIDOVENDA");
    I.Campo("Item", *DBLCFK_ItensPedidoVenda, 60);
    I.Campo("Base", *EditNumPedido(*this, "DBEDBaseComissaoItem", dsItensPorVendedor, "BASECOMISSAO", "99.999.999,99"), 110);
    I.Campo("% Comissão",
            *EditNumPedido(*this, "DBEDPercentualComissaoItem", dsItensPorVendedor, "PERCENTUALCOMISSAO", "999,9999"), 70);
    GrdItensPorVendedor = Cria<TKvDbGrid>(*this, "GrdItensPorVendedor");
    GrdItensPorVendedor->SetDataSource(&dsItensPorVendedor);
    const int LarguraItens =
        PoeColunas(*GrdItensPorVendedor, {{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                                          {.Campo = "CODIGOPRODUTO", .Titulo = "Produto", .Largura = 15},
                                          {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 30},
                                          {.Campo = "BASECOMISSAO", .Titulo = "Base", .Largura = 12},
                                          {.Campo = "PERCENTUALCOMISSAO", .Titulo = "% Comissão", .Largura = 8},
                                          {.Campo = "VALORCOMISSAO", .Titulo = "Valor", .Largura = 12}});
    GrdItensPorVendedor->SetHeight(AlturaGrades);
    I.Linha().Campo("", *GrdItensPorVendedor, LarguraItens);
    TbItensPorVendedor->SetDataSet(&Registro.cdsItensPorVendedor);
    TbItensPorVendedor->SetToolBarMaster(TbVendedores);
    TbItensPorVendedor->SetGrid(GrdItensPorVendedor);
    GbItensPorVendedor->SetHeight(I.Altura());
    D.Campo("", *GbItensPorVendedor, LarguraItens + 16);
  }
  LigaVendedores();
}

void TCadPedidoVenda::LigaVendedores() {
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  auto Postado = Itens.AfterPost;
  Itens.AfterPost = [this, Postado](TClientDataSet& D) {
    if (Postado) Postado(D);
    Comissoes->AtualizaItemTemporario();
    Comissoes->AtualizaTextosItemVendedores();
  };
  auto Excluindo = Itens.BeforeDelete;
  Itens.BeforeDelete = [this, Excluindo](TClientDataSet& D) {
    if (Excluindo) Excluindo(D);
    const int Item = D.FieldByName("PK").AsInteger();
    Comissoes->ExcluiItemTemp(Item);
    Comissoes->ExcluiItemVendedores(Item);
    Comissoes->TotalizaVendedores();
  };
  const auto Controle = [this](const char* Nome) { return dynamic_cast<TWinControl*>(FindComponent(Nome)); };
  if (DBLCVendedorUnico)
    return Comissoes->Liga({.Vendedor = &FocoDe(*DBLCVendedorUnico),
                            .PercentualVendedor = DBEDPercentualComissaoUnico,
                            .DocumentoEmEdicao = [this] { return DataSet().EmEdicao(); }});
  Comissoes->Liga({.BarraVendedores = TbVendedores,
                   .Vendedor = &FocoDe(*Controle("DBLCFK_Vendedor")),
                   .PercentualVendedor = Controle("DBEDPercentualComissao"),
                   .BarraItens = TbItensPorVendedor,
                   .Item = DBLCFK_ItensPedidoVenda ? &FocoDe(*DBLCFK_ItensPedidoVenda) : nullptr,
                   .BaseItem = Controle("DBEDBaseComissaoItem"),
                   .PercentualItem = Controle("DBEDPercentualComissaoItem")});
}

void TCadPedidoVenda::CarregaItensTemp() { Comissoes->RecriaItensTemp(); }
void TCadPedidoVenda::AtualizaComissoesItem() { Comissoes->AtualizaComissaoItemVendedores(); }
void TCadPedidoVenda::RecalculaComissoes() { Comissoes->RecalculaVendedores(); }
