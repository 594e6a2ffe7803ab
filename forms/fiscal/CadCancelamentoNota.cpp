// The company's cancelled outgoing invoices: a cancellation started on an
// existing invoice, its date and reason corrected, or undone; and the form
// that cancels one invoice, a paper or service one here, an NF-e through the
// NF-e cancellation.
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/CamposOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

// Both definitions are declared before the classes, whose constructors pass them to the base form;
// they are defined at the end, where the classes can be created.
extern const DefinicaoTela CadCancelamentoNota;
extern const DefinicaoTela CancelaNotaExistente;

namespace {

namespace CT = CamposTela;

// Gives the field's control a fixed name, by which FindComponent and CaixaCancelamento find it
// later.
DefinicaoCampo NomeadoCancelamento(const char* Nome, DefinicaoCampo C) {
  C.Nome = Nome;
  return C;
}

// The reason: 100 characters, as the invoice stores it; Enter does not break its lines.
DefinicaoCampo MotivoCancelamento(const char* Campo) {
  return NomeadoCancelamento("MMObservacao",
                             CT::Obrigatorio(CT::Memo(Campo, "Motivo do Cancelamento", 100, 60)));
}

// Used for the number, series and issue date, which identify the invoice; in the register only the
// cancellation date and the reason stay open to change.
DefinicaoCampo FixoNaAlteracao(DefinicaoCampo C) {
  C.SoLeituraNaAlteracao = true;
  return C;
}

// Text made only of spaces counts as empty. The checks on the NF-e key and on the verification
// code rest on this.
bool TemTexto(const TField& Campo) { return !Utf8::Apara(Campo.AsString()).empty(); }

// --- The register.

int AbreCancelaNotaExistente(TComponent* Dono);

void IncluiCancelamento(TTelaGenerica& Tela) {
  // Stops the toolbar's own insertion: a cancellation starts from an invoice that already exists,
  // so no blank record may be opened.
  Tela.Barra().BotaoInclue()->InterrompeProcesso();
  const int Pk = AbreCancelaNotaExistente(&Tela);
  // 0 means that no cancellation was saved by that form, which includes the case where it handed
  // an NF-e over to the other cancellation form; the list is then left as it was.
  if (Pk == 0) return;
  // The list is reloaded before the search, since the invoice just cancelled was not in it when it
  // was loaded.
  Tela.Barra().CarregaListaPesquisa();
  Tela.Barra().LocalizaPk(Pk);
}

void ConfereAlteracaoCancelamento(TTelaGenerica& Tela) {
  TKvClientDataSet& N = Tela.DataSet();
  if (!N.Active() || N.IsEmpty()) return;
  if (TemTexto(N.FieldByName("CHAVENFE"))) {
    Mensagem("Nota Fiscal Eletrônica (NF-e) não permite alterar cancelamento", 2);
    // Only this case stops the button; for an invoice without an NF-e key the toolbar goes on into
    // edit mode.
    Tela.Barra().BotaoAltera()->InterrompeProcesso();
  }
}

// In edit a service invoice's cancellation date stays as the municipality
// registered it.
void TravaDataCancelamento(TTelaGenerica& Tela) {
  // Set from the current record on each call, so the date is enabled again when a service invoice
  // is followed by one without a verification code.
  Tela.ControleDoCampo("DATACANCELAMENTO")
      ->SetEnabled(!TemTexto(Tela.DataSet().FieldByName("CODIGOVERIFICACAONFS")));
}

void DesfazCancelamento(TTelaGenerica& Tela) {
  // Stopped before any check, so no path below reaches the toolbar's deletion. Undoing a
  // cancellation is an update, and the invoice's row must remain.
  Tela.Barra().BotaoExclue()->InterrompeProcesso();
  TKvClientDataSet& N = Tela.DataSet();
  if (!N.Active() || N.IsEmpty()) return;
  if (TemTexto(N.FieldByName("CHAVENFE")))
    return Mensagem("Nota Fiscal Eletrônica (NF-e) não permite desfazer cancelamento", 2), void();
  if (Mensagem("Deseja desfazer cancelamento desta nota ?", 3, bmNao) != mrYes) return;
  N.Edit();
  // The status to return to is derived from the verification code: filled gives "T", blank gives
  // "N". The date and reason are cleared in the same post, so the invoice does not keep traces of
  // a cancellation it no longer has.
  N.FieldByName("STATUSNOTA").SetAsString(TemTexto(N.FieldByName("CODIGOVERIFICACAONFS")) ? "T" : "N");
  N.FieldByName("DATACANCELAMENTO").Clear();
  N.FieldByName("MOTIVOCANCELAMENTO").Clear();
  N.Post();
  // On failure the local change is dropped, so the record on screen shows the cancellation that is
  // still stored.
  if (!AplicaComTransacao(N)) return N.CancelUpdates();
  Tela.Barra().CarregaRegistroAtual(false, false);
  Tela.Barra().BotaoAtualiza()->Click();
}

class TCadCancelamentoNota : public TTelaGenerica {
public:
  explicit TCadCancelamentoNota(TComponent* Dono) : TTelaGenerica(Dono, CadCancelamentoNota) {
    // The records' order, which the list of keys and the navigation follow.
    DataSet().SetIndexFieldNames("CODIGONOTA");
    // The handler already set is copied before being replaced, and it runs first; the date lock
    // comes last, so it has the final word on whether that field is enabled.
    auto Edicao = Barra().OnAfterModoEdicao;
    Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
      if (Edicao) Edicao(Sender);
      TravaDataCancelamento(*this);
    };
  }
};

// --- The cancellation of an existing invoice.

class TCancelaNotaExistente : public TTelaGenerica {
public:
  explicit TCancelaNotaExistente(TComponent* Dono) : TTelaGenerica(Dono, CancelaNotaExistente) {
    LimitaMotivo(*this);
    // Checked also by the confirmation's validation.
    dynamic_cast<TKvDbMemo&>(*FindComponent("MMObservacao")).Kovra()->OnValida =
        [this](TComponent*, bool& Valido) { Valido = MotivoAceito(*this); };
    // This dataset holds the invoice that is changed; the form's own dataset only holds what the
    // user typed.
    cdsCancelaNotaExistente.RemoteServer = &Modulo();
    cdsCancelaNotaExistente.ProviderName = "dspCancelaNotaExixtente";
    // No wait window: an NF-e goes on to the NF-e cancellation form.
    dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) { Confirma(); };
  }
  void Confirma();

  TKvClientDataSet cdsCancelaNotaExistente;
  // The key of the invoice cancelled here, 0 until the save succeeds. It is what
  // AbreCancelaNotaExistente returns and the register looks for.
  int Cancelada = 0;
};

TKvDbLookupComboBox& CaixaCancelamento(TTelaGenerica& Tela, const char* Nome) {
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent(Nome));
}

// Takes one of two routes by the model of the chosen series: an NF-e is handed to its own
// cancellation form, and any other invoice is marked as cancelled here. The form closes only after
// a successful save.
void TCancelaNotaExistente::Confirma() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& L = DataSet();
  // The post settles what is still being typed before it is read. Editing is reopened at once
  // because the form may stay on screen, after a failed save for instance.
  if (L.State() != TDataSetState::dsBrowse) L.Post();
  L.Edit();
  const int Serie = L.FieldByName("FK_SerieNota").AsInteger();
  const int Nota = L.FieldByName("FK_NotaFiscalSaida").AsInteger();
  // The model comes from the lookup's current row, not from the parameters; "55" is the fiscal
  // model of the NF-e.
  if (Utf8::Apara(CaixaCancelamento(*this, "DbLCBSerieNota").Dados().FieldByName("CODIGOMODELODF").AsString()) ==
      "55") {
    // The NF-e form receives the invoice number, so the lookup's displayed text is read instead of
    // its key: "1234" gives 1234, and text that is not a number gives 0.
    const std::string Numero = Utf8::Apara(CaixaCancelamento(*this, "DbLCBNota").LeText());
    AbreCancelaNFeJustificada(this, Serie, static_cast<int>(TentaLeInteiro64(Numero).value_or(0)),
                              L.FieldByName("Justificativa").AsString());
    // Cancelada stays 0 on this route and this form stays open.
    return;
  }
  TKvClientDataSet& N = cdsCancelaNotaExistente;
  // Closed first because an earlier confirmation may have left it open; it is then opened again
  // with the key now chosen.
  N.Close();
  N.FetchParams();
  N.Params.ParamByName("pk").Value = TValor::Inteiro32(Nota);
  N.Abre();
  // The invoice was not found by its key: nothing is written and the form stays open.
  if (N.IsEmpty()) return N.Close();
  N.Edit();
  N.FieldByName("STATUSNOTA").SetAsString("C");
  N.FieldByName("FK_SERIENOTA").SetAsInteger(Serie);
  N.FieldByName("DATACANCELAMENTO").SetAsDateTime(L.FieldByName("DataCancelamento").AsDateTime());
  N.FieldByName("MOTIVOCANCELAMENTO").SetAsString(L.FieldByName("Justificativa").AsString());
  N.Post();
  // The result is kept so that the dataset is closed on success and on failure alike. After a
  // failure the form remains with the typed values, ready for another try.
  const bool Gravada = AplicaComTransacao(N);
  N.Close();
  if (!Gravada) return;
  // Set only after the save and before closing, because the caller reads it as soon as ShowModal
  // returns.
  Cancelada = Nota;
  Close();
}

int AbreCancelaNotaExistente(TComponent* Dono) {
  // The form is kept until its result has been read, then freed when the function returns.
  std::unique_ptr<TCancelaNotaExistente> Tela(new TCancelaNotaExistente(Dono));
  if (!Tela->Abre(0)) return 0;
  Tela->ShowModal();
  return Tela->Cancelada;
}

}  // namespace

// The toolbar's three buttons are given other meanings through Eventos: insertion opens the
// cancellation form, change is checked first, and deletion undoes the cancellation.
extern const DefinicaoTela CadCancelamentoNota{
    .Classe = "TCadCancelamentoNota",
    .Caption = "Notas Canceladas",
    .Rotina = "AbreCadCancelamentoNota",
    .Argumentos = "",
    .Modulo = "DMCadCancelamentoNota",
    .Provedor = "dspCadCancelamentoNota",
    .DataSet = "cdsCancelamentoNota",
    .Barra = {.Nome = "TBarCancelamentoNota",
              .Tabela = "NOTAFISCALSAIDA",
              .CamposPesquisa = "CodigoNota|Código Nota;DataEmissao|Data de Emissão;"
                                "DataCancelamento|Data de Cancelamento;MotivoCancelamento|Motivo do Cancelamento;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {NomeadoCancelamento("DBEDCodigoNota", FixoNaAlteracao(CT::Numero("CODIGONOTA", "Número Nota", "999999999"))),
               NomeadoCancelamento("DbLCBSerieNota", FixoNaAlteracao(CT::Lookup("FK_SERIENOTA", "Série Nota",
                                                                                 "SerieNotaCancelada", false, true))),
               NomeadoCancelamento("DBEDDataEmissao", FixoNaAlteracao(CT::Data("DATAEMISSAO", "Emissão"))),
               NomeadoCancelamento("DBEDDataCancelamento",
                                   CT::Obrigatorio(CT::Data("DATACANCELAMENTO", "Data Canc.", true))),
               MotivoCancelamento("MOTIVOCANCELAMENTO")},
    .Colunas = {{.Campo = "CODIGONOTA", .Titulo = "Número Nota", .Largura = 10},
                {.Campo = "DESCRICAOSERIE", .Titulo = "Série Nota", .Largura = 20},
                {.Campo = "DATACANCELAMENTO", .Titulo = "Cancelamento", .Largura = 10},
                {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10}},
    .Eventos = {{"BtnInclue", "OnClick", IncluiCancelamento},
                {"BtnAltera", "OnClick", ConfereAlteracaoCancelamento},
                {"BtnExclue", "OnClick", DesfazCancelamento}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadCancelamentoNota(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          std::unique_ptr<TCadCancelamentoNota> Tela(new TCadCancelamentoNota(Dono));
          if (!Tela->Abre(0)) return 0;
          // The store's settings are read again before the form is shown, but only once it has
          // opened; a refused opening returns before this.
          RecarregaConfiguracaoLoja();
          Tela->ShowModal();
          return 0;
        },
};

// The invoice lookup depends on the series through its parameter, and the control names here are
// the ones Confirma and the constructor look up. The date starts as today's on showing and can be
// changed before confirming.
extern const DefinicaoTela CancelaNotaExistente{
    .Classe = "TCancelaNotaExistente",
    .Caption = "Cancelamento de Nota Fiscal de Saida",
    .Rotina = "AbreCancelaNotaExistente",
    .Argumentos = "",
    .Modulo = "DMCadCancelamentoNota",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoCancelamento("DbLCBSerieNota",
                                   CT::Lookup("FK_SerieNota", "Série", "SerieCancelaNotaExistente", true)),
               {.Campo = "FK_NotaFiscalSaida", .Caption = "Nota", .Tipo = TTipoCampo::Lookup, .Nome = "DbLCBNota",
                .Obrigatorio = true, .Lookup = "NotasNaoCanceladasSerie",
                .ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}}},
               NomeadoCancelamento("EDCancelamento", CT::Obrigatorio(CT::Data("DataCancelamento", "Data Canc."))),
               MotivoCancelamento("Justificativa")},
    .Eventos = {{"TCancelaNotaExistente", "OnShow",
                 [](TTelaGenerica& Tela) { Tela.DataSet().FieldByName("DataCancelamento").SetAsDateTime(Date()); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCancelaNotaExistente(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>&) { return AbreCancelaNotaExistente(Dono); },
};
