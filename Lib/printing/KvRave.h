#pragma once
// The text host: text pages rendered graphically, for printers without a
// text driver, landscape pages, and PDF, JPEG and report-file outputs. It
// collects the page line by line, each line in four lanes (normal,
// compressed, expanded, compressed and expanded), each lane drawn in its own
// font, and lays the lines out on pages of a fixed number of lines.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Rel {
class TDocumento;
}

class TKvRave {
public:
  // Frees the host there is and makes a new one. Margin in millimetres;
  // spacing 6 or 8 lines per inch. No output file: printed on the printer
  // (empty: the default one).
  static void Inicia(const std::string& NomeImpressora, int MargemEsquerda, bool Paisagem,
                     const std::string& ArquivoSaida, int Espacamento, int LinhasPorPagina);
  // Raises "KvRave não inicializado" without a host.
  static TKvRave& Obtem();
  // Arquivos: the JPEG page files, names joined by "@@@", when a JPEG output
  // had several pages; empty otherwise. Frees the host.
  static void Termina(std::string& Arquivos);

  // Lays each text over the open line's text of its lane (opening a line
  // when none is open): the blanks of the new text let the old one show.
  void AdicionaLinha(const std::string& Normal, const std::string& Compactado, const std::string& Expandido,
                     const std::string& CompactadoExpandido);
  bool LinhaAberta() const { return FLinhaAberta; }
  void FinalizaLinha();
  // The bytes of a PNG, JPEG or BMP picture, stretched over the box
  // (millimetres from the page's top-left corner) on every page.
  void AdicionaImagem(std::string_view Imagem, double Esquerda, double Topo, double Largura, double Altura);
  void DefinePagina(bool Paisagem, int LinhasPorPagina, int Espacamento);
  // The pages of the lines posted so far.
  Rel::TDocumento Pagina() const;
  // Writes the output file, or prints.
  void Executa();

private:
  TKvRave() = default;
  std::string FImpressora;
  std::string FArquivoSaida;
  std::string FArquivosJpeg;
  int FMargem = 0;
  bool FPaisagem = false;
  int FEspacamento = 6;
  int FLinhasPorPagina = 64;
  std::vector<std::array<std::string, 4>> FLinhas;
  struct TImagemPagina {
    std::string Imagem;
    double Esquerda, Topo, Largura, Altura;
  };
  std::vector<TImagemPagina> FImagens;
  bool FLinhaAberta = false;
};
