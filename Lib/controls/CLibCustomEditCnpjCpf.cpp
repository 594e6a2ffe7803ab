#include "Lib/controls/CLibCustomEditCnpjCpf.h"

#include <cassert>

#include "platform/base/Texto.h"
#include "platform/ui/LibMensagem.h"

KV_DEFINE_CLASSE(TKvCustomEditCnpjCpf, TKvCustomEditChar,
                 Logico("PermiteTroca", &TKvCustomEditCnpjCpf::PermiteTroca, &TKvCustomEditCnpjCpf::AtribuiPermiteTroca),
                 Logico("TrocaCaption", &TKvCustomEditCnpjCpf::TrocaCaption, &TKvCustomEditCnpjCpf::SetTrocaCaption))
KV_DEFINE_CLASSE(TKvCustomEditCnpjCpf1, TKvCustomEditCnpjCpf, Objeto("Kovra", &TKvCustomEditCnpjCpf1::Kovra))
KV_DEFINE_CLASSE(TKvEditCnpjCpf, TKvCustomEditCnpjCpf1,
                 Inteiro("Default", &TKvEditCnpjCpf::Default, &TKvEditCnpjCpf::SetDefault))

namespace {
const std::string PictureCnpj = "99.999.999/9999-99";
const std::string PictureCpf = "999.999.999-99";
}  // namespace

void TKvCustomEditCnpjCpf::AtribuiPermiteTroca(bool Valor) {
  FPermiteTroca = Valor;
  MontaDica();
}

void TKvCustomEditCnpjCpf::AtribuiModoCnpjCpf(TModoEdit Valor) {
  FModo = Valor;
  MontaDica();
}

void TKvCustomEditCnpjCpf::MontaDica() {
  FDicaTroca = FPermiteTroca ? std::string("9 + Enter: Muda para ") + (FModo == ecCnpj ? "Cpf" : "Cnpj") : "";
}

bool TKvCustomEditCnpjCpf::ValidaDocumento() {
  const std::string Numero = Utf8::Apara(LeAsTextSemLiterais());
  if (Numero.empty() || (FPermiteTroca && Numero == "9")) return true;
  const TValidadorDocumento& Valida = FModo == ecCnpj ? ValidaCnpj : ValidaCpf;
  assert(Valida);
  if (Valida && Valida(Text())) return true;
  Mensagem(FModo == ecCnpj ? "C.N.P.J. inválido . . ." : "C.P.F. inválido . . .", 1, bmOk);
  return false;
}

bool TKvCustomEditCnpjCpf1::SelecionaTodoTexto() {
  SelectAll();
  return true;
}

TKvEditCnpjCpf::TKvEditCnpjCpf(TComponent* AOwner) : TKvCustomEditCnpjCpf1(AOwner) {
  SetWidth(153);
  AtribuiPicture(PictureCnpj);
}

void TKvEditCnpjCpf::AtribuiPicture(const std::string&) {
  TKvCustomEditCnpjCpf1::AtribuiPicture(ModoCnpjCpf() == ecCnpj ? PictureCnpj : PictureCpf);
}

void TKvEditCnpjCpf::SetDefault(TModoEdit Valor) {
  AtribuiModoCnpjCpf(Valor);
  if (PermiteTroca() || Loading()) AtribuiPicture({});
  if (TrocaCaption() && Kovra()->LabelAssociado())
    Kovra()->LabelAssociado()->SetCaption(Valor == ecCnpj ? "C.N.P.J." : "C.P.F.");
}

void TKvEditCnpjCpf::KeyDown(uint16_t& Key, TShiftState Shift) {
  const bool SoNove = Utf8::Apara(LeAsTextSemLiterais()) == "9" && Utf8::Copia(Text(), 0, 1) == "9";
  if (Key == Teclas::VK_RETURN && Shift == 0 && PermiteTroca() && SoNove) {
    SetDefault(Default() == ecCnpj ? ecCpf : ecCnpj);
    Key = 0;
    return;
  }
  TKvCustomEditCnpjCpf1::KeyDown(Key, Shift);
}
