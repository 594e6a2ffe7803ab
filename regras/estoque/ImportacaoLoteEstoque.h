#pragma once
// The counted stock of a fixed-width text file: its lines read and checked,
// and the movement each counted quantity makes against the product's balance.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Decimal.h"

namespace ImportacaoEstoque {

inline constexpr size_t TamanhoLinha = 66;

// The lines of a file's bytes (CR LF, LF or CR ends a line) as UTF-8: taken
// as they are when they are valid UTF-8 (a leading byte-order mark dropped),
// else read as Windows-1252.
std::vector<std::string> LinhasDosBytes(std::string_view Bytes);

// A number of the file: with a comma, dots are thousands separators and the
// comma is the decimal point; otherwise the dot is. Blanks around are allowed;
// none for an empty field or one that is no number.
std::optional<TDecimal> NumeroDoCampo(std::string_view Campo);

// A line that passed every check.
struct TLinhaValida {
  int Numero = 0;
  int FK_GradeProdutos = 0, FK_UnidadeMedida = 0;
  TDecimal Quantidade, ValorUnitario;
  // Read but kept nowhere; none when blank or no number.
  std::optional<TDecimal> AliquotaIcms, AliquotaIpi, EncargoFinanceiro;
};

// The variant of a code by its type letter ("C", "B" or "R"); none when no
// variant has it.
using TBuscaProduto = std::function<std::optional<int>(char TipoCodigo, const std::string& Codigo)>;
// The unit keys by their trimmed code.
using TUnidades = std::map<std::string, int>;

struct TResultadoLeitura {
  std::vector<TLinhaValida> Linhas;
  std::vector<std::string> Erros;  // "Linha número N. ..." in line order
};

// Every line checked in order: length, code type, product, unit, quantity,
// unit value; the first that fails is the line's error. Lengths and columns
// are counted in characters.
TResultadoLeitura LeLinhas(const std::vector<std::string>& Linhas, const TBuscaProduto& BuscaProduto,
                           const TUnidades& Unidades);

// The movement a counted quantity makes against the balance: none when they
// are equal, an entry of the surplus or an exit of the shortfall.
struct TMovimentoContagem {
  bool Entrada = false;
  TDecimal Quantidade;
  bool operator==(const TMovimentoContagem&) const = default;
};
std::optional<TMovimentoContagem> MovimentoDaContagem(const TDecimal& Saldo, const TDecimal& Contado);

}  // namespace ImportacaoEstoque
