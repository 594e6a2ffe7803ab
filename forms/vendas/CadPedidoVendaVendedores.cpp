// The sellers of the full order form (TCadPedidoVenda): the tab
// "Vendedores" with the seller grid and, with CalculaComissaoPorItem "S",
// the group "Itens por Vendedor"; otherwise the single seller with
// "% Comissão" and "Valor Comissão". The commissions follow the rules of
// regras/vendas/ComissaoVendedor.
#include <string>
#include <vector>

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
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/ComissaoVendedor.h"

namespace {

namespace LPC = LeiturasPedidoVenda;
namespace RPC = RegrasPedidoVenda;

// The control that takes the focus: a lookup's edit.
TWinControl& FocoDe(TWinControl& C) {
  auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(&C);
  return Lookup ? *Lookup->Edit() : C;
}

// The item columns the copy keeps.
constexpr const char* CamposCopiaItens[] = {"Pk",         "CodigoItem",           "CodigoProduto",     "DescricaoProduto",
                                            "ValorTotal", "DescontoProporcional", "PercentualComissao"};

// The seller and seller-item grids' height: the tab as tall as the payment's.
constexpr int AlturaGrades = 140;

bool VendasSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

double ValorDe(TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsFloat(); }



// The seller-item row takes the item's number, code and description and the
// seller's commission on it (the item read from the items or from their copy).
void PoeComissao(TClientDataSet& Linha, TClientDataSet& Vendedor, TClientDataSet& Item) {
  const LPC::TVendedor Cadastro = LPC::Vendedor(Vendedor.FieldByName("FK_VENDEDOR").AsInteger());
  const RPC::TComissao C = RPC::ComissaoItem(
      {ValorDe(Vendedor, "PERCENTUALCOMISSAO"), Cadastro.PercentualComissao, Cadastro.SomaPercComissaoProduto},
      {ValorDe(Item, "VALORTOTAL"), ValorDe(Item, "DESCONTOPROPORCIONAL"), ValorDe(Item, "PERCENTUALCOMISSAO")});
  for (const char* Campo : {"CODIGOITEM", "CODIGOPRODUTO", "DESCRICAOPRODUTO"})
    Linha.FieldByName(Campo).SetValue(Item.FieldByName(Campo).Value());
  Linha.FieldByName("BASECOMISSAO").SetAsFloat(C.Base);
  Linha.FieldByName("PERCENTUALCOMISSAO").SetAsFloat(C.Percentual);
  Linha.FieldByName("VALORCOMISSAO").SetAsFloat(C.Valor);
}

// Acao when the control is left with another value in the field than on entering it.
void SaiComOutroValor(TWinControl& Controle, TClientDataSet& D, const char* Campo, std::function<void()> Acao) {
  auto Entrada = std::make_shared<std::string>();
  auto Entra = Controle.OnEnter;
  Controle.OnEnter = [&D, Campo, Entrada, Entra](TComponent* S) {
    if (Entra) Entra(S);
    *Entrada = D.Active() && !D.IsEmpty() ? D.FieldByName(Campo).AsString() : std::string();
  };
  auto Sai = Controle.OnExit;
  Controle.OnExit = [&D, Campo, Entrada, Sai, Acao = std::move(Acao)](TComponent* S) {
    if (Sai) Sai(S);
    if (D.Active() && !D.IsEmpty() && D.FieldByName(Campo).AsString() != *Entrada) Acao();
  };
}

}  // namespace

TKvDbEditNum* EditNumPedido(TComponent& Dono, const std::string& Nome, TDataSource& Fonte, const char* Campo,
                        const char* Picture) {
  auto* E = Cria<TKvDbEditNum>(Dono, Nome);
  E->AtribuiPicture(Picture);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  return E;
}

TKvToolBarDetalhe* BarraDetalhePedido(TComponent& Dono, TKvGroupBoxDetalhe& Grupo, const std::string& Nome) {
  auto* Barra = CriaEm<TKvToolBarDetalhe>(Dono, Grupo, "Tb" + Nome);
  Barra->SetAlign(alNone);
  Barra->SetBounds(8, 18, 190, 30);
  CriaEm<TBtnGravaDetalhe>(Dono, *Barra, "BtnGrava" + Nome);
  CriaEm<TBtnCancelaDetalhe>(Dono, *Barra, "BtnCancela" + Nome);
  CriaEm<TBtnInclueDetalhe>(Dono, *Barra, "BtnInclue" + Nome);
  CriaEm<TBtnAlteraDetalhe>(Dono, *Barra, "BtnAltera" + Nome);
  CriaEm<TBtnExclueDetalhe>(Dono, *Barra, "BtnExclue" + Nome);
  CriaEm<TBtnPrimeiroDetalhe>(Dono, *Barra, "BtnPrimeiro" + Nome);
  CriaEm<TBtnAnteriorDetalhe>(Dono, *Barra, "BtnAnterior" + Nome);
  CriaEm<TBtnPosteriorDetalhe>(Dono, *Barra, "BtnPosterior" + Nome);
  CriaEm<TBtnUltimoDetalhe>(Dono, *Barra, "BtnUltimo" + Nome);
  return Barra;
}

void TCadPedidoVenda::CriaVendedores() {
  cdsItensPedidoTemp.FieldDefs = {{.Name = "Pk", .DataType = TFieldType::ftInteger},
                                  {.Name = "CodigoItem", .DataType = TFieldType::ftInteger},
                                  {.Name = "CodigoProduto", .DataType = TFieldType::ftString, .Size = 60},
                                  {.Name = "DescricaoProduto", .DataType = TFieldType::ftString, .Size = 2048},
                                  {.Name = "ValorTotal", .DataType = TFieldType::ftFloat},
                                  {.Name = "DescontoProporcional", .DataType = TFieldType::ftFloat},
                                  {.Name = "PercentualComissao", .DataType = TFieldType::ftFloat}};
  cdsItensPedidoTemp.CreateDataSet();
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
  TbVendedores = BarraDetalhePedido(*this, *GbVendedores, "Vendedores");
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
    TbItensPorVendedor = BarraDetalhePedido(*this, *GbItensPorVendedor, "ItensPorVendedor");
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
  TKvClientDataSet& V = Registro.cdsVendedores;
  TKvClientDataSet& IV = Registro.cdsItensPorVendedor;
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  auto Postado = Itens.AfterPost;
  Itens.AfterPost = [this, Postado](TClientDataSet& D) {
    if (Postado) Postado(D);
    ItemPostado();
  };
  auto Excluindo = Itens.BeforeDelete;
  Itens.BeforeDelete = [this, Excluindo](TClientDataSet& D) {
    if (Excluindo) Excluindo(D);
    RemoveComissoesItem();
  };
  auto NovoVendedor = V.AfterInsert;
  V.AfterInsert = [this, NovoVendedor](TClientDataSet& D) {
    if (NovoVendedor) NovoVendedor(D);
    D.FieldByName("FK_PEDIDOVENDA").SetValue(DataSet().FieldByName("PK").Value());
  };
  auto NovoItem = IV.AfterInsert;
  IV.AfterInsert = [this, NovoItem](TClientDataSet& D) {
    if (NovoItem) NovoItem(D);
    D.FieldByName("FK_VENDEDORPEDIDOVENDA").SetValue(Registro.cdsVendedores.FieldByName("PK").Value());
  };
  const auto Percentual = [this] {
    if (!Registro.cdsVendedores.EmEdicao()) Registro.cdsVendedores.Edit();
    std::vector<int> Itens;
    TKvClientDataSet& Linhas = Registro.cdsItensPorVendedor;
    for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) Itens.push_back(Linhas.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger());
    for (int Item : Itens) AtualizaComissaoVendedor(Item);
    TotalizaVendedor();
  };
  if (DBLCVendedorUnico) {
    FocoDe(*DBLCVendedorUnico).OnEnter = [this, &V](TComponent*) {
      if (!DataSet().EmEdicao() || V.EmEdicao()) return;
      if (V.IsEmpty()) V.Append();
      else V.Edit();
    };
    SaiComOutroValor(FocoDe(*DBLCVendedorUnico), V, "FK_VENDEDOR", [this, &V] {
      if (V.FieldByName("FK_VENDEDOR").AsInteger() != 0) return RefazComissoesVendedor();
      V.Cancel();
      while (!V.IsEmpty()) V.Delete();
    });
    SaiComOutroValor(*DBEDPercentualComissaoUnico, V, "PERCENTUALCOMISSAO", Percentual);
    return;
  }
  TbVendedores->BotaoInclue()->OnClick = [this, &V](TComponent*) {
    if (VendasSim("VariosVendedoresNotaPedido") || V.IsEmpty()) return;
    Mensagem("Permitido apenas um Vendedor", 2);
    TbVendedores->BotaoInclue()->InterrompeProcesso();
  };
  dynamic_cast<TBtnGravaDetalhe*>(FindComponent("BtnGravaVendedores"))->OnAfterClick = [this, &V](TComponent*) {
    if (!VendasSim("VariosVendedoresNotaPedido") && !V.IsEmpty() && TbVendedores->EditandoItem())
      TbVendedores->BotaoCancela()->Click();
  };
  SaiComOutroValor(FocoDe(*dynamic_cast<TWinControl*>(FindComponent("DBLCFK_Vendedor"))), V, "FK_VENDEDOR",
                   [this] { RefazComissoesVendedor(); });
  SaiComOutroValor(*dynamic_cast<TWinControl*>(FindComponent("DBEDPercentualComissao")), V, "PERCENTUALCOMISSAO",
                   Percentual);
  if (!TbItensPorVendedor) return;
  SaiComOutroValor(FocoDe(*DBLCFK_ItensPedidoVenda), IV, "FK_ITENSPEDIDOVENDA", [this, &IV, &V] {
    if (IV.EmEdicao() && cdsItensPedidoTemp.Locate("Pk", {IV.FieldByName("FK_ITENSPEDIDOVENDA").Value()}, 0))
      PoeComissao(IV, V, cdsItensPedidoTemp);
  });
  auto* Base = dynamic_cast<TWinControl*>(FindComponent("DBEDBaseComissaoItem"));
  const auto Valor = [&IV] {
    IV.FieldByName("VALORCOMISSAO")
        .SetAsFloat(RPC::ValorComissao(ValorDe(IV, "BASECOMISSAO"), ValorDe(IV, "PERCENTUALCOMISSAO")));
  };
  Base->OnExit = [this, &IV, Valor](TComponent*) {
    if (!IV.EmEdicao()) return;
    const int Item = IV.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger();
    if (cdsItensPedidoTemp.Locate("Pk", {TValor::Inteiro32(Item)}, 0) &&
        Arredonda(2, ValorDe(IV, "BASECOMISSAO")) >
            Arredonda(2, ValorDe(cdsItensPedidoTemp, "ValorTotal") - ValorDe(cdsItensPedidoTemp, "DescontoProporcional"))) {
      Mensagem("A Base da comissão do vendedor não pode ser maior que base de comissão do item.", 1);
      return MantemFoco();
    }
    Valor();
  };
  dynamic_cast<TWinControl*>(FindComponent("DBEDPercentualComissaoItem"))->OnExit = [&IV, Valor](TComponent*) {
    if (IV.EmEdicao()) Valor();
  };
  for (const char* Botao : {"BtnGravaItensPorVendedor"})
    dynamic_cast<TBtnGravaDetalhe*>(FindComponent(Botao))->OnAfterClick = [this](TComponent*) { TotalizaVendedor(); };
  dynamic_cast<TBtnExclueDetalhe*>(FindComponent("BtnExclueItensPorVendedor"))->OnAfterClick =
      [this](TComponent*) { TotalizaVendedor(); };
}

void TCadPedidoVenda::CarregaItensTemp() {
  cdsItensPedidoTemp.RecriaVazio();
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  if (!Itens.Active()) return;
  const int Atual = Itens.RecNo();
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    cdsItensPedidoTemp.Append();
    for (const char* Campo : CamposCopiaItens)
      cdsItensPedidoTemp.FieldByName(Campo).SetValue(Itens.FieldByName(Campo).Value());
    cdsItensPedidoTemp.Post();
  }
  if (Atual > 0) Itens.SetRecNo(Atual);
}

void TCadPedidoVenda::AtualizaComissaoVendedor(int Item) {
  TKvClientDataSet& V = Registro.cdsVendedores;
  TKvClientDataSet& IV = Registro.cdsItensPorVendedor;
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  if (V.IsEmpty() || !Itens.Locate("PK", {TValor::Inteiro32(Item)}, 0)) return;
  if (V.EmEdicao()) V.Post();
  const bool Existe = IV.Locate("FK_ITENSPEDIDOVENDA", {TValor::Inteiro32(Item)}, 0);
  if (!RPC::ItemComissionavel(Itens.FieldByName("CALCULACOMISSAO").AsString() == "S",
                              Itens.FieldByName("FATURAMENTO").AsString() == "S")) {
    if (Existe) IV.Delete();
    return;
  }
  if (Existe) IV.Edit();
  else IV.Append();
  IV.FieldByName("FK_ITENSPEDIDOVENDA").SetAsInteger(Item);
  PoeComissao(IV, V, Itens);
  IV.Post();
}

void TCadPedidoVenda::TotalizaVendedor() {
  TKvClientDataSet& V = Registro.cdsVendedores;
  TKvClientDataSet& IV = Registro.cdsItensPorVendedor;
  if (V.IsEmpty()) return;
  std::vector<RPC::TComissao> Linhas;
  for (IV.First(); !IV.Eof(); IV.Next())
    Linhas.push_back({ValorDe(IV, "BASECOMISSAO"), ValorDe(IV, "PERCENTUALCOMISSAO"), ValorDe(IV, "VALORCOMISSAO")});
  const RPC::TTotaisVendedor T = RPC::TotaisVendedor(Linhas);
  if (!V.EmEdicao()) V.Edit();
  V.FieldByName("BASECOMISSAO").SetAsFloat(T.BaseComissao);
  V.FieldByName("VALORCOMISSAO").SetAsFloat(T.ValorComissao);
  V.Post();
}

void TCadPedidoVenda::RefazComissoesVendedor() {
  TKvClientDataSet& V = Registro.cdsVendedores;
  TKvClientDataSet& IV = Registro.cdsItensPorVendedor;
  const LPC::TVendedor Vendedor = LPC::Vendedor(V.FieldByName("FK_VENDEDOR").AsInteger());
  if (!V.EmEdicao()) V.Edit();
  V.FieldByName("PERCENTUALCOMISSAO").SetAsFloat(Vendedor.PercentualComissao);
  V.FieldByName("CODIGOVENDEDOR").SetAsInteger(Vendedor.Codigo);
  V.FieldByName("NOMEVENDEDOR").SetAsString(Vendedor.Nome);
  V.FieldByName("DESCRICAOTIPOCOMISSAO").SetAsString(Vendedor.DescricaoTipoComissao);
  V.Post();
  while (!IV.IsEmpty()) IV.Delete();
  std::vector<int> Itens;
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  for (I.First(); !I.Eof(); I.Next()) Itens.push_back(I.FieldByName("PK").AsInteger());
  for (int Item : Itens) AtualizaComissaoVendedor(Item);
  TotalizaVendedor();
}

void TCadPedidoVenda::ParaCadaVendedor(const std::function<void()>& Acao) {
  TKvClientDataSet& V = Registro.cdsVendedores;
  if (!V.Active() || V.IsEmpty()) return;
  const int Atual = V.RecNo();
  for (V.First(); !V.Eof(); V.Next()) Acao();
  if (Atual > 0) V.SetRecNo(Atual);
}

void TCadPedidoVenda::AtualizaComissoesItem() {
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  if (Itens.IsEmpty()) return;
  const int Item = Itens.FieldByName("PK").AsInteger();
  ParaCadaVendedor([this, Item] {
    AtualizaComissaoVendedor(Item);
    TotalizaVendedor();
  });
}

void TCadPedidoVenda::ItemPostado() {
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  const TValor Item = TValor::Inteiro32(Itens.FieldByName("PK").AsInteger());
  if (cdsItensPedidoTemp.Locate("Pk", {Item}, 0)) cdsItensPedidoTemp.Edit();
  else cdsItensPedidoTemp.Append();
  for (const char* Campo : CamposCopiaItens)
    cdsItensPedidoTemp.FieldByName(Campo).SetValue(Itens.FieldByName(Campo).Value());
  cdsItensPedidoTemp.Post();
  TKvClientDataSet& IV = Registro.cdsItensPorVendedor;
  ParaCadaVendedor([&] {
    if (!IV.Locate("FK_ITENSPEDIDOVENDA", {Item}, 0)) return;
    IV.Edit();
    for (const char* Campo : {"CODIGOITEM", "CODIGOPRODUTO", "DESCRICAOPRODUTO"})
      IV.FieldByName(Campo).SetValue(Itens.FieldByName(Campo).Value());
    IV.Post();
  });
}

void TCadPedidoVenda::RemoveComissoesItem() {
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  if (Itens.IsEmpty()) return;
  const TValor Item = TValor::Inteiro32(Itens.FieldByName("PK").AsInteger());
  if (cdsItensPedidoTemp.Locate("Pk", {Item}, 0)) cdsItensPedidoTemp.Delete();
  TKvClientDataSet& IV = Registro.cdsItensPorVendedor;
  ParaCadaVendedor([&] {
    while (IV.Locate("FK_ITENSPEDIDOVENDA", {Item}, 0)) IV.Delete();
    TotalizaVendedor();
  });
}

void TCadPedidoVenda::RecalculaComissoes() {
  TKvClientDataSet& IV = Registro.cdsItensPorVendedor;
  ParaCadaVendedor([&] {
    std::vector<int> Itens;
    for (IV.First(); !IV.Eof(); IV.Next()) Itens.push_back(IV.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger());
    for (int Item : Itens) AtualizaComissaoVendedor(Item);
    TotalizaVendedor();
  });
}
