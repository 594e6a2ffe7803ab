#pragma once
// The grid items of a product: every combination of one attribute of each
// of its grid types, with the code suffix, descriptions and attribute keys
// an item made from it receives.
#include <cstdint>
#include <string>
#include <vector>

struct TAtributoGrade {
  int Chave = 0;  // the product's attribute row
  int Codigo = 0;
  std::string Descricao, DescricaoReduzida;
};

struct TTipoGradeProduto {
  int Codigo = 0;
  std::string Descricao, DescricaoReduzida;
  int Tamanho = 0;  // digits of an attribute code in the item's code
  std::vector<TAtributoGrade> Atributos;
};

// What the grid type and the attribute add to the descriptions.
struct TConfigDescricaoGrade {
  bool TipoNaDescricao = false, TipoReduzidoNaDescricao = false;
  bool AtributoNaDescricao = false, AtributoReduzidoNaDescricao = false;
  bool TipoNaDescricaoReduzida = false, AtributoNaDescricaoReduzida = false;
};

struct TCombinacaoGrade {
  std::string Sufixo;  // the attribute codes, each padded to its type's digits
  std::string Descricao, DescricaoReduzida;
  std::vector<int> Chaves;
};

// The combinations, the types in code order (the first varying slowest) and
// each type's attributes in description order; the texts start from the
// product's descriptions. A type without attributes gives none.
std::vector<TCombinacaoGrade> CombinacoesGrade(std::vector<TTipoGradeProduto> Tipos,
                                               const TConfigDescricaoGrade& Config, const std::string& Descricao,
                                               const std::string& DescricaoReduzida);

// The keys as decimal texts sorted as texts, each followed by ";".
std::string ChaveCombinacao(const std::vector<int>& Chaves);

// The number a sequential suffix continues from: the digits of the item's
// code after the product code and its ".".
int64_t NumeroDoItem(const std::string& CodigoItem, size_t TamanhoCodigoProduto);
// The barcode counter: the Digitos digits of the item's barcode after the
// product's barcode digits.
int64_t NumeroDoCodigoBarras(const std::string& BarrasItem, size_t TamanhoBarrasProduto, size_t Digitos);
// The number zero-padded to that many digits.
std::string Preenche(int64_t Numero, int Digitos);
