#include "Lib/core/LibFuncoesDocumentos.h"

#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Documentos.h"
#include "platform/data/Field.h"

namespace {

// "9" a digit, "N" a digit or an upper-case letter, any other character itself.
bool SegueMascara(char C, char Mascara) {
  const bool Digito = C >= '0' && C <= '9';
  if (Mascara == '9') return Digito;
  if (Mascara == 'N') return Digito || (C >= 'A' && C <= 'Z');
  return C == Mascara;
}

// The characters typed in the places of a text that follows the picture;
// empty when it does not.
std::string CaracteresDaMascara(const std::string& Texto, const std::string& Mascara) {
  if (Texto.size() != Mascara.size()) return {};
  std::string Caracteres;
  for (size_t I = 0; I < Mascara.size(); ++I) {
    if (!SegueMascara(Texto[I], Mascara[I])) return {};
    if (Mascara[I] == '9' || Mascara[I] == 'N') Caracteres += Texto[I];
  }
  return Caracteres;
}

bool PerguntaFeriado(const std::string& Procedimento, int Pk, TDateTime Data) {
  auto Q = ConsultaTela("Sistema.Feriado." + Procedimento);
  // Day first, as the procedure reads it.
  Q->Params.ParamByName("sData").Value = TValor::Texto(FormatDateTime("dd/mm/yyyy", Data));
  Q->Params.ParamByName("iPk").Value = TValor::Inteiro32(Pk);
  Q->Abre();
  return !Q->IsEmpty() && Q->FieldByName("cResult").AsString() == "S";
}

}  // namespace

bool ValidaCnpj(const std::string& Cnpj) { return CnpjConfere(CaracteresDaMascara(Cnpj, "NN.NNN.NNN/NNNN-99")); }

bool ValidaCpf(const std::string& Cpf) { return CpfConfere(CaracteresDaMascara(Cpf, "999.999.999-99")); }

bool ValidaPis(const std::string& Pis) {
  const std::string Digitos = CaracteresDaMascara(Pis, "999.99999.99-9");
  return !Digitos.empty() && Digitos.back() - '0' == DigitoPis(Digitos);
}

bool EhFeriadoEmpresa(int PkEmpresa, TDateTime Data) { return PerguntaFeriado("P_EhFeriadoEmpresa", PkEmpresa, Data); }

bool EhFeriadoEntidade(int PkEntidade, TDateTime Data) {
  return PerguntaFeriado("P_EhFeriadoEntidade", PkEntidade, Data);
}
