/*
 * Builds a dialog in which opening cdsDuplicaNF is itself the act of copying: the three parameters
 * name the source invoice, the destination series and the new number, and the row that comes back
 * carries the copy's key. Confirma checks the reform taxes, opens the dataset, then saves the
 * taxes on the copy, in that order. The dataset stays open after a success because NotaGerada
 * reads the key from it, and AbreSelDuplicaNFSaida asks for that key once the modal loop has
 * ended.
 */
#include "forms/faturamento/SelDuplicaNFSaida.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/CaixaNotaSaida.h"
#include "forms/faturamento/TributosReformaTela.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelDuplicaNFSaida, TForm, )

namespace {

// The goods invoice of the current company with its items, as the invoice form reads it.
const TDocumentoCopiado NotaCopiada{.Provedor = "dspCadNotaSaida", .Itens = "QItensNota", .Parametros = [](TParams& P) {
                                      P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
                                      P.ParamByName("cNotaServico").Value = TValor::Texto("N");
                                      P.ParamByName("iUltimosDias").Value = TValor::Inteiro32(0);
                                      P.ParamByName("iPkSerieNF").Value = TValor::Inteiro32(0);
                                    }};

}  // namespace

TSelDuplicaNFSaida::TSelDuplicaNFSaida(TComponent* AOwner, int PkSerieNota, int PkNota) : TForm(AOwner) {
  SetName("SelDuplicaNFSaida");
  SetCaption("Duplica Nota Fiscal");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(520);
  if (TDMClient* Cliente = DMClient()) ShCNotaFiscalSaida.ParentConnection = &Cliente->SCGeralLoja;
  ShCNotaFiscalSaida.ChildName = "DMCadNotaSaida";
  cdsDuplicaNF.RemoteServer = &ShCNotaFiscalSaida;
  cdsDuplicaNF.ProviderName = "dspDuplicaNF";

  TDisposicao Disposicao(*this, 150, 16);
  const auto Empresa = [](TKvDbLookupComboBox& Combo) {
    Combo.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  };
  const auto Descricao = [this, &Disposicao](TKvDbLookupComboBox& Combo, const char* Nome, int Largura) {
    auto* E = Cria<TEdit>(*this, Nome);
    E->SetReadOnly(true);
    E->SetTabStop(false);
    Disposicao.Campo("", *E, Largura);
    Combo.AtribuiEditAssociado(E);
    return E;
  };
  const auto Serie = [&](const char* Nome, const char* Caption) {
    TKvDbLookupComboBox* C = CriaCaixaSelecao(this, Nome, "SeriesDuplicaNF");
    C->KeyFieldAssociado = "DESCRICAO";
    // C and Empresa are captured by value because the handler outlives this lambda's locals. The
    // company is set again before each lookup, so the list follows the current company.
    C->OnBeforeAtivaSelect = [C, Empresa](TComponent*) { Empresa(*C); };
    Disposicao.Linha().Campo(Caption, *C, 80);
    return C;
  };

  DbLCBSerieOriginal = Serie("DbLCBSerieOriginal", "Série Nota Original");
  ECSerieOriginal = Descricao(*DbLCBSerieOriginal, "ECSerieOriginal", 260);
  TWinControl* EditSerie = DbLCBSerieOriginal->Edit();
  auto EntraSerie = EditSerie->OnEnter;
  // The handler already on the edit is kept and called first; replacing it outright would drop
  // whatever the combo box does on entry. The text remembered here is what OnExit compares with.
  EditSerie->OnEnter = [this, EntraSerie](TComponent* S) {
    if (EntraSerie) EntraSerie(S);
    FSerieAoEntrar = DbLCBSerieOriginal->LeText();
  };
  auto SaiSerie = EditSerie->OnExit;
  EditSerie->OnExit = [this, SaiSerie](TComponent* S) {
    if (SaiSerie) SaiSerie(S);
    // Only a changed series refreshes the invoice box: entering with "1" and leaving with "1" does
    // nothing, leaving with "2" makes the box show itself again under the new series.
    if (DbLCBSerieOriginal->LeText() != FSerieAoEntrar) DbLCBNotaOriginal->AtualizaExibicao();
  };

  DbLCBNotaOriginal =
      CaixaNotaDaSerie(this, "DbLCBNotaOriginal", [this] { return ChaveEscolhida(*DbLCBSerieOriginal); });
  Disposicao.Linha().Campo("Nota", *DbLCBNotaOriginal, 80);
  ECNotaOriginal = Descricao(*DbLCBNotaOriginal, "ECNotaOriginal", 260);

  DBLCBSerieDestino = Serie("DBLCBSerieDestino", "Série na para gerar Nota");
  ECSerieDestino = Descricao(*DBLCBSerieDestino, "ECSerieDestino", 260);
  // The number can be typed only for a chosen series that is not sequential: key 0 disables it,
  // SEQUENCIAL "N" enables it, and another value, even an empty one, counts as sequential and
  // disables it. The handler uses ENNumeroNota, which is created further down, so it must not run
  // before that.
  DBLCBSerieDestino->OnAfterDisplayEdits = [this](TComponent*) {
    const TKvClientDataSet& D = DBLCBSerieDestino->Dados();
    const bool Sequencial = D.Active() && !D.IsEmpty() && ChaveEscolhida(*DBLCBSerieDestino) != 0 &&
                            D.FieldByName("SEQUENCIAL").AsString() != "N";
    ENNumeroNota->SetEnabled(ChaveEscolhida(*DBLCBSerieDestino) != 0 && !Sequencial);
  };

  ENNumeroNota = Cria<TKvEditNum>(*this, "ENNumeroNota");
  ENNumeroNota->AtribuiPicture("9999999999");
  ENNumeroNota->SetAceitaNegativos(false);
  ENNumeroNota->AtribuiAsInteger(0);
  ENNumeroNota->Kovra()->SetObrigatorio(true);
  ENNumeroNota->SetEnabled(false);
  Disposicao.Linha().Campo("Numero", *ENNumeroNota, 100);

  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] { Confirma(); });
  SetClientHeight(Disposicao.Altura());
  // Initial keys are set once every control exists. The series goes before the invoice because the
  // invoice box takes its series from DbLCBSerieOriginal.
  DbLCBSerieOriginal->AtribuiValorChave(TValor::Inteiro32(PkSerieNota));
  DbLCBNotaOriginal->AtribuiValorChave(TValor::Inteiro32(PkNota));
  DBLCBSerieDestino->AtribuiValorChave(TValor::Inteiro32(PkSerieNota));
}

void TSelDuplicaNFSaida::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  const int Origem = ChaveEscolhida(*DbLCBNotaOriginal);
  // A refusal has to come before the dataset is opened, since after that the copy exists.
  if (const auto Recusa = RecusaReformaDaCopia(ShCNotaFiscalSaida, NotaCopiada, Origem, DataFaturamentoAtual())) {
    Mensagem(*Recusa, 1);
    return;
  }
  try {
    // The parameter list is fetched once; a second attempt after an error reuses it and only
    // replaces the values.
    if (cdsDuplicaNF.Params.Count() == 0) cdsDuplicaNF.FetchParams();
    cdsDuplicaNF.Params.ParamByName("iPkNFOrigem").Value = TValor::Inteiro32(Origem);
    cdsDuplicaNF.Params.ParamByName("iFK_SerieNFDestino").Value =
        TValor::Inteiro32(ChaveEscolhida(*DBLCBSerieDestino));
    cdsDuplicaNF.Params.ParamByName("iCodigoNFDestino").Value =
        TValor::Inteiro32(static_cast<int>(ENNumeroNota->LeAsInteger()));
    cdsDuplicaNF.Reabre();
  } catch (const std::exception& E) {
    // Closed, the dataset makes NotaGerada answer 0, and the dialog stays open for another try.
    cdsDuplicaNF.Close();
    Mensagem(E.what(), 1);
    return;
  }
  if (NotaGerada() == 0) return;
  // The copy is already made here, so a refusal is shown but the dialog still closes with mrOk and
  // its key is returned. Staying open would invite a second copy.
  if (const auto Recusa = GravaReformaDaCopia(ShCNotaFiscalSaida, NotaCopiada, NotaGerada())) Mensagem(*Recusa, 1);
  SetModalResult(mrOk);
}

int TSelDuplicaNFSaida::NotaGerada() const {
  // Covers the dialog left without confirming, a failed opening and an answer without rows; the
  // field is read only when there is a row.
  if (!cdsDuplicaNF.Active() || cdsDuplicaNF.IsEmpty()) return 0;
  return cdsDuplicaNF.FieldByName("iPkNFGerada").AsInteger();
}

int AbreSelDuplicaNFSaida(TComponent* Dono, int PkSerieNota, int PkNota) {
  // The right is checked before the form is built, so a refused user costs no lookup.
  if (!VerificaDireito("SelDuplicaNFSaida", TipoDireito::Acesso)) return 0;
  std::unique_ptr<TSelDuplicaNFSaida> Form(new TSelDuplicaNFSaida(Dono, PkSerieNota, PkNota));
  ExibeModal(*Form);
  return Form->NotaGerada();
}
