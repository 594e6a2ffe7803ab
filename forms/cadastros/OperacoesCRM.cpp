/*
 * Lists the CRM events that match a filter and lets the user act on the current one. Two panels
 * take turns: Pesquisa locks the filter and enables the list, and NovoFiltro closes the list and
 * gives the filter back. Carrega reads the filter boxes anew on each load, so the lock is what
 * keeps later reloads on the same search. The actions take the current event from Atual, pass it
 * to another screen and then reload or reposition the list.
 */
#include "forms/cadastros/OperacoesCRM.h"

#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/cadastros/CadEventosCRMRegras.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "platform/base/DataHora.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TOperacoesCRM, TForm, )

namespace {

constexpr const char* DataHoraRetorno = "DataHoraRetorno";

// Turns a null key into 0, so the cell formatting receives a plain number.
int ChaveOperacao(const TField& F) { return F.IsNull() ? 0 : F.AsInteger(); }

}  // namespace

TOperacoesCRM::TOperacoesCRM(TComponent* AOwner) : TForm(AOwner) {
  SetName("OperacoesCRM");
  SetCaption("Eventos Relacionados");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(900);
  if (TDMClient* Cliente = DMClient()) ShCEventos.ParentConnection = &Cliente->SCGeralLoja;
  ShCEventos.ChildName = "DMCadEventosCRM";
  cdsOperacoes.RemoteServer = &ShCEventos;
  cdsOperacoes.ProviderName = "dspOperacoesEventos";
  // The return date "dd/mm/yy-hh:mm"; empty without a return date.
  cdsOperacoes.CriaCampo(DataHoraRetorno, TFieldType::ftString, TFieldKind::fkInternalCalc, 14);
  // Builds the text for the grid: 05/03/24 with 14:30 gives "05/03/24-14:30", exactly the 14
  // characters of the field. With no time it ends at the dash, "05/03/24-". A zero date is treated
  // like a null one and gives an empty text, which the cell formatting below uses to tell whether
  // there is a return date.
  cdsOperacoes.OnCalcFields = [](TClientDataSet& D) {
    const TField& Data = D.FieldByName("DATARETORNO");
    const TField& Hora = D.FieldByName("HORARETORNO");
    std::string Texto;
    if (!Data.IsNull() && Data.AsDateTime() != 0) {
      Texto = FormatDateTime("dd/mm/yy", Data.AsDateTime()) + "-";
      // In these format strings "nn" stands for minutes, since "mm" is the month.
      if (!Hora.IsNull()) Texto += FormatDateTime("hh:nn", Hora.AsDateTime());
    }
    D.FieldByName(DataHoraRetorno).SetAsString(Texto);
  };
  cdsOperacoes.AfterOpen = [](TClientDataSet& D) { FormataCampos(D, {{"DATAINICIAL", "dd/mm/yy"}}); };

  PnFiltro = new TPanel(this);
  PnFiltro->SetName("PnFiltro");
  PnFiltro->SetParent(this);
  TDisposicao Filtro(*PnFiltro, 110);
  // Takes the member pointer by reference, so the same call creates the box, stores it in the form
  // and places it in the filter panel.
  const auto Data = [this, &Filtro](TKvEditDate*& E, const char* Nome, const char* Caption) {
    E = new TKvEditDate(this);
    E->SetName(Nome);
    Filtro.Campo(Caption, *E, 90);
  };
  Data(EdDataInicial, "EdDataInicial", "Data Inicial");
  Data(EdDataFinal, "EdDataFinal", "Data Final");
  Filtro.Linha();
  Data(EdRetornoInicial, "EdRetornoInicial", "Retorno Inic.");
  Data(EdRetornoFinal, "EdRetornoFinal", "Retorno Fin.");
  // Places each combo on a line of its own. The last argument is the text shown while nothing is
  // chosen, telling the user that the filter is open.
  const auto Combo = [this, &Filtro](TKvDbLookupComboBox*& C, const char* Nome, const char* Caption,
                                     const char* Lookup, const char* Vazio) {
    C = new TKvDbLookupComboBox(this);
    C->SetName(Nome);
    Filtro.Linha().Campo(Caption, *C, 360);
    ConfiguraLookup(*C, ProcuraLookup(Lookup));
    C->ExibeMensagemSeVazio = true;
    C->MensagemSeVazio = Vazio;
  };
  Combo(DBLCUsuario, "DBLCUsuario", "Usuário", "Usuarios", "Todos os Usuários");
  Combo(DBLCEntidade, "DBLCEntidade", "Entidade", "Entidades", "Todas as Entidades");
  RegrasCRM::BuscaEntidadeCRM(*DBLCEntidade);
  Combo(DBLCTipoEvento, "DBLCTipoEvento", "Tipo Evento CRM", "TipoEventoCRM", "Todos os Tipos de Eventos CRM");
  Filtro.Linha();
  // The table pairs each member pointer with its name, caption and starting mark. A search left as
  // it opens asks for events to be executed or in execution, without the cancelled and concluded
  // ones.
  for (auto [Caixa, Nome, Caption, Marcada] :
       {std::tuple{&CkAExecutar, "CkAExecutar", "A Executar", true}, {&CkEmExecucao, "CkEmExecucao", "Em Execução", true},
        {&CkCancelado, "CkCancelado", "Cancelado", false}, {&CkConcluido, "CkConcluido", "Concluído", false}}) {
    *Caixa = new TCheckBox(this);
    (*Caixa)->SetName(Nome);
    (*Caixa)->SetCaption(Caption);
    (*Caixa)->SetChecked(Marcada);
    Filtro.Campo("", **Caixa, 110);
  }
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa");
  BtnPesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  Filtro.Linha().Campo("", *BtnPesquisa, 90);
  PnFiltro->SetAlign(alTop);
  PnFiltro->SetHeight(Filtro.Altura());

  PnOperacoes = new TPanel(this);
  PnOperacoes->SetName("PnOperacoes");
  PnOperacoes->SetParent(this);
  TDisposicao Operacoes(*PnOperacoes, 0);
  GrdOperacoes = Grade(*this, "GrdOperacoes", dsOperacoes,
                       {{"DATAINICIAL", "Data", 70},
                        {"DESCRICAOSTATUSEVENTOCRM", "Status", 90},
                        {"DESCRICAOPRIORIDADEEXECUCAO", "Prioridade", 90},
                        {DataHoraRetorno, "Data Retorno", 100},
                        {"NOMEUSUARIO", "Usuário", 100},
                        {"DESCRICAOTIPOEVENTOCRM", "Tipo Evento CRM", 140},
                        {"CODIGO", "Código", 60},
                        {"NOMECONTATO", "Nome Contato", 120},
                        {"DESCRICAO", "Descrição", 200}});
  // The status and return date come from the dataset's current row, not from the arguments, which
  // only tell the column and whether the cell is selected. With no rows there is nothing to read,
  // hence the early return.
  GrdOperacoes->OnFormataCelula = [this](const TColumn& Coluna, bool Selecionada, TFormatoCelula& Formato) {
    if (cdsOperacoes.IsEmpty()) return;
    const int Status = ChaveOperacao(cdsOperacoes.FieldByName("FK_STATUSEVENTOCRM"));
    if (Coluna.FieldName == "DESCRICAOSTATUSEVENTOCRM")
      RegrasCRM::FormataStatusEvento(Status, Selecionada, Formato);
    else if (Coluna.FieldName == DataHoraRetorno)
      RegrasCRM::FormataRetornoEvento(Status, !cdsOperacoes.FieldByName(DataHoraRetorno).AsString().empty(),
                                      Selecionada, Formato);
  };
  Operacoes.Campo("", *GrdOperacoes, 880);
  GrdOperacoes->SetHeight(320);
  Operacoes.Linha();
  // Wraps an action that takes no arguments in the click handler the button expects. The action is
  // moved into the handler, so it lives as long as the button keeps it.
  const auto Acao = [this, &Operacoes](TButton*& B, const char* Nome, const char* Caption,
                                       std::function<void()> Faz) {
    B = Botao(*this, Nome, Caption);
    B->OnClick = [Faz = std::move(Faz)](TComponent*) { Faz(); };
    Operacoes.Campo("", *B, 100);
  };
  Acao(BtnNovoFiltro, "BtnNovoFiltro", "Novo Filtro", [this] { NovoFiltro(); });
  Acao(BtnAExecutar, "BtnAExecutar", "A Executar", [this] { MudaStatus(false); });
  Acao(BtnCancelar, "BtnCancelar", "Cancelar", [this] { MudaStatus(true); });
  Acao(BtnEventoCRM, "BtnEventoCRM", "Evento CRM", [this] { AbreEvento(); });
  Acao(BtnArvore, "BtnArvore", "Árvore", [this] { MostraArvore(); });
  PnOperacoes->SetAlign(alTop);
  PnOperacoes->SetHeight(Operacoes.Altura());
  // The form opens in the filter stage; Pesquisa enables this panel.
  PnOperacoes->SetEnabled(false);
  // The two panels are stacked at the top, so the form is as high as their sum.
  SetClientHeight(Filtro.Altura() + Operacoes.Altura());

  // Closes the form on Esc, seen here before the focused control because of SetKeyPreview. Zeroing
  // Key keeps that control from handling it as well.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    SetModalResult(mrCancel);
  };
}

bool TOperacoesCRM::ConfereDatas() {
  const auto Invertido = [](const TKvEditDate& Inicial, const TKvEditDate& Final) {
    const TDateTime I = Inicial.LeValorData(), F = Final.LeValorData();
    // A blank date reads as 0 and leaves that end of the range open, so only two filled dates can
    // be inverted. Equal dates pass and ask for a single day.
    return I != 0 && F != 0 && F < I;
  };
  if (Invertido(*EdDataInicial, *EdDataFinal)) {
    Mensagem("Data Inicial maior que Data Final", 1);
    EdDataFinal->SetFocus();
    return false;
  }
  if (Invertido(*EdRetornoInicial, *EdRetornoFinal)) {
    Mensagem("Data Retorno Inicial maior que Data Retorno Final", 1);
    EdRetornoFinal->SetFocus();
    return false;
  }
  return true;
}

void TOperacoesCRM::Pesquisa() {
  // ConfereDatas runs only when the required fields pass, so the user gets one complaint at a
  // time. Nothing has been locked or loaded yet if either check fails.
  if (!ValidaCamposObrigatorios(*PnFiltro) || !ConfereDatas()) return;
  PnFiltro->SetEnabled(false);
  // Enabled before the grid takes the focus at the end, because a control in a disabled panel
  // cannot receive it.
  PnOperacoes->SetEnabled(true);
  Carrega();
  GrdOperacoes->SetFocus();
}

// The reverse of Pesquisa. The filter values are left as they were, so the user can adjust the
// last search, and the filter panel is enabled before its first box takes the focus.
void TOperacoesCRM::NovoFiltro() {
  cdsOperacoes.Close();
  PnOperacoes->SetEnabled(false);
  PnFiltro->SetEnabled(true);
  EdDataInicial->SetFocus();
}

void TOperacoesCRM::Carrega() {
  // The server receives each status box as "S" or "N".
  const auto Marca = [](const TCheckBox* C) { return TValor::Texto(C->Checked() ? "S" : "N"); };
  cdsOperacoes.Close();
  // The company comes from the environment and not from the filter, so the user cannot choose it
  // here. Blank dates are passed on as 0.
  AtribuiParametros(cdsOperacoes, {{"Fk_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                                   {"IncluiStatusAExecutar", Marca(CkAExecutar)},
                                   {"IncluiStatusEmExecucao", Marca(CkEmExecucao)},
                                   {"IncluiStatusCancelado", Marca(CkCancelado)},
                                   {"IncluiStatusConcluido", Marca(CkConcluido)},
                                   {"PkUsuarioFiltro", TValor::Inteiro32(ChaveEscolhida(*DBLCUsuario))},
                                   {"PkEntidade", TValor::Inteiro32(ChaveEscolhida(*DBLCEntidade))},
                                   {"PkTipoEventoCRM", TValor::Inteiro32(ChaveEscolhida(*DBLCTipoEvento))},
                                   {"dInicial", TValor::Data(EdDataInicial->LeValorData())},
                                   {"dFinal", TValor::Data(EdDataFinal->LeValorData())},
                                   {"dRetornoInicial", TValor::Data(EdRetornoInicial->LeValorData())},
                                   {"dRetornoFinal", TValor::Data(EdRetornoFinal->LeValorData())}});
  cdsOperacoes.Abre();
}

void TOperacoesCRM::Recarrega(int Pk) {
  Carrega();
  // After a status change the event may no longer fit the filter, for example one just cancelled
  // while the "Cancelado" box is off. Locate then has no row to find.
  if (Pk != 0) cdsOperacoes.Locate("PK", {TValor::Inteiro32(Pk)}, 0);
}

// Answers 0 when the list is closed or empty, and the actions take that as nothing to do.
int TOperacoesCRM::Atual() const {
  return cdsOperacoes.Active() && !cdsOperacoes.IsEmpty() ? cdsOperacoes.FieldByName("PK").AsInteger() : 0;
}

void TOperacoesCRM::MudaStatus(bool Cancela) {
  const int Pk = Atual();
  if (Pk == 0) return;
  const bool Confirmou = Cancela ? RegrasCRM::AbreSetaEventoCRMCancelado(this, Pk)
                                 : RegrasCRM::AbreSetaEventoCRMAExecutar(this, Pk);
  // Without a confirmation the list is left alone, which saves a reload and keeps the position.
  if (Confirmou) Recarrega(Pk);
}

void TOperacoesCRM::AbreEvento() {
  const int Pk = Atual();
  if (Pk == 0) return;
  const int Escolhido = AbreRotinaNomeada("AbreCadEventosCRM", this, Pk);
  // Reloads whatever the answer, since the event may have been edited in the screen just closed.
  // The event answered becomes the current one, not necessarily the one sent.
  Recarrega(Escolhido);
}

void TOperacoesCRM::MostraArvore() {
  const int Pk = Atual();
  if (Pk == 0) return;
  int Escolhido = 0;
  RegrasCRM::AbreEventosRelacionados(this, Pk, Escolhido);
  // Only moves within the rows already loaded, with no reload. A related event outside the filter
  // is not among them.
  if (Escolhido != 0) cdsOperacoes.Locate("PK", {TValor::Inteiro32(Escolhido)}, 0);
}

void AbreOperacoesCRM(TComponent* Dono) {
  std::unique_ptr<TOperacoesCRM> Form(new TOperacoesCRM(Dono));
  // The form lives only for this call: the unique_ptr destroys it once the modal display ends.
  ExibeModal(*Form);
}
