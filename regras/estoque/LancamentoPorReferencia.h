#pragma once
// The stock entry typed by the supplier's reference: the line's description,
// the duplicate line, the values an existing reference fills in and the
// variant a line posts to.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

namespace LancamentoReferencia {

// A typed line; keys are 0 when not set.
struct TLinha {
  std::string Referencia;
  int Marca = 0, Grupo = 0, ClassificacaoFiscal = 0, Atributo1 = 0, Atributo2 = 0;
  TDecimal PrecoCusto, PrecoVenda;
};

// The group's, the brand's and the two attributes' texts, a blank between
// each; the blanks of the missing ones at the end are left out.
std::string Descricao(const std::string& Grupo, const std::string& Marca, const std::string& Atributo1,
                      const std::string& Atributo2);

// Another line of the same reference, brand, group, attributes and prices
// (at Decimais) is in the list.
inline constexpr const char* MensagemItemRepetido = "Item já consta na lista.";
bool LinhaRepetida(const TLinha& Linha, const std::vector<TLinha>& Outras, int Decimais);

// A variant of the reference read from the products: its product's brand,
// classification, groups, cost and sale price (in the settings' first price
// table), the attributes of its grid composition and what a posting takes.
struct TVariante {
  int Grade = 0, Produto = 0;
  std::string Referencia, CodigoProduto;
  int Marca = 0, ClassificacaoFiscal = 0;
  std::vector<int> Grupos;
  int Atributo1 = 0, Atributo2 = 0;  // of grid types 1 and 2
  std::vector<int> Composicao;       // every attribute of its grid
  TDecimal PrecoCusto, PrecoVenda;
  int UnidadeEstoque = 0, TipoCodigoBarras = 0;
};

// The first variant (in the order given) of the line's reference in any
// letter case, the line's brand, one of whose groups is the line's, of the
// line's cost and sale prices at Decimais, whose composition holds each
// attribute the line sets.
std::optional<TVariante> VarianteDaLinha(const TLinha& Linha, const std::vector<TVariante>& Variantes, int Decimais);

// What the variants of a typed reference fill in the line: a brand, group or
// classification common to every variant where the line has none; with both
// brand and group common, the last variant's prices (at Decimais) where the
// line's are 0. Nothing without variants.
TLinha PreenchidaPelaReferencia(const TLinha& Linha, const std::vector<TVariante>& Variantes, int Decimais);

// A new product's code under a mask of several levels stays within the
// families already registered: given the code so far (empty or a family's)
// and the next free family code under it, the family before that one, the
// last of the level; empty when the level has none.
std::string UltimaFamilia(const std::string& Prefixo, const std::string& ProximaFamilia);

// A product cannot be created without a product code.
inline constexpr const char* MensagemSemCodigo =
    "Não há código de produto para criar o produto da referência: cadastre a máscara de código de produto e, "
    "em cada nível acima do produto, uma família.";

}  // namespace LancamentoReferencia
