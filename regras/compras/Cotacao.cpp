/*
 * Builds price rows and decides how an offer's status may move, as pure functions over values the
 * caller loads and stores. The numeric order of the statuses carries meaning, because several
 * rules compare with less than or greater than; a renumbered or inserted status changes them.
 */
#include "regras/compras/Cotacao.h"

#include <algorithm>

namespace RegrasCotacao {

TLinhaPreco MontaLinhaPreco(const TDecimal& QuantidadeItem, const std::optional<TCadastroFornecedor>& Cadastro,
                            const std::optional<TLinhaPreco>& Existente) {
  TLinhaPreco L;
  L.Quantidade = QuantidadeItem.ComEscala(6);
  // An item of 5 with a minimum of 12 gives 12.000000; with a minimum of 3 it stays 5.000000.
  if (Cadastro && Cadastro->MinimoFornecido > L.Quantidade) L.Quantidade = Cadastro->MinimoFornecido.ComEscala(6);
  // An existing row wins even when its price is empty: the registration's price is not taken in
  // its place.
  if (Existente) {
    L.ValorUnitario = Existente->ValorUnitario;
    L.AliquotaIpi = Existente->AliquotaIpi;
  } else if (Cadastro) {
    L.ValorUnitario = Cadastro->PrecoUltimaCompra;
    L.AliquotaIpi = Cadastro->AliquotaIpi;
  }
  L.ValorTotal = L.ValorUnitario ? TDecimal::Produto(*L.ValorUnitario, L.Quantidade, 2) : TDecimal(0, 2);
  return L;
}

bool CotacaoEmAberto(const std::vector<int>& StatusDasLinhas) {
  // An empty list gives true, so a quotation without price rows counts as open.
  return std::all_of(StatusDasLinhas.begin(), StatusDasLinhas.end(), [](int S) { return S == StatusEmAberto; });
}

bool OfertaAprovavel(int Status) {
  return Status == StatusCotado || Status == StatusAprovado || Status == StatusNaoAprovado;
}

bool OfertaRiscada(int Status) { return Status == 1 || Status == 2 || Status == StatusNaoCotado; }

bool OfertaComPreco(int Status) { return OfertaAprovavel(Status) || Status == StatusMenorPreco; }

int StatusAposAprovacaoDeOutra(int Status) {
  return Status == StatusNaoCotado || Status == StatusAprovado ? Status : StatusNaoAprovado;
}

int StatusAoVoltarCotado(int Status) { return Status == StatusNaoCotado ? Status : StatusCotado; }

TBotoesAprovacao BotoesAprovacao(bool AguardaFornecedor, bool Aprovado) {
  if (AguardaFornecedor) return {};
  return {.Aprova = !Aprovado, .VoltaCotado = Aprovado};
}

namespace {
bool ZeroNaOferta(const TDecimal& D) { return D == TDecimal(0, 0); }
}  // namespace

TValoresOferta ValoresOferta(const TDecimal& Quantidade, const TDecimal& ValorUnitario, const TDecimal& AliquotaIpi) {
  // The product keeps the decimals of both factors, so nothing is rounded before the IPI is taken:
  // 3 times 10.00 at 10% gives IPI 3.00 and total 33.00.
  TDecimal Mercadoria = TDecimal::Produto(Quantidade, ValorUnitario, Quantidade.Escala() + ValorUnitario.Escala());
  const TDecimal Ipi = TDecimal::Percentual(AliquotaIpi, Mercadoria, 2);
  // The IPI added here is already rounded to the cent, so the total agrees with the IPI shown.
  Mercadoria += Ipi;
  return {Ipi, Mercadoria.ComEscala(2)};
}

bool OfertaLancavel(int Status) { return Status == StatusAguardandoOrcamento || Status == StatusCotado; }

// Statuses 1 and 2 become 3; from 3 up the status is kept.
int StatusAoLancar(int Status) { return Status < StatusCotado ? StatusCotado : Status; }

bool ValidadeAceita(std::optional<int> Validade, int Emissao) { return !Validade || *Validade >= Emissao; }

std::string RecusaGravacaoOferta(int Status, const TDecimal& Quantidade, const TDecimal& ValorUnitario) {
  if (Status != StatusCotado) return "";
  if (ZeroNaOferta(ValorUnitario)) return MensagemSemValorUnitario;
  if (ZeroNaOferta(Quantidade)) return MensagemSemQuantidade;
  return "";
}

int StatusAoMarcarCotado(int Status, const TDecimal& Quantidade, const TDecimal& ValorUnitario) {
  // Without both quantity and price the status stays as it was, and no message is given;
  // AlternaCotado is the one that explains.
  return Status < StatusNaoCotado && !ZeroNaOferta(Quantidade) && !ZeroNaOferta(ValorUnitario) ? StatusCotado
                                                                                                : Status;
}

// Status 1 also becomes 2 here, not only 3 and 4.
int StatusAoDesmarcarCotado(int Status) { return Status <= StatusNaoCotado ? StatusAguardandoOrcamento : Status; }

TAlternaCotado AlternaCotado(int Status, const TDecimal& Quantidade, const TDecimal& ValorUnitario) {
  if (Status == StatusCotado) return {StatusAguardandoOrcamento, ""};
  // Statuses 4 to 7 are left alone without a message, so this test must precede the quantity and
  // price checks.
  if (Status > StatusCotado) return {Status, ""};
  if (ZeroNaOferta(Quantidade)) return {Status, MensagemSemQuantidadeCotada};
  if (ZeroNaOferta(ValorUnitario)) return {Status, MensagemSemValorUnitario};
  return {StatusCotado, ""};
}

}  // namespace RegrasCotacao
