#pragma once
// The outgoing invoice header's rules without a window: the exit date
// against the issue date, a vehicle plate without its state, the fiscal
// nature's prefix by the customer's place, and the items' standard
// messages joined.
#include <string>
#include <vector>

namespace RegrasCabecalhoNota {

// The exit date (0: none) is not before the issue date.
bool DataSaidaAceita(double Emissao, double Saida);
// A plate filled needs its state.
bool PlacaComUF(const std::string& Placa, const std::string& UF);

struct TLocalCliente {
  int Pais = 0;    // FK_Paises
  int Estado = 0;  // FK_Estados, 0 none
};
// The first digit of the natures offered: "1"/"5" inside the company's
// state or without state, "2"/"6" in another state, "3"/"7" abroad (entry/exit).
std::string PrefixoNatureza(const TLocalCliente& Cliente, int EstadoEmpresa, bool OperacaoEntrada);

struct TMensagemPadrao {
  std::string Referencia;
  std::string Descricao;
};
// The messages joined by blanks, each after its reference and a blank.
std::string MensagemAdicional(const std::vector<TMensagemPadrao>& Mensagens);

// Text appended after a line break when the text had any.
std::string AcrescentaLinha(const std::string& Texto, const std::string& Linha);

}  // namespace RegrasCabecalhoNota
