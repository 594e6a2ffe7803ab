#include "Lib/controls/CLibCustomEditCnpjCpf.h"

#include "Lib/core/LibFuncoesDocumentos.h"
#include "platform/base/Texto.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TKvCustomEditCnpjCpf, TKvCustomEditChar,
                 Logico("PermiteTroca", &TKvCustomEditCnpjCpf::PermiteTroca, &TKvCustomEditCnpjCpf::AtribuiPermiteTroca),
                 Logico("TrocaCaption", &TKvCustomEditCnpjCpf::TrocaCaption, &TKvCustomEditCnpjCpf::SetTrocaCaption))
KV_DEFINE_CLASSE(TKvCustomEditCnpjCpf1, TKvCustomEditCnpjCpf, Objeto("Kovra", &TKvCustomEditCnpjCpf1::Kovra))
KV_DEFINE_CLASSE(TKvEditCnpjCpf, TKvCustomEditCnpjCpf1,
                 Inteiro("Default", &TKvEditCnpjCpf::Default, &TKvEditCnpjCpf::AtribuiDefault))

const char* const PictureCnpj = "NN.NNN.NNN/NNNN-99";
const char* const PictureCpf = "999.999.999-99";
const char* const TextoTrocaCnpj = "9 .   .   /    -  ";
const char* const TextoTrocaCpf = "9  .   .   -  ";

bool TextoDeTroca(const std::string& Texto) { return Texto == TextoTrocaCnpj || Texto == TextoTrocaCpf; }

std::string DicaTrocaCnpjCpf(bool PermiteTroca, TModoEdit Modo) {
  return PermiteTroca ? std::string("9 + Enter: Muda para ") + (Modo == ecCnpj ? "Cpf" : "Cnpj") : "";
}

bool ValidaCnpjCpf(const std::string& Texto, const std::string& SemLiterais, bool PermiteTroca, TModoEdit Modo) {
  const std::string Numero = Utf8::Apara(SemLiterais);
  if (Numero.empty() || (PermiteTroca && Numero == "9")) return true;
  if (Modo == ecCnpj ? ValidaCnpj(Texto) : ValidaCpf(Texto)) return true;
  Mensagem(Modo == ecCnpj ? "C.N.P.J. inválido . . ." : "C.P.F. inválido . . .", 1, bmOk);
  return false;
}

TKvEditCnpjCpf::TKvEditCnpjCpf(TComponent* AOwner) : TKvCustomEditCnpjCpf1(AOwner) {
  SetTrocaCaption(true);
  SetWidth(153);
  SetCharCase(ecUpperCase);
  AtribuiPermiteTroca(true);
  AtribuiModoCnpjCpf(ecCnpj);
  AtribuiDefault(ecCnpj);
  AtribuiPicture(PictureCnpj);
}

void TKvEditCnpjCpf::AtribuiPicture(const std::string&) {
  TKvCustomEditCnpjCpf1::AtribuiPicture(ModoCnpjCpf() == ecCnpj ? PictureCnpj : PictureCpf);
}

void TKvEditCnpjCpf::AtribuiDefault(TModoEdit Valor) {
  AtribuiModoCnpjCpf(Valor);
  if (!PermiteTroca() && !Loading()) return;
  FDefault = Valor;
  TrocaTipo(Valor);
  FConstruindo = false;
}

void TKvEditCnpjCpf::TrocaTipo(TModoEdit Valor) {
  if (!FConstruindo) MudaPara(Valor);
}

bool TKvEditCnpjCpf::MudaPara(TModoEdit Valor) {
  if (!PermiteTroca() && !Loading()) return false;
  SetText("");
  AtribuiModoCnpjCpf(Valor);
  AtribuiPicture({});
  AtualizaCaption();
  return true;
}

void TKvEditCnpjCpf::AtualizaCaption() {
  TLabel* Rotulo = Kovra()->LabelAssociado();
  if (TrocaCaption() && Rotulo) Rotulo->SetCaption(ModoCnpjCpf() == ecCnpj ? "C.N.P.J." : "C.P.F.");
}

void TKvEditCnpjCpf::KeyPress(char32_t& Key) {
  TrocaPorNoveEEnter(*this, Key);
  TKvCustomEditCnpjCpf1::KeyPress(Key);
}
