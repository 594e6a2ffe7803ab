// The withdrawal dialog: the balance of each payment kind beside the amount
// that leaves, money typed up to its balance, cheques and card vouchers by
// their selections when the store controls them (typed otherwise).
#include "forms/balcao/CadSangria.h"

#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/balcao/SelecaoSangria.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaDadosChamador.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Cores.h"

// A const object at namespace scope is private to its file unless declared extern, so this
// declaration is what lets other units link to the table defined below.
extern const DefinicaoTela CadSangria;

namespace {

constexpr const char* PictureSangria = "9.999.999.999.999,99";

// The payment kinds in order: the balance row's key, its balance field and its withdrawal field.
struct TTipoSangria {
  // The key searched in FK_TIPOPAGAMENTORECEBIMENTO of the balance list, both when the dialog is
  // filled and when the confirmed amounts go back.
  int Tipo;
  const char *Saldo, *Sangria;
};
// These names create the fields of the dialog's row and also find its controls, so a name changed
// here must change in the Campos of the table below too.
constexpr TTipoSangria TiposSangria[] = {{1, "TotalDinheiro", "SangriaDinheiro"},
                                         {2, "TotalCheque", "SangriaCheques"},
                                         {3, "TotalCredito", "SangriaCCredito"},
                                         {4, "TotalDebito", "SangriaCDebito"}};

// The control is named after its field with "EN" in front: "TotalCheque" gives "ENTotalCheque".
// Lookups through ControleDoCampo still use the bare field name.
DefinicaoCampo CampoSangria(const char* Campo, const char* Caption, bool MesmaLinha) {
  DefinicaoCampo C = CamposTela::Numero(Campo, Caption, PictureSangria, MesmaLinha);
  C.Nome = std::string("EN") + Campo;
  return C;
}

// Only the exact text "S" turns a control on; any other content of the column counts as off.
bool LojaControla(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// A hit leaves the list's cursor on the row found, and the callers read or edit that current row
// straight afterwards.
bool LocateTipo(TClientDataSet& Saldos, int Tipo) {
  return Saldos.Locate("FK_TIPOPAGAMENTORECEBIMENTO", {TValor::Inteiro32(Tipo)}, 0);
}

class TCadSangria : public TTelaGenerica {
public:
  // The debit list comes before the credit list here and in AbreCadSangria. All three have the
  // same type, so two of them swapped would still compile.
  TCadSangria(TComponent* Dono, const DefinicaoTela& Definicao, TKvClientDataSet& Cheques,
              TKvClientDataSet& CartoesDebito, TKvClientDataSet& CartoesCredito)
      : TTelaGenerica(Dono, Definicao), FCheques(Cheques), FDebitos(CartoesDebito), FCreditos(CartoesCredito) {
    dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).SetCaption("&Confima");
    dynamic_cast<TControl&>(*FindComponent("BtnCancela")).SetCaption("C&ancela");
    // Casts to a reference throw std::bad_cast when the control is of another class, so a field
    // kind changed in the table fails as soon as the dialog is built.
    dynamic_cast<TKvDbEditNum&>(*ControleDoCampo("SangriaDinheiro"))
        .SetOnValida([this](TComponent*, bool& Valido) { ValidaDinheiro(Valido); });
  }

  // The edits by the store's controls, once the dialog shows its row.
  void Mostra() {
    // The balances are there to compare with: read only, skipped by Tab and painted in the face
    // colour.
    for (const TTipoSangria& T : TiposSangria) {
      TWinControl& Saldo = *ControleDoCampo(T.Saldo);
      dynamic_cast<TKvDbEditNum&>(Saldo).SetReadOnly(true);
      Saldo.SetTabStop(false);
      Saldo.SetColor(clBtnFace);
    }
    // With the store's control the amount comes from the selection only.
    Editavel("SangriaCheques", !LojaControla("UsaControleChequeCaixa"));
    // Credit and debit hang on the same store setting, so both are typed or both are selected.
    Editavel("SangriaCCredito", !LojaControla("UsaControleCartaoCaixa"));
    Editavel("SangriaCDebito", !LojaControla("UsaControleCartaoCaixa"));
    // The buttons take the opposite of Editavel's value: with "S" the edit is locked and its
    // button enabled, otherwise the edit is open and the button disabled. One way of entry is open
    // for each of these kinds.
    dynamic_cast<TControl&>(*FindComponent("BtnSelecionaCheques")).SetEnabled(LojaControla("UsaControleChequeCaixa"));
    for (const char* Botao : {"BtnSelecionaCCredito", "BtnSelecionaCDebito"})
      dynamic_cast<TControl&>(*FindComponent(Botao)).SetEnabled(LojaControla("UsaControleCartaoCaixa"));
  }

  void SelecionaCheques() {
    Seleciona(FCheques, MensagemSemCheques, "SangriaCheques", "VALOR",
              [this] { AbreSelecaoChequesSangria(this, FCheques); });
  }
  void SelecionaCredito() {
    // Card rows are totalled by VALORVENDA where cheques use VALOR. Credit and debit go through
    // the same selection routine, told apart by "C" and "D".
    Seleciona(FCreditos, MensagemSemCartaoCredito, "SangriaCCredito", "VALORVENDA",
              [this] { AbreSelecaoCartaoSangria(this, FCreditos, "C"); });
  }
  void SelecionaDebito() {
    Seleciona(FDebitos, MensagemSemCartaoDebito, "SangriaCDebito", "VALORVENDA",
              [this] { AbreSelecaoCartaoSangria(this, FDebitos, "D"); });
  }

private:
  void Editavel(const char* Campo, bool Valor) {
    TWinControl& Edit = *ControleDoCampo(Campo);
    dynamic_cast<TKvDbEditNum&>(Edit).SetReadOnly(!Valor);
    Edit.SetTabStop(Valor);
    Edit.SetColor(Valor ? clWindow : clBtnFace);
  }
  TClientDataSet& Valores() { return *FonteDados().DataSet(); }
  // Valido is touched only to refuse, so an accepted amount leaves whatever the control passed in.
  void ValidaDinheiro(bool& Valido) {
    const auto& Edit = dynamic_cast<TKvDbEditNum&>(*ControleDoCampo("SangriaDinheiro"));
    // Both sides are brought to two decimals before comparing, and an equal amount passes: with a
    // balance of 500.00, 500.00 is accepted and 500.01 is refused.
    if (Edit.LeAsBCD().ComEscala(2) <= Valores().FieldByName("TotalDinheiro").AsBCD().ComEscala(2)) return;
    Mensagem(MensagemSangriaAcimaDoSaldo, 1);
    Valido = false;
  }
  // The selection, then the amount of the marks it left.
  template <class F>
  void Seleciona(TKvClientDataSet& Lista, const char* Vazia, const char* Campo, const char* Coluna, F Abre) {
    // With nothing to select the message is shown and the amount stays as it was.
    if (Lista.IsEmpty()) {
      Mensagem(Vazia, 2);
      return;
    }
    // Abre returns no result to look at, so the total is taken again from the marks however the
    // selection ended, and it replaces the amount shown.
    Abre();
    TClientDataSet& V = Valores();
    // A field can be written only in an editing state. The row may already be in one, from its
    // insertion or from typing, and then it is left there.
    if (V.State() == TDataSetState::dsBrowse) V.Edit();
    V.FieldByName(Campo).SetAsBCD(TotalMarcadoSangria(Lista, Coluna));
  }
  // References to the caller's datasets, which must outlive the dialog; the marks set in the
  // selections land directly in them.
  TKvClientDataSet &FCheques, &FDebitos, &FCreditos;
};

TCadSangria& Sangria(TTelaGenerica& Tela) { return dynamic_cast<TCadSangria&>(Tela); }

}  // namespace

// There is no Fabrica here because the form needs the three document lists; AbreCadSangria adds
// one to its own copy. Each balance opens a line and its withdrawal follows on the same line.
extern const DefinicaoTela CadSangria{
    .Classe = "TCadSangria",
    .Caption = "Sangria",
    .Rotina = "AbreCadSangria",
    .Argumentos = "",
    .DataSet = "cdsValoresSangria",
    .Tipo = TTipoTela::Dialogo,
    .Campos = {CampoSangria("TotalDinheiro", "Saldo em Dinheiro", false),
               CampoSangria("SangriaDinheiro", "Sangria em Dinheiro", true),
               CampoSangria("TotalCheque", "Saldo em Cheques", false),
               CampoSangria("SangriaCheques", "Sangria em Cheque", true),
               CampoSangria("TotalCredito", "Saldo em Cartão crédito", false),
               CampoSangria("SangriaCCredito", "Sangria em Cartão crédito", true),
               CampoSangria("TotalDebito", "Saldo em Cartão Débito", false),
               CampoSangria("SangriaCDebito", "Cartão débito", true)},
    .Botoes = {{"BtnSelecionaCheques", "&Seleciona Cheques"},
               {"BtnSelecionaCCredito", "Seleciona Cartão C&rédito"},
               {"BtnSelecionaCDebito", "Seleciona Cartão &Débito"}},
    .Eventos = {{"TCadSangria", "OnShow", [](TTelaGenerica& T) { Sangria(T).Mostra(); }},
                {"BtnSelecionaCheques", "OnClick", [](TTelaGenerica& T) { Sangria(T).SelecionaCheques(); }},
                {"BtnSelecionaCCredito", "OnClick", [](TTelaGenerica& T) { Sangria(T).SelecionaCredito(); }},
                {"BtnSelecionaCDebito", "OnClick", [](TTelaGenerica& T) { Sangria(T).SelecionaDebito(); }}},
};

void AbreCadSangria(TComponent* Dono, TKvClientDataSet& Saldos, TKvClientDataSet& Cheques,
                    TKvClientDataSet& CartoesDebito, TKvClientDataSet& CartoesCredito) {
  // Pontos runs parallel to this array: the save point at an index belongs to the dataset at that
  // index.
  TKvClientDataSet* const Documentos[] = {&Cheques, &CartoesDebito, &CartoesCredito};
  int Pontos[3];
  for (int I = 0; I < 3; ++I) {
    TKvClientDataSet& D = *Documentos[I];
    // Taken before the first mark is set, so that cancelling also undoes the marks made by the
    // loop below.
    Pontos[I] = D.SavePoint();
    // Everything leaves the desk unless unmarked.
    for (D.First(); !D.Eof(); D.Next())
      if (Utf8::Apara(D.FieldByName("CalcMarcado").AsString()).empty()) {
        // A mark of blanks counts as none. Rows already marked are not edited at all.
        D.Edit();
        D.FieldByName("CalcMarcado").SetAsString("X");
        D.Post();
      }
    D.First();
  }
  // A one-row dataset that lives in this function, so the amounts can still be read after the
  // dialog has closed.
  TKvClientDataSet Valores;
  for (const TTipoSangria& T : TiposSangria)
    for (const char* Campo : {T.Saldo, T.Sangria})
      Valores.FieldDefs.push_back({.Name = Campo, .DataType = TFieldType::ftBCD, .Size = 2});
  // The dataset is created from the field definitions, so all eight must be in place before this
  // call.
  Valores.CreateDataSet();
  Valores.Append();
  for (const TTipoSangria& T : TiposSangria) {
    // A kind with no row in the balance list gets a default TDecimal instead of stopping the
    // dialog.
    const TDecimal Saldo = LocateTipo(Saldos, T.Tipo) ? Saldos.FieldByName("VALOR").AsBCD().ComEscala(2) : TDecimal();
    Valores.FieldByName(T.Saldo).SetAsBCD(Saldo);
    // The withdrawal starts equal to the balance, in line with the documents all being marked: a
    // cash balance of 350.00 opens with 350.00 to withdraw.
    Valores.FieldByName(T.Sangria).SetAsBCD(Saldo);
  }
  Saldos.First();
  DefinicaoTela Definicao = CadSangria;
  // The lambda holds references to this function's locals and parameters, the definition itself
  // among them, so it must not be called after the function returns.
  Definicao.Fabrica = [&](TComponent* D) -> TTelaGenerica* {
    return new TCadSangria(D, Definicao, Cheques, CartoesDebito, CartoesCredito);
  };
  if (!AbreDialogoDados(Definicao, Dono, Valores, false)) {
    for (int I = 0; I < 3; ++I) {
      // A row still being edited is cancelled first, then the save point takes the marks back.
      // Saldos needs no undo: until here only its cursor has moved.
      if (Documentos[I]->State() != TDataSetState::dsBrowse) Documentos[I]->Cancel();
      Documentos[I]->SetSavePoint(Pontos[I]);
    }
    return;
  }
  // Reached only on confirmation. A kind that has no balance row is skipped, as there is no row to
  // hold its amount.
  for (const TTipoSangria& T : TiposSangria)
    if (LocateTipo(Saldos, T.Tipo)) {
      Saldos.Edit();
      Saldos.FieldByName("CalcValorSangria").SetAsBCD(Valores.FieldByName(T.Sangria).AsBCD().ComEscala(2));
      Saldos.Post();
    }
}
