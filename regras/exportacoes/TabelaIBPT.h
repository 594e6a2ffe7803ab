#pragma once
// The IBPT's approximate total-tax tables: one ";"-separated file per state,
// "TabelaIBPTax" + the state's letters + ".csv", a header line and then one
// line of 13 columns per NCM code and exception.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

// A line that cannot be read; the message names the line.
struct EArquivoIBPT : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr size_t ColunasLinhaIBPT = 13;

// The 13 columns of a line, the 13th the rest of the line (";" kept); fewer
// raise EArquivoIBPT naming NumeroLinha.
std::vector<std::string> SeparaCamposLinhaIBPT(std::string_view Linha, int NumeroLinha);
// Eight characters as "9999.99.99"; any other code unchanged.
std::string FormataCodigoNCM(std::string_view Codigo);
// "TabelaIBPTax??.csv" with the state's two letters for "??".
std::string MontaMascaraArquivoIBPT(std::string_view Uf);
// A name of the archive to extract: "TabelaIBPTax", two letters, ".csv",
// with no folder.
bool MembroArquivoIBPT(std::string_view Nome);

struct TLinhaIBPT {
  int NumeroLinha = 0;
  std::string Codigo, Ex, Tipo, Descricao;
  TDecimal FederalNacional, FederalImportado, Estadual, Municipal;  // two decimals
  std::string VigenciaInicioTexto;
  TDateTime VigenciaInicio = 0, VigenciaFim = 0;
  std::string Chave, Versao, Fonte;
};
TLinhaIBPT LeLinhaIBPT(std::string_view Linha, int NumeroLinha);
// Every line after the header, blank lines skipped.
std::vector<TLinhaIBPT> LeArquivoIBPT(std::string_view Texto);

// The refusal of a file whose validity starts before the stored one:
// "Vigencia Inicio cadastrada: " dd/mm/yy, CR LF, "Superior à do arquivo de
// importação: " and the file's text; empty when the file may be imported.
std::string VigenciaRecusadaIBPT(TDateTime Cadastrada, const TLinhaIBPT& Linha);
