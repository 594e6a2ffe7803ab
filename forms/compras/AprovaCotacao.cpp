/*
 * Builds and runs the approval screen on top of TTelaGenerica. Pesquisa opens the items, whose
 * nested dataset feeds the offers grid, notes the cheapest priced offer of each item in FMenores
 * and swaps the enabled panel from selection to data. An approval is an edit of the offer row
 * through the toolbar, passing AntesDeAprovar, AoAprovar and AposGravarOferta in that order, and
 * VoltaCotado reverses it. The decisions stay in the client datasets until Confirma applies them.
 * VoltaASelecao drops what is left, and whether cdsItensCotacoes is open tells the methods if
 * there is a list at all.
 */
#include "forms/compras/AprovaCotacao.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/EventosTela.h"
#include "forms/compras/CadCotacao.h"
#include "forms/compras/CadPedidoCompra.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/compras/Cotacao.h"

// The constructor hands this definition to the base class before the point where it is defined, at
// the end. A const object at namespace scope needs extern to have external linkage.
extern const DefinicaoTela AprovaCotacao;

namespace RC = RegrasCotacao;

namespace {

constexpr TColor CorVerdeDinheiro = 0xC0DCC0;

int StatusOferta(const TClientDataSet& D) { return D.FieldByName("FK_STATUSCOTACAO").AsInteger(); }

// Writes the key and its description together, because the grid shows DESCRICAOSTATUS and not the
// key. The row must already be in edit mode.
void MudaStatusOferta(TClientDataSet& D, int Status) {
  D.FieldByName("FK_STATUSCOTACAO").SetAsInteger(Status);
  D.FieldByName("DESCRICAOSTATUS").SetValue(ValorCampoPorPk("STATUSCOTACAO", "DESCRICAO", Status));
}

// Each offer of the current item but the one edited, changed by Muda, the
// position kept.
void OutrasOfertas(TKvClientDataSet& D, int Exceto, const std::function<void(TKvClientDataSet&)>& Muda) {
  // The record number finds the same offer again as long as Muda leaves VALORUNITARIO alone, since
  // the offers are sorted by it. Both callers change just the approved quantity and the status.
  const int Atual = D.RecNo();
  D.DisableControls();
  for (D.First(); !D.Eof(); D.Next())
    if (D.FieldByName("PK").AsInteger() != Exceto) Muda(D);
  // An empty dataset has no record number to go back to.
  if (!D.IsEmpty()) D.SetRecNo(Atual);
  D.EnableControls();
}

}  // namespace

// The blocks are laid out from top to bottom, and each height places what follows: PDados starts
// under PSelecao, the suppliers' box under the item grid and its buttons, and the window is sized
// last from PDados. A new control therefore goes in before the SetBounds call of its block.
TAprovaCotacao::TAprovaCotacao(TComponent* Dono) : TTelaGenerica(Dono, AprovaCotacao) {
  SetName("AprovacaoCotacao");
  SetKeyPreview(true);
  ShAprovacaoCotacao.ChildName = "DMAprovacaoCotacao";
  if (TDMClient* Cliente = DMClient()) ShAprovacaoCotacao.ParentConnection = &Cliente->SCGeralLoja;
  cdsItensCotacoes.RemoteServer = &ShAprovacaoCotacao;
  cdsItensCotacoes.ProviderName = "dspItensCotacao";
  dsItensCotacoes.SetDataSet(&cdsItensCotacoes);
  dsFornecedoresCotacao.SetDataSet(&cdsFornecedoresCotacao);
  const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada");
  // A store that has not set its decimal places gets 3 for quantities and 2 for values. The
  // quantity places serve both the grids' format and the mask of the approved quantity's edit.
  const int DecimaisQtde = Casas.IsNull() ? 3 : Casas.AsInteger();
  const TField& CasasValores = CampoConfiguracaoLoja("CasasDecimaisValores");
  const std::string Quantidades = FormatoDecimais(DecimaisQtde);
  const std::string Valores = FormatoDecimais(CasasValores.IsNull() ? 2 : CasasValores.AsInteger());
  // The format strings are captured by value because the handler runs long after the constructor
  // has returned. The offers are attached here as well, since they come from a field of the opened
  // items.
  cdsItensCotacoes.AfterOpen = [this, Quantidades, Valores](TClientDataSet& I) {
    if (TField* F = I.FindField("QUANTIDADE")) F->DisplayFormat = Quantidades;
    cdsFornecedoresCotacao.SetDataSetField(&I.FieldByName("QItensFornecedoreotacao"));
    // Ascending unit price is more than a display choice: Pesquisa takes the first priced offer in
    // this order as the cheapest.
    cdsFornecedoresCotacao.SetIndexFieldNames("VALORUNITARIO");
    for (const char* Campo : {"QUANTIDADE", "QUANTIDADEAPROVADA"})
      if (TField* F = cdsFornecedoresCotacao.FindField(Campo)) F->DisplayFormat = Quantidades;
    if (TField* F = cdsFornecedoresCotacao.FindField("VALORUNITARIO")) F->DisplayFormat = Valores;
  };
  cdsItensCotacoes.AfterScroll = [this](TClientDataSet&) { AtualizaBotoes(); };
  // While an offer is being edited, a scroll of the offers leaves the buttons as they are.
  cdsFornecedoresCotacao.AfterScroll = [this](TClientDataSet&) {
    if (!TBDFornecedores->EditandoItem()) AtualizaBotoes();
  };
  const int Largura = 980;

  PSelecao = CriaEm<TPanel>(*this, PanelDados(), "PSelecao");
  TDisposicao S(*PSelecao, 60, 8, 6);
  DBLCBCotacao = CaixaComDescricao(*this, S, "DBLCBCotacao", "Cotação", "CotacoesAprovacao", 90, "Todas as Cotações");
  // A quotation without offers left to decide shows its approved items.
  EncadeiaEvento(DBLCBCotacao->Edit()->OnExit, [this] {
    // Key 0 means no single quotation was chosen, so there is no total to test. The box is ticked
    // here but not cleared: choosing a quotation with pending offers afterwards leaves it as it
    // was.
    if (ChaveDaCaixa(*DBLCBCotacao) != 0 && DBLCBCotacao->Dados().FieldByName("TOTALNAOAPROVADOS").AsInteger() == 0)
      CkExibeAprovados->SetChecked(true);
  });
  CkExibeAprovados = CaixaMarcacao(*this, S, "CkExibeAprovados", "Exibe os Aprovados", false, 140);
  auto* Pesquisar = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  S.Campo("", *Pesquisar, 90);
  auto* Sair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { Close(); });
  S.Campo("", *Sair, 90);
  PSelecao->SetBounds(0, 0, Largura, S.Altura());

  PDados = CriaEm<TPanel>(*this, PanelDados(), "PDados");
  TDisposicao D(*PDados, 0, 8, 6);
  DBGItensCotacao = CriaEm<TKvDbGrid>(*this, *PDados, "DBGItensCotacao");
  DBGItensCotacao->SetDataSource(&dsItensCotacoes);
  DBGItensCotacao->SetHeight(190);
  PoeColunas(*DBGItensCotacao, {{.Campo = "CODIGO", .Titulo = "Cotação", .Largura = 7},
                                {.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                                {.Campo = "CODIGOPRODUTO", .Titulo = "Produto", .Largura = 15},
                                {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 40},
                                {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 12},
                                {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                                {.Campo = "DATAAPROVACAO", .Titulo = "Aprovação", .Largura = 10},
                                {.Campo = "USUARIOCOTACAO", .Titulo = "Comprador", .Largura = 20}});
  // Approved items are emphasised and those with invalid statuses struck out. AtualizaBotoes
  // decides from the same two fields, so the look of a row and its buttons agree.
  DBGItensCotacao->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = !cdsItensCotacoes.FieldByName("DATAAPROVACAO").IsNull();
  };
  DBGItensCotacao->OnRiscaLinha = [this](TComponent*, bool& Risca) {
    Risca = cdsItensCotacoes.FieldByName("TOTALSTATUSINVALIDOS").AsInteger() != 0;
  };
  D.Campo("", *DBGItensCotacao, Largura - 16);
  auto* AbreCotacao = Botao(*this, "BtnAbreCotacao", "Cotação", [this](TComponent*) {
    if (ListaAberta() && !cdsItensCotacoes.IsEmpty())
      AbreCadCotacao(this, cdsItensCotacoes.FieldByName("FK_COTACAO").AsInteger());
  });
  D.Linha().Campo("", *AbreCotacao, 90);
  // Outside the offers' box, which locks its other controls while browsing.
  BtnVoltaCotado = Botao(*this, "BtnVoltaCotado", "&Volta Cotado", [this](TComponent*) { VoltaCotado(); });
  D.Campo("", *BtnVoltaCotado, 110);
  auto* AbrePedido = Botao(*this, "BtnAbrePedidoCompra", "Pedido de Compra", [this](TComponent*) {
    if (!ListaAberta() || cdsFornecedoresCotacao.IsEmpty()) return;
    // An offer without a purchase order gives 0 here, and the click then does nothing.
    const int Pedido = cdsFornecedoresCotacao.FieldByName("PKPEDIDOCOMPRA").AsInteger();
    if (Pedido != 0) AbreCadPedidoCompra(this, Pedido);
  });
  D.Campo("", *AbrePedido, 130);

  auto* G = CriaEm<TKvGroupBoxDetalhe>(*this, *PDados, "GbFornecedores");
  G->SetCaption("Fornecedores");
  TBDFornecedores = CriaEm<TKvToolBarDetalhe>(*this, *G, "TBDFornecedores");
  TBDFornecedores->SetAlign(alNone);
  CriaEm<TBtnGravaDetalhe>(*this, *TBDFornecedores, "BtnGravaTBDFornecedores");
  CriaEm<TBtnCancelaDetalhe>(*this, *TBDFornecedores, "BtnCancelaTBDFornecedores");
  // Approving is an edit of the offer row, so the toolbar's alter button takes the part of
  // "Aprova", and its save and cancel buttons end the approval.
  auto* Aprova = CriaEm<TBtnAlteraDetalhe>(*this, *TBDFornecedores, "BtnAprovaTBDFornecedores");
  Aprova->SetHint("Aprova");
  CriaEm<TBtnPrimeiroDetalhe>(*this, *TBDFornecedores, "BtnPrimeiroTBDFornecedores");
  CriaEm<TBtnAnteriorDetalhe>(*this, *TBDFornecedores, "BtnAnteriorTBDFornecedores");
  CriaEm<TBtnPosteriorDetalhe>(*this, *TBDFornecedores, "BtnPosteriorTBDFornecedores");
  CriaEm<TBtnUltimoDetalhe>(*this, *TBDFornecedores, "BtnUltimoTBDFornecedores");
  TBDFornecedores->ArrumaBotoes();
  TBDFornecedores->SetDataSet(&cdsFornecedoresCotacao);
  // The toolbar's key field is the approved quantity, set further down, and two offers may well
  // have the same quantity.
  TBDFornecedores->SetAceitaRepetidos(true);
  // The first handler can stop the click before the edit begins; the second writes to fields and
  // so needs the row already in edit mode.
  Aprova->OnClick = [this](TComponent*) { AntesDeAprovar(); };
  Aprova->OnAfterClick = [this](TComponent*) { AoAprovar(); };
  dynamic_cast<TBtnGravaDetalhe&>(*TBDFornecedores->BotaoGrava()).OnAfterClick = [this](TComponent*) {
    AposGravarOferta();
  };
  TBDFornecedores->OnAfterModoConsulta = [this](TComponent*) { AtualizaBotoes(); };
  TDisposicao F(*G, 90, 8, 6);
  F.Campo("", *TBDFornecedores);
  DBEDQuantidadeAprovada = CriaEm<TKvDbEditNum>(*this, *G, "DBEDQuantidadeAprovada");
  DBEDQuantidadeAprovada->AtribuiPicture(MascaraNumerica(12, DecimaisQtde));
  DBEDQuantidadeAprovada->AtribuiDataSource(&dsFornecedoresCotacao);
  DBEDQuantidadeAprovada->AtribuiDataField("QUANTIDADEAPROVADA");
  F.Campo("Qtde Aprovada", *DBEDQuantidadeAprovada, 120);
  TBDFornecedores->SetCampoChave(DBEDQuantidadeAprovada);
  DBGFornecedoresCotacao = CriaEm<TKvDbGrid>(*this, *G, "DBGFornecedoresCotacao");
  DBGFornecedoresCotacao->SetDataSource(&dsFornecedoresCotacao);
  DBGFornecedoresCotacao->SetHeight(170);
  PoeColunas(*DBGFornecedoresCotacao, {{.Campo = "NOMEFORNECEDOR", .Titulo = "Fornecedor", .Largura = 28},
                                       {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 11},
                                       {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 11},
                                       {.Campo = "ALIQUOTAIPI", .Titulo = "% IPI", .Largura = 6},
                                       {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 11},
                                       {.Campo = "QUANTIDADEAPROVADA", .Titulo = "Qtde Aprovada", .Largura = 11},
                                       {.Campo = "DESCRICAOSTATUS", .Titulo = "Status", .Largura = 14},
                                       {.Campo = "DESCRICAOCONDICAOPAGAMENTO", .Titulo = "Condição", .Largura = 16},
                                       {.Campo = "DATAVALIDADE", .Titulo = "Validade", .Largura = 10},
                                       {.Campo = "CODIGOPEDIDO", .Titulo = "Pedido", .Largura = 7}});
  // The mark follows the approved quantity and not the status, so a null or zero quantity leaves
  // the row plain.
  DBGFornecedoresCotacao->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    const TField& Q = cdsFornecedoresCotacao.FieldByName("QUANTIDADEAPROVADA");
    Destaca = !Q.IsNull() && !Q.AsBCD().EhZero();
  };
  DBGFornecedoresCotacao->OnRiscaLinha = [this](TComponent*, bool& Risca) {
    Risca = RC::OfertaRiscada(StatusOferta(cdsFornecedoresCotacao));
  };
  // One offer per item gets the colour, even when two share the lowest price, because FMenores
  // holds a single key for each item. With no such offer MenorOferta gives 0 and no cell is
  // painted.
  DBGFornecedoresCotacao->OnFormataCelula = [this](const TColumn& Coluna, bool Selecionada, TFormatoCelula& Formato) {
    if (Coluna.FieldName != "VALORUNITARIO" || MenorOferta() == 0 ||
        cdsFornecedoresCotacao.FieldByName("PK").AsInteger() != MenorOferta())
      return;
    Formato.Fundo = CorVerdeDinheiro;
    if (Selecionada) Formato.CorFonte = clBlack;
  };
  // A double click approves the offer when "Aprova" may be used.
  DBGFornecedoresCotacao->OnDblClick = [this](TComponent*) {
    // Going through the button's Click keeps the whole toolbar sequence, including the refusal in
    // AntesDeAprovar.
    if (TBDFornecedores->BotaoAltera()->CanFocus()) TBDFornecedores->BotaoAltera()->Click();
  };
  F.Linha().Campo("", *DBGFornecedoresCotacao, Largura - 32);
  TBDFornecedores->SetGrid(DBGFornecedoresCotacao);
  G->SetBounds(8, D.Altura(), Largura - 16, F.Altura());
  PDados->SetBounds(0, PSelecao->Height(), Largura, G->Top() + G->Height() + 8);

  // Both buttons are made by the base form and are found by name, here as in Pesquisa and
  // VoltaASelecao.
  auto& BtnConfirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  BtnConfirma.SetCaption("&Confirma");
  BtnConfirma.OnClick = [this](TComponent*) { Confirma(); };
  auto& BtnCancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  BtnCancela.OnClick = [this](TComponent*) { Cancela(); };
  // Esc closes the form (asking over a list) rather than cancelling the list.
  BtnCancela.SetCancel(false);
  SetClientWidth(std::max(ClientWidth(), Largura + 8));
  // The bracket is the height of whatever surrounds PanelDados. With a client height of 500 and a
  // panel of 460, 40 is kept and added below the new content.
  SetClientHeight(PDados->Top() + PDados->Height() + 8 + (ClientHeight() - PanelDados().Height()));
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  OnShow = [this](TComponent*) { VoltaASelecao(); };
  // With a list open, an answer other than yes keeps the form open. Once VoltaASelecao has closed
  // the list, the form closes without a question.
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    if (!ListaAberta()) return;
    if (Mensagem("Deseja cancelar operação ?", 3, bmNao) != mrYes) PodeFechar = false;
  };
}

// The sources are members of this class and are destroyed before the base part, which still owns
// the controls. A control left bound would then point to a destroyed source.
TAprovaCotacao::~TAprovaCotacao() {
  // The controls go before the datasets and their sources.
  DBGItensCotacao->SetDataSource(nullptr);
  DBGFornecedoresCotacao->SetDataSource(nullptr);
  DBEDQuantidadeAprovada->AtribuiDataSource(nullptr);
}

void TAprovaCotacao::Pesquisa() {
  ExecutaAguardandoMetodo(this, "Pesquisando Dados...", [this] {
    TKvClientDataSet& I = cdsItensCotacoes;
    I.Close();
    // The parameter definitions are asked of the server while there are none, and later searches
    // reuse them.
    if (I.Params.Count() == 0) I.FetchParams();
    I.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    I.Params.ParamByName("iFK_Cotacao").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCBCotacao));
    I.Params.ParamByName("sExibeAprovados").Value = TValor::Texto(CkExibeAprovados->Checked() ? "S" : "N");
    I.DisableControls();
    I.Abre();
    // The cheapest offer with a price among those received or decided.
    FMenores.clear();
    TKvClientDataSet& O = cdsFornecedoresCotacao;
    // Moving the item also changes the rows of the nested offers, and their price order makes the
    // first match the cheapest. With offers of no price, 8.50 in a status that does not count,
    // 9.20 and 9.90 in ones that do, the 9.20 offer is noted. An item without a match gets no
    // entry.
    for (I.First(); !I.Eof(); I.Next())
      for (O.First(); !O.Eof(); O.Next())
        if (RC::OfertaComPreco(StatusOferta(O)) && !O.FieldByName("VALORUNITARIO").IsNull()) {
          FMenores[I.FieldByName("PK").AsInteger()] = O.FieldByName("PK").AsInteger();
          break;
        }
    I.First();
    I.EnableControls();
  });
  // If the list did not open, the selection stays usable for another try.
  if (!ListaAberta()) return;
  PSelecao->SetEnabled(false);
  PDados->SetEnabled(true);
  for (const char* Nome : {"BtnConfirma", "BtnCancela"}) dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(true);
  TBDFornecedores->ModoConsulta();
  AtualizaBotoes();
  if (DBGItensCotacao->CanFocus()) FocusControl(DBGItensCotacao);
}

// 0 covers three cases: no list, an empty list, and a current item without a priced offer.
int TAprovaCotacao::MenorOferta() const {
  if (!ListaAberta() || cdsItensCotacoes.IsEmpty()) return 0;
  const auto M = FMenores.find(cdsItensCotacoes.FieldByName("PK").AsInteger());
  return M == FMenores.end() ? 0 : M->second;
}

// RC::BotoesAprovacao decides from the item's invalid statuses and its approval date; without a
// current item a default-made value is used. During an offer's edit the alter button is left to
// the toolbar, and "Volta Cotado" is off because it would write to the rows being edited.
void TAprovaCotacao::AtualizaBotoes() {
  const bool ComItem = ListaAberta() && !cdsItensCotacoes.IsEmpty();
  const RC::TBotoesAprovacao B =
      ComItem ? RC::BotoesAprovacao(cdsItensCotacoes.FieldByName("TOTALSTATUSINVALIDOS").AsInteger() != 0,
                                    !cdsItensCotacoes.FieldByName("DATAAPROVACAO").IsNull())
              : RC::TBotoesAprovacao{};
  if (!TBDFornecedores->EditandoItem()) TBDFornecedores->BotaoAltera()->SetEnabled(B.Aprova);
  BtnVoltaCotado->SetEnabled(B.VoltaCotado && !TBDFornecedores->EditandoItem());
}

// Refuses without a message when there is no offer or when its status does not admit approval.
void TAprovaCotacao::AntesDeAprovar() {
  if (cdsFornecedoresCotacao.IsEmpty() || !RC::OfertaAprovavel(StatusOferta(cdsFornecedoresCotacao)))
    TBDFornecedores->BotaoAltera()->InterrompeProcesso();
}

// Proposes the full offered quantity, which the user may still change. Nothing is posted here, so
// cancelling the edit brings back the former quantity and status.
void TAprovaCotacao::AoAprovar() {
  TKvClientDataSet& O = cdsFornecedoresCotacao;
  O.FieldByName("QUANTIDADEAPROVADA").SetValue(O.FieldByName("QUANTIDADE").Value());
  MudaStatusOferta(O, RC::StatusAprovado);
  BtnVoltaCotado->SetEnabled(false);
}

// The item approved by the user today, its other undecided offers not approved.
void TAprovaCotacao::AposGravarOferta() {
  TKvClientDataSet& O = cdsFornecedoresCotacao;
  // An offer saved in another status decides nothing about the item, so just the buttons are
  // refreshed.
  if (O.IsEmpty() || StatusOferta(O) != RC::StatusAprovado) return AtualizaBotoes();
  TKvClientDataSet& I = cdsItensCotacoes;
  I.Edit();
  I.FieldByName("FK_USUARIOAPROVACAO").SetAsInteger(KvAmbiente().iPkUsuario);
  I.FieldByName("DATAAPROVACAO").SetAsDateTime(Date());
  I.Post();
  // With offers 11, 12 and 13 and 12 just approved, 11 and 13 are visited. One for which the rule
  // does not answer StatusNaoAprovado keeps its status and quantity.
  OutrasOfertas(O, O.FieldByName("PK").AsInteger(), [](TKvClientDataSet& D) {
    if (RC::StatusAposAprovacaoDeOutra(StatusOferta(D)) != RC::StatusNaoAprovado) return;
    D.Edit();
    D.FieldByName("QUANTIDADEAPROVADA").Clear();
    MudaStatusOferta(D, RC::StatusNaoAprovado);
    D.Post();
  });
  AtualizaBotoes();
}

// Acts on the whole item whichever offer is current, and asks nothing first; the change stays
// local until Confirma.
void TAprovaCotacao::VoltaCotado() {
  if (!ListaAberta() || cdsItensCotacoes.IsEmpty() || TBDFornecedores->EditandoItem()) return;
  TKvClientDataSet& I = cdsItensCotacoes;
  I.Edit();
  I.FieldByName("FK_USUARIOAPROVACAO").Clear();
  I.FieldByName("DATAAPROVACAO").Clear();
  I.Post();
  // The 0 takes the place of the key to leave out, so the offer approved earlier is visited too.
  OutrasOfertas(cdsFornecedoresCotacao, 0, [](TKvClientDataSet& D) {
    const int Status = RC::StatusAoVoltarCotado(StatusOferta(D));
    // A row that would come out the same is not edited, which keeps it out of the changes to be
    // saved.
    if (Status == StatusOferta(D) && D.FieldByName("QUANTIDADEAPROVADA").IsNull()) return;
    D.Edit();
    // An offer that ends as StatusNaoCotado keeps its approved quantity as it is.
    if (Status != RC::StatusNaoCotado) D.FieldByName("QUANTIDADEAPROVADA").Clear();
    MudaStatusOferta(D, Status);
    D.Post();
  });
  AtualizaBotoes();
}

void TAprovaCotacao::Confirma() {
  if (!ListaAberta()) return;
  // An offer still being edited has to be settled first; if it is not, nothing is sent.
  if (TBDFornecedores->EditandoItem() && !TBDFornecedores->ConfirmaAlteracoesPendentes(false, true)) return;
  // A failed save leaves the list open with its changes, so the user can correct them or try
  // again.
  if (!cdsItensCotacoes.GravaComTransacao()) return;
  VoltaASelecao();
}

void TAprovaCotacao::Cancela() {
  if (!ListaAberta()) return Close();
  if (Mensagem("Deseja cancelar ?", 3, bmNao) == mrYes) VoltaASelecao();
}

// Serves the first showing, a cancelled list and a finished save alike. Cancel drops just the row
// being edited, nested offers before their item, and CancelUpdates then drops the changes already
// posted but not applied.
void TAprovaCotacao::VoltaASelecao() {
  if (ListaAberta()) {
    if (cdsFornecedoresCotacao.Active() && cdsFornecedoresCotacao.EmEdicao()) cdsFornecedoresCotacao.Cancel();
    if (cdsItensCotacoes.EmEdicao()) cdsItensCotacoes.Cancel();
    cdsItensCotacoes.CancelUpdates();
    cdsItensCotacoes.Close();
  }
  FMenores.clear();
  PDados->SetEnabled(false);
  PSelecao->SetEnabled(true);
  for (const char* Nome : {"BtnConfirma", "BtnCancela"}) dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(false);
  if (DBLCBCotacao->CanFocus()) FocusControl(DBLCBCotacao);
}

// The form sees the key before the focused control thanks to KeyPreview, and zeroing it keeps the
// control from acting on it too. During an offer's edit Esc deals with that edit alone; a further
// Esc goes on to close the form.
void TAprovaCotacao::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
  Key = 0;
  if (TBDFornecedores->EditandoItem()) {
    TBDFornecedores->ConfirmaAlteracoesPendentes(true);
    return;
  }
  Close();
}

extern const DefinicaoTela AprovaCotacao{
    .Classe = "TAprovaCotacao",
    .Caption = "Aprovação da  Cotação",
    .Rotina = "AbreAprovaCotacao",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TAprovaCotacao(Dono); },
    .Abertura = AbreModal<TAprovaCotacao>,
};
