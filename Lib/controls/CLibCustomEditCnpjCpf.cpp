#include "Lib/controls/CLibCustomEditCnpjCpf.h"

#include "Lib/core/LibFuncoesDocumentos.h"
#include "platform/base/Texto.h"
#include "platform/ui/LibMensagem.h"

KV_DEFINE_CLASSE(TKvCustomEditCnpjCpf, TKvCustomEditChar,
                 Logico("PermiteTroca", &TKvCustomEditCnpjCpf::PermiteTroca, &TKvCustomEditCnpjCpf::AtribuiPermiteTroca),
                 Logico("TrocaCaption", &TKvCustomEditCnpjCpf::TrocaCaption, &TKvCustomEditCnpjCpf::SetTrocaCaption))
KV_DEFINE_CLASSE(TKvCustomEditCnpjCpf1, TKvCustomEditCnpjCpf, Objeto("Kovra", &TKvCustomEditCnpjCpf1::Kovra))
KV_DEFINE_CLASSE(TKvEditCnpjCpf, TKvCustomEditCnpjCpf1,
                 Inteiro("Default", &TKvEditCnpjCpf::Default, &TKvEditCnpjCpf::SetDefault))

const char* const PictureCnpj = "99.999.999/9999-99";
const char* const PictureCpf = "999.999.999-99";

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

bool PedeTrocaCnpjCpf(const std::string& Texto, const std::string& SemLiterais) {
  return Utf8::Apara(SemLiterais) == "9" && Utf8::Copia(Texto, 0, 1) == "9";
}

TKvEditCnpjCpf::TKvEditCnpjCpf(TComponent* AOwner) : TKvCustomEditCnpjCpf1(AOwner) {
  SetWidth(153);
  AtribuiPicture(PictureCnpj);
}

void TKvEditCnpjCpf::AtribuiPicture(const std::string&) {
  TKvCustomEditCnpjCpf1::AtribuiPicture(ModoCnpjCpf() == ecCnpj ? PictureCnpj : PictureCpf);
}

void TKvEditCnpjCpf::SetDefault(TModoEdit Valor) {
  if (PermiteTroca() || Loading()) return MostraModo(Valor, Kovra()->LabelAssociado());
  AtribuiModoCnpjCpf(Valor);
  MostraCaption(Kovra()->LabelAssociado());
}

void TKvEditCnpjCpf::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (PedeTroca(Key, Shift)) return SetDefault(OutroModo());
  TKvCustomEditCnpjCpf1::KeyDown(Key, Shift);
}
