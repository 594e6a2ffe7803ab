/*
 * Keeps one edit on the right column of a record that has a CNPJ column and a CPF column. Each
 * change of the text or of the record ends in SegueRegistro, which looks at which column holds
 * digits and asks MudaPara for that mode; MudaPara then moves the binding, the picture and the
 * caption together. Setting the default reaches MudaPara too, by way of TrocaTipo. Those steps
 * raise changes of their own, so flags set for the length of a call stop the loop and tell
 * MudaPara who is asking.
 */
#include "Lib/controls/CLibCustomDbEditCnpjCpf.h"

#include "Lib/controls/LibMarca.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"

KV_DEFINE_CLASSE(TKvCustomDbEditCnpjCpf, TKvCustomDbEditChar1,
                 Logico("PermiteTroca", &TKvCustomDbEditCnpjCpf::PermiteTroca,
                        &TKvCustomDbEditCnpjCpf::AtribuiPermiteTroca),
                 Logico("TrocaCaption", &TKvCustomDbEditCnpjCpf::TrocaCaption,
                        &TKvCustomDbEditCnpjCpf::SetTrocaCaption),
                 Texto("DataFieldCnpj", &TKvCustomDbEditCnpjCpf::DataFieldCnpj,
                       &TKvCustomDbEditCnpjCpf::AtribuiDataFieldCnpj),
                 Texto("DataFieldCpf", &TKvCustomDbEditCnpjCpf::DataFieldCpf,
                       &TKvCustomDbEditCnpjCpf::AtribuiDataFieldCpf))
KV_DEFINE_CLASSE(TKvCustomDbEditCnpjCpf1, TKvCustomDbEditCnpjCpf, Objeto("Kovra", &TKvCustomDbEditCnpjCpf1::Kovra))
KV_DEFINE_CLASSE(TKvDbEditCnpjCpf, TKvCustomDbEditCnpjCpf1,
                 Inteiro("Default", &TKvDbEditCnpjCpf::Default, &TKvDbEditCnpjCpf::AtribuiDefault))

void TKvCustomDbEditCnpjCpf::AtribuiDataFieldCnpj(const std::string& Valor) {
  FDataFieldCnpj = Valor;
  if (DataField().empty()) AtribuiDataField(Valor);
}

void TKvCustomDbEditCnpjCpf::AtribuiDataFieldCpf(const std::string& Valor) {
  FDataFieldCpf = Valor;
  // With the CNPJ column named first, DataField already holds it and the edit stays there; the CPF
  // column is only remembered for a later switch.
  if (DataField().empty()) AtribuiDataField(Valor);
}

namespace {
// Looks for digits rather than for an empty text, so a value of separators only, such as "..-",
// counts as no number, just like a column that was not found.
bool TemDigitos(const TField* Campo) {
  if (!Campo) return false;
  const std::string Texto = Campo->AsString();
  return Texto.find_first_of("0123456789") != std::string::npos;
}
}  // namespace

TKvDbEditCnpjCpf::TKvDbEditCnpjCpf(TComponent* AOwner) : TKvCustomDbEditCnpjCpf1(AOwner) {
  SetTrocaCaption(true);
  SetWidth(153);
  SetCharCase(ecUpperCase);
  // Has to come before AtribuiDefault: with switching off, that call returns early unless the form
  // is loading, and FConstruindo would stay true.
  AtribuiPermiteTroca(true);
  AtribuiModoDocumento(ecCnpj);
  AtribuiDefault(ecCnpj);
  AtribuiPicture(PictureCnpj);
  FTrocando = false;
}

// A closed dataset is treated like a missing one, so callers need only one null test.
TClientDataSet* TKvDbEditCnpjCpf::Dados() const {
  TClientDataSet* D = DataSource() ? DataSource()->DataSet() : nullptr;
  return D && D->Active() ? D : nullptr;
}

void TKvDbEditCnpjCpf::AtribuiDefault(TModoEdit Valor) {
  AtribuiModoDocumento(Valor);
  // A refused call has still set the mode above; the default, the column and the picture keep
  // their values.
  if (!(CamposConsistentes() && PermiteTroca()) && !Loading()) return;
  FDefault = Valor;
  {
    // Opens the check in MudaPara, which otherwise accepts a switch only while SegueRegistro is
    // running.
    TMarcaTemporaria Marca(FTrocaDefault);
    TrocaTipo(Valor);
  }
  FConstruindo = false;
}

void TKvDbEditCnpjCpf::TrocaTipo(TModoEdit Valor) { MudaPara(Valor); }

// The column of the other mode is emptied while the record is edited (it
// may hold the 9 of the switch); then the edit shows the column of the mode.
bool TKvDbEditCnpjCpf::MudaPara(TModoEdit Valor) {
  const bool Pode = PermiteTroca() && !FTeclaPendente && CamposConsistentes() && (FNaMudancaDados || FTrocaDefault);
  // The pending key is used up even when the switch is refused for another reason, so one key
  // refuses one switch at most.
  FTeclaPendente = false;
  if (!Pode) return false;
  // Clearing, rebinding and resetting below can call Change and DataChange; with this mark
  // SegueRegistro returns at once instead of switching again halfway.
  TMarcaTemporaria Marca(FTrocando);
  const std::string& Coluna = Valor == ecCnpj ? DataFieldCnpj() : DataFieldCpf();
  const std::string& Outra = Valor == ecCnpj ? DataFieldCpf() : DataFieldCnpj();
  TClientDataSet* D = Dados();
  const bool Editando = D && (D->State() == TDataSetState::dsEdit || D->State() == TDataSetState::dsInsert);
  if (Editando && !Outra.empty()) {
    if (TField* Campo = D->FindField(Outra)) Campo->Clear();
  } else {
    SetText("");
  }
  AtribuiModoDocumento(Valor);
  if (!FConstruindo) {
    // The column goes before the picture, because AtribuiPicture chooses by the bound column and
    // would otherwise keep the picture of the old one.
    if (!Coluna.empty()) AtribuiDataField(Coluna);
    AtribuiPicture(Valor == ecCnpj ? PictureCnpj : PictureCpf);
  }
  if (D && !Coluna.empty()) DataLink().Reset();
  AtualizaCaption();
  return true;
}

void TKvDbEditCnpjCpf::AtribuiPicture(const std::string& Valor) {
  // The bound column outranks the argument: bound to the CPF column, a request for PictureCnpj
  // still gives PictureCpf. The empty tests keep an unbound edit from matching a column without a
  // name.
  if (!DataFieldCnpj().empty() && Utf8::IguaisSemCaixa(DataField(), DataFieldCnpj()))
    return TKvCustomDbEditCnpjCpf1::AtribuiPicture(PictureCnpj);
  if (!DataFieldCpf().empty() && Utf8::IguaisSemCaixa(DataField(), DataFieldCpf()))
    return TKvCustomDbEditCnpjCpf1::AtribuiPicture(PictureCpf);
  TKvCustomDbEditCnpjCpf1::AtribuiPicture(Valor);
}

void TKvDbEditCnpjCpf::AtribuiDataFieldCnpj(const std::string& Valor) {
  TKvCustomDbEditCnpjCpf1::AtribuiDataFieldCnpj(Valor);
  if (DataFieldCnpj().empty() && !DataFieldCpf().empty()) ColunaRemovida(ecCpf);
}

void TKvDbEditCnpjCpf::AtribuiDataFieldCpf(const std::string& Valor) {
  TKvCustomDbEditCnpjCpf1::AtribuiDataFieldCpf(Valor);
  if (DataFieldCpf().empty() && !DataFieldCnpj().empty()) ColunaRemovida(ecCnpj);
}

void TKvDbEditCnpjCpf::ColunaRemovida(TModoEdit Outro) {
  if (FConstruindo || FLargando) return;
  // Restores the permission on leaving, also after an exception. Both calls go to the inherited
  // setter, because the override in this class drops a column when switching is turned off.
  struct TRestauraTroca {
    TKvDbEditCnpjCpf& Edit;
    bool Permitia;
    ~TRestauraTroca() { Edit.TKvCustomDbEditCnpjCpf1::AtribuiPermiteTroca(Permitia); }
  } Restaura{*this, PermiteTroca()};
  TKvCustomDbEditCnpjCpf1::AtribuiPermiteTroca(true);
  AtribuiDefault(Outro);
}

void TKvDbEditCnpjCpf::AtribuiPermiteTroca(bool Valor) {
  TKvCustomDbEditCnpjCpf1::AtribuiPermiteTroca(Valor);
  if (Valor) return;
  // Emptying a column below would otherwise lead to ColunaRemovida, which turns switching on and
  // changes the mode.
  TMarcaTemporaria Marca(FLargando);
  if (FDefault == ecCpf) {
    AtribuiDataFieldCnpj("");
    if (!DataFieldCpf().empty()) AtribuiDataField(DataFieldCpf());
  } else {
    AtribuiDataFieldCpf("");
    if (!DataFieldCnpj().empty()) AtribuiDataField(DataFieldCnpj());
  }
}

void TKvDbEditCnpjCpf::AtualizaCaption() {
  TLabel* Rotulo = Kovra()->LabelAssociado();
  // An empty DataField stops here, so it cannot equal an unnamed column further down.
  if (!TrocaCaption() || !Rotulo || DataField().empty()) return;
  if (Utf8::IguaisSemCaixa(DataField(), DataFieldCnpj())) Rotulo->SetCaption("C.N.P.J.");
  else if (Utf8::IguaisSemCaixa(DataField(), DataFieldCpf())) Rotulo->SetCaption("C.P.F.");
}

// A key typed makes the next switch that its change of the text causes refused.
void TKvDbEditCnpjCpf::KeyDown(uint16_t& Key, TShiftState Shift) {
  FTeclaPendente = true;
  TKvCustomDbEditCnpjCpf1::KeyDown(Key, Shift);
}

// Enter asks for the switch itself: what was typed before does not refuse it.
void TKvDbEditCnpjCpf::KeyPress(char32_t& Key) {
  if (Key == U'\r') FTeclaPendente = false;
  {
    // Text changes made inside this block do not run SegueRegistro; those made by the inherited
    // KeyPress after it do.
    TMarcaTemporaria Marca(FNaTecla);
    TrocaPorNoveEEnter(*this, Key);
  }
  TKvCustomDbEditCnpjCpf1::KeyPress(Key);
}

void TKvDbEditCnpjCpf::Change() {
  TKvCustomDbEditCnpjCpf1::Change();
  SegueRegistro();
}

// A record shown without a change of the text follows the record as well.
void TKvDbEditCnpjCpf::DataChange() {
  TKvCustomDbEditCnpjCpf1::DataChange();
  SegueRegistro();
}

void TKvDbEditCnpjCpf::SegueRegistro() {
  if (FNaMudancaDados || FTrocando) return;
  TClientDataSet* D = Dados();
  if ((DataFieldCnpj().empty() && DataFieldCpf().empty()) || FNaTecla || !D) return;
  // Serves twice: it stops this method from entering itself through the Reset in MudaPara, and it
  // lets MudaPara accept the switch.
  TMarcaTemporaria Marca(FNaMudancaDados);
  const bool Cnpj = !DataFieldCnpj().empty() && TemDigitos(D->FindField(DataFieldCnpj()));
  const bool Cpf = !DataFieldCpf().empty() && TemDigitos(D->FindField(DataFieldCpf()));
  const bool Editando = D->State() == TDataSetState::dsEdit || D->State() == TDataSetState::dsInsert;
  // Only a CPF with digits gives CPF mode, and only a CNPJ gives CNPJ mode. With neither, browsing
  // goes back to the default, while an edited record keeps its mode so that the user's choice
  // survives an empty field. With both filled, nothing switches.
  if (!Cnpj && !Cpf && !Editando) MudaPara(FDefault);
  else if (Cnpj && !Cpf) MudaPara(ecCnpj);
  else if (Cpf && !Cnpj) MudaPara(ecCpf);
  AtualizaCaption();
}
