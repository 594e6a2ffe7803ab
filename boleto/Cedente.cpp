#include "boleto/Cedente.h"

#include "boleto/ComponenteBoleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/SeletorBanco.h"
#include "fiscal/core/Validador.h"
#include "platform/base/Documentos.h"

namespace {

// A whole number other than 0 zero-padded to the layout's width; any other text as given.
std::string NumeroNoTamanho(const std::string& Valor, int Largura) {
  const auto Numero = InteiroDoTexto(Valor);
  return Numero && *Numero != 0 ? ZerosEsquerda(*Numero, Largura) : Valor;
}

}  // namespace

void TVEZuCedente::AtribuiAgencia(const std::string& Valor) {
  if (Valor == FAgencia) return;
  FAgencia = NumeroNoTamanho(Valor, VEZuBoleto.SeletorBanco().PegaTamanhoAgencia());
  ++FVersaoIdentificacao;
}

void TVEZuCedente::AtribuiConta(const std::string& Valor) {
  if (Valor == FConta) return;
  FConta = NumeroNoTamanho(Valor, VEZuBoleto.SeletorBanco().PegaTamanhoConta());
  ++FVersaoIdentificacao;
}

void TVEZuCedente::AtribuiCNPJCPF(const std::string& Valor) {
  if (Valor == FCNPJCPF) return;
  ++FVersaoIdentificacao;
  // Letters and digits: a CNPJ may have letters.
  const std::string Caracteres = CaracteresCnpj(Valor);
  if (Caracteres.empty()) {
    FCNPJCPF.clear();
    return;
  }
  const bool Cpf = TipoInscricao == pFisica || Caracteres.size() == 11;
  const size_t Tamanho = Cpf ? 11 : 14;
  TVEZuValidador Validador;
  Validador.TipoDocto = Cpf ? docCPF : docCNPJ;
  Validador.IgnorarChar = "./-";
  Validador.RaiseExcept = true;
  Validador.AtribuiDocumento(Caracteres.size() > Tamanho
                                 ? Caracteres.substr(Caracteres.size() - Tamanho)
                                 : Caracteres);
  Validador.Valida();
  FCNPJCPF = Validador.Formata();
}
