#include "Lib/core/LibFuncoesDocumentos.h"

#include "Lib/core/KvClientDataSet.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Documentos.h"
#include "platform/data/Field.h"

namespace {

// The digits of a text that follows the picture ("9" a digit, any other
// character itself); empty when it does not.
std::string DigitosDaMascara(const std::string& Texto, const std::string& Mascara) {
  if (Texto.size() != Mascara.size()) return {};
  std::string Digitos;
  for (size_t I = 0; I < Mascara.size(); ++I) {
    if (Mascara[I] != '9') {
      if (Texto[I] != Mascara[I]) return {};
    } else if (Texto[I] < '0' || Texto[I] > '9') {
      return {};
    } else {
      Digitos += Texto[I];
    }
  }
  return Digitos;
}

// Modulus 11 with weights 2 up to PesoMaximo from the right; remainders 0 and 1 give 0.
char DigitoVerificador(const std::string& Digitos, int PesoMaximo) {
  const int Digito = DigitoModulo11(Digitos, PesoMaximo);
  return static_cast<char>('0' + (Digito >= 10 ? 0 : Digito));
}

// Both check digits, the second over the first.
bool DoisDigitosConferem(const std::string& Digitos, int PesoMaximo) {
  if (Digitos.empty()) return false;
  const std::string Base = Digitos.substr(0, Digitos.size() - 2);
  const char Primeiro = DigitoVerificador(Base, PesoMaximo);
  const char Segundo = DigitoVerificador(Base + Primeiro, PesoMaximo);
  return Digitos[Digitos.size() - 2] == Primeiro && Digitos.back() == Segundo;
}

bool PerguntaFeriado(const std::string& Procedimento, int Pk, TDateTime Data) {
  auto Q = DataSetAdHoc("select cResult from " + Procedimento + "(:sData, :iPk)");
  // Day first, as the procedure reads it.
  Q->Params.ParamByName("sData").Value = TValor::Texto(FormatDateTime("dd/mm/yyyy", Data));
  Q->Params.ParamByName("iPk").Value = TValor::Inteiro32(Pk);
  Q->Abre();
  return !Q->IsEmpty() && Q->FieldByName("cResult").AsString() == "S";
}

}  // namespace

bool ValidaCnpj(const std::string& Cnpj) { return DoisDigitosConferem(DigitosDaMascara(Cnpj, "99.999.999/9999-99"), 9); }

bool ValidaCpf(const std::string& Cpf) { return DoisDigitosConferem(DigitosDaMascara(Cpf, "999.999.999-99"), 11); }

bool ValidaPis(const std::string& Pis) {
  const std::string Digitos = DigitosDaMascara(Pis, "999.99999.99-9");
  return !Digitos.empty() && Digitos.back() - '0' == DigitoPis(Digitos);
}

bool EhFeriadoEmpresa(int PkEmpresa, TDateTime Data) { return PerguntaFeriado("P_EhFeriadoEmpresa", PkEmpresa, Data); }

bool EhFeriadoEntidade(int PkEntidade, TDateTime Data) {
  return PerguntaFeriado("P_EhFeriadoEntidade", PkEntidade, Data);
}
