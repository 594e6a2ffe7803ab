/*
 * Builds a modal screen with one tab for ICMS and one for IPI, each holding a row toolbar, edits
 * and a grid over its own client dataset. The constructor wires datasets, controls and events;
 * showing the form loads the rows, and a changed row stays in the client dataset until Grava sends
 * both datasets to the server together. FGravou ties saving to closing: Grava sets it before
 * Close, so the close query lets the form go without asking. Closing without a save asks first and
 * then discards the changes of both tabs.
 */
#include "forms/exportacoes/ManSituacaoTributaria.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// The constructor hands this definition to its base class, so the name must be known before the
// definition at the end, whose factory in turn needs the complete class. The extern also gives the
// constant external linkage, which a namespace-scope const lacks by default.
extern const DefinicaoTela ManSituacaoTributaria;

namespace {

// The row toolbar of a tab: change, save, cancel and the moves.
TKvToolBarDetalhe* BarraSituacao(TManSituacaoTributaria& Form, TWinControl& Pai, const std::string& Nome,
                                 TKvClientDataSet& Linhas) {
  auto* Barra = CriaEm<TKvToolBarDetalhe>(Form, Pai, Nome);
  Barra->SetAlign(alNone);
  // The toolbar's name is the suffix of its buttons, as in BtnGravaTBDSTIcms, because both
  // toolbars put their buttons under the same owner form and the names must differ.
  CriaEm<TBtnGravaDetalhe>(Form, *Barra, "BtnGrava" + Nome);
  CriaEm<TBtnCancelaDetalhe>(Form, *Barra, "BtnCancela" + Nome);
  CriaEm<TBtnAlteraDetalhe>(Form, *Barra, "BtnAltera" + Nome);
  CriaEm<TBtnPrimeiroDetalhe>(Form, *Barra, "BtnPrimeiro" + Nome);
  CriaEm<TBtnAnteriorDetalhe>(Form, *Barra, "BtnAnterior" + Nome);
  CriaEm<TBtnPosteriorDetalhe>(Form, *Barra, "BtnPosterior" + Nome);
  CriaEm<TBtnUltimoDetalhe>(Form, *Barra, "BtnUltimo" + Nome);
  Barra->ArrumaBotoes();
  // The grid does not exist yet at this point; the constructor passes it with SetGrid once it is
  // created.
  Barra->SetDataSet(&Linhas);
  Barra->SetAceitaRepetidos(true);
  return Barra;
}

TKvDbEditChar* TextoSituacao(TManSituacaoTributaria& Form, TWinControl& Pai, const char* Nome, TDataSource& Fonte,
                             const char* Campo, int Tamanho) {
  auto* E = CriaEm<TKvDbEditChar>(Form, Pai, Nome);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  // The constructor passes 80 for the ICMS description and 50 for the IPI one.
  E->SetMaxLength(Tamanho);
  return E;
}

TKvDbComboBox* TipoTributacao(TManSituacaoTributaria& Form, TWinControl& Pai, const char* Nome, TDataSource& Fonte) {
  auto* C = CriaEm<TKvDbComboBox>(Form, Pai, Nome);
  // Both tabs use this list, so a change to it reaches ICMS and IPI alike.
  C->AtribuiItems({"T - Tributado", "I - Isento", "O - Outros"});
  C->AtribuiDataSource(&Fonte);
  C->AtribuiDataField("TIPOTRIBUTACAO");
  C->AtribuiObrigatio(true);
  return C;
}

}  // namespace

// Connection and datasets come first, then the controls that point at them, then the event
// handlers. No dataset is opened here; OnShow does that.
TManSituacaoTributaria::TManSituacaoTributaria(TComponent* Dono) : TTelaGenerica(Dono, ManSituacaoTributaria) {
  SetKeyPreview(true);
  ShSituacaoTributaria.ChildName = "DMSituacaoTributaria";
  // Without a client data module the parent connection is left unset and construction goes on.
  if (TDMClient* Cliente = DMClient()) ShSituacaoTributaria.ParentConnection = &Cliente->SCGeralLoja;
  cdsSituacaoTributariaIcms.RemoteServer = &ShSituacaoTributaria;
  cdsSituacaoTributariaIcms.ProviderName = "dspSituacaoTributariaIcms";
  cdsSituacaoTributariaIpi.RemoteServer = &ShSituacaoTributaria;
  cdsSituacaoTributariaIpi.ProviderName = "dspSituacaoTributariaIpi";
  dsSituacaoTributariaIcms.SetDataSet(&cdsSituacaoTributariaIcms);
  dsSituacaoTributariaIpi.SetDataSet(&cdsSituacaoTributariaIpi);

  PgSituacoes = CriaEm<TPageControl>(*this, PanelDados(), "PgSituacoes");
  const auto Folha = [this](const char* Nome, const char* Caption) {
    auto* F = new TTabSheet(this);
    F->SetName(Nome);
    F->SetPageControl(PgSituacoes);
    F->SetCaption(Caption);
    return F;
  };
  TTabSheet* TabIcms = Folha("TSSituacaoIcms", "Situação Tributária do ICMS");
  TTabSheet* TabIpi = Folha("TSSituacaoIpi", "Situação Tributária do IPI");
  const int Largura = 720;
  // Ends as the height of the taller group, since both tabs share one page control. Groups of 460
  // and 430 give 460, and the page control becomes 494 high.
  int Altura = 0;
  {
    auto* G = CriaEm<TKvGroupBoxDetalhe>(*this, *TabIcms, "GbSTIcms");
    TBDSTIcms = BarraSituacao(*this, *G, "TBDSTIcms", cdsSituacaoTributariaIcms);
    TDisposicao D(*G, 0, 8, 6);
    D.Campo("", *TBDSTIcms);
    D.Linha().Campo("Código", *CriaEm<TKvDbEditNum>(*this, *G, "DbEDCodigoIcms"), 60);
    // The edit was created inside the layout call above, so it is fetched back by name to be bound
    // to its field; both names must stay equal.
    auto& Codigo = dynamic_cast<TKvDbEditNum&>(*FindComponent("DbEDCodigoIcms"));
    Codigo.AtribuiDataSource(&dsSituacaoTributariaIcms);
    Codigo.AtribuiDataField("CODIGO");
    Codigo.AtribuiPicture("999");
    D.Campo("Descrição", *TextoSituacao(*this, *G, "DbEDDescricaoIcms", dsSituacaoTributariaIcms, "DESCRICAO", 80),
            440);
    DbCBTipoTributacaoIcms = TipoTributacao(*this, *G, "DbCBTipoTributacaoIcms", dsSituacaoTributariaIcms);
    D.Linha().Campo("Tipo Tributação", *DbCBTipoTributacaoIcms, 140);
    TDMKovraLoja& Loja = *DMKovraLoja();
    DbLCBSituacaoSimples = CriaEm<TKvDbLookupComboBox>(*this, *G, "DbLCBSituacaoSimples");
    // The list comes from a dataset of the shared data module. The chosen row's PK goes into
    // FK_SITUACAOTRIBUTARIASIMPLES, while the user sees CODIGO and DESCRICAO.
    DbLCBSituacaoSimples->AtribuiCDSExplicito(&Loja.cdsSituacaoTributariaSimples);
    DbLCBSituacaoSimples->AtribuiKeyField("PK");
    DbLCBSituacaoSimples->AtribuiKeyFieldDisplay("CODIGO");
    DbLCBSituacaoSimples->KeyFieldAssociado = "DESCRICAO";
    DbLCBSituacaoSimples->ListField = "CODIGO;DESCRICAO;";
    DbLCBSituacaoSimples->ListFieldDisplay = "Código;Descrição;";
    DbLCBSituacaoSimples->AtribuiBotaoAdicional(false);
    DbLCBSituacaoSimples->AtribuiDataSource(&dsSituacaoTributariaIcms);
    DbLCBSituacaoSimples->AtribuiDataField("FK_SITUACAOTRIBUTARIASIMPLES");
    DbLCBSituacaoSimples->Kovra()->SetObrigatorio(true);
    D.Campo("Situação Tributária - Simples", *DbLCBSituacaoSimples, 60);
    DBGSTIcms = CriaEm<TKvDbGrid>(*this, *G, "DBGSTIcms");
    DBGSTIcms->SetDataSource(&dsSituacaoTributariaIcms);
    DBGSTIcms->SetHeight(300);
    PoeColunas(*DBGSTIcms, {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 6},
                            {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 50},
                            {.Campo = "TIPOTRIBUTACAO", .Titulo = "Tipo", .Largura = 4},
                            {.Campo = "CSTSIMPLES", .Titulo = "CST Simples", .Largura = 8}});
    D.Linha().Campo("", *DBGSTIcms, Largura - 16);
    TBDSTIcms->SetGrid(DBGSTIcms);
    G->SetBounds(0, 0, Largura, D.Altura());
    Altura = std::max(Altura, D.Altura());
  }
  {
    auto* G = CriaEm<TKvGroupBoxDetalhe>(*this, *TabIpi, "GbSTIpi");
    // Same steps as the ICMS tab over the IPI dataset, without the Simples lookup and its grid
    // column.
    TBDSTIpi = BarraSituacao(*this, *G, "TBDSTIpi", cdsSituacaoTributariaIpi);
    TDisposicao D(*G, 0, 8, 6);
    D.Campo("", *TBDSTIpi);
    D.Linha().Campo("Código", *CriaEm<TKvDbEditNum>(*this, *G, "DbEDCodigoIpi"), 60);
    auto& Codigo = dynamic_cast<TKvDbEditNum&>(*FindComponent("DbEDCodigoIpi"));
    Codigo.AtribuiDataSource(&dsSituacaoTributariaIpi);
    Codigo.AtribuiDataField("CODIGO");
    Codigo.AtribuiPicture("999");
    D.Campo("Descrição", *TextoSituacao(*this, *G, "DbEDDescricaoIpi", dsSituacaoTributariaIpi, "DESCRICAO", 50),
            440);
    DbCBTipoTributacaoIpi = TipoTributacao(*this, *G, "DbCBTipoTributacaoIpi", dsSituacaoTributariaIpi);
    D.Linha().Campo("Tipo Tributação", *DbCBTipoTributacaoIpi, 140);
    DBGSTIpi = CriaEm<TKvDbGrid>(*this, *G, "DBGSTIpi");
    DBGSTIpi->SetDataSource(&dsSituacaoTributariaIpi);
    DBGSTIpi->SetHeight(300);
    PoeColunas(*DBGSTIpi, {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 6},
                           {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 50},
                           {.Campo = "TIPOTRIBUTACAO", .Titulo = "Tipo", .Largura = 4}});
    D.Linha().Campo("", *DBGSTIpi, Largura - 16);
    TBDSTIpi->SetGrid(DBGSTIpi);
    G->SetBounds(0, 0, Largura, D.Altura());
    Altura = std::max(Altura, D.Altura());
  }
  PgSituacoes->SetBounds(8, 8, Largura + 8, Altura + 34);
  // Neither button is created in this constructor: both already exist once the base class is built
  // and are found by name.
  BtnGrava = &dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  BtnGrava->SetCaption("&Grava");
  BtnGrava->OnClick = [this](TComponent*) { Grava(); };
  BtnCancela = &dynamic_cast<TControl&>(*FindComponent("BtnCancela"));
  BtnCancela->OnClick = [this](TComponent*) { Close(); };
  SetClientWidth(std::max(ClientWidth(), Largura + 24));
  // Bottom edge of the page control plus 8, plus what the form uses outside the data panel: top 8,
  // height 494 and 40 outside give 550.
  SetClientHeight(PgSituacoes->Top() + PgSituacoes->Height() + 8 + (ClientHeight() - PanelDados().Height()));
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  OnShow = [this](TComponent*) {
    for (TKvClientDataSet* D : {&cdsSituacaoTributariaIcms, &cdsSituacaoTributariaIpi}) {
      // Closing first drops rows left from an earlier showing before they are loaded again.
      D->Close();
      D->Abre();
    }
    // This dataset is shared, so it is opened just when it is not active yet, and this form does
    // not close it.
    if (!DMKovraLoja()->cdsSituacaoTributariaSimples.Active()) DMKovraLoja()->cdsSituacaoTributariaSimples.Abre();
    TBDSTIcms->ModoConsulta();
    TBDSTIpi->ModoConsulta();
  };
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    if (FGravou) return;
    if (Mensagem("Deseja cancelar operação ?", 3, bmNao) != mrYes) {
      PodeFechar = false;
      return;
    }
    for (TKvClientDataSet* D : {&cdsSituacaoTributariaIcms, &cdsSituacaoTributariaIpi}) {
      // The row still being edited is cancelled first, then the changes already posted to the
      // client dataset.
      if (D->EmEdicao()) D->Cancel();
      if (D->Active()) D->CancelUpdates();
    }
  };
}

// Members are destroyed after this body but before the base class destructor runs, so the grids
// are unhooked while their data sources still exist.
TManSituacaoTributaria::~TManSituacaoTributaria() {
  // The controls go before the datasets and their sources.
  DBGSTIcms->SetDataSource(nullptr);
  DBGSTIpi->SetDataSource(nullptr);
}

// A row still open in a toolbar is settled first, ICMS before IPI; if either cannot be settled, or
// the transaction fails, the form stays open with its data.
void TManSituacaoTributaria::Grava() {
  for (TKvToolBarDetalhe* B : {TBDSTIcms, TBDSTIpi})
    if (B->EditandoItem() && !B->ConfirmaAlteracoesPendentes(false, true)) return;
  if (!cdsSituacaoTributariaIcms.GravaComTransacao({&cdsSituacaoTributariaIpi})) return;
  // Must precede Close, whose query would otherwise ask whether to cancel and undo the updates.
  FGravou = true;
  Close();
}

// Plain Escape backs out one level at a time: an open ICMS row first, then an open IPI row, and
// the form closes when neither is being edited. Escape with a modifier is left alone.
void TManSituacaoTributaria::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
  // Zeroing the key marks it as handled, so it is not processed further.
  Key = 0;
  if (TBDSTIcms->EditandoItem())
    TBDSTIcms->ConfirmaAlteracoesPendentes(true);
  else if (TBDSTIpi->EditandoItem())
    TBDSTIpi->ConfirmaAlteracoesPendentes(true);
  else
    Close();
}

extern const DefinicaoTela ManSituacaoTributaria{
    .Classe = "TManSituacaoTributaria",
    .Caption = "Situação Tributária",
    .Rotina = "AbreManSituacaoTributaria",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TManSituacaoTributaria(Dono); },
    .Abertura = AbreModal<TManSituacaoTributaria>,
};
