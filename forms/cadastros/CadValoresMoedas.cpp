/*
 * Edits the values of one currency for one period in a modal form that works in two phases. First
 * the filter picks the currency and period; Pesquisa then loads the rows, fills one edit per month
 * or day and locks the filter. Confirma compares the edits with the rows and applies the
 * differences, and Cancela returns to the filter or ends the form. An open cdsValoresMoedas marks
 * the second phase, which is what Confirma and the Escape key test. DataDoValor ties an edit's
 * index to its date, for reading and writing alike, from the year and month that Pesquisa stores.
 */
#include "forms/cadastros/CadValoresMoedas.h"

#include <cstdio>
#include <memory>
#include <string>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TCadValoresMoedas, TForm, )

namespace {

// Indexed from 0, like the edits: January is 0, while DataDoValor adds 1 to get the calendar
// month.
const char* const NomesMeses[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                    "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

// The form is both the owner, which frees the panel, and the parent, which shows it.
TPanel* Painel(TForm& Form, const char* Nome) {
  auto* P = new TPanel(&Form);
  P->SetName(Nome);
  P->SetParent(&Form);
  return P;
}

std::string DoisDigitos(int N) {
  char Texto[8];
  std::snprintf(Texto, sizeof Texto, "%02d", N);
  return Texto;
}

// The period of the date: its year for a monthly currency, else "mm/aaaa".
std::string TextoPeriodo(bool Mensal, TDateTime Data) {
  // A date in March 2024 gives "2024" for a monthly currency and "03/2024" for a daily one, the
  // forms that Pesquisa reads back.
  const TDataDecomposta D = DecodeDate(Data);
  return Mensal ? std::to_string(D.Ano) : DoisDigitos(D.Mes) + "/" + std::to_string(D.Ano);
}

// The edits of a panel in rows of Colunas, each beside its caption.
template <size_t N>
int PoeEdits(TForm& Form, TPanel& Painel, std::array<TKvEditNum*, N>& Edits, const char* Prefixo,
             const std::string& Picture, int Colunas, int LarguraRotulo, int Largura, auto Caption) {
  TDisposicao Disposicao(Painel, LarguraRotulo);
  for (size_t I = 0; I < N; ++I) {
    auto* Edit = new TKvEditNum(&Form);
    // Names count from 01 although the index counts from 0: the first month is EdMes01 and the
    // last day EdDia31.
    Edit->SetName(std::string("Ed") + Prefixo + DoisDigitos(static_cast<int>(I) + 1));
    Edit->AtribuiPicture(Picture);
    Edit->SetAceitaNegativos(true);
    // A new row starts at each multiple of Colunas: twelve months in fours make 3 rows, and 31
    // days in fours make 8, the last with three edits.
    if (I % Colunas == 0) Disposicao.Linha();
    TLabel* Rotulo = Disposicao.Campo(Caption(static_cast<int>(I)), *Edit, Largura);
    Rotulo->SetName(std::string("Lb") + Prefixo + DoisDigitos(static_cast<int>(I) + 1));
    Rotulo->SetFocusControl(Edit);
    Edits[I] = Edit;
  }
  // The height the rows took up, which the caller gives to the panel.
  return Disposicao.Altura();
}

}  // namespace

TCadValoresMoedas::TCadValoresMoedas(TComponent* AOwner) : TForm(AOwner) {
  SetName("CadValoresMoedas");
  SetCaption("Valores das Moedas");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(640);
  // Key preview lets the form see a key before the focused control does; only keys without
  // modifiers are passed on.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift == 0) FormKeyDown(Key);
  };
  if (TDMClient* Cliente = DMClient()) ShCMoedas.ParentConnection = &Cliente->SCGeralLoja;
  ShCMoedas.ChildName = "DMCadMoedas";
  // Data comes through a chain: the dataset asks a provider of DMCadMoedas, reached over the
  // shared connection, which hangs on the client module's connection when that module exists.
  cdsValoresMoedas.RemoteServer = &ShCMoedas;
  cdsValoresMoedas.ProviderName = "dspValoresMoedas";

  PanelFiltro = Painel(*this, "PanelFiltro");
  TDisposicao Filtro(*PanelFiltro, 80);
  DBLCMoeda = new TKvDbLookupComboBox(this);
  DBLCMoeda->SetName("DBLCMoeda");
  Filtro.Linha().Campo("Moeda", *DBLCMoeda, 90)->SetName("LbMoeda");
  ConfiguraLookup(*DBLCMoeda, ProcuraLookup("Moedas"));
  DBLCMoeda->Kovra()->SetObrigatorio(true);
  auto* Descricao = new TEdit(this);
  Descricao->SetName("EdMoeda");
  Filtro.Campo("", *Descricao, 260);
  DBLCMoeda->AtribuiEditAssociado(Descricao);
  DBLCMoeda->OnExit = [this](TComponent*) { EscolheMoeda(); };
  CkBValorMensal = new TCheckBox(this);
  CkBValorMensal->SetName("CkBValorMensal");
  CkBValorMensal->SetCaption("Valor Mensal");
  // Display only: EscolheMoeda sets it from the currency's record, and Mensal() reads it back as
  // the form's record of the kind of period.
  CkBValorMensal->SetEnabled(false);
  Filtro.Campo("", *CkBValorMensal, 110);
  EdPeriodo = new TKvEditChar(this);
  EdPeriodo->SetName("EdPeriodo");
  EdPeriodo->SetMaxLength(7);
  EdPeriodo->Kovra()->SetObrigatorio(true);
  Filtro.Linha().Campo("Período", *EdPeriodo, 80)->SetName("LbPeriodo");
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa");
  BtnPesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  Filtro.Campo("", *BtnPesquisa, 90);
  PanelFiltro->SetAlign(alTop);
  PanelFiltro->SetHeight(Filtro.Altura());

  PanelMensal = Painel(*this, "PanelMensal");
  PanelMensal->SetAlign(alTop);
  PanelMensal->SetHeight(PoeEdits(*this, *PanelMensal, EdMeses, "Mes", "999.999.999,9999", 4, 60, 84,
                                  [](int I) { return std::string(NomesMeses[I]); }));
  PanelDiario = Painel(*this, "PanelDiario");
  PanelDiario->SetAlign(alTop);
  PanelDiario->SetHeight(PoeEdits(*this, *PanelDiario, EdDias, "Dia", "9.999.999,999999", 4, 24, 120,
                                  [](int I) { return DoisDigitos(I + 1); }));

  PanelRodape = Painel(*this, "PanelRodape");
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela");
  BtnCancela->OnClick = [this](TComponent*) { Cancela(); };
  TDisposicao Rodape(*PanelRodape);
  Rodape.Linha().Campo("", *BtnConfirma, 90);
  Rodape.Campo("", *BtnCancela, 90);
  PanelRodape->SetAlign(alBottom);
  PanelRodape->SetHeight(Rodape.Altura());
  // Puts the form into its filter phase, so it has to come after the panels and the lookup exist.
  // FFechaAoTerminar is still false here, so no modal result is set.
  Cancela();
  SetClientHeight(PanelFiltro->Height());
}

// Deletes the owned controls while the dataset and connection members still exist; left to the
// base destructor, they would go only after those members were destroyed. The loop relies on each
// deleted component removing itself from Components().
TCadValoresMoedas::~TCadValoresMoedas() {
  while (!Components().empty()) delete Components().back();
}

// The order matters. EscolheMoeda sets the kind of period and writes today's period, so the
// caller's date can only be written after it. The EscolheMoeda inside Pesquisa then finds the same
// key and leaves that period alone.
void TCadValoresMoedas::AbreComMoeda(int PkMoeda, TDateTime Data) {
  FFechaAoTerminar = true;
  DBLCMoeda->AtribuiValorChave(TValor::Inteiro32(PkMoeda));
  EscolheMoeda();
  EdPeriodo->SetText(TextoPeriodo(Mensal(), Data));
  Pesquisa();
}

void TCadValoresMoedas::EscolheMoeda() {
  // Blank text, or text the lookup refuses, gives key 0. The blank test comes first, so an empty
  // lookup is not validated.
  const int Pk = Utf8::Apara(DBLCMoeda->LeText()).empty() || !DBLCMoeda->ValidaConteudo()
                     ? 0
                     : DBLCMoeda->Dados().FieldByName("PK").AsInteger();
  // The same currency again changes nothing, so a period the user has typed survives leaving the
  // lookup a second time.
  if (Pk == FPkMoeda) return;
  FPkMoeda = Pk;
  if (Pk == 0) return;
  const TValor Mensal = ValorCampoPorPk("MOEDAS", "VALORMENSAL", Pk);
  // A currency counts as monthly only with "S"; null or another text makes it daily.
  CkBValorMensal->SetChecked(!Mensal.EhNulo() && Mensal.ComoTexto() == "S");
  // The checkbox is already up to date here, so the limit fits the text set next: 4 characters for
  // "2024", 7 for "03/2024".
  EdPeriodo->SetMaxLength(this->Mensal() ? 4 : 7);
  EdPeriodo->SetText(TextoPeriodo(this->Mensal(), Date()));
}

TDateTime TCadValoresMoedas::DataDoValor(int Indice) const {
  // A month's value is dated on its last day: index 1 in 2024 gives 29 February, in 2023 the 28th.
  if (Mensal()) return EncodeDate(FAno, Indice + 1, DiasNoMes(FAno, Indice + 1));
  TDateTime Data = 0;
  // Index 30 in April asks for day 31, which does not exist, and gives 0; callers take 0 as "no
  // such day".
  return TryEncodeDate(FAno, FMes, Indice + 1, Data) ? Data : 0;
}

bool TCadValoresMoedas::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PanelFiltro)) return false;
  // Catches a currency whose choice has not yet passed through the lookup's OnExit. If it is a new
  // one, the period becomes today's before it is read below.
  EscolheMoeda();
  // A currency not in the list: the lookup has refused it.
  if (FPkMoeda == 0) return false;
  const std::string Periodo = Utf8::Apara(EdPeriodo->Text());
  int Ano = 0, Mes = 1;
  // A monthly period is just the year, and the month stays 1, which keeps the validity check and
  // the iMes parameter meaningful. A daily one needs both numbers: "03/2024" gives month 3 and
  // year 2024, while "2024" alone fails.
  const bool Lido = Mensal() ? std::sscanf(Periodo.c_str(), "%4d", &Ano) == 1
                             : std::sscanf(Periodo.c_str(), "%2d/%4d", &Mes, &Ano) == 2;
  // Checks the first day of the period, so month 13 is refused with the same message as unreadable
  // text.
  if (!Lido || !EhDataValida(Ano, Mes, 1)) {
    Mensagem("Período inválido.", 1);
    if (EdPeriodo->CanFocus()) FocusControl(EdPeriodo);
    return false;
  }
  // Stored only once valid, and before the loop below, because DataDoValor works from these fields
  // and not from the edit's text.
  FAno = Ano;
  FMes = Mes;
  cdsValoresMoedas.Close();
  // Brings the provider's parameters into the closed dataset, so that the three named below can be
  // found and set before it opens.
  cdsValoresMoedas.FetchParams();
  cdsValoresMoedas.Params.ParamByName("iFK_Moedas").Value = TValor::Inteiro32(FPkMoeda);
  cdsValoresMoedas.Params.ParamByName("iAno").Value = TValor::Inteiro32(Ano);
  cdsValoresMoedas.Params.ParamByName("iMes").Value = TValor::Inteiro32(Mes);
  cdsValoresMoedas.Abre();
  // PK comes from the table's trigger on insert.
  cdsValoresMoedas.FieldByName("Pk").Required = false;

  const bool PorMes = Mensal();
  TPanel* Painel = PorMes ? PanelMensal : PanelDiario;
  const int Quantidade = PorMes ? 12 : 31;
  for (int I = 0; I < Quantidade; ++I) {
    TKvEditNum* Edit = PorMes ? EdMeses[I] : EdDias[I];
    const TDateTime Data = DataDoValor(I);
    // Days past the month's end are disabled but stay visible, so the panel keeps its layout.
    Edit->SetEnabled(Data != 0);
    // Cleared first, so a date without a row shows 0 and nothing remains from an earlier search.
    Edit->AtribuiAsFloat(0);
    if (Data == 0) continue;
    // Matches the exact date, so a monthly value is found only when its row is dated on the
    // month's last day.
    if (cdsValoresMoedas.Locate("Data", {TValor::Data(Data)}, 0))
      Edit->AtribuiAsFloat(cdsValoresMoedas.FieldByName("Valor").AsFloat());
  }
  // With the filter locked, currency and kind of period can't be changed under the values on
  // screen; Confirma depends on that when it calls Mensal() and uses FPkMoeda again.
  PanelFiltro->SetEnabled(false);
  (PorMes ? PanelDiario : PanelMensal)->SetVisible(false);
  Painel->SetVisible(true);
  Painel->SetEnabled(true);
  PanelRodape->SetVisible(true);
  // The form shrinks or grows to the panel in use; the hidden one takes no part.
  SetClientHeight(PanelFiltro->Height() + Painel->Height() + PanelRodape->Height());
  TKvEditNum* Primeiro = PorMes ? EdMeses[0] : EdDias[0];
  if (Primeiro->CanFocus()) FocusControl(Primeiro);
  return true;
}

// Zero means "no value", so no zero rows are written. With a row of 5.25, an edit of 5.25 leaves
// it alone, 5.30 updates it and 0 deletes it; without a row, 0 does nothing and another value adds
// one.
void TCadValoresMoedas::Confirma() {
  if (!cdsValoresMoedas.Active()) return;
  const bool PorMes = Mensal();
  const int Quantidade = PorMes ? 12 : 31;
  for (int I = 0; I < Quantidade; ++I) {
    const TDateTime Data = DataDoValor(I);
    if (Data == 0) continue;
    TKvEditNum* Edit = PorMes ? EdMeses[I] : EdDias[I];
    const bool Zero = Edit->LeAsFloat() == 0;
    // The stored value is built from the edit's text as a decimal, so it does not pass through a
    // binary float; the float reading serves only for the comparisons.
    const TValor Valor = TValor::Decimal(TDecimal::DeTexto(Edit->TextoNumerico()));
    // Finds the row again by date instead of remembering positions, which deletions and additions
    // within this loop would shift.
    if (cdsValoresMoedas.Locate("Data", {TValor::Data(Data)}, 0)) {
      if (Zero) {
        cdsValoresMoedas.Delete();
      } else if (cdsValoresMoedas.FieldByName("Valor").AsFloat() != Edit->LeAsFloat()) {
        cdsValoresMoedas.Edit();
        cdsValoresMoedas.FieldByName("Valor").SetValue(Valor);
        cdsValoresMoedas.Post();
      }
    } else if (!Zero) {
      cdsValoresMoedas.Append();
      cdsValoresMoedas.FieldByName("FK_Moedas").SetAsInteger(FPkMoeda);
      cdsValoresMoedas.FieldByName("Data").SetValue(TValor::Data(Data));
      cdsValoresMoedas.FieldByName("Valor").SetValue(Valor);
      cdsValoresMoedas.Post();
    }
  }
  if (!AplicaComTransacao(cdsValoresMoedas)) {
    // Drops the pending changes from the dataset but not from the edits, so a new confirmation
    // works out the differences afresh against the rows as they were loaded.
    cdsValoresMoedas.CancelUpdates();
    return;
  }
  // A successful save ends the same way as a cancellation: the values are hidden and the filter
  // comes back, or the form closes.
  Cancela();
}

void TCadValoresMoedas::Cancela() {
  for (TPanel* P : {PanelMensal, PanelDiario}) {
    P->SetVisible(false);
    P->SetEnabled(false);
  }
  PanelRodape->SetVisible(false);
  // Closing discards the loaded rows and marks the form as back in its filter phase.
  cdsValoresMoedas.Close();
  PanelFiltro->SetEnabled(true);
  // The check is needed because the constructor also calls this method, before the form is shown
  // and can take the focus.
  if (DBLCMoeda->CanFocus()) FocusControl(DBLCMoeda);
  // The result is mrCancel after a save too, so it tells the caller that the form is done, not
  // whether values were written.
  if (FFechaAoTerminar) SetModalResult(mrCancel);
}

void TCadValoresMoedas::FormKeyDown(uint16_t& Key) {
  if (Key != Teclas::VK_ESCAPE) return;
  // Consumes the key, so the focused control does not handle Escape as well.
  Key = 0;
  // In the filter phase there is nothing to lose and the form closes at once; with values loaded
  // it asks first, and only a yes discards them.
  if (!cdsValoresMoedas.Active()) return Close();
  if (Mensagem("Deseja cancelar a operação ?", 3, bmNao) == mrYes) Cancela();
}

void AbreCadValoresMoedas(TComponent* Dono, int PkMoeda, TDateTime Data) {
  std::unique_ptr<TCadValoresMoedas> Form(new TCadValoresMoedas(Dono));
  if (PkMoeda != 0) Form->AbreComMoeda(PkMoeda, Data);
  // The search for a given currency runs before the form is shown. If it has already set a modal
  // result, the form is finished and is not shown.
  if (PkMoeda == 0 || Form->ModalResult() == mrNone) ExibeModal(*Form);
}
