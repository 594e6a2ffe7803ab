/*
 * Edits one payable or receivable installment at a time: dates, percentages, abatement, account
 * and note. The lookup holds the chosen key, Carrega opens the row by that key and puts it in
 * edit, and confirming or cancelling ends the edit. Opened with a key, the dialog serves that
 * installment and closes, answering its total; opened with key 0, it returns to the lookup for the
 * next one. Prepara has to run before the screen is shown, since showing it already reads the side
 * and the key.
 */
#include "forms/faturamento/ManParcPagarReceber.h"

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Declared ahead because the constructor hands this definition to the base class, while the
// definition itself, at the end, needs the class for its handlers.
extern const DefinicaoTela ManParcPagarReceber;

namespace {

class TManParcPagarReceber : public TTelaGenerica {
public:
  explicit TManParcPagarReceber(TComponent* Dono) : TTelaGenerica(Dono, ManParcPagarReceber) {
    ShcSelDuplicatas.ChildName = "dmSelDuplicatas";
    if (TDMClient* Cliente = DMClient()) ShcSelDuplicatas.ParentConnection = &Cliente->SCGeralLoja;
    cdsManParcPagarReceber.RemoteServer = &ShcSelDuplicatas;
    cdsManParcPagarReceber.ProviderName = "dspManParcPagarReceber";
    // The key is read from the lookup at every opening, so a key typed by the user and one given
    // by the caller take the same path. The parameters are fetched just once, while the list is
    // still empty.
    cdsManParcPagarReceber.BeforeOpen = [this](TClientDataSet& D) {
      if (D.Params.Count() == 0) cdsManParcPagarReceber.FetchParams();
      D.Params.ParamByName("iPk").Value = TValor::Inteiro32(ChaveEscolhida(*DBLCBTitulos));
    };
    DBLCBTitulos = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_ParcPagarReceber"));
    // The side is set right before the lookup runs its query, because Prepara fills FLado only
    // after this constructor; anything but "P" counts as receivable.
    DBLCBTitulos->OnBeforeAtivaSelect = [this](TComponent*) {
      DBLCBTitulos->Params.ParamByName("sPagarReceber").Value = TValor::Texto(FLado == "P" ? "P" : "R");
    };
    PanelDados().SetAlign(alTop);
    PanelDados().SetHeight(AlturaLookup);
    // The installment panel fills what the lookup's row and the buttons leave, so the window's
    // height is the sum of the three.
    const int Altura = CriaPainelParcela();
    for (TControl* C : PnParcela->Controls()) C->FinalizaCarga();
    SetClientHeight(AlturaLookup + Altura + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
    // The screen's standard buttons are pointed at the installment's own confirm and cancel, which
    // work on cdsManParcPagarReceber and not on the parameters dataset.
    dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) { ConfirmaParcela(); };
    dynamic_cast<TControl&>(*FindComponent("BtnCancela")).OnClick = [this](TComponent*) { CancelaParcela(); };
  }
  // The handler captures this and reads the lookup, so it is detached before the members go.
  ~TManParcPagarReceber() override { cdsManParcPagarReceber.BeforeOpen = nullptr; }

  void Prepara(const std::string& Lado, int PkParcela) {
    FLado = Lado;
    FPkParcela = PkParcela;
    SetCaption(std::string("Manutenção de Parcelas a ") + (Lado == "P" ? "Pagar" : "Receber"));
    LbEntidade->SetCaption(Lado == "P" ? "Fornecedor" : "Cliente");
    // A payable shows no document number: the edit and its label are hidden together.
    DbEDNumeroDocumento->SetVisible(Lado != "P");
    LbNumeroDocumento->SetVisible(Lado != "P");
  }

  void Mostra() {
    // The fields stay disabled until Carrega finds a row, so nothing can be typed without a record
    // behind it.
    PnParcela->SetEnabled(false);
    if (FPkParcela == 0) return FocusControl(DBLCBTitulos);
    DBLCBTitulos->AtribuiValorChave(TValor::Inteiro32(FPkParcela));
    Carrega();
  }

  // Runs from Mostra when a key was given and from Enter in the lookup. The panel and the lookup
  // are enabled in turn: while an installment is being edited, no other can be chosen.
  void Carrega() {
    cdsManParcPagarReceber.Close();
    if (ChaveEscolhida(*DBLCBTitulos) != 0) cdsManParcPagarReceber.Abre();
    if (!cdsManParcPagarReceber.Active() || cdsManParcPagarReceber.IsEmpty()) {
      // Closing an empty result keeps Carregada false, which ConfirmaParcela and CancelaParcela
      // rely on.
      cdsManParcPagarReceber.Close();
      return FocusControl(DBLCBTitulos);
    }
    PnParcela->SetEnabled(true);
    DBLCBTitulos->SetEnabled(false);
    // The total as loaded is kept apart, as it is the answer when the user gives up after changing
    // the abatement.
    FValorCarregado = cdsManParcPagarReceber.FieldByName("VALORTOTAL").AsFloat();
    // The abatement can't be changed while FK_STATUS is 10.
    DBENValorAbatimento->SetEnabled(cdsManParcPagarReceber.FieldByName("FK_STATUS").AsInteger() != 10);
    cdsManParcPagarReceber.Edit();
    FocusControl(DbEDDataVencimento);
  }

  bool Carregada() const { return cdsManParcPagarReceber.Active(); }
  // With key 0 the answer is 0 whatever was confirmed, since several installments may have passed.
  // With a key it is the confirmed total, or else the loaded one, which is 0 if no row was found.
  double Resposta() const { return FPkParcela == 0 ? 0 : FConfirmado ? FValorConfirmado : FValorCarregado; }

  TKvSharedConnection ShcSelDuplicatas;
  TKvClientDataSet cdsManParcPagarReceber;
  TDataSource dsManParcPagarReceber{&cdsManParcPagarReceber};

private:
  static constexpr int AlturaLookup = 40;  // the installment's row
  static constexpr int LarguraData = 100;
  // Answers the height its rows take.
  int CriaPainelParcela();
  void ConfirmaParcela();
  void CancelaParcela();
  void TerminaEdicao();
  TField& Campo(const char* Nome) { return cdsManParcPagarReceber.FieldByName(Nome); }
  TKvDbEditDate* Data(TDisposicao& D, const char* Nome, const char* Campo, const char* Caption);
  TKvDbEditNum* Numero(TDisposicao& D, const char* Nome, const char* Campo, const char* Caption, const char* Picture);
  void NaoAntesDaEmissao(TKvDbEditDate& Edit);

  std::string FLado = "R";
  int FPkParcela = 0;
  bool FConfirmado = false;
  double FValorCarregado = 0, FValorConfirmado = 0;
  TKvDbLookupComboBox* DBLCBTitulos = nullptr;
  TPanel* PnParcela = nullptr;
  TLabel *LbEntidade = nullptr, *LbNumeroDocumento = nullptr;
  TKvDbEditDate* DbEDDataVencimento = nullptr;
  TKvDbEditChar* DbEDNumeroDocumento = nullptr;
  TKvDbEditNum* DBENValorAbatimento = nullptr;
};

TKvDbEditDate* TManParcPagarReceber::Data(TDisposicao& D, const char* Nome, const char* Campo, const char* Caption) {
  auto* E = Cria<TKvDbEditDate>(*this, Nome);
  E->SetAnoQuatroCasa(true);
  E->AtribuiDataSource(&dsManParcPagarReceber);
  E->AtribuiDataField(Campo);
  D.Campo(Caption, *E, LarguraData);
  // Each date edit made here gets the check against the issue date, so a new one needs no further
  // wiring.
  NaoAntesDaEmissao(*E);
  return E;
}

TKvDbEditNum* TManParcPagarReceber::Numero(TDisposicao& D, const char* Nome, const char* Campo, const char* Caption,
                                           const char* Picture) {
  auto* E = Cria<TKvDbEditNum>(*this, Nome);
  E->AtribuiDataSource(&dsManParcPagarReceber);
  E->AtribuiDataField(Campo);
  E->AtribuiPicture(Picture);
  D.Campo(Caption, *E, TTelaGenerica::LarguraDe(Picture) + 8);
  return E;
}

void TManParcPagarReceber::NaoAntesDaEmissao(TKvDbEditDate& Edit) {
  Edit.SetOnValida([this, &Edit](TComponent*, bool& Valido) {
    const TDateTime Digitada = Edit.LeValorData();
    // A date of 0 is an empty edit and passes here; whether it may stay empty is decided by the
    // required fields check on confirming. The issue date itself is accepted.
    if (Digitada == 0 || Digitada >= Campo("DATAEMISSAO").AsDateTime()) return;
    Mensagem("A Data não pode ser menor que Data de Emissão do Título", 1);
    Valido = false;
  });
}

int TManParcPagarReceber::CriaPainelParcela() {
  PnParcela = CriaEm<TPanel>(*this, *this, "PnParcela");
  PnParcela->SetAlign(alClient);
  TDisposicao D(*PnParcela, 100);
  // Read-only texts are also left out of the tab order. The label is returned so that the caller
  // can rename it, as is done for the customer or supplier.
  const auto SoLeitura = [&](const char* Nome, const char* CampoDados, const char* Caption, int Largura) {
    auto* E = Cria<TKvDbEditChar>(*this, Nome);
    E->AtribuiDataSource(&dsManParcPagarReceber);
    E->AtribuiDataField(CampoDados);
    E->SetReadOnly(true);
    E->SetTabStop(false);
    return D.Campo(Caption, *E, Largura);
  };
  LbEntidade = SoLeitura("DbEDNome", "NOME", "Cliente", 360);
  LbEntidade->SetName("LbEntidade");
  D.Linha();
  SoLeitura("DbEDDataEmissao", "DATAEMISSAO", "Emissão", LarguraData);
  SoLeitura("DbEDStatusAtual", "STATUSATUAL", "Status", 200);
  D.Linha();
  DbEDDataVencimento = Data(D, "DbEDDataVencimento", "DATAVENCIMENTO", "Vencimento");
  // Due date and forecast are required; ConfirmaParcela finds them through the panel. The discount
  // and fine dates may stay empty.
  DbEDDataVencimento->Kovra()->SetObrigatorio(true);
  auto* Previsao = Data(D, "DbEDDataPrevisao", "DATAPREVISAO", "Previsão");
  Previsao->Kovra()->SetObrigatorio(true);
  D.Linha();
  Data(D, "DbEDDataPrazoDesconto", "DATAPRAZODESCONTO", "Prazo Desc.");
  Numero(D, "DbENPercentualDesconto", "PERCENTUALDESCONTO", "% Desconto", "999,99");
  D.Linha();
  Numero(D, "DbENPercentualJuros", "PERCENTUALJUROS", "% Juros", "999,99");
  Data(D, "DbEDDataPrazoMulta", "DATAPRAZOMULTA", "Multa Apartir");
  Numero(D, "DbENPercentualMulta", "PERCENTUALMULTA", "% Multa", "999,99");
  D.Linha();
  TKvDbLookupComboBox* Conta =
      CriaLookup(this, "DbLCBContaCorrente", "ContasCorrentesBanco", dsManParcPagarReceber, "FK_CONTACORRENTE");
  D.Campo("Conta Corrente", *Conta, 120);
  D.Linha();
  DbEDNumeroDocumento = Cria<TKvDbEditChar>(*this, "DbEDNumeroDocumento");
  DbEDNumeroDocumento->AtribuiDataSource(&dsManParcPagarReceber);
  DbEDNumeroDocumento->AtribuiDataField("NUMERODOCUMENTO");
  LbNumeroDocumento = D.Campo("Número do Documento", *DbEDNumeroDocumento, 160);
  LbNumeroDocumento->SetName("LbNumeroDocumento");
  D.Linha();
  auto* ValorParcela = Numero(D, "DBENValorParcela", "VALORPARCELA", "Valor a Parcela", "999.999.999,99");
  ValorParcela->SetReadOnly(true);
  ValorParcela->SetTabStop(false);
  DBENValorAbatimento = Numero(D, "DBENValorAbatimento", "VALORABATIMENTO", "Valor Abatimento", "999.999.999,99");
  D.Linha();
  auto* ValorTotal = Numero(D, "DBENValorTotal", "VALORTOTAL", "Valor Total", "999.999.999,99");
  ValorTotal->SetReadOnly(true);
  ValorTotal->SetTabStop(false);
  D.Linha();
  auto* Observacao = Cria<TKvDbEditChar>(*this, "DbEDObservacao");
  Observacao->AtribuiDataSource(&dsManParcPagarReceber);
  Observacao->AtribuiDataField("OBSERVACAO");
  Observacao->SetMaxLength(240);
  D.Campo("Observação", *Observacao, 420);

  DBENValorAbatimento->SetOnValida([this](TComponent*, bool& Valido) {
    // The abatement must stay strictly below the installment: on 500.00, 499.99 passes and 500.00
    // is refused, so the total can't reach zero this way.
    if (DBENValorAbatimento->LeAsFloat() < Campo("VALORPARCELA").AsFloat()) return;
    Mensagem("O Valor do Desconto deve ser menor que o Valor da Parcela.", 1);
    Valido = false;
  });
  // The total shown is not calculated by the dataset, so it is rewritten here when the abatement
  // changes. An installment of 500.00 with an abatement of 20.50 gives 479.50, rounded to two
  // places, stored both as the total and as the open amount.
  AoSairComOutroValor(*DBENValorAbatimento, cdsManParcPagarReceber, "VALORABATIMENTO", [this](const std::string&) {
    const long double Total =
        Arredonda(2, static_cast<long double>(Campo("VALORPARCELA").AsFloat()) - Campo("VALORABATIMENTO").AsFloat());
    Campo("VALORTOTAL").SetAsFloat(static_cast<double>(Total));
    Campo("VALOREMABERTOPARCELA").SetAsFloat(static_cast<double>(Total));
  });
  // A new due date replaces the forecast, even one typed before. The date is copied to a local
  // variable because ProximoDiaUtil changes it in place; DATAVENCIMENTO keeps what the user typed.
  AoSairComOutroValor(*DbEDDataVencimento, cdsManParcPagarReceber, "DATAVENCIMENTO", [this](const std::string&) {
    TDateTime Previsao = Campo("DATAVENCIMENTO").AsDateTime();
    ProximoDiaUtil(Previsao, "N", "N", KvAmbiente().PkEmpresa(), 0);
    Campo("DATAPREVISAO").SetAsDateTime(Previsao);
  });
  // A forecast typed directly goes through VerificaDiaUtil instead, and the date it leaves in the
  // variable is written back.
  AoSairComOutroValor(*Previsao, cdsManParcPagarReceber, "DATAPREVISAO", [this](const std::string&) {
    TDateTime Data = Campo("DATAPREVISAO").AsDateTime();
    VerificaDiaUtil(Data, "N", "N", KvAmbiente().PkEmpresa(), 0);
    Campo("DATAPREVISAO").SetAsDateTime(Data);
  });
  return D.Altura();
}

void TManParcPagarReceber::ConfirmaParcela() {
  if (!Carregada() || !ValidaCamposObrigatorios(*PnParcela)) return;
  // The pending edit has to be posted before it can be applied to the server.
  if (cdsManParcPagarReceber.State() != TDataSetState::dsBrowse) cdsManParcPagarReceber.Post();
  // When the write fails, the record goes back to edit with the user's values, and the dialog
  // stays open for another attempt.
  if (!AplicaComTransacao(cdsManParcPagarReceber)) return cdsManParcPagarReceber.Edit();
  FConfirmado = true;
  // The total is read before TerminaEdicao, which may close the dataset.
  FValorConfirmado = Campo("VALORTOTAL").AsFloat();
  TerminaEdicao();
}

void TManParcPagarReceber::CancelaParcela() {
  // With no installment loaded, the button leaves the dialog; with one loaded, it first abandons
  // that edit.
  if (!Carregada()) return SetModalResult(mrCancel);
  cdsManParcPagarReceber.Cancel();
  // Cancel drops only the edit in progress. CancelUpdates also drops a change that was already
  // posted, as happens after a refused write.
  cdsManParcPagarReceber.CancelUpdates();
  TerminaEdicao();
}

// Common end of confirming and cancelling. With a given key the dialog closes; otherwise the row
// is closed, the lookup emptied and enabled again, and the focus returns to it for the next
// installment.
void TManParcPagarReceber::TerminaEdicao() {
  if (FPkParcela != 0) return SetModalResult(FConfirmado ? mrOk : mrCancel);
  cdsManParcPagarReceber.Close();
  // The chosen key lives in the parameters dataset, so clearing it there and refreshing the lookup
  // keeps the last installment from being chosen again.
  DataSet().FieldByName("FK_ParcPagarReceber").Clear();
  DBLCBTitulos->AtualizaExibicao();
  PnParcela->SetEnabled(false);
  DBLCBTitulos->SetEnabled(true);
  FocusControl(DBLCBTitulos);
}

DefinicaoCampo ParcelaManutencao() {
  DefinicaoCampo C = CamposTela::Lookup("FK_ParcPagarReceber", "Titulo", "ParcelasEmManutencao");
  // The constructor finds the control by its field, while the key event in the screen's table
  // finds it by this name, so both must match.
  C.Nome = "DBLCBTitulos";
  return C;
}

// The table's handlers receive the base type; the reference cast throws if the screen is of
// another class.
TManParcPagarReceber& Manutencao(TTelaGenerica& Tela) { return dynamic_cast<TManParcPagarReceber&>(Tela); }

}  // namespace

double AbreManParcPagarReceber(TComponent* Dono, const std::string& Lado, int PkParcela) {
  TManParcPagarReceber Tela(Dono);
  Tela.Prepara(Lado, PkParcela);
  // A screen that doesn't open answers 0, the same as one with key 0, so the caller can't tell the
  // two apart by the number.
  if (!Tela.Abre(0)) return 0;
  Tela.ShowModal();
  return Tela.Resposta();
}

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela ManParcPagarReceber{
    .Classe = "TManParcPagarReceber",
    .Caption = "Manutenção de Parcelas a Receber",
    .Rotina = "AbreManParcPagarReceber",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {ParcelaManutencao()},
    .Eventos = {{"TManParcPagarReceber", "OnShow", [](TTelaGenerica& Tela) { Manutencao(Tela).Mostra(); }},
                {"DBLCBTitulos", "OnKeyDown", [](TTelaGenerica& Tela) { Manutencao(Tela).Carrega(); },
                 Teclas::VK_RETURN}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TManParcPagarReceber(Dono); },
    // The receivables looked up one after another.
    .Abertura = [](TComponent* Dono,
                   const std::vector<int>&) { return static_cast<int>(AbreManParcPagarReceber(Dono, "R", 0)); },
};
#pragma GCC diagnostic pop
