#pragma once
// The import content sheet (FCI): the lines of the file sent to the state
// authority (records 0000 to 9999, "|"-delimited), its name, and the reading
// of the authority's answer, whose 5020 lines carry each product's FCI code.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

struct TEmpresaFCI {
  std::string Cnpj, Nome, InscrEstad, Endereco, Numero, Complemento, Cep, Municipio, Uf;
};

struct TProdutoFCI {
  std::string Descricao, Ncm, CodigoProduto;
  int64_t CodigoBarra = 0;
  int TipoCodigoBarras = 0;
  std::string Unidade;  // empty: "99"
  TDecimal Preco, ParcelaImportada, Conteudo;
};

// The barcode by its type: 2 as 13 digits, 3 as 8, 4 as 14 (leading zeros);
// any other type, or no barcode, empty.
std::string GtinFCI(int TipoCodigoBarras, int64_t CodigoBarra);
std::string Registro0010FCI(const TEmpresaFCI& E);
std::string Registro5020FCI(const TProdutoFCI& P);
// Every line of the file, the products in their order.
std::vector<std::string> LinhasArquivoFCI(const TEmpresaFCI& E, const std::vector<TProdutoFCI>& Produtos);
// "ArquivoFCI_" + YYMMDD + ".txt".
std::string NomeArquivoFCI(TDateTime Data);

// An answer line that cannot be read; the message names the line.
struct EArquivoFCI : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The answer's first line: the company's CNPJ as "99.999.999/9999-99" and
// the date of the first ten characters of field 8.
struct TCabecalhoRetornoFCI {
  std::string Cnpj;
  TDateTime Data = 0;
};
TCabecalhoRetornoFCI CabecalhoRetornoFCI(const std::string& Linha);

// A 5020 line of the answer.
struct TProdutoRetornoFCI {
  int NumeroLinha = 0;  // counted from 1
  std::string CodigoProduto;
  TDecimal Preco, ParcelaImportada, Conteudo;
  std::string CodigoFCI, IndicadorValidacao;
};
struct TRetornoFCI {
  TCabecalhoRetornoFCI Cabecalho;
  std::vector<TProdutoRetornoFCI> Produtos;
};
// The whole answer: its header and its 5020 lines (other records skipped); a
// short header or 5020 line raises EArquivoFCI, so that nothing is stored.
TRetornoFCI LeRetornoFCI(const std::vector<std::string>& Linhas);

// Which of a product's FCI rows of the company (their codes, in order) an
// answer with Codigo fills: the first without a code, else the one holding
// Codigo; none: a new row.
std::optional<size_t> LinhaFCIDoRetorno(const std::vector<std::string>& CodigosDasLinhas, const std::string& Codigo);
