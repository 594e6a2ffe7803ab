/*
 * Builds the screen where one supplier's answer to a quotation is typed in. Pesquisa loads the
 * answer as a header row with its items nested inside and puts the header in edit; items are then
 * changed one at a time through the detail toolbar, or their status all at once. Everything stays
 * in the client datasets until Confirma sends header and items together, and VoltaASelecao is the
 * common way back to the selection. Which status or value is acceptable is decided by
 * RegrasCotacao; the form asks, shows the message and stops the step.
 */
#include "forms/compras/LancaOrcamentoCotado.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/compras/Cotacao.h"

// Declared ahead because the constructor passes it to the base class while the definition stands
// at the end. The extern also gives the constant external linkage, which a namespace-level const
// lacks by default in C++.
extern const DefinicaoTela LancaOrcamentoCotado;

namespace RC = RegrasCotacao;

namespace {

int StatusDaOferta(const TClientDataSet& D) { return D.FieldByName("FK_STATUSCOTACAO").AsInteger(); }
// A null value is read as zero, so the rules and the totals get a number even for an item not yet
// priced.
TDecimal ValorDaOferta(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? TDecimal() : F.AsBCD();
}
// A TDateTime counts days with the time as the fraction: 45000.75 becomes 45000. Dates are
// therefore compared as whole days, whatever the hour stored.
int DiasDaData(TDateTime Data) { return static_cast<int>(std::floor(Data)); }

// A bound edit only shown: never typed into, left out of the tab order.
template <class T>
void SoLeitura(T& Edit) {
  Edit.AtribuiReadOnly(true);
  Edit.SetTabStop(false);
}

// Works for any control with these two binding calls, which covers the edits and memos here;
// lookup boxes are made by CriaLookup instead.
template <class T>
T* Vinculado(TComponent& Dono, TWinControl& Pai, const std::string& Nome, TDataSource& Fonte, const char* Campo) {
  T* C = CriaEm<T>(Dono, Pai, Nome);
  C->AtribuiDataSource(&Fonte);
  C->AtribuiDataField(Campo);
  return C;
}

}  // namespace

// The base class builds the frame from the definition, including PanelDados and the BtnConfirma
// and BtnCancela buttons that are looked up by name further down. This constructor fills the panel
// and takes over those two buttons.
TLancaOrcamentoCotado::TLancaOrcamentoCotado(TComponent* Dono) : TTelaGenerica(Dono, LancaOrcamentoCotado) {
  SetName("OrcamentoCotado");
  SetKeyPreview(true);
  ShLancaCotacao.ChildName = "DmLancaCotacao";
  if (TDMClient* Cliente = DMClient()) ShLancaCotacao.ParentConnection = &Cliente->SCGeralLoja;
  cdsFornecedorCotacao.RemoteServer = &ShLancaCotacao;
  cdsFornecedorCotacao.ProviderName = "dspFornecedorCotacao";
  dsFornecedorCotacao.SetDataSet(&cdsFornecedorCotacao);
  dsItensFornecedorCotacao.SetDataSet(&cdsItensFornecedorCotacao);
  // Unset configuration falls back to 3 decimals for quantities and 2 for values; both the grid
  // formats and the edit masks below follow these numbers.
  const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada");
  const int DecimaisQtde = Casas.IsNull() ? 3 : Casas.AsInteger();
  const TField& CasasValores = CampoConfiguracaoLoja("CasasDecimaisValores");
  const int DecimaisValores = CasasValores.IsNull() ? 2 : CasasValores.AsInteger();
  CriaCamposCalculados(cdsItensFornecedorCotacao,
                       {{.Campo = "CalcValorIpi",
                         .Tipo = TFieldType::ftBCD,
                         .Tamanho = 2,
                         .Formato = "#0.00",
                         .Calcula =
                             [](const TClientDataSet& L) {
                               // The same rule function feeds RecalculaOferta, so the IPI shown
                               // and the total stored come from one calculation and cannot drift
                               // apart.
                               return TValor::Decimal(RC::ValoresOferta(ValorDaOferta(L, "QUANTIDADE"),
                                                                        ValorDaOferta(L, "VALORUNITARIO"),
                                                                        ValorDaOferta(L, "ALIQUOTAIPI"))
                                                          .ValorIpi);
                             }}},
                       {{.Campo = "CalcTotalGeral", .Coluna = "VALORTOTAL", .Formato = "#,##0.00"}});
  const std::string Quantidades = FormatoDecimais(DecimaisQtde), Valores = FormatoDecimais(DecimaisValores);
  // The items arrive as a dataset field of the header row, and that field exists only once the
  // header is open, so the link is made anew after each opening. The formats are set after it for
  // the same reason: the item fields have to exist. They are captured by value because the lambda
  // outlives the constructor.
  cdsFornecedorCotacao.AfterOpen = [this, Quantidades, Valores](TClientDataSet& F) {
    cdsItensFornecedorCotacao.SetDataSetField(&F.FieldByName("QItensFornecedorCotacao"));
    // Keeps the items in item order. MudaTodas also relies on this, since changing a status then
    // never moves a row.
    cdsItensFornecedorCotacao.SetIndexFieldNames("CODIGOITEM");
    for (const char* Campo : {"QUANTIDADE", "QTDEITEMCOTACAO"})
      if (TField* C = cdsItensFornecedorCotacao.FindField(Campo)) C->DisplayFormat = Quantidades;
    if (TField* C = cdsItensFornecedorCotacao.FindField("VALORUNITARIO")) C->DisplayFormat = Valores;
  };
  const int Largura = 900;

  PSelecao = CriaEm<TPanel>(*this, PanelDados(), "PSelecao");
  TDisposicao S(*PSelecao, 80, 8, 6);
  DBLCBCotacao = CaixaLookup(*this, S, "DBLCBCotacao", "Cotação", "CotacoesAprovacao", 90);
  DBLCBCotacao->Kovra()->SetObrigatorio(true);
  DBLCBCotacao->OnAfterDisplayEdits = [this](TComponent*) {
    // Key 0 means no quotation chosen. FEmissao is then 0 and the date box is emptied; the same
    // happens when the quotation has no date. A date of 45000.5 gives FEmissao 45000, the day the
    // validity check compares with.
    const bool Escolhida = ChaveDaCaixa(*DBLCBCotacao) != 0;
    const TField* Data = Escolhida ? DBLCBCotacao->Dados().FindField("DATAEMISSAO") : nullptr;
    FEmissao = Data && !Data->IsNull() ? DiasDaData(Data->AsDateTime()) : 0;
    EDEmissao->SetText(FEmissao ? FormatDateTime("dd/mm/yyyy", FEmissao) : "");
  };
  EDEmissao = CriaEm<TEdit>(*this, *PSelecao, "EDEmissao");
  EDEmissao->SetReadOnly(true);
  EDEmissao->SetTabStop(false);
  S.Campo("Data", *EDEmissao, 90);
  DBLCBFornecedor =
      CaixaComDescricao(*this, S.Linha(), "DBLCBFornecedor", "Fornecedor", "FornecedoresDaCotacao", 90, "");
  DBLCBFornecedor->Kovra()->SetObrigatorio(true);
  DBLCBFornecedor->OnBeforeAtivaSelect = [this](TComponent*) {
    // Set just before the list is queried, so the suppliers offered follow the quotation chosen at
    // that moment, not an earlier one.
    DBLCBFornecedor->Params.ParamByName("iFK_Cotacao").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCBCotacao));
  };
  auto* Pesquisar = Botao(*this, "BtnPesquisa", "Pesquisa", [this](TComponent*) { Pesquisa(); });
  S.Campo("", *Pesquisar, 90);
  PSelecao->SetBounds(0, 0, Largura, S.Altura());

  PDados = CriaEm<TPanel>(*this, PanelDados(), "PDados");
  TDisposicao D(*PDados, 130, 8, 6);
  auto* Numero =
      Vinculado<TKvDbEditChar>(*this, *PDados, "DBEDNumeroOrcamento", dsFornecedorCotacao, "NUMEROORCAMENTO");
  D.Campo("Número Orçamento", *Numero, 120);
  DBEDDataValidade = Vinculado<TKvDbEditDate>(*this, *PDados, "DBEDDataValidade", dsFornecedorCotacao, "DATAVALIDADE");
  DBEDDataValidade->SetAnoQuatroCasa(false);
  DBEDDataValidade->Kovra()->OnValida = [this](TComponent*, bool& Valido) {
    const TDateTime Validade = DBEDDataValidade->LeValorData();
    // The edit gives 0 for an empty date. It is passed on as no value, so that the rule can tell a
    // missing validity from a real day.
    const std::optional<int> Dias = Validade == 0 ? std::nullopt : std::optional<int>(DiasDaData(Validade));
    if (RC::ValidadeAceita(Dias, FEmissao)) return;
    Mensagem(RC::MensagemValidadeLancamento, 1);
    Valido = false;
  };
  D.Campo("Validade", *DBEDDataValidade, 90);
  DBLCBContato =
      CriaLookup(this, "DBLCBContato", "ContatosFornecedorFuncao", dsFornecedorCotacao, "FK_ENTIDADESCONTATO");
  DBLCBContato->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBContato->Params.ParamByName("FK_ENTIDADES").Value =
        TValor::Inteiro32(RespostaAberta() ? cdsFornecedorCotacao.FieldByName("FK_ENTIDADES").AsInteger() : 0);
  };
  // The contact chosen gives its name to the free text.
  EncadeiaEvento(DBLCBContato->Edit()->OnExit, [this] {
    // Writing to CONTATO needs the header in edit, and leaving the box with no contact chosen
    // keeps the text already there. With a contact chosen, its name replaces that text.
    if (!RespostaAberta() || !cdsFornecedorCotacao.EmEdicao() || ChaveDaCaixa(*DBLCBContato) == 0) return;
    cdsFornecedorCotacao.FieldByName("CONTATO").SetValue(DBLCBContato->Dados().FieldByName("NOME").Value());
  });
  D.Linha().Campo("Contato", *DBLCBContato, 90);
  auto* Contato = Vinculado<TKvDbEditChar>(*this, *PDados, "DBEDContato", dsFornecedorCotacao, "CONTATO");
  Contato->SetMaxLength(50);
  D.Campo("", *Contato, 300);
  auto* Condicao =
      CriaLookup(this, "DBLCBCondicaoPagamento", "CondicaoPagamentoPagar", dsFornecedorCotacao, "FK_CONDICAOPAGAMENTO");
  D.Linha().Campo("Condição de Pagamento", *Condicao, 90);
  auto* Observacao = Vinculado<TKvDbMemo>(*this, *PDados, "DBMMObservacao", dsFornecedorCotacao, "OBSERVACAO");
  Observacao->SetHeight(40);
  D.Linha().Campo("Observação", *Observacao, Largura - 160);

  auto* G = CriaEm<TKvGroupBoxDetalhe>(*this, *PDados, "GbItens");
  G->SetCaption("Itens");
  TBDItens = CriaEm<TKvToolBarDetalhe>(*this, *G, "TBDItens");
  TBDItens->SetAlign(alNone);
  CriaEm<TBtnGravaDetalhe>(*this, *TBDItens, "BtnGravaTBDItens");
  CriaEm<TBtnCancelaDetalhe>(*this, *TBDItens, "BtnCancelaTBDItens");
  auto* Altera = CriaEm<TBtnAlteraDetalhe>(*this, *TBDItens, "BtnAlteraTBDItens");
  CriaEm<TBtnPrimeiroDetalhe>(*this, *TBDItens, "BtnPrimeiroTBDItens");
  CriaEm<TBtnAnteriorDetalhe>(*this, *TBDItens, "BtnAnteriorTBDItens");
  CriaEm<TBtnPosteriorDetalhe>(*this, *TBDItens, "BtnPosteriorTBDItens");
  CriaEm<TBtnUltimoDetalhe>(*this, *TBDItens, "BtnUltimoTBDItens");
  TBDItens->ArrumaBotoes();
  TBDItens->SetDataSet(&cdsItensFornecedorCotacao);
  TBDItens->SetAceitaRepetidos(true);
  // The handlers below and HabilitaBotoes find these buttons by name, so a renamed button has to
  // be changed in each of those places.
  for (const auto& [Nome, Caption, Dica] : {std::tuple{"BtnMarcaTodos", "+", "Marca Todos como Cotado"},
                                            std::tuple{"BtnDesmarcaTodos", "-", "Marca Todos como NÃO Cotado"},
                                            std::tuple{"BtnMarcaDesmarca", "±", "Marca/Desmarca Ítem como Cotado"}}) {
    TBitBtn* B = TBDItens->AcrescentaBotao(*this, Nome);
    B->SetCaption(Caption);
    B->SetHint(Dica);
    B->SetShowHint(true);
  }
  dynamic_cast<TControl&>(*FindComponent("BtnMarcaTodos")).OnClick = [this](TComponent*) {
    MudaTodas(RC::StatusAoMarcarCotado);
  };
  dynamic_cast<TControl&>(*FindComponent("BtnDesmarcaTodos")).OnClick = [this](TComponent*) {
    // MudaTodas takes a plain function pointer with three arguments, while this rule needs only
    // the status. A lambda without captures converts to such a pointer; one that captured anything
    // would not.
    MudaTodas([](int Status, const TDecimal&, const TDecimal&) { return RC::StatusAoDesmarcarCotado(Status); });
  };
  dynamic_cast<TControl&>(*FindComponent("BtnMarcaDesmarca")).OnClick = [this](TComponent*) { AlternaAtual(); };
  // The handlers for altering and saving act as vetoes: when the rule refuses, they call
  // InterrompeProcesso on the pressed button.
  Altera->OnClick = [this](TComponent*) { AntesDeAlterar(); };
  TBDItens->BotaoGrava()->OnClick = [this](TComponent*) { AntesDeGravar(); };
  TBDItens->OnAfterModoEdicao = [this](TComponent*) {
    // While an item is being edited, the mass marking and the form's own confirm and cancel are
    // switched off, so the item must be settled first.
    HabilitaBotoes(false);
    const int Status = StatusDaOferta(cdsItensFornecedorCotacao);
    // Starting to type values may move the item to another status. The change is written inside
    // the item's own edit, so cancelling the item takes it back too, and it is skipped when the
    // status would stay the same.
    if (RC::StatusAoLancar(Status) != Status)
      cdsItensFornecedorCotacao.FieldByName("FK_STATUSCOTACAO").SetAsInteger(RC::StatusAoLancar(Status));
  };
  TBDItens->OnAfterModoConsulta = [this](TComponent*) { HabilitaBotoes(true); };
  TDisposicao F(*G, 110, 8, 6);
  F.Campo("", *TBDItens);
  F.Linha();
  auto* Item = Vinculado<TKvDbEditNum>(*this, *G, "DBEDCodigoItem", dsItensFornecedorCotacao, "CODIGOITEM");
  SoLeitura(*Item);
  F.Campo("Item", *Item, 50);
  auto* Produto = Vinculado<TKvDbEditChar>(*this, *G, "DBEDCodigoProduto", dsItensFornecedorCotacao, "CODIGOPRODUTO");
  SoLeitura(*Produto);
  F.Campo("Produto", *Produto, 130);
  auto* Pedida = Vinculado<TKvDbEditNum>(*this, *G, "DBEDQtdeItemCotacao", dsItensFornecedorCotacao, "QTDEITEMCOTACAO");
  Pedida->AtribuiPicture(MascaraNumerica(12, DecimaisQtde));
  SoLeitura(*Pedida);
  F.Campo("Qtde Solicitada", *Pedida, 110);
  auto* Status =
      CriaLookup(this, "DBLCBStatusCotacao", "StatusCotacaoLancamento", dsItensFornecedorCotacao, "FK_STATUSCOTACAO");
  F.Campo("Status", *Status, 60);
  auto* Descricao =
      Vinculado<TKvDbMemo>(*this, *G, "DBMMDescricaoProduto", dsItensFornecedorCotacao, "DESCRICAOPRODUTO");
  Descricao->Kovra()->SetObrigatorio(true);
  Descricao->SetHeight(36);
  F.Linha().Campo("Descrição Produto", *Descricao, Largura - 150);
  DBEDQuantidade = Vinculado<TKvDbEditNum>(*this, *G, "DBEDQuantidade", dsItensFornecedorCotacao, "QUANTIDADE");
  DBEDQuantidade->AtribuiPicture(MascaraNumerica(12, DecimaisQtde));
  F.Linha().Campo("Quantidade", *DBEDQuantidade, 110);
  DBEDValorUnitario =
      Vinculado<TKvDbEditNum>(*this, *G, "DBEDValorUnitario", dsItensFornecedorCotacao, "VALORUNITARIO");
  DBEDValorUnitario->AtribuiPicture(MascaraNumerica(10, DecimaisValores));
  F.Campo("Valor Unitário", *DBEDValorUnitario, 110);
  DBEDAliquotaIpi = Vinculado<TKvDbEditNum>(*this, *G, "DBEDAliquotaIpi", dsItensFornecedorCotacao, "ALIQUOTAIPI");
  DBEDAliquotaIpi->AtribuiPicture(MascaraNumerica(5, 2));
  F.Campo("% IPI", *DBEDAliquotaIpi, 60);
  auto* ValorIpi = Vinculado<TKvDbEditNum>(*this, *G, "DBEDValorIpi", dsItensFornecedorCotacao, "CalcValorIpi");
  ValorIpi->AtribuiPicture(MascaraNumerica(12, 2));
  SoLeitura(*ValorIpi);
  F.Linha().Campo("Valor IPI", *ValorIpi, 100);
  auto* Total = Vinculado<TKvDbEditNum>(*this, *G, "DBEDValorTotal", dsItensFornecedorCotacao, "VALORTOTAL");
  Total->AtribuiPicture(MascaraNumerica(12, 2));
  SoLeitura(*Total);
  F.Campo("Valor Total", *Total, 100);
  // These three fields are the inputs of the total, so leaving any of them with another value
  // recalculates it.
  for (const auto& [Edit, Campo] :
       {std::pair{DBEDQuantidade, "QUANTIDADE"}, std::pair{DBEDValorUnitario, "VALORUNITARIO"},
        std::pair{DBEDAliquotaIpi, "ALIQUOTAIPI"}})
    AoSairComOutroValor(*Edit, cdsItensFornecedorCotacao, Campo, [this](const std::string&) { RecalculaOferta(); });
  auto* ObservacaoItem = Vinculado<TKvDbMemo>(*this, *G, "DBMMObservacaoItem", dsItensFornecedorCotacao, "OBSERVACAO");
  ObservacaoItem->SetHeight(36);
  F.Linha().Campo("Observação", *ObservacaoItem, Largura - 150);
  TBDItens->SetCampoChave(DBEDQuantidade);
  DBGItens = CriaEm<TKvDbGrid>(*this, *G, "DBGItens");
  DBGItens->SetDataSource(&dsItensFornecedorCotacao);
  DBGItens->SetHeight(150);
  PoeColunas(*DBGItens, {{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                         {.Campo = "CODIGOPRODUTO", .Titulo = "Produto", .Largura = 15},
                         {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 40},
                         {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 12},
                         {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 12},
                         {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 12}});
  DBGItens->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    // Status codes are compared by order here: anything below StatusCotado is highlighted. A
    // status added to the table has to be numbered with this test in mind, while the
    // strike-through below depends on one exact code.
    Destaca = StatusDaOferta(cdsItensFornecedorCotacao) < RC::StatusCotado;
  };
  DBGItens->OnRiscaLinha = [this](TComponent*, bool& Risca) {
    Risca = StatusDaOferta(cdsItensFornecedorCotacao) == RC::StatusNaoCotado;
  };
  F.Linha().Campo("", *DBGItens, Largura - 32);
  TBDItens->SetGrid(DBGItens);
  auto* TotalGeral = Vinculado<TKvDbEditNum>(*this, *G, "DBEDTotalGeral", dsItensFornecedorCotacao, "CalcTotalGeral");
  TotalGeral->AtribuiPicture(MascaraNumerica(14, 2));
  SoLeitura(*TotalGeral);
  F.Linha().Campo("Total Geral", *TotalGeral, 120);
  // The group box sits right below the header fields and takes its height from its own layout, and
  // PDados then wraps around it. These lines must stay after the last field is placed, as the
  // heights are final only then.
  G->SetBounds(8, D.Altura(), Largura - 16, F.Altura());
  PDados->SetBounds(0, PSelecao->Height(), Largura, G->Top() + G->Height() + 8);

  auto& BtnConfirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  BtnConfirma.OnClick = [this](TComponent*) { Confirma(); };
  auto& BtnCancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  BtnCancela.OnClick = [this](TComponent*) { Cancela(); };
  // Esc is the form's: the item's edit, the answer or the form, in that order.
  BtnCancela.SetCancel(false);
  SetClientWidth(std::max(ClientWidth(), Largura + 8));
  // Adds to the height PDados needs whatever the form uses outside PanelDados. With a client
  // height of 600 and a panel of 550, 50 is kept; with PDados at 80 and 620 high the result is 80
  // + 620 + 8 + 50 = 758.
  SetClientHeight(PDados->Top() + PDados->Height() + 8 + (ClientHeight() - PanelDados().Height()));
  // Enter moves on and checks each control, as on every screen.
  for (TComponent* C : Components())
    if (auto* Controle = dynamic_cast<TControl*>(C))
      if (TKovraProp* Kovra = KovraDe(*Controle)) Kovra->AplicaPadroesForm();
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  OnShow = [this](TComponent*) { VoltaASelecao(); };
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    // With no answer open the form closes without asking. Otherwise No is the preselected reply,
    // and anything but Yes keeps the form open.
    if (!RespostaAberta()) return;
    if (Mensagem("Deseja cancelar operação ?", 3, bmNao) != mrYes) PodeFechar = false;
  };
}

TLancaOrcamentoCotado::~TLancaOrcamentoCotado() {
  // The controls go before the datasets and their sources.
  for (TComponent* C : Components())
    if (auto* G = dynamic_cast<TKvDbGrid*>(C)) G->SetDataSource(nullptr);
}

void TLancaOrcamentoCotado::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  TKvClientDataSet& F = cdsFornecedorCotacao;
  F.Close();
  if (F.Params.Count() == 0) F.FetchParams();
  F.Params.ParamByName("iFK_Cotacao").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCBCotacao));
  F.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCBFornecedor));
  F.Abre();
  // The pair has no answer to fill in: the dataset is closed again and the selection stays enabled
  // for another choice.
  if (F.IsEmpty()) {
    F.Close();
    return;
  }
  // The header goes into edit at once, so its fields accept typing without a separate command;
  // Confirma posts it later.
  F.Edit();
  PDados->SetEnabled(true);
  TBDItens->ModoConsulta();
  PSelecao->SetEnabled(false);
  HabilitaBotoes(true);
  if (TWinControl* Numero = dynamic_cast<TWinControl*>(FindComponent("DBEDNumeroOrcamento")); Numero->CanFocus())
    FocusControl(Numero);
}

// Four buttons follow the argument. BtnMarcaDesmarca depends only on an answer being open, so it
// stays usable during an item's edit, a case AlternaAtual provides for.
void TLancaOrcamentoCotado::HabilitaBotoes(bool Habilita) {
  for (const char* Nome : {"BtnMarcaTodos", "BtnDesmarcaTodos", "BtnConfirma", "BtnCancela"})
    dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(Habilita);
  dynamic_cast<TControl&>(*FindComponent("BtnMarcaDesmarca")).SetEnabled(RespostaAberta());
}

void TLancaOrcamentoCotado::AntesDeAlterar() {
  // The emptiness test comes first, so the status is read only when there is a current item. An
  // empty list is refused with the same message as a status that does not allow entry.
  if (!cdsItensFornecedorCotacao.IsEmpty() && RC::OfertaLancavel(StatusDaOferta(cdsItensFornecedorCotacao))) return;
  Mensagem(RC::MensagemStatusLancamento, 1);
  TBDItens->BotaoAltera()->InterrompeProcesso();
}

void TLancaOrcamentoCotado::AntesDeGravar() {
  const TKvClientDataSet& O = cdsItensFornecedorCotacao;
  const TDecimal Quantidade = ValorDaOferta(O, "QUANTIDADE"), Valor = ValorDaOferta(O, "VALORUNITARIO");
  // The rule answers with the text of the refusal, and an empty text means the item may be saved.
  const std::string Recusa = RC::RecusaGravacaoOferta(StatusDaOferta(O), Quantidade, Valor);
  if (Recusa.empty()) return;
  Mensagem(Recusa, 1);
  // The message also tells which field is at fault: the one about the unit price sends the focus
  // there, any other to the quantity.
  TWinControl* Foco = Recusa == RC::MensagemSemValorUnitario ? DBEDValorUnitario : DBEDQuantidade;
  if (Foco->CanFocus()) FocusControl(Foco);
  TBDItens->BotaoGrava()->InterrompeProcesso();
}

// Runs only inside an item's edit, because a dataset refuses field changes outside edit state.
// Only the total is written; the IPI value is a calculated field and follows the same inputs by
// itself.
void TLancaOrcamentoCotado::RecalculaOferta() {
  TKvClientDataSet& O = cdsItensFornecedorCotacao;
  if (!TBDItens->EditandoItem() || !O.EmEdicao()) return;
  const RC::TValoresOferta V = RC::ValoresOferta(ValorDaOferta(O, "QUANTIDADE"), ValorDaOferta(O, "VALORUNITARIO"),
                                                 ValorDaOferta(O, "ALIQUOTAIPI"));
  O.FieldByName("VALORTOTAL").SetAsBCD(V.ValorTotal);
}

// Novo receives the status, quantity and unit price of each item and returns its new status. The
// walk is refused while an item is in edit, since moving the cursor would post the unfinished
// change.
void TLancaOrcamentoCotado::MudaTodas(int (*Novo)(int, const TDecimal&, const TDecimal&)) {
  TKvClientDataSet& O = cdsItensFornecedorCotacao;
  if (!RespostaAberta() || O.IsEmpty() || TBDItens->EditandoItem()) return;
  // The position is kept by record number and restored at the end. This returns to the same item
  // because the order depends on CODIGOITEM, which the loop does not touch. With the controls
  // disabled, the grid and edits do not follow the cursor through the rows.
  const int Atual = O.RecNo();
  O.DisableControls();
  for (O.First(); !O.Eof(); O.Next()) {
    const int Status = Novo(StatusDaOferta(O), ValorDaOferta(O, "QUANTIDADE"), ValorDaOferta(O, "VALORUNITARIO"));
    // Items whose status stays the same are not edited, so they do not join the changes to be
    // sent.
    if (Status == StatusDaOferta(O)) continue;
    O.Edit();
    O.FieldByName("FK_STATUSCOTACAO").SetAsInteger(Status);
    O.Post();
  }
  O.SetRecNo(Atual);
  O.EnableControls();
}

void TLancaOrcamentoCotado::AlternaAtual() {
  TKvClientDataSet& O = cdsItensFornecedorCotacao;
  if (!RespostaAberta() || O.IsEmpty()) return;
  const RC::TAlternaCotado A =
      RC::AlternaCotado(StatusDaOferta(O), ValorDaOferta(O, "QUANTIDADE"), ValorDaOferta(O, "VALORUNITARIO"));
  // The rule may return a message, a new status or both, so the message is shown before checking
  // whether anything changes.
  if (!A.Mensagem.empty()) Mensagem(A.Mensagem, 1);
  if (A.Status == StatusDaOferta(O)) return;
  // During an item's edit the new status becomes part of that edit and is saved or cancelled with
  // it. Otherwise the method opens and posts an edit of its own.
  const bool Editando = O.EmEdicao();
  if (!Editando) O.Edit();
  O.FieldByName("FK_STATUSCOTACAO").SetAsInteger(A.Status);
  if (!Editando) O.Post();
}

void TLancaOrcamentoCotado::Confirma() {
  if (!RespostaAberta()) return;
  // A pending item is settled first; if that does not succeed, nothing is posted and the user
  // stays on the item. The required fields are checked only after this, and the header is posted
  // last, so the save finds no row still in edit.
  if (TBDItens->EditandoItem() && !TBDItens->ConfirmaAlteracoesPendentes(false, true)) return;
  if (!ValidaCamposObrigatorios(*PDados)) return;
  if (cdsFornecedorCotacao.EmEdicao()) cdsFornecedorCotacao.Post();
  if (!cdsFornecedorCotacao.GravaComTransacao()) {
    // The post above took the header out of edit. After a failed save it is put back, so the typed
    // answer stays on screen and can be corrected and confirmed again.
    cdsFornecedorCotacao.Edit();
    return;
  }
  VoltaASelecao();
}

void TLancaOrcamentoCotado::Cancela() {
  if (!RespostaAberta()) return;
  if (Mensagem("Deseja cancelar ?", 3, bmNao) == mrYes) VoltaASelecao();
}

// Also runs when the form is shown, with no answer open, and then only sets the panels and buttons
// to their starting state.
void TLancaOrcamentoCotado::VoltaASelecao() {
  if (RespostaAberta()) {
    // Edits are undone from the inside out: the item, then the header, then the changes already
    // posted on the client, and the dataset closes last.
    if (cdsItensFornecedorCotacao.Active() && cdsItensFornecedorCotacao.EmEdicao()) cdsItensFornecedorCotacao.Cancel();
    if (cdsFornecedorCotacao.EmEdicao()) cdsFornecedorCotacao.Cancel();
    cdsFornecedorCotacao.CancelUpdates();
    cdsFornecedorCotacao.Close();
  }
  PSelecao->SetEnabled(true);
  PDados->SetEnabled(false);
  // Comes after the close because BtnMarcaDesmarca takes its state from whether an answer is open,
  // not from the argument.
  HabilitaBotoes(false);
  if (DBLCBCotacao->CanFocus()) FocusControl(DBLCBCotacao);
}

// Each Esc undoes one level: the item's edit, then the answer, then the form. With Shift, Ctrl or
// Alt held the key is left alone.
void TLancaOrcamentoCotado::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
  Key = 0;
  // Goes through the toolbar's own cancel button, so the key has the same effect as a click there.
  if (TBDItens->EditandoItem()) return TBDItens->BotaoCancela()->Click();
  if (RespostaAberta()) return Cancela();
  // No answer is open at this point, so OnCloseQuery lets the form close without a question.
  Close();
}

// Describes the screen as data for the generic form: Fabrica creates it and AbreModal opens it.
// The constructor hands this same object to the base class, so the class named in Fabrica and
// Abertura must be the one that uses it.
extern const DefinicaoTela LancaOrcamentoCotado{
    .Classe = "TLancaOrcamentoCotado",
    .Caption = "Lança Valores de Orçamento Cotado",
    .Rotina = "AbreLancaOrcamentoCotado",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TLancaOrcamentoCotado(Dono); },
    .Abertura = AbreModal<TLancaOrcamentoCotado>,
};
