/*
 * Lets the user choose a rental or a customer, lists the rentals found with their items, and
 * collects marks and quantities for a shipment or return invoice. Prepara sets the type that the
 * balances and rules work by; Pesquisa opens cdsLocacao, whose nested field feeds cdsItensLocacao.
 * Marking a rental passes the mark to its items, and a marked item gets a proposed quantity.
 * HabilitaSelecao switches between choosing and listing according to whether cdsLocacao is open.
 * Confirming checks the marked items and closes with FConfirmado set, the marks staying in the
 * datasets.
 */
#include "forms/faturamento/GeraNFRemRetLocacao.h"

#include <memory>
#include <tuple>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/faturamento/LocacaoNota.h"

namespace RLN = RegrasLocacaoNota;

namespace {

constexpr uint16_t TeclaEspacoLocacao = 32, TeclaEnterLocacao = 13, TeclaEscLocacao = 27;

// Anything but "S", an empty value included, counts as no.
bool LojaLocacaoSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// Reads the item the dataset stands on; the calculated balances, the proposed quantity and the
// check of a changed quantity all start from these four figures.
RLN::TMovimentoItemLocacao MovimentoDoItem(const TClientDataSet& I) {
  return {.Quantidade = I.FieldByName("QUANTIDADE").AsBCD(),
          .Remessa = I.FieldByName("NQTDREMESSA").AsBCD(),
          .RetornoPropria = I.FieldByName("NQTDRETORNONFPROPRIA").AsBCD(),
          .RetornoCliente = I.FieldByName("NQTDRETORNONFCLIENTE").AsBCD()};
}

DefinicaoCampo LookupLocacao(const char* Campo, const char* Caption, const char* Lookup, const char* Nome) {
  DefinicaoCampo C = CamposTela::Lookup(Campo, Caption, Lookup);
  C.Nome = Nome;
  return C;
}

}  // namespace

extern const DefinicaoTela GeraNFRemRetLocacao;

// The calc fields are created before the datasets are opened, and the controls before
// HabilitaSelecao, which uses the panel and buttons made by CriaControlesSelecao and CriaItens.
TGeraNFRemRetLocacao::TGeraNFRemRetLocacao(TComponent* Dono)
    : TTelaGenerica(Dono, GeraNFRemRetLocacao),
      FDecimaisQtde(CampoConfiguracaoLoja("CasasDecimaisQtdeSaida").AsInteger()) {
  ShCLocacao.ChildName = "DMCadLocacao";
  if (TDMClient* Cliente = DMClient()) ShCLocacao.ParentConnection = &Cliente->SCGeralLoja;
  cdsLocacao.RemoteServer = &ShCLocacao;
  cdsLocacao.ProviderName = "dspSelLocacaoNFRemessaRetorno";
  // Internal calc fields are stored with the record, so marks and typed quantities survive moving
  // between rows; the fkCalculated ones below are worked out again from the item's movements.
  cdsLocacao.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsItensLocacao.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  const std::string Formato = FormatoDecimais(FDecimaisQtde);
  cdsItensLocacao.CriaCampo("CalcQtdeNotaFiscal", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 6).DisplayFormat =
      Formato;
  cdsItensLocacao.CriaCampo("CalcInfAdicionais", TFieldType::ftString, TFieldKind::fkInternalCalc, 500);
  for (const char* Campo : {"CalcQtdTotalRetorno", "CalcSaldoRem", "CalcSaldoRet"})
    cdsItensLocacao.CriaCampo(Campo, TFieldType::ftBCD, TFieldKind::fkCalculated, 6).DisplayFormat = Formato;
  cdsItensLocacao.OnCalcFields = [](TClientDataSet& I) {
    // Just the pass for fkCalculated fields may fill them; in another state, such as the pass for
    // internal calc fields, the handler does nothing.
    if (I.State() != TDataSetState::dsCalcFields) return;
    const RLN::TMovimentoItemLocacao M = MovimentoDoItem(I);
    I.FieldByName("CalcQtdTotalRetorno").SetAsBCD(RLN::QtdTotalRetorno(M));
    I.FieldByName("CalcSaldoRem").SetAsBCD(RLN::SaldoRemessa(M));
    I.FieldByName("CalcSaldoRet").SetAsBCD(RLN::SaldoRetorno(M));
  };
  // The items travel inside a field of the rental record, so they can be linked only once
  // cdsLocacao is open. The formats are then set on the linked dataset's fields.
  cdsLocacao.AfterOpen = [this](TClientDataSet& L) {
    cdsItensLocacao.SetDataSetField(&L.FieldByName("QSelItemLocacaoNFRemessaRetorno"));
    const std::string Valores = FormatoDecimais(CampoConfiguracaoLoja("CasasDecimaisValores").AsInteger());
    for (const char* Campo : {"QUANTIDADE", "NQTDREMESSA", "NQTDRETORNONFPROPRIA", "NQTDRETORNONFCLIENTE"})
      cdsItensLocacao.FieldByName(Campo).DisplayFormat = FormatoDecimais(FDecimaisQtde);
    for (const char* Campo : {"VALORUNITARIO", "VLRUNITREMESSARETORNO"})
      cdsItensLocacao.FieldByName(Campo).DisplayFormat = Valores;
  };
  cdsLocacao.AfterScroll = [this](TClientDataSet&) { HabilitaBotoesItens(); };
  // A rental's mark goes to all its items; a marked item proposes its balance.
  cdsLocacao.OnAfterMarcaLinha = [this](TKvClientDataSet&, bool& Marca) {
    cdsItensLocacao.MarcaTodas(Marca, "CalcMarcado", "X", " ");
    cdsItensLocacao.First();
  };
  cdsItensLocacao.OnAfterMarcaLinha = [this](TKvClientDataSet& I, bool& Marca) {
    // Marking replaces the quantity, even one typed before; unmarking leaves it as it is.
    if (Marca) I.FieldByName("CalcQtdeNotaFiscal").SetAsBCD(RLN::QuantidadeProposta(MovimentoDoItem(I), FTipo));
  };
  CriaControlesSelecao();
  CriaItens();
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  HabilitaSelecao();
}

TGeraNFRemRetLocacao::~TGeraNFRemRetLocacao() {
  // The datasets and sources are members, destroyed before the base class frees the grids it owns,
  // so the grids let go of them first. AfterScroll is cleared so that no move during teardown
  // reaches HabilitaBotoesItens.
  DBGLocacao->SetDataSource(nullptr);
  DBGItensLocacao->SetDataSource(nullptr);
  cdsLocacao.AfterScroll = nullptr;
  cdsItensLocacao.SetDataSetField(nullptr);
}

// The base class has already made the two lookups from the field table; here their exits are
// extended. A handler already there is kept and run first, ahead of the screen's own step.
void TGeraNFRemRetLocacao::CriaControlesSelecao() {
  DBLCBLocacao = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Locacao"));
  DBLCBEntidade = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades"));
  TWinControl* Locacao = DBLCBLocacao->Edit();
  auto SaiLocacao = Locacao->OnExit;
  Locacao->OnExit = [this, SaiLocacao](TComponent* S) {
    if (SaiLocacao) SaiLocacao(S);
    LocacaoEscolhida();
  };
  TWinControl* Edit = DBLCBEntidade->Edit();
  auto Sai = Edit->OnExit;
  Edit->OnExit = [this, Sai](TComponent* S) {
    if (Sai) Sai(S);
    if (!ClienteAceito()) FocusControl(DBLCBEntidade->Edit());
  };
  TWinControl& Painel = PanelDados();
  TDisposicao D(Painel, 70, 8);
  D.AbaixoDoConteudo();
  EDDataInicio = Cria<TEdit>(*this, "EDDataInicio");
  EDDataTermino = Cria<TEdit>(*this, "EDDataTermino");
  for (TEdit* E : {EDDataInicio, EDDataTermino}) {
    E->SetReadOnly(true);
    E->SetTabStop(false);
  }
  D.Campo("Início", *EDDataInicio, 90);
  D.Campo("Término", *EDDataTermino, 90);
  BtnPesquisa = Botao(*this, "BtnPesquisa", "Pesquisa", [this](TComponent*) { Pesquisa(); });
  D.Campo("", *BtnPesquisa, 90);
  Painel.SetAlign(alTop);
  Painel.SetHeight(D.Altura());
}

void TGeraNFRemRetLocacao::CriaItens() {
  PLocacoes = CriaEm<TPanel>(*this, *this, "PLocacoes");
  PLocacoes->SetAlign(alClient);
  TDisposicao D(*PLocacoes, 0);
  DBGLocacao = new TKvDbGrid(this);
  DBGLocacao->SetName("DBGLocacao");
  DBGLocacao->SetHeight(150);
  DBGLocacao->SetDataSource(&dsLocacao);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"CODIGO", "Locação"},
                                      {"DATAINICIO", "Início"},
                                      {"DATATERMINO", "Término"},
                                      {"NOMEENTIDADE", "Cliente"},
                                      {"STATUSRENOVACAO", "Renovação"},
                                      {"CODIGOLOCACAOORIGEM", "Renova"}})
    DBGLocacao->AdicionaColuna(Campo)->Title = Titulo;
  // Destaca and, for the items, Risca are answered from the current record, which relies on the
  // grid having the dataset on the row it draws.
  DBGLocacao->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = LocacaoMarcada(); };
  DBGLocacao->OnDblClick = [this](TComponent*) { MarcaDesmarcaLocacao(); };
  D.Campo("", *DBGLocacao, 960);
  BtnMarcaDesmarcaLocacao = Botao(*this, "BtnMarcaDesmarcaLocacao", "[ Espaço ] Marca/Desmarca",
                                  [this](TComponent*) { MarcaDesmarcaLocacao(); });
  D.Linha().Campo("", *BtnMarcaDesmarcaLocacao, 180);
  DBGItensLocacao = new TKvDbGrid(this);
  DBGItensLocacao->SetName("DBGItensLocacao");
  DBGItensLocacao->SetHeight(190);
  DBGItensLocacao->SetDataSource(&dsItensLocacao);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"CODIGOPRODUTO", "Produto"},
                                      {"DESCRICAO", "Descrição"},
                                      {"CODUNIDADEMEDIDA", "Un."},
                                      {"QUANTIDADE", "Quantidade"},
                                      {"NQTDREMESSA", "Remessa"},
                                      {"CalcQtdTotalRetorno", "Retorno"},
                                      {"CalcSaldoRem", "Saldo Rem."},
                                      {"CalcSaldoRet", "Saldo Ret."},
                                      {"CalcQtdeNotaFiscal", "Qtde. Nota"},
                                      {"VLRUNITREMESSARETORNO", "Vlr. Unitário"}})
    DBGItensLocacao->AdicionaColuna(Campo)->Title = Titulo;
  DBGItensLocacao->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = ItemMarcado(); };
  DBGItensLocacao->OnRiscaLinha = [this](TComponent*, bool& Risca) { Risca = ItemIncompleto(); };
  DBGItensLocacao->OnDblClick = [this](TComponent*) { MarcaDesmarcaItem(); };
  D.Linha().Campo("", *DBGItensLocacao, 960);
  BtnMarcaDesmarcaItens =
      Botao(*this, "BtnMarcaDesmarcaItens", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarcaItem(); });
  D.Linha().Campo("", *BtnMarcaDesmarcaItens, 180);
  std::tie(BtnMarcaTodosItens, BtnDesmarcaTodosItens) =
      BotoesMarcaTodos(*this, D, "Itens", [this](bool Marca) { MarcaTodosItens(Marca); });
  BtnAlteraQtdeItens =
      Botao(*this, "BtnAlteraQtdeItens", "[ Enter ] Altera Quantidade", [this](TComponent*) { AlteraQuantidade(); });
  D.Campo("", *BtnAlteraQtdeItens, 180);
  BtnAlteraDescricao =
      Botao(*this, "BtnAlteraDescricao", "Altera Descr.Produto", [this](TComponent*) { AlteraDescricao(); });
  D.Campo("", *BtnAlteraDescricao, 140);
  BtnInfAdicionais =
      Botao(*this, "BtnInfAdicionais", "Altera Inf.Adicionais", [this](TComponent*) { AlteraInfAdicionais(); });
  D.Campo("", *BtnInfAdicionais, 140);
  DBECDescricaoProduto = Cria<TKvDbEditChar>(*this, "DBECDescricaoProduto");
  DBECDescricaoProduto->AtribuiDataSource(&dsItensLocacao);
  DBECDescricaoProduto->AtribuiDataField("DESCRICAO");
  DBECDescricaoProduto->SetMaxLength(500);
  DBECDescricaoProduto->OnExit = [this](TComponent*) { SaiDaEdicao(*DBECDescricaoProduto); };
  D.Linha().Campo("Descrição", *DBECDescricaoProduto, 860);
  DBMMInformacoesAdicionais = Cria<TDBMemo>(*this, "DBMMInformacoesAdicionais");
  DBMMInformacoesAdicionais->AtribuiDataSource(&dsItensLocacao);
  DBMMInformacoesAdicionais->AtribuiDataField("CalcInfAdicionais");
  DBMMInformacoesAdicionais->SetHeight(60);
  DBMMInformacoesAdicionais->OnExit = [this](TComponent*) { SaiDaEdicao(*DBMMInformacoesAdicionais); };
  D.Linha().Campo("Inf. Adicionais", *DBMMInformacoesAdicionais, 860);
  // Both editors start disabled; AlteraDescricao and AlteraInfAdicionais open them and SaiDaEdicao
  // shuts them again.
  for (TWinControl* Memo :
       {static_cast<TWinControl*>(DBECDescricaoProduto), static_cast<TWinControl*>(DBMMInformacoesAdicionais)})
    Memo->SetEnabled(false);
  // These three come from the base class; replacing their handlers makes them act on the rental
  // list.
  BtnConfirma = dynamic_cast<TButton*>(FindComponent("BtnConfirma"));
  BtnCancela = dynamic_cast<TButton*>(FindComponent("BtnCancela"));
  BtnSair = dynamic_cast<TButton*>(FindComponent("BtnSair"));
  BtnConfirma->OnClick = [this](TComponent*) { ConfirmaLocacao(); };
  BtnCancela->OnClick = [this](TComponent*) { CancelaLocacao(); };
  // Esc is handled by Tecla, which leaves the screen, so it must not press this button, which
  // merely closes the list.
  BtnCancela->SetCancel(false);
  BtnSair->OnClick = [this](TComponent*) { Sai(); };
  SetClientWidth(std::max(ClientWidth(), 980));
  SetClientHeight(PanelDados().Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

// Comes after the constructor and before the screen is shown, as the rules read FTipo. The balance
// column that counts for the type gets a red title: CalcSaldoRem for a shipment, CalcSaldoRet
// otherwise.
void TGeraNFRemRetLocacao::Prepara(const std::string& Tipo, int PkLocacao) {
  FTipo = Tipo;
  FPkLocacao = PkLocacao;
  const bool Remessa = RLN::EhRemessa(Tipo);
  SetCaption(Remessa ? "Gerar Nota de Remessa da Locação" : "Gerar Nota de Retorno da Locação");
  for (const auto& Coluna : DBGItensLocacao->Columns())
    if (Coluna->FieldName == (Remessa ? "CalcSaldoRem" : "CalcSaldoRet")) Coluna->CorTitulo = clRed;
}

// Runs on show. A rental given is put into the parameter and LocacaoEscolhida called directly,
// doing what leaving the lookup would do; with 0 the user just starts in the rental lookup.
void TGeraNFRemRetLocacao::MostraLocacaoDada() {
  HabilitaSelecao();
  FocusControl(DBLCBLocacao->Edit());
  if (FPkLocacao == 0 || !DataSet().Active()) return;
  DataSet().FieldByName("FK_Locacao").SetAsInteger(FPkLocacao);
  DBLCBLocacao->AtualizaExibicao();
  LocacaoEscolhida();
}

// Works from cdsLocacao being open and from FLocacaoExibida, so it has to be called after either
// changes. While listing, the choice is locked and the list usable. With a rental chosen the
// customer, the search button and the rental mark are off, because LocacaoEscolhida fills in the
// customer and searches, and Pesquisa marks the rental.
void TGeraNFRemRetLocacao::HabilitaSelecao() {
  const bool Listando = cdsLocacao.Active();
  PanelDados().SetEnabled(!Listando);
  PLocacoes->SetEnabled(Listando);
  const bool SemLocacao = FLocacaoExibida == 0;
  DBLCBEntidade->SetEnabled(SemLocacao);
  BtnPesquisa->SetEnabled(SemLocacao);
  BtnMarcaDesmarcaLocacao->SetEnabled(Listando && SemLocacao);
  HabilitaBotoesItens();
}

void TGeraNFRemRetLocacao::HabilitaBotoesItens() {
  // The scroll event is hooked before CriaItens makes the buttons, so there may be none yet.
  if (!BtnMarcaDesmarcaItens) return;
  const bool Marcada = LocacaoMarcada();
  BtnMarcaDesmarcaItens->SetEnabled(Marcada);
  BtnMarcaTodosItens->SetEnabled(Marcada);
}

// A rental chosen: its dates, its customer, and the search at once.
void TGeraNFRemRetLocacao::LocacaoEscolhida() {
  const int Chave = ChaveEscolhida(*DBLCBLocacao);
  // Leaving the lookup without a new choice must not repeat the search or drop the marks made.
  if (Chave == FLocacaoExibida) return;
  FLocacaoExibida = Chave;
  cdsLocacao.Close();
  TKvClientDataSet& Escolhida = DBLCBLocacao->Dados();
  // The key alone is not enough: the dates and the customer are read from the lookup's record, so
  // there has to be one. With key 0 the dates are cleared and the customer can be chosen again.
  const bool Com = Chave != 0 && Escolhida.Active() && !Escolhida.IsEmpty();
  EDDataInicio->SetText(Com ? Escolhida.FieldByName("DATAINICIO").DisplayText() : "");
  EDDataTermino->SetText(Com ? Escolhida.FieldByName("DATATERMINO").DisplayText() : "");
  if (Com) {
    TKvClientDataSet& P = DataSet();
    if (P.State() == TDataSetState::dsBrowse) P.Edit();
    P.FieldByName("FK_Entidades").SetAsInteger(Escolhida.FieldByName("FK_ENTIDADES").AsInteger());
    DBLCBEntidade->AtualizaExibicao();
  }
  HabilitaSelecao();
  if (Com) {
    FocusControl(BtnPesquisa);
    Pesquisa();
  }
}

// No customer, or no record of one, has nothing to refuse. Otherwise an empty text from
// RecusaCliente means accepted, and any other text is shown as the reason.
bool TGeraNFRemRetLocacao::ClienteAceito() {
  if (ChaveEscolhida(*DBLCBEntidade) == 0) return true;
  const TKvClientDataSet& Cliente = DBLCBEntidade->Dados();
  if (!Cliente.Active() || Cliente.IsEmpty()) return true;
  const std::string Recusa = RLN::RecusaCliente(Cliente.FieldByName("FK_TIPOBLOQUEIO").AsInteger(),
                                                Cliente.FieldByName("FK_SITUACAO").AsInteger(), FTipo,
                                                LojaLocacaoSim("ReativarClientesAutomaticamente"));
  if (Recusa.empty()) return true;
  Mensagem(Recusa, 1);
  return false;
}

void TGeraNFRemRetLocacao::Pesquisa() {
  const int Locacao = ChaveEscolhida(*DBLCBLocacao);
  const int Cliente = ChaveEscolhida(*DBLCBEntidade);
  if (Locacao == 0 && Cliente == 0) {
    Mensagem("Selecine uma Locação ou um Cliente", 2);
    return;
  }
  // A chosen rental brings its own customer, so the customer is checked only when searching by it.
  if (Locacao == 0 && !ClienteAceito()) return;
  ExecutaAguardandoMetodo(this, "Lendo Locacao", [&] {
    cdsLocacao.Close();
    if (cdsLocacao.Params.Count() == 0) cdsLocacao.FetchParams();
    cdsLocacao.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    cdsLocacao.Params.ParamByName("Pk").Value = TValor::Inteiro32(Locacao);
    // The rental rules out the customer: rental 12 with customer 7 sends Pk 12 and FK_Entidades 0,
    // while customer 7 alone sends 0 and 7.
    cdsLocacao.Params.ParamByName("FK_Entidades").Value = TValor::Inteiro32(Locacao != 0 ? 0 : Cliente);
    cdsLocacao.Abre();
  });
  // Enables PLocacoes before the focus goes to its grid, as a disabled control cannot take it.
  HabilitaSelecao();
  FocusControl(DBGLocacao);
  DBECDescricaoProduto->SetEnabled(false);
  DBMMInformacoesAdicionais->SetEnabled(false);
  // The mark button is off with a rental chosen, so the rental is marked here, and
  // OnAfterMarcaLinha marks its items.
  if (Locacao != 0 && !cdsLocacao.IsEmpty()) cdsLocacao.MarcaLinha(true, "CalcMarcado", "X", " ");
  HabilitaBotoesItens();
}

bool TGeraNFRemRetLocacao::LocacaoMarcada() const {
  return cdsLocacao.Active() && !cdsLocacao.IsEmpty() && cdsLocacao.FieldByName("CalcMarcado").AsString() == "X";
}

bool TGeraNFRemRetLocacao::ItemMarcado() const {
  return cdsItensLocacao.Active() && !cdsItensLocacao.IsEmpty() &&
         cdsItensLocacao.FieldByName("CalcMarcado").AsString() == "X";
}

bool TGeraNFRemRetLocacao::ItemIncompleto() const {
  return ItemMarcado() && RLN::ItemIncompleto(cdsItensLocacao.FieldByName("CalcQtdeNotaFiscal").AsBCD(),
                                              cdsItensLocacao.FieldByName("VLRUNITREMESSARETORNO").AsBCD());
}

TDecimal TGeraNFRemRetLocacao::SaldoDoItem() const { return RLN::SaldoDoTipo(MovimentoDoItem(cdsItensLocacao), FTipo); }

void TGeraNFRemRetLocacao::MarcaDesmarcaLocacao() {
  if (!cdsLocacao.Active() || cdsLocacao.IsEmpty() || !BtnMarcaDesmarcaLocacao->Enabled()) return;
  cdsLocacao.MarcaLinha(!LocacaoMarcada(), "CalcMarcado", "X", " ");
  HabilitaBotoesItens();
}

void TGeraNFRemRetLocacao::MarcaDesmarcaItem() {
  // Items follow their rental: under an unmarked one none can be toggled, and the test also covers
  // a closed list.
  if (!LocacaoMarcada() || cdsItensLocacao.IsEmpty()) return;
  cdsItensLocacao.MarcaLinha(!ItemMarcado(), "CalcMarcado", "X", " ");
}

void TGeraNFRemRetLocacao::MarcaTodosItens(bool Marca) {
  // Marking needs a marked rental, but unmarking all is let through without one.
  if (!cdsItensLocacao.Active() || cdsItensLocacao.IsEmpty() || (Marca && !LocacaoMarcada())) return;
  const int Linha = cdsItensLocacao.RecNo();
  cdsItensLocacao.MarcaTodas(Marca, "CalcMarcado", "X", " ");
  cdsItensLocacao.SetRecNo(Linha);
}

void TGeraNFRemRetLocacao::AlteraQuantidade() {
  if (!cdsItensLocacao.Active() || cdsItensLocacao.IsEmpty()) return;
  const TDecimal Atual = cdsItensLocacao.FieldByName("CalcQtdeNotaFiscal").AsBCD();
  // The texts with "." as decimal point, as the routine reads and answers them.
  std::vector<TValorRotina> Valores{std::string("Quantidade"), FDecimaisQtde, 0,
                                    Atual.ComEscala(FDecimaisQtde).ParaTexto()};
  // An answer of 0 ends without a change; otherwise the fourth value, which went in as the current
  // quantity, comes back as the new one.
  if (AbreRotinaNomeadaValores("AbreAlteraValor", this, Valores) == 0) return;
  const TDecimal Nova = TDecimal::DeTexto(std::get<std::string>(Valores.at(3)));
  if (Nova == Atual) return;
  const TDecimal Saldo = SaldoDoItem();
  // A quantity above the balance is allowed when confirmed: with a balance of 5, a new 8 asks and
  // a new 5 does not. Any answer but yes leaves the old quantity.
  if (Nova > Saldo && Mensagem(RLN::PerguntaSaldoExcedido(Nova, Saldo, FDecimaisQtde), 3, bmNao) != mrYes) return;
  cdsItensLocacao.Edit();
  cdsItensLocacao.FieldByName("CalcQtdeNotaFiscal").SetAsBCD(Nova);
  cdsItensLocacao.Post();
}

void TGeraNFRemRetLocacao::AlteraDescricao() {
  if (!cdsItensLocacao.Active() || cdsItensLocacao.IsEmpty()) return;
  // Enabled first, since a disabled edit cannot take the focus; the dataset is put in edit mode so
  // the typing lands in the current item, until SaiDaEdicao posts it.
  DBECDescricaoProduto->SetEnabled(true);
  cdsItensLocacao.Edit();
  FocusControl(DBECDescricaoProduto);
}

void TGeraNFRemRetLocacao::AlteraInfAdicionais() {
  if (!cdsItensLocacao.Active() || cdsItensLocacao.IsEmpty()) return;
  DBMMInformacoesAdicionais->SetEnabled(true);
  cdsItensLocacao.Edit();
  FocusControl(DBMMInformacoesAdicionais);
}

// Posts only what is still being edited, then disables the control so that the text can be changed
// again through its button alone.
void TGeraNFRemRetLocacao::SaiDaEdicao(TWinControl& Controle) {
  if (cdsItensLocacao.Active() && cdsItensLocacao.State() != TDataSetState::dsBrowse) cdsItensLocacao.Post();
  Controle.SetEnabled(false);
  FocusControl(DBGItensLocacao);
}

void TGeraNFRemRetLocacao::ConfirmaLocacao() {
  if (!cdsLocacao.Active()) return;
  std::vector<RLN::TItemMarcadoLocacao> Itens;
  const int LinhaLocacao = cdsLocacao.RecNo();
  // Collects the quantity and unit value of marked items under marked rentals; items under an
  // unmarked rental are left out. The item dataset shows the rental the walk stands on, so its
  // rows are read within the walk.
  cdsLocacao.PercorreRegistros(true, [&](bool&) {
    if (!LocacaoMarcada()) return;
    const int LinhaItem = cdsItensLocacao.RecNo();
    for (cdsItensLocacao.First(); !cdsItensLocacao.Eof(); cdsItensLocacao.Next())
      if (ItemMarcado())
        Itens.push_back({cdsItensLocacao.FieldByName("CalcQtdeNotaFiscal").AsBCD(),
                         cdsItensLocacao.FieldByName("VLRUNITREMESSARETORNO").AsBCD()});
    cdsItensLocacao.SetRecNo(LinhaItem);
  });
  // The positions are put back, so a refusal leaves the user on the same rows.
  cdsLocacao.SetRecNo(LinhaLocacao);
  const std::string Recusa = RLN::ConfereItensMarcados(Itens);
  if (!Recusa.empty()) {
    Mensagem(Recusa, 1);
    return;
  }
  PanelDados().SetEnabled(true);
  PLocacoes->SetEnabled(false);
  FConfirmado = true;
  SetModalResult(mrOk);
}

void TGeraNFRemRetLocacao::CancelaLocacao() {
  // Closing the list drops the marks and goes back to choosing, with the screen still open, unlike
  // Sai.
  cdsLocacao.Close();
  FConfirmado = false;
  HabilitaSelecao();
}

void TGeraNFRemRetLocacao::Sai() {
  FConfirmado = false;
  SetModalResult(mrCancel);
}

void TGeraNFRemRetLocacao::Tecla(uint16_t& Key, TShiftState Shift) {
  // Esc works with any modifier and from any control; the other keys need no modifier and a
  // focused grid. Setting Key to 0 keeps the control from handling it too.
  if (Key == TeclaEscLocacao) {
    Key = 0;
    return Sai();
  }
  if (Shift != TShiftState{}) return;
  if (ActiveControl() == DBGLocacao && Key == TeclaEspacoLocacao) {
    Key = 0;
    MarcaDesmarcaLocacao();
  } else if (ActiveControl() == DBGItensLocacao) {
    const struct {
      uint16_t Tecla;
      TButton* Botao;
    } Teclas[] = {{TeclaEnterLocacao, BtnAlteraQtdeItens},
                  {TeclaEspacoLocacao, BtnMarcaDesmarcaItens},
                  {Teclas::VK_ADD, BtnMarcaTodosItens},
                  {Teclas::VK_SUBTRACT, BtnDesmarcaTodosItens}};
    for (const auto& T : Teclas)
      if (Key == T.Tecla) {
        Key = 0;
        // Going through the button makes a disabled one switch off its key: space on the items of
        // an unmarked rental does nothing, though the key is used up.
        if (T.Botao->Enabled() && T.Botao->OnClick) T.Botao->OnClick(T.Botao);
      }
  }
}

std::unique_ptr<TGeraNFRemRetLocacao> CriaGeraNFRemRetLocacao(TComponent* Dono, const std::string& Tipo,
                                                              int PkLocacao) {
  auto Tela = std::make_unique<TGeraNFRemRetLocacao>(Dono);
  Tela->Prepara(Tipo, PkLocacao);
  // Gives null when the screen cannot be opened; otherwise the caller owns it and has to show it.
  // Prepara comes first, so the type is already set when the screen opens.
  if (!Tela->Abre(0)) return nullptr;
  return Tela;
}

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela GeraNFRemRetLocacao{
    .Classe = "TGeraNFRemRetLocacao",
    .Caption = "Gerar Nota de Remessa da Locação",
    .Rotina = "AbreGeraNFRemRetLocacao",
    .Argumentos = "locação",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {LookupLocacao("FK_Locacao", "Locacao", "LocacoesNotaLocacao", "DBLCBLocacao"),
               LookupLocacao("FK_Entidades", "Cliente", "ClientesLocacao", "DBLCBEntidade")},
    .Botoes = {{"BtnSair", "&Sair"}},
    .Eventos = {{"TGeraNFRemRetLocacao", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TGeraNFRemRetLocacao&>(Tela).MostraLocacaoDada(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TGeraNFRemRetLocacao(Dono); },
    // A shipment of the rental given; answers 1 when confirmed.
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          const auto Tela = CriaGeraNFRemRetLocacao(Dono, "REMESSA", Valores.empty() ? 0 : Valores[0]);
          // 0 stands for both a screen that did not open and one left without confirming.
          if (!Tela) return 0;
          Tela->ShowModal();
          return Tela->Confirmado() ? 1 : 0;
        },
};
#pragma GCC diagnostic pop
