#include "Lib/controls/CLibCustomDbEditNum.h"

#include <algorithm>

#include "platform/base/Numero.h"

KV_DEFINE_CLASSE(TKvCustomDbEditNum1, TKvCustomEditNum,
                 Texto("DataField", &TKvCustomDbEditNum1::DataField, &TKvCustomDbEditNum1::AtribuiDataField),
                 Logico("ReadOnly", &TKvCustomDbEditNum1::LeReadOnly, &TKvCustomDbEditNum1::AtribuiReadOnly))
KV_DEFINE_CLASSE(TKvDbEditNum, TKvCustomDbEditNum1, Objeto("Kovra", &TKvDbEditNum::Kovra))

std::string TKvCustomDbEditNum1::TextoDoCampo(const TField& Campo, bool) const {
  std::string Texto = Campo.Text();
  if (const size_t Ponto = Texto.find('.'); Ponto != std::string::npos) Texto[Ponto] = ',';
  return Texto;
}

void TKvCustomDbEditNum1::GravaCampo(TField& Campo) {
  const std::string Numero = TextoNumerico();
  const long double Valor = TentaLeReal(Numero).value_or(0);
  if (Campo.IsNull()) {
    if (Valor == 0) return;
  } else {
    std::string Atual = Campo.Text();
    std::replace(Atual.begin(), Atual.end(), ',', '.');
    if (TentaLeReal(Atual) == Valor) return;
  }
  Campo.SetAsString(Numero);
}

void TKvCustomDbEditNum1::AtribuiAsFloat(long double Valor) {
  TKvCustomEditNum::AtribuiAsFloat(Valor);
  GravaAgora();
}

void TKvCustomDbEditNum1::AtribuiAsInteger(int64_t Valor) {
  TKvCustomEditNum::AtribuiAsInteger(Valor);
  GravaAgora();
}

void TKvCustomDbEditNum1::GravaAgora() {
  if (!Field() || !DataLink().Edit()) return;
  DataLink().Modified();
  AtualizaRegistro();
}

bool TKvCustomDbEditNum1::AceitaNoCampo(const TField& Campo, char32_t Key) const {
  return Key == U',' || TKvVinculoCampo::AceitaNoCampo(Campo, Key);
}

bool TKvDbEditNum::SelecionaTodoTexto() {
  SelecionaNumero();
  return true;
}
