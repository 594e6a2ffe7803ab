// The invoice's sellers: the tab "Vendedores" (the seller detail of the
// definition and, with CalculaComissaoPorItem "S", the group "Itens por
// Vendedor" whose item lookup lists cdsItensNFTemp) or, when the tab is
// hidden, the single seller of "Complemento"; the item rows kept in step
// with the invoice's items. The commissions are kept by TComissoesVendedores.
#include <memory>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/ComissoesVendedores.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

namespace {

bool VendedoresSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

TKvDbEditNum* EditNumVendedor(TComponent& Dono, const char* Nome, TDataSource& Fonte, const char* Campo,
                              const char* Picture) {
  auto* E = Cria<TKvDbEditNum>(Dono, Nome);
  E->AtribuiPicture(Picture);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  return E;
}

TWinControl& EditDoLookup(TComponent* C) { return *dynamic_cast<TKvDbLookupComboBox&>(*C).Edit(); }

// The single seller's controls and their labels.
const char* const ControlesVendedorUnico[] = {"DBLCVendedorUnico",           "LbVendedorUnico",
                                              "DBEDPercentualComissaoUnico", "LbPercentualComissaoUnico",
                                              "DBEDValorComissaoUnico",      "LbValorComissaoUnico"};

// The seller-item group under the seller detail's.
struct TItensPorVendedor {
  explicit TItensPorVendedor(TCadNotaFiscalSaida& T) : Fonte(&T.cdsItensPorVendedor) {}
  TDataSource Fonte;
  TKvToolBarDetalhe* Barra = nullptr;
  TKvDbLookupComboBox* Item = nullptr;
};

// The single seller's percentage editable only with a seller chosen.
class TPercentualVendedorUnico : public TDataLink {
public:
  TPercentualVendedorUnico(TClientDataSet& Vendedores, TControl& Percentual)
      : Vendedores(Vendedores), Percentual(Percentual) {
    Vendedores.AdicionaDataLink(*this);
  }
  ~TPercentualVendedorUnico() override { Vendedores.RemoveDataLink(*this); }
  void DataEvent(TDataEvent, TField*) override {
    HabilitaEdicao(&Percentual, Vendedores.Active() && Vendedores.FieldByName("FK_VENDEDOR").AsInteger() != 0);
  }

private:
  TClientDataSet& Vendedores;
  TControl& Percentual;
};

}  // namespace

void TCadNotaFiscalSaida::CriaVendedores() {
  auto Comissoes = std::make_shared<TComissoesVendedores>(
      DataSet(), cdsVendedores(), cdsItensPorVendedor, cdsItensNotaFiscalSaida, cdsItensNFTemp,
      TComissoesVendedores::TCampos{"FK_NOTAFISCALSAIDA", "FK_VENDEDORNOTAFISCAL", "FK_ITENSNOTAFISCALSAIDA", "CodItem"});
  FVendedores = Comissoes;
  Comissoes->CriaItensTemp();
  // A generated invoice being inserted keeps the rows' percentages.
  Comissoes->MantemPercentual = [this] { return NotaGeradaDePedido && DataSet().State() == TDataSetState::dsInsert; };
  CriaVendedorUnico();
  const bool Aba = VendedoresSim("VariosVendedoresNotaPedido") || VendedoresSim("CalculaComissaoPorItem");
  if (!Aba) {
    // No toolbar gives the single seller's row its key.
    auto Novo = cdsVendedores().AfterInsert;
    cdsVendedores().AfterInsert = [Novo](TClientDataSet& D) {
      if (Novo) Novo(D);
      D.FieldByName("PK").SetAsInteger(LeGenerator("G_VENDEDORNOTAFISCAL"));
    };
    Comissoes->Liga({.Vendedor = &EditDoLookup(FindComponent("DBLCVendedorUnico")),
                     .PercentualVendedor = dynamic_cast<TWinControl*>(FindComponent("DBEDPercentualComissaoUnico")),
                     .DocumentoEmEdicao = [this] { return DataSet().EmEdicao(); }});
  }
  TControlesVendedores Controles{.BarraVendedores = dynamic_cast<TKvToolBarDetalhe*>(FindComponent("TbVendedores")),
                                 .Vendedor = &EditDoLookup(FindComponent("DBLCFK_VENDEDORVendedores")),
                                 .PercentualVendedor =
                                     dynamic_cast<TWinControl*>(FindComponent("DBEDPERCENTUALCOMISSAOVendedores"))};
  if (VendedoresSim("CalculaComissaoPorItem")) {
    auto Itens = std::make_shared<TItensPorVendedor>(*this);
    FItensPorVendedor = Itens;
    auto* Pagina = dynamic_cast<TWinControl*>(FindComponent("TSVendedores"));
    auto* Vendedores = dynamic_cast<TControl*>(FindComponent("GbVendedores"));
    auto* Grupo = CriaEm<TKvGroupBoxDetalhe>(*this, *Pagina, "GbItensPorVendedor");
    Grupo->SetCaption("Itens por Vendedor");
    Itens->Barra = CriaBarraDetalhe(*this, *Grupo, "ItensPorVendedor");
    TDisposicao I(*Grupo, 0);
    I.Em(8, 18 + Itens->Barra->Height() + 4);
    Itens->Item = Cria<TKvDbLookupComboBox>(*this, "DBLCBItensNotaFiscal");
    Itens->Item->AtribuiCDSExplicito(&cdsItensNFTemp);
    Itens->Item->AtribuiKeyField("Pk");
    Itens->Item->AtribuiKeyFieldDisplay("CodItem");
    Itens->Item->KeyFieldAssociado = "DescricaoProduto";
    Itens->Item->ListField = "CodItem;CodigoProduto;DescricaoProduto;";
    Itens->Item->ListFieldDisplay = "Código Item;Produto;Descrição;";
    Itens->Item->AtribuiBotaoAdicional(false);
    Itens->Item->AtribuiDataSource(&Itens->Fonte);
    Itens->Item->AtribuiDataField("FK_ITENSNOTAFISCALSAIDA");
    Itens->Item->Kovra()->SetObrigatorio(true);
    I.Campo("Item", *Itens->Item, 60);
    auto* Base = EditNumVendedor(*this, "DBEDBaseComissaoItem", Itens->Fonte, "BASECOMISSAO", "999.999.999,99");
    I.Campo("Base Comissão", *Base, 110);
    auto* Percentual =
        EditNumVendedor(*this, "DBEDPercentualComissaoItem", Itens->Fonte, "PERCENTUALCOMISSAO", "999,9999");
    I.Campo("% Comis.", *Percentual, 70);
    auto* Valor = EditNumVendedor(*this, "DBEDValorComissaoItem", Itens->Fonte, "VALORCOMISSAO", "999.999.999,99");
    HabilitaEdicao(Valor, false);
    I.Campo("Valor Comissão", *Valor, 110);
    auto* Grade = Cria<TKvDbGrid>(*this, "GrdItensPorVendedor");
    Grade->SetDataSource(&Itens->Fonte);
    const int Largura = PoeColunas(*Grade, {{.Campo = "CODITEM", .Titulo = "Item", .Largura = 5},
                                            {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 15},
                                            {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 30},
                                            {.Campo = "BASECOMISSAO", .Titulo = "Base Comissão", .Largura = 12},
                                            {.Campo = "PERCENTUALCOMISSAO", .Titulo = "% Comissão", .Largura = 8},
                                            {.Campo = "VALORCOMISSAO", .Titulo = "Valor Comissão", .Largura = 12}});
    Grade->SetHeight(140);
    I.Linha().Campo("", *Grade, Largura);
    Grupo->SetBounds(8, Vendedores->Top() + Vendedores->Height() + 6, Largura + 16, I.Altura());
    Itens->Barra->SetDataSet(&cdsItensPorVendedor);
    Itens->Barra->SetGenerator("G_ITENSVENDEDORNOTA");
    Itens->Barra->SetToolBarMaster(Controles.BarraVendedores);
    Itens->Barra->SetGrid(Grade);
    Itens->Barra->SetCampoChave(Itens->Item);
    Controles.BarraItens = Itens->Barra;
    Controles.Item = Itens->Item->Edit();
    Controles.BaseItem = Base;
    Controles.PercentualItem = Percentual;
    AjustaPaginas();
  }
  if (Aba) Comissoes->Liga(Controles);

  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  auto Postado = I.AfterPost;
  I.AfterPost = [this, Postado, Comissoes](TClientDataSet& D) {
    if (Postado) Postado(D);
    Comissoes->AtualizaItemTemporario();
    Comissoes->AtualizaTextosItemVendedores();
    Comissoes->AtualizaComissaoItemVendedores();
  };
  auto Excluindo = I.BeforeDelete;
  I.BeforeDelete = [Excluindo, Comissoes](TClientDataSet& D) {
    if (Excluindo) Excluindo(D);
    const int Item = D.FieldByName("PK").AsInteger();
    Comissoes->ExcluiItemTemp(Item);
    Comissoes->ExcluiItemVendedores(Item);
  };
  auto Excluido = I.AfterDelete;
  I.AfterDelete = [Excluido, Comissoes](TClientDataSet& D) {
    if (Excluido) Excluido(D);
    Comissoes->TotalizaVendedores();
  };
  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [Edicao, Comissoes](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    Comissoes->RecriaItensTemp();
  };
}

// "Vendedor", "% Comissão" and "Valor Comissão" under "Complemento"'s fields,
// over the seller detail's rows; the percentage editable with a seller.
void TCadNotaFiscalSaida::CriaVendedorUnico() {
  auto* Pagina = dynamic_cast<TWinControl*>(FindComponent("TSComplemento"));
  TDataSource& Fonte = *dynamic_cast<TKvDbLookupComboBox&>(*FindComponent("DBLCFK_VENDEDORVendedores")).DataSource();
  TDisposicao D(*Pagina);
  D.AbaixoDoConteudo();
  auto* Vendedor = CriaLookup(this, "DBLCVendedorUnico", "VendedoresAtivos", Fonte, "FK_VENDEDOR");
  Vendedor->Kovra()->SetObrigatorio(VendedoresSim("VendedorObrigatorioPedidoNota"));
  D.Campo("Vendedor", *Vendedor, 330)->SetName("LbVendedorUnico");
  auto* Percentual = EditNumVendedor(*this, "DBEDPercentualComissaoUnico", Fonte, "PERCENTUALCOMISSAO", "999,9999");
  D.Linha().Campo("% Comissão", *Percentual, 70)->SetName("LbPercentualComissaoUnico");
  auto* Valor = EditNumVendedor(*this, "DBEDValorComissaoUnico", Fonte, "VALORCOMISSAO", "999.999.999,99");
  HabilitaEdicao(Valor, false);
  D.Campo("Valor Comissão", *Valor, 110)->SetName("LbValorComissaoUnico");
  auto Habilita = std::make_shared<TPercentualVendedorUnico>(cdsVendedores(), *Percentual);
  Habilita->DataEvent(TDataEvent::deDataSetChange, nullptr);
  FVendedorUnico = Habilita;
}

void TCadNotaFiscalSaida::RecalculaComissoesVendedores() { FVendedores->RecalculaVendedores(); }

void TCadNotaFiscalSaida::RefazVendedorUnico() { FVendedores->RefazVendedorUnico(); }

void VendedoresNotaSaida::ConfiguraVendedores(TCadNotaFiscalSaida& Tela) {
  for (const char* Nome : ControlesVendedorUnico)
    if (auto* C = dynamic_cast<TControl*>(Tela.FindComponent(Nome))) C->SetVisible(false);
}

void VendedoresNotaSaida::RecalculaComissoesVendedores(TCadNotaFiscalSaida& Tela) { Tela.RecalculaComissoesVendedores(); }
