#pragma once
// Rules of the label generator that need no dataset: the select list cut to
// the columns a layout uses, the number and position formats of a field, and
// the label rows of a text page.
#include <string>
#include <utility>
#include <vector>

struct TFormatoCampoEtiqueta {
  int Inteiros = 0;  // 0 = 16 places
  int Decimais = 0;
  bool SeparadorMilhar = true;
  bool ZerosAEsquerda = false;
  int PosicaoInicial = 0;
  int PosicaoFinal = 0;
};

// A user-defined field offered for the label type's purpose.
struct TCampoMDEtiqueta {
  int Pk = 0;
  std::string NomeCampo;
  int FK_TipoCampo = 1;  // 1 text, 2 number, other date
  int TamanhoCaracter = 0;
  std::string NomeTabelaMD, NomeTabelaPai, NomeFKPai;
};

// Characters Inicial to Final (1-based, inclusive) when both are set; else the whole text.
std::string CortaPosicoesEtiqueta(const std::string& Texto, int Inicial, int Final);
std::string FormataNumeroEtiqueta(long double Valor, const TFormatoCampoEtiqueta& Formato);

// The names a layout uses: the sort fields whole and one by one, and each
// field's column, or the names of its formula when it has no column (pairs
// of CAMPO and EXPRESSAO). Trimmed, upper-cased, sorted, without repeats.
std::vector<std::string> ListaCamposUsados(const std::string& CamposOrdenacao,
                                           const std::vector<std::pair<std::string, std::string>>& Campos);

// The select with only the items named in Usados, "MD_" names read through
// their sub-select; raises "Nenhum campo referenciado na configuração desta
// etiqueta." when nothing is left.
std::string MontaSqlEtiqueta(const std::string& Sql, const std::vector<std::string>& Usados,
                             const std::vector<TCampoMDEtiqueta>& CamposMD);

// First lines of the label rows of a text page; empty when none fits.
std::vector<int> LinhasIniciaisEtiquetas(int LinhasPorPagina, int MargemSuperior, int MargemInferior, int Altura);
