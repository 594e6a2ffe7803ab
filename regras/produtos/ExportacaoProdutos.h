#pragma once
// The product text export: a line per product built from a layout's
// pieces (a product column, a fixed text or a calculated expression),
// joined with no separator, each line ended by CR LF; the pieces'
// renumbering once one is saved; the file name typed by the user.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TClientDataSet;

struct TPecaExportacao {
  std::string Campo;      // a column of the product data
  std::string TextoFixo;  // written as it stands
  std::string Calculado;  // an expression of the formula language
};

// The result of an expression over the current row, in the formula
// language's value form (a text between double quotes, a number...).
using TAvaliaExportacao = std::function<std::string(const std::string& Expressao, const TClientDataSet& Linha)>;

// The current row's line (UTF-8, no line ending): a column piece its
// field's text (an unknown column, nothing), a fixed piece its text, a
// calculated piece its result, a text between double quotes without them.
std::string LinhaExportacao(const std::vector<TPecaExportacao>& Pecas, const TClientDataSet& Linha,
                            const TAvaliaExportacao& Avalia);

// The file's text (written in Windows-1252 by GravaTextoArquivo): every row
// whose field CampoMarca is "X" (every row when CampoMarca is empty), in the
// dataset's order, a line followed by CR LF. The dataset's position is kept.
std::string ConteudoExportacao(TClientDataSet& Dados, const std::vector<TPecaExportacao>& Pecas,
                               const TAvaliaExportacao& Avalia, const std::string& CampoMarca);

// The numbers of the other pieces, given in their current order, once a
// piece is saved with number Gravada: they are numbered 1, 2, 3... and those
// at or above Gravada move one up, so the saved piece keeps its place.
std::vector<int> RenumeraPecas(size_t Outras, int Gravada);

// A file name the user typed, written inside the chosen folder: refused
// when empty, when it holds a path separator or when it is "." or "..".
bool NomeArquivoExportacaoAceito(std::string_view Nome);
inline constexpr const char* MensagemNomeArquivoExportacao =
    "Informe apenas o nome do arquivo, sem pastas nem \"..\".";
