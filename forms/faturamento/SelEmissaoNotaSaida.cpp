/*
 * Turns a series and two invoice numbers into a list of keys and hands it to ImprimeFormularios.
 * The opening keys are kept by the constructor and applied by Mostra when the form is shown; from
 * then on the series box drives both invoice boxes and the graphic-form mark. ConfereSerie guards
 * the three places where a series matters: on showing, on leaving the box after a change, and
 * before printing. The range goes to the provider as invoice numbers taken from the boxes' text,
 * not as keys.
 */
#include "forms/faturamento/SelEmissaoNotaSaida.h"

#include <exception>
#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/FuncoesImpressaoFormulario.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/CaixaNotaSaida.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/EmissaoDocumento.h"

KV_DEFINE_CLASSE(TSelEmissaoNotaSaida, TForm, )

namespace {

constexpr const char* MensagemSerieSemFormulario =
    "Configuracao de formulário de\rNota Fiscal de Saída não definida\rpara esta Série de Nota.";

}  // namespace

TSelEmissaoNotaSaida::TSelEmissaoNotaSaida(TComponent* AOwner, int PkSerie, int PkNotaInicial, int PkNotaFinal)
    : TForm(AOwner), FPkSerie(PkSerie), FPkNotaInicial(PkNotaInicial), FPkNotaFinal(PkNotaFinal) {
  SetName("SelEmissaoNotaSaida");
  SetCaption("Impressão Nota Saida");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(520);
  ShCEmissao.ChildName = "DMImpressaoFormularios";
  if (TDMClient* Cliente = DMClient()) ShCEmissao.ParentConnection = &Cliente->SCGeralLoja;
  cdsNotasSelecionadas.RemoteServer = &ShCEmissao;
  cdsNotasSelecionadas.ProviderName = "dspNotasSelecionadas";

  TDisposicao D(*this, 110, 16);
  // Each lookup box gets a read-only edit beside it for the description, left out of the tab order
  // so that Tab goes from one entry to the next.
  const auto Descricao = [this, &D](TKvDbLookupComboBox& Caixa, const char* Nome) {
    auto* E = Cria<TEdit>(*this, Nome);
    E->SetReadOnly(true);
    E->SetTabStop(false);
    D.Campo("", *E, 280);
    Caixa.AtribuiEditAssociado(E);
    return E;
  };

  DbLCBSerieNota = CriaCaixaSelecao(this, "DbLCBSerieNota", "SeriesEmissaoNota");
  DbLCBSerieNota->KeyFieldAssociado = "DESCRICAO";
  DbLCBSerieNota->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBSerieNota->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  };
  D.Linha().Campo("Série", *DbLCBSerieNota, 80);
  ECSerieNota = Descricao(*DbLCBSerieNota, "ECSerieNota");
  TWinControl* EditSerie = DbLCBSerieNota->Edit();
  auto EntraSerie = EditSerie->OnEnter;
  EditSerie->OnEnter = [this, EntraSerie](TComponent* S) {
    if (EntraSerie) EntraSerie(S);
    FSerieAoEntrar = DbLCBSerieNota->LeText();
  };
  auto SaiSerie = EditSerie->OnExit;
  EditSerie->OnExit = [this, SaiSerie](TComponent* S) {
    if (SaiSerie) SaiSerie(S);
    // The comparison comes first, so the configuration is read only after a real change. When the
    // series is refused the invoice boxes are not refreshed, as there is no series left to show
    // them for.
    if (DbLCBSerieNota->LeText() == FSerieAoEntrar || !ConfereSerie()) return;
    DbLCBNotaInicial->AtualizaExibicao();
    DbLCBNotaFinal->AtualizaExibicao();
  };

  // The new description edit is returned through the reference Edit and the box as the result, so
  // one call fills both members. The series is read when the box asks for it, not when it is
  // built.
  const auto Nota = [&](const char* Nome, const char* Caption, const char* Associado, TEdit*& Edit) {
    TKvDbLookupComboBox* C = CaixaNotaDaSerie(this, Nome, [this] { return ChaveEscolhida(*DbLCBSerieNota); });
    D.Linha().Campo(Caption, *C, 80);
    Edit = Descricao(*C, Associado);
    return C;
  };
  DbLCBNotaInicial = Nota("DbLCBNotaInicial", "Nota Inicial", "ECNotaInicial", ECNotaInicial);
  DbLCBNotaFinal = Nota("DbLCBNotaFinal", "Nota Final", "ECNotaFinal", ECNotaFinal);

  CBFormularioGrafico = new TKvCheckBox(this);
  CBFormularioGrafico->SetName("CBFormularioGrafico");
  CBFormularioGrafico->SetCaption("Formulário Gráfico");
  CBFormularioGrafico->SetEnabled(false);
  D.Linha().Campo("", *CBFormularioGrafico, 160);
  CBEmiteSequencia = new TKvCheckBox(this);
  CBEmiteSequencia->SetName("CBEmiteSequencia");
  CBEmiteSequencia->SetCaption("Emite Sequencia de Formulários");
  CBEmiteSequencia->SetChecked(true);
  // Checked and disabled, so the user cannot change it and Imprime passes on the value set here.
  CBEmiteSequencia->SetEnabled(false);
  D.Campo("", *CBEmiteSequencia, 240);
  // The graphic mark only mirrors the series' GRAFICO column. The key is tested first so that the
  // column is not read when no series is chosen.
  DbLCBSerieNota->OnAfterDisplayEdits = [this](TComponent*) {
    CBFormularioGrafico->SetChecked(ChaveEscolhida(*DbLCBSerieNota) != 0 &&
                                    DbLCBSerieNota->Dados().FieldByName("GRAFICO").AsString() == "S");
  };

  BtnImprime = Botao(*this, "BtnImprime", "&Imprime", [this](TComponent*) { Imprime(); });
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { SetModalResult(mrCancel); });
  BtnCancela->SetCancel(true);
  D.Linha().Campo("", *BtnImprime, 90);
  D.Campo("", *BtnCancela, 90);
  SetClientHeight(D.Altura());
  OnShow = [this](TComponent*) { Mostra(); };
  SetActiveControl(DbLCBSerieNota);
  FinalizaCarga();
}

void TSelEmissaoNotaSaida::Mostra() {
  DbLCBSerieNota->AtribuiValorChave(TValor::Inteiro32(FPkSerie));
  // An opening key that finds no series passes on without a message; a series without
  // configuration is cleared by ConfereSerie and the range is left unset.
  if (ChaveEscolhida(*DbLCBSerieNota) != 0 && !ConfereSerie()) return;
  if (FPkNotaInicial == 0) {
    DbLCBNotaInicial->AtribuiText("");
    DbLCBNotaFinal->AtribuiText("");
    return;
  }
  // The series must already be set, because both boxes look their invoice up within it. With
  // everything filled in, the focus goes straight to the print button.
  DbLCBNotaInicial->AtribuiValorChave(TValor::Inteiro32(FPkNotaInicial));
  DbLCBNotaFinal->AtribuiValorChave(TValor::Inteiro32(FPkNotaFinal));
  FocusControl(BtnImprime);
}

int TSelEmissaoNotaSaida::ConfiguracaoSerie() {
  const int Serie = ChaveEscolhida(*DbLCBSerieNota);
  // 0 stands for no series chosen as well as for a series without a form, so callers that need to
  // tell them apart test the key first.
  return Serie == 0 ? 0 : LeFormularioDaSerie(this, Serie);
}

bool TSelEmissaoNotaSaida::ConfereSerie() {
  // No series counts as accepted here; Imprime runs the required-field check before this one.
  if (ChaveEscolhida(*DbLCBSerieNota) == 0 || ConfiguracaoSerie() != 0) return true;
  Mensagem(MensagemSerieSemFormulario, 1);
  DbLCBSerieNota->AtribuiText("");
  CBFormularioGrafico->SetChecked(false);
  // Keeps the remembered text equal to the box just emptied, so leaving it empty is not taken for
  // a change.
  FSerieAoEntrar.clear();
  return false;
}

std::string TSelEmissaoNotaSaida::NumeroNota(TKvDbLookupComboBox& Caixa) { return Utf8::Apara(Caixa.LeText()); }

std::vector<std::string> TSelEmissaoNotaSaida::Chaves() {
  TKvClientDataSet& S = cdsNotasSelecionadas;
  S.Close();
  S.FetchParams();
  const auto Numero = [this](TKvDbLookupComboBox& Caixa) {
    // Text that is not a number becomes 0 instead of raising an error: " 120 " gives 120, "12a"
    // gives 0.
    return TValor::Inteiro32(static_cast<int>(TentaLeInteiro64(NumeroNota(Caixa)).value_or(0)));
  };
  S.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  S.Params.ParamByName("FK_SERIENOTA").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBSerieNota));
  S.Params.ParamByName("CODIGOINICIAL").Value = Numero(*DbLCBNotaInicial);
  S.Params.ParamByName("CODIGOFINAL").Value = Numero(*DbLCBNotaFinal);
  S.Abre();
  std::vector<std::string> Lista;
  // The keys keep the order in which the provider returns the rows; nothing is sorted here, and
  // the invoices are handed on in that order.
  for (S.First(); !S.Eof(); S.Next()) Lista.push_back(S.FieldByName("PK").AsString());
  S.Close();
  return Lista;
}

std::string TSelEmissaoNotaSaida::Titulo() {
  return TituloEmissao("Nota Fiscal Saida ", NumeroNota(*DbLCBNotaInicial), NumeroNota(*DbLCBNotaFinal));
}

void TSelEmissaoNotaSaida::Imprime() {
  // A failed check leaves the dialog open. ConfereSerie reads the configuration again, so one
  // removed since the series was chosen is noticed before anything is sent.
  if (!ValidaCamposObrigatorios(*this) || !ConfereSerie()) return;
  try {
    // Read inside the try so that a failure here, in Chaves or in the printing itself ends in the
    // same message.
    const int Copias = DbLCBSerieNota->Dados().FieldByName("NUMERODEVIAS").AsInteger();
    ImprimeFormularios(this, Titulo(), Chaves(), ConfiguracaoSerie(), static_cast<std::uint16_t>(Copias),
                       CBEmiteSequencia->Checked(), false, true, nullptr, false, false);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  // Reached after an error too: once the message is shown the dialog closes either way.
  SetModalResult(mrOk);
}

void AbreSelEmissaoNotaSaida(TComponent* Dono, int PkSerie, int PkNotaInicial, int PkNotaFinal) {
  std::unique_ptr<TSelEmissaoNotaSaida> Form(new TSelEmissaoNotaSaida(Dono, PkSerie, PkNotaInicial, PkNotaFinal));
  ExibeModal(*Form);
}
