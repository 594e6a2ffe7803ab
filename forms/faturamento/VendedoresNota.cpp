// The sellers of an outgoing invoice on its form, shared by the invoice of
// goods and the service invoice.
#include "forms/faturamento/VendedoresNota.h"

#include <memory>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/PedidoVenda.h"

namespace {

// Any value other than "S", an empty one included, counts as no.
bool VendedoresSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

TKvDbEditNum* EditNumVendedor(TComponent& Dono, const char* Nome, TDataSource& Fonte, const char* Campo,
                              const char* Picture) {
  auto* E = Cria<TKvDbEditNum>(Dono, Nome);
  E->AtribuiPicture(Picture);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  return E;
}

// C must be an existing lookup combo; the cast throws std::bad_cast for a component of another
// class. The inner edit is returned because TComissoesVendedores is linked to edits, not to the
// combos around them.
TWinControl& EditDoLookup(TComponent* C) { return *dynamic_cast<TKvDbLookupComboBox&>(*C).Edit(); }

// The single seller's controls and their labels.
const char* const ControlesVendedorUnico[] = {"DBLCVendedorUnico",           "LbVendedorUnico",
                                              "DBEDPercentualComissaoUnico", "LbPercentualComissaoUnico",
                                              "DBEDValorComissaoUnico",      "LbValorComissaoUnico"};

// The seller-item group under the seller detail's.
struct TItensPorVendedor {
  explicit TItensPorVendedor(TKvClientDataSet& Linhas) : Fonte(&Linhas) {}
  // The group's edits, combo and grid hold this source's address, so the struct has to outlive
  // their use; TVendedoresNota keeps it in FItensPorVendedor.
  TDataSource Fonte;
  TKvToolBarDetalhe* Barra = nullptr;
  TKvDbLookupComboBox* Item = nullptr;
};

// The single seller's percentage editable only with a seller chosen.
class TPercentualVendedorUnico : public TDataLink {
public:
  // The dataset keeps a reference to this link from here until the destructor removes it, so the
  // dataset must outlive the link.
  TPercentualVendedorUnico(TClientDataSet& Vendedores, TControl& Percentual)
      : Vendedores(Vendedores), Percentual(Percentual) {
    Vendedores.AdicionaDataLink(*this);
  }
  ~TPercentualVendedorUnico() override { Vendedores.RemoveDataLink(*this); }
  void DataEvent(TDataEvent, TField*) override {
    // The kind of event is ignored and the state worked out anew. Active is tested first, so the
    // field is not looked up in a closed dataset.
    HabilitaEdicao(&Percentual, Vendedores.Active() && Vendedores.FieldByName("FK_VENDEDOR").AsInteger() != 0);
  }

private:
  TClientDataSet& Vendedores;
  TControl& Percentual;
};

}  // namespace
DefinicaoPagina PaginaVendedoresNota() {
  // The page shows under the same two settings that CriaControles uses to decide which controls to
  // link; a change to one condition has to be made in the other.
  return {.Nome = "TSVendedores",
          .Caption = "Vendedores",
          .VisivelNoRegistro =
              [](TTelaGenerica&) { return VendedoresSim("VariosVendedoresNotaPedido") || VendedoresSim("CalculaComissaoPorItem"); }};
}

DefinicaoDetalhe DetalheVendedoresNota() {
  namespace CT = CamposTela;
  // CriaControles and CriaVendedorUnico find this detail's controls by names such as
  // "TbVendedores" and "DBLCFK_VENDEDORVendedores". Renaming the detail or these fields means
  // changing those strings too.
  return {.Nome = "Vendedores",
          .Caption = "Vendedores",
          .DataSet = "cdsVendedores",
          .CampoAninhado = "QVendedores",
          .Pagina = "TSVendedores",
          .Generator = "G_VENDEDORNOTAFISCAL",
          .CampoChave = "FK_VENDEDOR",
          .Campos = {CT::Lookup("FK_VENDEDOR", "Vendedor", "VendedoresAtivos", true),
                     CT::Numero("PERCENTUALCOMISSAO", "% Comissão", "999,9999", true),
                     CT::Numero("BASECOMISSAO", "Base", "999.999.999,99", true),
                     CT::Numero("VALORCOMISSAO", "Comissão", "999.999.999,99", true)},
          .Colunas = {{.Campo = "CODIGOVENDEDOR", .Titulo = "Código", .Largura = 8},
                      {.Campo = "NOMEVENDEDOR", .Titulo = "Nome", .Largura = 40},
                      {.Campo = "DESCRICAOTIPOCOMISSAO", .Titulo = "Tipo Comissão", .Largura = 20},
                      {.Campo = "PERCENTUALCOMISSAO", .Titulo = "% Comis.", .Largura = 10},
                      {.Campo = "VALORCOMISSAO", .Titulo = "Valor Comissão", .Largura = 12}}};
}

TVendedoresNota::TVendedoresNota(TTelaGenerica& Tela, TDados Dados) : FTela(Tela), FDados(Dados) {}

// Valid after CriaControles, which creates the object; AtribuiVendedor depends on it in the same
// way.
TComissoesVendedores& TVendedoresNota::Comissoes() { return *FComissoes; }
TKvClientDataSet& TVendedoresNota::Vendedores() { return FTela.Detalhe("Vendedores")->DataSet; }

void TVendedoresNota::AtribuiVendedor(int Vendedor) {
  TKvClientDataSet& V = Vendedores();
  // Leaves one row with this seller: no row appends one, one row is edited in place, and three
  // rows are all deleted and a new one appended.
  if (V.RecordCount() > 1) ApagaTodosRegistros(V);
  if (V.IsEmpty()) {
    V.Append();
    // Without the sellers' toolbar nothing else keys the row.
    if (V.FieldByName("PK").IsNull()) V.FieldByName("PK").SetAsInteger(LeGenerator("G_VENDEDORNOTAFISCAL"));
  } else {
    V.First();
    V.Edit();
  }
  V.FieldByName("FK_VENDEDOR").SetAsInteger(Vendedor);
  // Called after the seller's key is set, so that it works with the new seller. The row is not
  // posted by this method itself.
  FComissoes->RefazVendedor();
}

void TVendedoresNota::EscondeVendedorUnico() {
  // A name that finds no control is skipped, so calling this before the controls exist does
  // nothing.
  for (const char* Nome : ControlesVendedorUnico)
    if (auto* C = dynamic_cast<TControl*>(FTela.FindComponent(Nome))) C->SetVisible(false);
}

std::string TVendedoresNota::ListaItensVendedor() {
  std::vector<RegrasPedidoVenda::TItemVendedor> Itens;
  TKvClientDataSet& V = Vendedores();
  TKvClientDataSet& L = FDados.ItensPorVendedor;
  // The inner loop counts on ItensPorVendedor showing the rows of the current seller, so that a
  // pair is listed once. Both datasets end past their last row, and their earlier positions are
  // not restored.
  for (V.First(); !V.Eof(); V.Next())
    for (L.First(); !L.Eof(); L.Next())
      Itens.push_back({L.FieldByName("PK").AsInteger(), L.FieldByName("FK_ITENSNOTAFISCALSAIDA").AsInteger()});
  return RegrasPedidoVenda::ListaItensVendedor(Itens);
}

void TVendedoresNota::CriaControles(std::function<bool()> MantemPercentual) {
  auto Comissoes = std::make_shared<TComissoesVendedores>(
      FTela.DataSet(), Vendedores(), FDados.ItensPorVendedor, FDados.Itens, FDados.ItensTemp,
      TComissoesVendedores::TCampos{"FK_NOTAFISCALSAIDA", "FK_VENDEDORNOTAFISCAL", "FK_ITENSNOTAFISCALSAIDA", "CodItem"});
  // The member and the handlers installed below share ownership, so the object stays alive as long
  // as one of those handlers can still call it.
  FComissoes = Comissoes;
  Comissoes->CriaItensTemp();
  Comissoes->MantemPercentual = std::move(MantemPercentual);
  // Made whatever the settings say and before the linking below, which finds these controls by
  // name.
  CriaVendedorUnico();
  // Chooses which set of controls drives the commissions. With both settings at "N" it is the
  // single seller's; with "CalculaComissaoPorItem" alone at "S" it is the tab's, together with the
  // group of items.
  const bool Aba = VendedoresSim("VariosVendedoresNotaPedido") || VendedoresSim("CalculaComissaoPorItem");
  if (!Aba) {
    // No toolbar gives the single seller's row its key.
    auto Novo = Vendedores().AfterInsert;
    // The earlier handler runs first and the key is given after it. AtribuiVendedor then finds PK
    // filled after its Append and takes no second number from the generator.
    Vendedores().AfterInsert = [Novo](TClientDataSet& D) {
      if (Novo) Novo(D);
      D.FieldByName("PK").SetAsInteger(LeGenerator("G_VENDEDORNOTAFISCAL"));
    };
    Comissoes->Liga({.Vendedor = &EditDoLookup(FTela.FindComponent("DBLCVendedorUnico")),
                     .PercentualVendedor = dynamic_cast<TWinControl*>(FTela.FindComponent("DBEDPercentualComissaoUnico")),
                     .DocumentoEmEdicao = [this] { return FTela.DataSet().EmEdicao(); }});
  }
  // Looked up even without the tab, so the seller detail's controls have to exist in both cases.
  // The struct is completed below and linked at the end.
  TControlesVendedores Controles{.BarraVendedores = dynamic_cast<TKvToolBarDetalhe*>(FTela.FindComponent("TbVendedores")),
                                 .Vendedor = &EditDoLookup(FTela.FindComponent("DBLCFK_VENDEDORVendedores")),
                                 .PercentualVendedor =
                                     dynamic_cast<TWinControl*>(FTela.FindComponent("DBEDPERCENTUALCOMISSAOVendedores"))};
  if (VendedoresSim("CalculaComissaoPorItem")) {
    auto Itens = std::make_shared<TItensPorVendedor>(FDados.ItensPorVendedor);
    FItensPorVendedor = Itens;
    auto* Pagina = dynamic_cast<TWinControl*>(FTela.FindComponent("TSVendedores"));
    auto* GrupoVendedores = dynamic_cast<TControl*>(FTela.FindComponent("GbVendedores"));
    auto* Grupo = CriaEm<TKvGroupBoxDetalhe>(FTela, *Pagina, "GbItensPorVendedor");
    Grupo->SetCaption("Itens por Vendedor");
    Itens->Barra = TTelaGenerica::CriaBarraDetalhe(FTela, *Grupo, "ItensPorVendedor");
    TDisposicao I(*Grupo, 0);
    // Leaves room for the group's caption and the toolbar: with a bar 30 high the first field
    // starts at 18 + 30 + 4 = 52.
    I.Em(8, 18 + Itens->Barra->Height() + 4);
    Itens->Item = Cria<TKvDbLookupComboBox>(FTela, "DBLCBItensNotaFiscal");
    // The combo lists the temporary items, not the invoice's own, and stores the chosen "Pk" in
    // FK_ITENSNOTAFISCALSAIDA. The handlers at the end of this method keep that list in step with
    // the invoice.
    Itens->Item->AtribuiCDSExplicito(&FDados.ItensTemp);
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
    auto* Base = EditNumVendedor(FTela, "DBEDBaseComissaoItem", Itens->Fonte, "BASECOMISSAO", "999.999.999,99");
    I.Campo("Base Comissão", *Base, 110);
    auto* Percentual =
        EditNumVendedor(FTela, "DBEDPercentualComissaoItem", Itens->Fonte, "PERCENTUALCOMISSAO", "999,9999");
    I.Campo("% Comis.", *Percentual, 70);
    auto* Valor = EditNumVendedor(FTela, "DBEDValorComissaoItem", Itens->Fonte, "VALORCOMISSAO", "999.999.999,99");
    // The commission's value is shown but cannot be typed, here as in the single seller's field.
    HabilitaEdicao(Valor, false);
    I.Campo("Valor Comissão", *Valor, 110);
    auto* Grade = Cria<TKvDbGrid>(FTela, "GrdItensPorVendedor");
    Grade->SetDataSource(&Itens->Fonte);
    // The width taken by the columns also sizes the grid and the group: 600 for the columns gives
    // a group of 616, 8 on either side.
    const int Largura = TTelaGenerica::PoeColunas(*Grade, {{.Campo = "CODITEM", .Titulo = "Item", .Largura = 5},
                                            {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 15},
                                            {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 30},
                                            {.Campo = "BASECOMISSAO", .Titulo = "Base Comissão", .Largura = 12},
                                            {.Campo = "PERCENTUALCOMISSAO", .Titulo = "% Comissão", .Largura = 8},
                                            {.Campo = "VALORCOMISSAO", .Titulo = "Valor Comissão", .Largura = 12}});
    Grade->SetHeight(140);
    I.Linha().Campo("", *Grade, Largura);
    // Comes after the last field is placed, since the height is that of the finished layout; the
    // group sits 6 below the sellers' group.
    Grupo->SetBounds(8, GrupoVendedores->Top() + GrupoVendedores->Height() + 6, Largura + 16, I.Altura());
    Itens->Barra->SetDataSet(&FDados.ItensPorVendedor);
    Itens->Barra->SetGenerator("G_ITENSVENDEDORNOTA");
    Itens->Barra->SetToolBarMaster(Controles.BarraVendedores);
    Itens->Barra->SetGrid(Grade);
    Itens->Barra->SetCampoChave(Itens->Item);
    Controles.BarraItens = Itens->Barra;
    Controles.Item = Itens->Item->Edit();
    Controles.BaseItem = Base;
    Controles.PercentualItem = Percentual;
    // Called once the new group has its final bounds, which the pages have to fit.
    FTela.AjustaPaginas();
  }
  // Linked this late because the item controls are filled in just above. With several sellers but
  // no commission by item they keep their initial values.
  if (Aba) Comissoes->Liga(Controles);

  TKvClientDataSet& I = FDados.Itens;
  auto Postado = I.AfterPost;
  // The flag is read at each post, so it can be switched off for a while and the earlier handler
  // still runs. The handler captures this object, which therefore has to live as long as the items
  // can be posted.
  I.AfterPost = [this, Postado, Comissoes](TClientDataSet& D) {
    if (Postado) Postado(D);
    if (!SincronizaItens) return;
    Comissoes->AtualizaItemTemporario();
    Comissoes->AtualizaTextosItemVendedores();
    Comissoes->AtualizaComissaoItemVendedores();
  };
  auto Excluindo = I.BeforeDelete;
  // The key is read before the delete, while the row is still current; afterwards the dataset
  // would be on another one. SincronizaItens has no effect on deletions.
  I.BeforeDelete = [Excluindo, Comissoes](TClientDataSet& D) {
    if (Excluindo) Excluindo(D);
    const int Item = D.FieldByName("PK").AsInteger();
    Comissoes->ExcluiItemTemp(Item);
    Comissoes->ExcluiItemVendedores(Item);
  };
  auto Excluido = I.AfterDelete;
  // The totals wait for the delete to finish, when the item and its sellers' rows no longer count.
  I.AfterDelete = [Excluido, Comissoes](TClientDataSet& D) {
    if (Excluido) Excluido(D);
    Comissoes->TotalizaVendedores();
  };
  auto Edicao = FTela.Barra().OnAfterModoEdicao;
  // Builds the temporary items again after each change of the toolbar's edit mode, once the
  // earlier handler has run.
  FTela.Barra().OnAfterModoEdicao = [Edicao, Comissoes](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    Comissoes->RecriaItensTemp();
  };
}

// "Vendedor", "% Comissão" and "Valor Comissão" under "Complemento"'s fields,
// over the seller detail's rows; the percentage editable with a seller.
void TVendedoresNota::CriaVendedorUnico() {
  auto* Pagina = dynamic_cast<TWinControl*>(FTela.FindComponent(FDados.PaginaVendedorUnico));
  // Takes the data source of the seller detail's own combo, so both sets of controls edit the same
  // row. The detail's controls must therefore be created before this runs.
  TDataSource& Fonte = *dynamic_cast<TKvDbLookupComboBox&>(*FTela.FindComponent("DBLCFK_VENDEDORVendedores")).DataSource();
  TDisposicao D(*Pagina);
  // Starts below what the page already holds, so the page's other fields have to be placed before.
  D.AbaixoDoConteudo();
  auto* Vendedor = CriaLookup(&FTela, "DBLCVendedorUnico", "VendedoresAtivos", Fonte, "FK_VENDEDOR");
  Vendedor->Kovra()->SetObrigatorio(VendedoresSim("VendedorObrigatorioPedidoNota"));
  // The labels are named because EscondeVendedorUnico hides them by name along with their fields;
  // the names must match ControlesVendedorUnico.
  D.Campo("Vendedor", *Vendedor, 330)->SetName("LbVendedorUnico");
  auto* Percentual = EditNumVendedor(FTela, "DBEDPercentualComissaoUnico", Fonte, "PERCENTUALCOMISSAO", "999,9999");
  D.Linha().Campo("% Comissão", *Percentual, 70)->SetName("LbPercentualComissaoUnico");
  auto* Valor = EditNumVendedor(FTela, "DBEDValorComissaoUnico", Fonte, "VALORCOMISSAO", "999.999.999,99");
  HabilitaEdicao(Valor, false);
  D.Campo("Valor Comissão", *Valor, 110)->SetName("LbValorComissaoUnico");
  auto Habilita = std::make_shared<TPercentualVendedorUnico>(Vendedores(), *Percentual);
  // Called by hand once so that the percentage starts in the right state, without waiting for the
  // dataset's first event.
  Habilita->DataEvent(TDataEvent::deDataSetChange, nullptr);
  // Keeps the link alive after this method returns; if it were freed here, its destructor would
  // take it off the dataset and the percentage would stop following the seller.
  FVendedorUnico = Habilita;
}

