#pragma once
// Rules of the label generator that need no dataset: the columns a layout
// uses, the number and position formats of a field, and the label rows of a
// text page.
#include <functional>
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

// Characters Inicial to Final (1-based, inclusive) when both are set; else the whole text.
std::string CortaPosicoesEtiqueta(const std::string& Texto, int Inicial, int Final);
std::string FormataNumeroEtiqueta(long double Valor, const TFormatoCampoEtiqueta& Formato);

// The names a layout uses: the sort fields whole and one by one, and each
// field's column, or the names of its formula when it has no column (pairs
// of CAMPO and EXPRESSAO). Trimmed, upper-cased, sorted, without repeats.
std::vector<std::string> ListaCamposUsados(const std::string& CamposOrdenacao,
                                           const std::vector<std::pair<std::string, std::string>>& Campos);

// First lines of the label rows of a text page; empty when none fits.
std::vector<int> LinhasIniciaisEtiquetas(int LinhasPorPagina, int MargemSuperior, int MargemInferior, int Altura);

struct TPaginaEtiquetasTexto {
  int LinhasPorPagina = 66;
  int MargemSuperior = 0;
  int MargemInferior = 0;
  int Altura = 1;   // lines of a label
  int Largura = 0;  // columns of a label
  int Colunas = 1;
};

struct TEntradaTexto {
  int Linha = 0;
  int Coluna = 0;
  std::string Texto;
};

// The text pages of Total labels, each in line and column order. Posicoes are
// the fields' LINHA and COLUNA inside a label; Valor answers a label's field
// (both 0-based). The first EtiquetasSaltar positions stay blank, consuming
// the count. Accents go out plain and control characters as blanks. Nothing
// when no label row fits or there are no columns.
std::vector<std::vector<TEntradaTexto>> PaginasEtiquetasTexto(
    const TPaginaEtiquetasTexto& Pagina, const std::vector<std::pair<int, int>>& Posicoes, int& EtiquetasSaltar,
    int Total, const std::function<std::string(int Etiqueta, int Campo)>& Valor);

// The sheet of graphic labels, in millimetres. Roll mode: the label printer
// driver with no output file; its pages are one label high and 105 wide.
struct TFolhaEtiquetasGrafica {
  bool Rolo = false;
  double AlturaPagina = 0, LarguraPagina = 0;
  double AlturaImpressao = 0, LarguraImpressao = 0;
  double LarguraBanda = 0;   // set only in roll mode
  double EspacoColunas = 0;  // the spare width spread between the columns
};

TFolhaEtiquetasGrafica FolhaEtiquetasGrafica(double Altura, double Largura, int Colunas, double MargemSuperior,
                                             double MargemEsquerda, bool PapelCarta, bool DriverEtiquetas,
                                             bool ComArquivoSaida);
