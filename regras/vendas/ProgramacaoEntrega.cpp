/*
 * Works out the balance open to a scheduled item, tests a quantity against it and builds the
 * user's texts, all from the arguments.
 */
#include "regras/vendas/ProgramacaoEntrega.h"

namespace RegrasProgramacaoEntrega {

TDecimal SaldoDoItem(const TDecimal& SaldoAEntregar, int Entrega, int EntregaGravada,
                     const TDecimal& QuantidadeGravada) {
  if (Entrega == 0 || Entrega != EntregaGravada) return SaldoAEntregar;
  // With a kept balance of 3 and a saved quantity of 5 or -5, the item may take up to 8.
  return SaldoAEntregar + (QuantidadeGravada < TDecimal() ? -QuantidadeGravada : QuantidadeGravada);
}

bool QuantidadeAceita(const TDecimal& Quantidade, const TDecimal& Saldo) { return !(Quantidade > Saldo); }

std::string MensagemSaldoExcedido(const TDecimal& Saldo) {
  std::string Texto = Saldo.ParaTexto();
  // Zeros are cut only after a decimal point; without this test "10" would become "1".
  if (Texto.find('.') != std::string::npos) {
    while (Texto.back() == '0') Texto.pop_back();
    if (Texto.back() == '.') Texto.pop_back();
  }
  return "Quantidade superior ao saldo a entregar.\nSaldo a Entregar = " + Texto;
}

std::string LinhasTrocaCliente(bool TemItens, bool TemEndereco) {
  std::string Linhas;
  if (TemItens) Linhas = "- Eliminar todos os itens de entrega já cadastrados.";
  if (TemEndereco) Linhas += (Linhas.empty() ? "" : "\r") + std::string("- Redefinir o Endereço de Entrega conforme o cadastro.");
  return Linhas;
}

}  // namespace RegrasProgramacaoEntrega
