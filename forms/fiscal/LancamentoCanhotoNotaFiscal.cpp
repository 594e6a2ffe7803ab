// The delivery receipts of dispatched invoices: a batch of postings typed in
// memory, one per invoice, each taking the last date typed, applied in one
// server transaction on "&Confirma".
#include <string>

#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"

namespace {

// The rows typed stay in the client data set until Confirma applies them together. DataPadrao
// carries the date from one posting to the next, and CopiaNota fills the columns that identify the
// invoice.
class TLancamentoCanhotoNotaFiscal : public TTelaGenerica {
public:
  explicit TLancamentoCanhotoNotaFiscal(TComponent* Dono);
  TBitBtn* BtnConfirma;
  // The date a new posting starts with: today, then the last one typed.
  TDateTime DataPadrao = Date();

  // The batch applied; on success the list opened again, empty.
  void Confirma();
  // The chosen invoice's number, series and customer for the list.
  void CopiaNota();
};

}  // namespace

// Declared ahead because the constructor needs it, while the definition refers back to the class
// through its factory and events.
extern const DefinicaoTela LancamentoCanhotoNotaFiscal;

namespace {

TLancamentoCanhotoNotaFiscal::TLancamentoCanhotoNotaFiscal(TComponent* Dono)
    : TTelaGenerica(Dono, LancamentoCanhotoNotaFiscal) {
  TKvToolBarDetalhe& Barra = BarraLista();
  // The invoice lookup is itself the key of the row: choosing an invoice sets PK, which is why
  // each posting stands for one invoice.
  Barra.SetCampoChave(ControleDoCampo("PK"));
  // A posting is kept in the batch until "&Confirma": neither the save nor
  // the deletion of a row reaches the server alone.
  Barra.BotaoGrava()->OnClick = [this](TComponent*) {
    // Only the required fields are checked here. InterrompeProcesso stops the button's own
    // processing, so an incomplete row is not accepted into the batch.
    if (!ValidaCamposObrigatorios(PanelDados())) BarraLista().BotaoGrava()->InterrompeProcesso();
  };
  if (auto* Exclui = dynamic_cast<TBtnExclueDetalhe*>(Barra.BotaoExclue())) Exclui->OnAfterClick = nullptr;
  auto* Botoes = CriaEm<TPanel>(*this, *this, "PanelBotoes");
  Botoes->SetAlign(alBottom);
  Botoes->SetHeight(35);
  BtnConfirma = CriaEm<TBitBtn>(*this, *Botoes, "BtnConfirma");
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->SetBounds(8, 2, 90, 31);
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  SetClientHeight(ClientHeight() + Botoes->Height());
  // The date is remembered on leaving the field, not on saving the row: after yesterday's date is
  // typed once, the next insert starts with yesterday. A cleared field leaves the remembered date
  // as it was.
  ControleDoCampo("DataEntrega")->OnExit = [this](TComponent*) {
    const TField& Data = DataSet().FieldByName("DataEntrega");
    if (!Data.IsNull()) DataPadrao = Data.AsDateTime();
  };
  // Rows in the list are postings not yet applied, because a successful Confirma leaves it empty.
  // Closing then needs a yes, while an empty or closed list closes without a question.
  OnCloseQuery = [this](TComponent*, bool& Fecha) {
    if (DataSet().Active() && !DataSet().IsEmpty())
      Fecha = Mensagem("Deseja Cancelar Operação ?", 3, bmNao) == mrYes;
  };
}

void TLancamentoCanhotoNotaFiscal::Confirma() {
  TKvClientDataSet& D = DataSet();
  // A row still being edited has to be settled first, or it would be left out of the batch; if
  // that does not succeed, nothing is applied.
  if (BarraLista().EditandoItem() && !BarraLista().ConfirmaAlteracoesPendentes(false)) return;
  if (!D.Active() || D.IsEmpty()) return;
  // On failure the method leaves before the list is closed, so the typed postings stay on screen
  // and can be confirmed again.
  if (!AplicaComTransacao(D)) return;
  D.Close();
  D.Abre();
  BarraLista().ModoConsulta();
  // Focus returns to the include button, ready for the first posting of a new batch.
  FocusControl(BarraLista().BotaoInclue());
}

void TLancamentoCanhotoNotaFiscal::CopiaNota() {
  TKvClientDataSet& D = DataSet();
  // Fields can be written only while the row is being inserted or edited, so a change of PK in any
  // other state is ignored.
  if (D.State() != TDataSetState::dsInsert && D.State() != TDataSetState::dsEdit) return;
  const TField& Chave = D.FieldByName("PK");
  if (Chave.IsNull()) return;
  auto Nota = ConsultaTela("Fiscal.NotaExpedidaCanhoto");
  Nota->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave.AsInteger());
  // The company goes into the query with the key, so an invoice is found only for the company in
  // use.
  Nota->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Nota->Abre();
  // When nothing is found, the three descriptive fields keep what they had.
  if (Nota->IsEmpty()) return;
  // These three fields feed the grid columns, which would otherwise have only the key to show for
  // the invoice.
  D.FieldByName("CalcCodigoNota").SetValue(Nota->FieldByName("CODIGONOTA").Value());
  D.FieldByName("CalcSerieNota").SetValue(Nota->FieldByName("CODSERIENOTA").Value());
  D.FieldByName("CalcNomeCliente").SetValue(Nota->FieldByName("NOMECLIENTE").Value());
}

TLancamentoCanhotoNotaFiscal& Canhoto(TTelaGenerica& Tela) { return dynamic_cast<TLancamentoCanhotoNotaFiscal&>(Tela); }

}  // namespace

// Two data set events drive a posting: AfterInsert gives the new row its date, and the change of
// PK, when an invoice is chosen, copies that invoice's data.
extern const DefinicaoTela LancamentoCanhotoNotaFiscal{
    .Classe = "TLancamentoCanhotoNotaFiscal",
    .Caption = "Lançamento do Canhoto das Notas Fiscais Expedidas",
    .Rotina = "AbreLancamentoCanhotoNotaFiscal",
    .Argumentos = "",
    .Modulo = "DMCadExpedicaoNota",
    .Provedor = "dspLancaCanhoto",
    .DataSet = "cdsLancaCanhoto",
    .Tipo = TTipoTela::Lista,
    .Barra = {.Exclui = true},
    .Campos = {{.Campo = "PK", .Caption = "Nota", .Tipo = TTipoCampo::Lookup, .Nome = "DbLCBNotaFiscal",
                .Obrigatorio = true, .Lookup = "NotasExpedidasCanhoto"},
               CamposTela::Obrigatorio(CamposTela::Data("DataEntrega", "Entrega", true)),
               CamposTela::Mascara("HoraEntrega", "Hora", 5, "99:99", true)},
    .Colunas = {{.Campo = "CalcCodigoNota", .Titulo = "Noita", .Largura = 9},
                {.Campo = "CalcSerieNota", .Titulo = "Série", .Largura = 5},
                {.Campo = "CalcNomeCliente", .Titulo = "Cliente", .Largura = 40},
                {.Campo = "DataEntrega", .Titulo = "Entrega", .Largura = 10}},
    .Eventos = {{"cdsLancaCanhoto", "AfterInsert",
                 [](TTelaGenerica& Tela) {
                   // Only the date is proposed; the invoice and the time start without a value
                   // from here.
                   Tela.DataSet().FieldByName("DataEntrega").SetAsDateTime(Canhoto(Tela).DataPadrao);
                 }},
                {"cdsLancaCanhoto", "PK.OnChange", [](TTelaGenerica& Tela) { Canhoto(Tela).CopiaNota(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TLancamentoCanhotoNotaFiscal(Dono); },
};
