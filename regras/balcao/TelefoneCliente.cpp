/*
 * Takes stored telephones apart by fixed character positions, filters the customer list by what is
 * typed, and builds a new customer's telephone in the same layout, so that the splitting functions
 * can read it back.
 */
#include "regras/balcao/TelefoneCliente.h"

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesTexto.h"

namespace RegrasTelefoneCliente {

std::string TelefoneSemDDD(const std::string& Telefone) {
  return SoNumerico(CopiaAteFim(Telefone, 5), false);
}

std::string DDDDoTelefone(const std::string& Telefone) { return SoNumerico(Left(Telefone, 4), false); }

bool NumeroCompleto(const std::string& Digitos) {
  if (Digitos.size() == 9) return Digitos.front() == '9';
  return Digitos.size() == 8 && Digitos.front() != '9';
}

bool TelefoneComeca(const std::string& TelefoneSemDDD, const std::string& Digitos) {
  // Empty digits match every number.
  return TelefoneSemDDD.starts_with(Digitos);
}

bool TextoContem(const std::string& TextoMaiusculo, const std::string& Digitado) {
  // Only the typed text is upper-cased here; the other must already be.
  return TextoMaiusculo.find(Utf8::Maiusculas(Digitado)) != std::string::npos;
}

std::string TelefoneNovoCliente(const std::string& Digitos) {
  // This guard also keeps the unsigned subtraction below from wrapping.
  if (Digitos.size() <= 7) return {};
  const size_t Hifen = Digitos.size() - 4;
  // "33334444" gives "(  ) 3333-4444" and "999998888" gives "(  )99999-8888".
  return std::string("(  )") + (Digitos.size() == 9 ? "" : " ") + Digitos.substr(0, Hifen) + "-" +
         Digitos.substr(Hifen);
}

int TipoTelefoneNovoCliente(const std::string& Digitos, bool PessoaJuridica) {
  if (Digitos.size() == 9) return 4;
  return PessoaJuridica ? 2 : 1;
}

}  // namespace RegrasTelefoneCliente
